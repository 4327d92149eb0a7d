/*
 * Drives the Runic Tarot program through its main window as a user would, with a RecordingDesktop
 * answering the dialogs and recording what is shown. Paths queued in openPaths, savePaths and
 * printToPdf answer the open, save and print dialogs, while messages, dialog titles and
 * printer-dialog selection flags are recorded for checks. Each test builds a Tarot fixture, fills
 * the input window, generates the reading, opens the report window from the result's print action,
 * and then saves, prints or closes it. Printed PDFs are read back through the external pdftotext
 * and pdfinfo tools, so the print checks need both installed.
 */
#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "astrology/ReportDocument.h"
#include "astrology/WrappingButton.h"
#include "shell/frmMDI.h"
#include "shell/modRTB.h"
#include "tarot/TarotReport.h"
#include "tarot/frmRunicTarotDisplay.h"
#include "tarot/frmRunicTarotMain.h"
#include "tarot/frmRunicTarotSave.h"

#include "ReportFixtures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

namespace {
// Runic Tarot opened in the main window, as a person would have it.
struct Tarot {
    // Declared before mdi, so by declaration order it is constructed before the main window and
    // destroyed after it.
    RecordingDesktop desktop;
    frmMDI mdi;

    // Shows the main window and opens the Runic Tarot program at once, so input() finds the input
    // window right after construction.
    Tarot() {
        mdi.show();
        mdi.OpenProgram(ProgramKind::RunicTarot);
    }
    frmRunicTarotMain* input() const { return mdi.FindProgramWindow<frmRunicTarotMain>(); }
    frmRunicTarotDisplay* result() const { return mdi.FindProgramWindow<frmRunicTarotDisplay>(); }
    // True only while the result window exists and its subwindow is visible; after cmdBack it
    // turns false.
    bool resultShown() const { return result() && result()->SubWindow()->isVisible(); }
    // The report is a separate top-level window rather than an MDI child, so it is looked up among
    // the application's top-level widgets; the first frmRunicTarotSave found is returned, or null
    // if none is open.
    frmRunicTarotSave* report() const {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmRunicTarotSave*>(window)) return found;
        return nullptr;
    }
    // The path must be queued before Open is clicked, so the recorded desktop has an answer ready
    // when the open dialog is asked for.
    void openFile(const QString& path) {
        desktop.openPaths << path;
        QTest::mouseClick(input()->cmdOpen, Qt::LeftButton);
    }
    // Only the texts of the recorded messages, in the order they were shown, so they can be
    // compared with a plain QStringList.
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& message : desktop.messages)
            texts << message.text;
        return texts;
    }
};

// The text of each page of a PDF, as lines without blanks or the page number.
QList<QStringList> pdfPages(const QString& path) {
    // Runs pdftotext with layout kept and output sent to stdout ("-"), waiting up to 30 seconds.
    // If the tool fails, the output is empty, and the loop below adds no page.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    QList<QStringList> pages;
    // pdftotext ends each page with a form feed, so splitting yields one piece per page plus an
    // empty tail after the last feed; that tail has no text and adds nothing.
    for (const QString& page : QString::fromUtf8(process.readAllStandardOutput()).split(u'\f')) {
        QStringList lines;
        for (const QString& line : page.split(u'\n')) {
            const QString text = line.trimmed();
            bool number = false;
            text.toInt(&number);
            if (!text.isEmpty() && !number) lines << text;
        }
        // A page whose only text was its number still gets an entry, so the page count here can be
        // compared with pdfinfo's.
        if (!lines.isEmpty())
            pages << lines;
        else if (!page.trimmed().isEmpty())
            pages << QStringList(); // a page holding only its number
    }
    return pages;
}

// Scans pdfinfo output for the "Pages:" line, skipping its six characters. Returns -1 when no such
// line appears, e.g. if pdfinfo could not run.
int pdfPageCount(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// The same pdfinfo scan, taking the text after "Title:"; the result is empty when the PDF has no
// title line.
QString pdfTitle(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QLatin1String("Title:"))) return line.mid(6).trimmed();
    return {};
}

// One entry per text block, so a blank paragraph appears as an empty string; the report's line
// counts include these blanks.
QStringList linesOf(const QTextDocument& document) {
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}
} // namespace

class tst_frmRunicTarotSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode keeps QStandardPaths away from the user's real folders. The programs must be
    // registered before any Tarot fixture calls OpenProgram.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        RegisterAllPrograms();
    }
    // Runs after every test function, whether it passed or failed, so modRTB link clicks are
    // disabled before the next test starts.
    void cleanup() { modRTB::DisableLinkClicks(); }

    // Covers the whole report path for the default date: generate the reading, open the report,
    // check its layout and text, save it, print a selection and then the whole text, and close.
    void reportSaveAndPrint() {
        QTemporaryDir dir;
        Tarot program;
        // A fresh window shows 1 January 1900.
        QTest::keyClicks(program.input()->txtName, QStringLiteral("anna"));
        QTest::mouseClick(program.input()->cmdRunicAstrology, Qt::LeftButton);
        QTRY_VERIFY(program.resultShown());
        program.result()->findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
        QPointer<frmRunicTarotSave> report = program.report();
        QVERIFY(report);
        QVERIFY(QTest::qWaitForWindowExposed(report));
        QCOMPARE(report->windowTitle(), QStringLiteral("Tavren Runic Tarot"));
        QCOMPARE(report->windowModality(), Qt::ApplicationModal);
        QCOMPARE(report->size(), QSize(511, 504));
        QCOMPARE(report->RTB->geometry(), QRect(0, 26, 511, 409));
        QCOMPARE(report->cmdSave->geometry(), QRect(360, 438, 75, 23));
        QCOMPARE(report->cmdPrint->geometry(), QRect(436, 438, 75, 23));
        QCOMPARE(report->RTB->palette().color(QPalette::Base), QColor(255, 224, 192));
        QCOMPARE(report->palette().color(QPalette::Window), QColor(192, 255, 192));
        QCOMPARE(modRTB::LinkTextBox(), report->RTB);

        QTextDocument* document = report->RTB->document();
        const QStringList lines = linesOf(*document);
        // Counts text blocks: 8 opening blocks, 8 two-block entries for the sun sign, 2 blocks for
        // the planet heading, 9 two-block entries for the planet and 2 closing blocks, 46 in all.
        // Indices 20, 24 and 40 below fall inside this layout.
        QCOMPARE(lines.size(), 8 + 2 * 8 + 2 + 2 * 9 + 2);
        QCOMPARE(lines.mid(0, 9),
                 (QStringList{"Report Generated By https://forum.tavren.example/", "", "Name :- ANNA", "",
                              "Date Of Birth :- January/1/1900", "", "Runic Tarot Reading for Sun Sign", "",
                              "Corresponding Rune Stone :-Nauthiz"}));
        QCOMPARE(lines.at(20), QStringLiteral("Corresponding Tarot Card :-Devil"));
        QCOMPARE(lines.at(24), QStringLiteral("Runic Tarot Reading for Favorable Planet"));
        QCOMPARE(lines.at(40), QStringLiteral("Corresponding Tarot Card :-Wheel Of Fortune"));
        // The sign shows only through its stones and cards.
        QVERIFY(!document->toPlainText().contains(QLatin1String("Capricorn")));
        // charFormat() gives the format of the character before the cursor, so the cursor goes one
        // character into ANNA to read the name's own colour.
        QTextCursor name(document);
        name.setPosition(int(document->toPlainText().indexOf(QLatin1String("ANNA"))) + 1);
        QCOMPARE(name.charFormat().foreground().color(), QColor(0, 128, 0));

        // The save dialog is answered with a name that has no extension; the read below expects
        // anna.rut, so the tarot extension is added on save.
        program.desktop.savePaths << dir.filePath("anna");
        QTest::mouseClick(report->cmdSave, Qt::LeftButton);
        QCOMPARE(SavedEntryFile::Read(dir.filePath("anna.rut")).entry,
                 (SavedEntryFile::Entry{"ANNA", "1", "January", "1900"}));
        // Exactly one file dialog was shown during the save, and this is its recorded title.
        QCOMPARE(program.desktop.fileDialogTitles, QStringList{"Tavren Free Runic Tarot"});

        // Part of the report selected: the dialog offers it, and only that part prints.
        QTextCursor selection(document);
        // The selection runs from the start of the Devil line to the end of its block, so it
        // covers exactly that one line.
        selection.setPosition(int(document->toPlainText().indexOf(QLatin1String("Corresponding Tarot Card :-Devil"))));
        selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        report->RTB->setTextCursor(selection);
        program.desktop.printToPdf << dir.filePath("selection.pdf");
        QTest::mouseClick(report->cmdPrint, Qt::LeftButton);
        // One printer dialog was shown, and its selection option was offered (true) because text
        // was selected.
        QCOMPARE(program.desktop.printerDialogSelections, QList<bool>{true});
        QCOMPARE(report_fixtures::PdfLines(dir.filePath("selection.pdf")),
                 (QStringList{"Corresponding Tarot Card :-Devil", "1"})); // "1": the page number

        // The whole report: its title goes into the PDF, and its last page holds more than the
        // closing credit line.
        report->RTB->moveCursor(QTextCursor::Start);
        // Moving the cursor to the start cleared the selection, so this print covers the whole
        // document.
        program.desktop.printToPdf << dir.filePath("whole.pdf");
        QTest::mouseClick(report->cmdPrint, Qt::LeftButton);
        QCOMPARE(pdfTitle(dir.filePath("whole.pdf")), QStringLiteral("Tavren Runic Tarot Report - ANNA"));
        const QList<QStringList> pages = pdfPages(dir.filePath("whole.pdf"));
        QVERIFY(!pages.isEmpty());
        // On failure, the message joins the last page's lines with | to show what landed there.
        QVERIFY2(pages.last().size() > 1, qPrintable(pages.last().join(u'|')));

        // Closing must destroy the report (the QPointer turns null), unhook its text box from
        // modRTB, leave the result window shown and raise no message.
        report->close();
        QTRY_VERIFY(report.isNull());
        QCOMPARE(modRTB::LinkTextBox(), nullptr);
        QVERIFY(program.resultShown());
        QVERIFY(program.messageTexts().isEmpty());
    }

    // QTextDocument has no keep-with-next: reports of every length, across a page boundary, never
    // leave the credit line alone on a page.
    void creditLineNeverStandsAlone() {
        // The reports are built straight from ReportDocument, without the windows, so the length
        // can be varied freely.
        QTemporaryDir dir;
        bool spilled = false;
        // From 16 to 34 first-section pairs, the end of the report moves step by step across the
        // foot of a page. spilled records that at least one length needed a second page; without
        // one the loop would prove nothing.
        for (int pairs = 16; pairs <= 34; ++pairs) {
            ReportDocument::Values values;
            values.webAddress = QStringLiteral("https://forum.tavren.example/");
            values.userName = QStringLiteral("ANNA");
            values.birthDate = QStringLiteral("January/1/1900");
            values.first.heading = QLatin1String(TarotReport::FirstHeading);
            values.second.heading = QLatin1String(TarotReport::SecondHeading);
            for (int i = 0; i < pairs; ++i)
                values.first.pairs.append({QStringLiteral("Keywords :-"), QStringLiteral("Line %1").arg(i)});
            QTextDocument document;
            ReportDocument::Write(document, values, TarotReport::Colours);
            // PrintCopy returns a new document that the caller owns, freed here through
            // unique_ptr; KeepLinesTogether and printing then work on the copy.
            std::unique_ptr<QTextDocument> copy(ReportDocument::PrintCopy(document, 0, 0));

            const QString path = dir.filePath(QStringLiteral("%1.pdf").arg(pairs));
            QPdfWriter writer(path);
            // A4 is set on the writer before KeepLinesTogether is handed the writer, and both come
            // before print, so one page size governs the run.
            writer.setPageSize(QPageSize(QPageSize::A4));
            ReportDocument::KeepLinesTogether(*copy, writer);
            copy->print(&writer);
            const QList<QStringList> pages = pdfPages(path);
            spilled |= pages.size() > 1;
            // Fails if any page's only text is a line starting "Report Generated By", naming the
            // pair count that produced it.
            for (const QStringList& page : pages)
                QVERIFY2(!(page.size() == 1 && page.front().startsWith(QLatin1String("Report Generated By"))),
                         qPrintable(QStringLiteral("%1 pairs").arg(pairs)));
        }
        QVERIFY(spilled);
    }

    // A report whose text ends near the foot of a page prints no page that holds nothing but its
    // number (LENA, born 10 October 1990, fills page one), and no paragraph leaves one line alone
    // at the foot or the head of a page (the Aries report left the Emperor's last line alone).
    void printedPagesHoldTextAndKeepLinesTogether_data() {
        // The first row is LENA's date; the rest are the 10th of each month of 1984. Each row is
        // labelled with a sign name, but only the date columns are used.
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::newRow("LENA 10 October 1990, Libra") << 10 << 10 << 1990;
        // Indexed by month - 1, so January (1) gives Capricorn and October (10) gives Libra.
        const std::array<const char*, 12> signs = {"Capricorn", "Aquarius", "Pisces",  "Aries",
                                                   "Taurus",    "Gemini",   "Cancer",  "Leo",
                                                   "Virgo",     "Libra",    "Scorpio", "Sagittarius"};
        // The 10th of every month, 1984.
        for (int month = 1; month <= 12; ++month)
            QTest::addRow("10/%d/1984, %s", month, signs[size_t(month - 1)]) << 10 << month << 1984;
    }
    void printedPagesHoldTextAndKeepLinesTogether() {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QTemporaryDir dir;
        Tarot program;
        QTest::keyClicks(program.input()->txtName, QStringLiteral("LENA"));
        // The combo boxes count from their first entry: day 10 is index 9, month 10 is index 9,
        // and year 1990 is index 90, because the year list starts at 1900.
        program.input()->cmbDate->setCurrentIndex(day - 1);
        program.input()->cmbMonth->setCurrentIndex(month - 1);
        program.input()->cmbYear->setCurrentIndex(year - 1900);
        QTest::mouseClick(program.input()->cmdRunicAstrology, Qt::LeftButton);
        QTRY_VERIFY(program.resultShown());
        program.result()->findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
        QPointer<frmRunicTarotSave> report = program.report();
        QVERIFY(report);
        // How each paragraph of the report opens, to tell a paragraph's first line on paper.
        QStringList openings;
        for (const QString& line : linesOf(*report->RTB->document()))
            if (!line.trimmed().isEmpty()) openings << line.trimmed().left(24);
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        program.desktop.printToPdf << path;
        QTest::mouseClick(report->cmdPrint, Qt::LeftButton);
        report->close();

        const QList<QStringList> pages = pdfPages(path);
        // pdfPages must give one entry per page pdfinfo counts, so a page holding only its number
        // shows up as an empty entry below instead of being lost.
        QCOMPARE(pages.size(), pdfPageCount(path));
        for (qsizetype p = 0; p < pages.size(); ++p)
            QVERIFY2(!pages[p].isEmpty(), qPrintable(QStringLiteral("page %1 holds only its number").arg(p + 1)));
        const auto opensParagraph = [&openings](const QString& line) {
            return std::any_of(openings.begin(), openings.end(),
                               [&line](const QString& opening) { return line.startsWith(opening); });
        };
        // For each page break where the new page does not open with a paragraph, the paragraph on
        // top of it continues from the previous page.
        for (qsizetype p = 1; p < pages.size(); ++p) {
            const QStringList& page = pages[p];
            const QStringList& before = pages[p - 1];
            if (opensParagraph(page.front())) continue; // the break fell between paragraphs
            // A paragraph runs over the break: at least two of its lines on each side.
            const qsizetype head = std::find_if(page.begin(), page.end(), opensParagraph) - page.begin();
            // opened counts the lines after the last opening on the previous page, so opened + 1
            // is how many of the paragraph's lines stayed there. An opening as the last line gives
            // opened 0, one line alone, which fails.
            const qsizetype opened = std::find_if(before.rbegin(), before.rend(), opensParagraph) - before.rbegin();
            QVERIFY2(head >= 2,
                     qPrintable(QStringLiteral("page %1 starts with one line: %2").arg(p + 1).arg(page.front())));
            QVERIFY2(opened + 1 >= 2,
                     qPrintable(QStringLiteral("page %1 ends with one line: %2").arg(p).arg(before.back())));
        }
    }

    // anna.run and READING.RUT hold the same bytes as anna.rut, so their refusal rests on the name
    // alone: the .run extension, and the upper-case .RUT.
    void openOnlyTarotFiles() {
        QTemporaryDir dir;
        const SavedEntryFile::Entry anna{"ANNA", "1", "January", "1900"};
        // Write returns an empty string when it succeeds.
        QCOMPARE(SavedEntryFile::Write(dir.filePath("anna.run"), anna), QString());
        QVERIFY(QFile::copy(dir.filePath("anna.run"), dir.filePath("READING.RUT")));
        QVERIFY(QFile::copy(dir.filePath("anna.run"), dir.filePath("anna.rut")));

        Tarot program;
        // May is picked first, so the checks in the loop show that a refused file leaves the form
        // as it was.
        program.input()->cmbMonth->setCurrentIndex(4);
        for (const char* refused : {"anna.run", "READING.RUT"}) {
            program.openFile(dir.filePath(refused));
            QCOMPARE(program.messageTexts(), QStringList{"Please Check The File."});
            QCOMPARE(program.desktop.messages.first().icon, Desktop::Icon::Error);
            program.desktop.messages.clear();
            QCOMPARE(program.input()->txtName->text(), QString());
            QCOMPARE(program.input()->cmbMonth->currentText(), QStringLiteral("May"));
        }

        // The astrology file under a tarot name gives the tarot reading of its date; the name
        // typed bare takes the tarot extension, not the astrology one.
        program.openFile(dir.filePath("anna"));
        QTRY_VERIFY(program.resultShown());
        QCOMPARE(program.input()->txtName->text(), QStringLiteral("ANNA"));
        QCOMPARE(program.input()->cmbDate->currentText(), QStringLiteral("1"));
        QCOMPARE(program.input()->cmbMonth->currentText(), QStringLiteral("January"));
        QCOMPARE(program.input()->cmbYear->currentText(), QStringLiteral("1900"));
        QCOMPARE(program.result()->lblTarotCard->text(), QStringLiteral("Devil"));
        QCOMPARE(program.result()->lblTarotCardWithPlant->text(), QStringLiteral("Wheel Of Fortune"));
        QVERIFY(program.messageTexts().isEmpty());
    }

    void openAShortFile() {
        QTemporaryDir dir;
        // short.rut holds only the scrambled name line with a CRLF ending, and no date lines;
        // empty.rut has no content at all.
        QFile file(dir.filePath("short.rut"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ScrambleText(QStringLiteral("ANNA")).toLatin1() + "\r\n");
        file.close();
        QFile empty(dir.filePath("empty.rut"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();

        Tarot program;
        // Index 9 selects day 10. The short file leaves the date as it is, so the reading's
        // BirthDay reads 10.
        program.input()->cmbDate->setCurrentIndex(9);
        // Missing date lines leave the lists as they were; the reading is for that date.
        program.openFile(file.fileName());
        QTRY_VERIFY(program.resultShown());
        QCOMPARE(modRunicTarot::Entry.BirthDay, 10);
        QCOMPARE(modRunicTarot::Entry.UserName, QStringLiteral("ANNA"));

        // An empty file leaves the name empty, and generating stops at the name message.
        QTest::mouseClick(program.result()->cmdBack, Qt::LeftButton);
        QTRY_VERIFY(!program.resultShown());
        program.openFile(empty.fileName());
        QCOMPARE(program.messageTexts(), QStringList{"Please Enter Your Name !"});
        QVERIFY(!program.resultShown());
    }
};

// QTEST_MAIN builds a full QApplication, which these tests need because they show widgets.
QTEST_MAIN(tst_frmRunicTarotSave)
#include "tst_frmRunicTarotSave.moc"
