/*
 * Tests saving, opening and printing entries through ReportCommands, with a RecordingDesktop
 * standing in for the dialogs. Each test queues the paths its dialogs should answer with
 * (savePaths, openPaths, printToPdf). It then checks what the desktop recorded: dialog titles and
 * filters, whether the print dialog offered a selection, and any messages. An empty queue acts as
 * a cancelled dialog. Opening fills an InputWindow's named controls. Printing goes through a
 * QTextEdit filled by ReportDocument::Write, and the PDF is read back with
 * report_fixtures::PdfLines. Each test builds its own desktop and temporary folder, so no state
 * carries between tests.
 */
#include "astrology/ReportCommands.h"
#include "astrology/ReportDocument.h"
#include "shell/RecordingDesktop.h"

#include "ReportFixtures.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace SavedEntryFile;

namespace {
// Fields run name, day, month, year, the same order InputWindow::shown returns.
const Entry Anna{QStringLiteral("ANNA"), QStringLiteral("7"), QStringLiteral("March"), QStringLiteral("1990")};

// An unopenable path yields an empty array, so a missing file compares as empty rather than
// failing here.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The controls of an input window that an opened file fills, at a fresh window's values.
struct InputWindow {
    // The controls are children of the window, so the window deletes them.
    QWidget window;
    QLineEdit* txtName = new QLineEdit(&window);
    QComboBox* cmbDate = new QComboBox(&window);
    QComboBox* cmbMonth = new QComboBox(&window);
    QComboBox* cmbYear = new QComboBox(&window);

    InputWindow() {
        // OpenEntry is handed only the window, and these object names are what set its controls
        // apart.
        txtName->setObjectName("txtName");
        cmbDate->setObjectName("cmbDate");
        cmbMonth->setObjectName("cmbMonth");
        cmbYear->setObjectName("cmbYear");
        // Index 0 is "1", so a fresh window shows day "1", "January" and "1900", as
        // unreadableFileIsReported expects.
        for (int day = 1; day <= 31; ++day)
            cmbDate->addItem(QString::number(day));
        cmbMonth->addItems({"January", "February", "March", "April", "May", "June", "July", "August", "September",
                            "October", "November", "December"});
        for (int year = 1900; year <= 2050; ++year)
            cmbYear->addItem(QString::number(year));
    }
    Entry shown() const {
        return {txtName->text(), cmbDate->currentText(), cmbMonth->currentText(), cmbYear->currentText()};
    }
};

ReportDocument::Values annaReport() {
    return {QStringLiteral("https://forum.tavren.example/"),
            QStringLiteral("ANNA"),
            QStringLiteral("March/7/1990"),
            {ReportDocument::AstrologyFirstHeading,
             {{QStringLiteral("Your Sun Sign :-"), QStringLiteral("Pisces")},
              {QStringLiteral("Corresponding Rune Stone :-"), QStringLiteral("Laguz")}}},
            {ReportDocument::AstrologySecondHeading, {{QStringLiteral("Element :-"), QStringLiteral("Water")}}}};
}
} // namespace

class tst_ReportCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedEntryReopens() {
        RecordingDesktop desktop;
        QTemporaryDir dir;
        // Typed without an extension: the program's own is added, so the file can be opened again.
        desktop.savePaths << dir.filePath("anna");
        QVERIFY(ReportCommands::SaveEntry(nullptr, Kind::Astrology, Anna));
        QCOMPARE(desktop.fileDialogTitles, QStringList{"Tavren Free Runic Astrology"});
        QCOMPARE(desktop.fileDialogFilters, QStringList{"Tavren Free Runic Astrology (*.run)"});
        QVERIFY(desktop.messages.isEmpty());
        // None of the plain field texts appear in the saved bytes, so the file does not hold them
        // as written.
        const QByteArray bytes = contentsOf(dir.filePath("anna.run"));
        for (const char* plain : {"ANNA", "7", "March", "1990"})
            QVERIFY(!bytes.contains(plain));

        InputWindow input;
        desktop.openPaths << dir.filePath("anna.run");
        QVERIFY(ReportCommands::OpenEntry(&input.window, Kind::Astrology));
        QCOMPARE(input.shown(), Anna);
        QCOMPARE(desktop.fileDialogTitles.last(), QStringLiteral("Select the source file"));

        // Cancelling either dialog does nothing and says nothing.
        QVERIFY(!ReportCommands::SaveEntry(nullptr, Kind::Astrology, Anna));
        // The open queue is empty here, so both calls see a cancelled dialog.
        QVERIFY(!ReportCommands::OpenEntry(&input.window, Kind::Astrology));
        QVERIFY(desktop.messages.isEmpty());
        // Only the first save's file exists, so the cancelled save created nothing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"anna.run"});
    }

    void fileOfTheOtherProgram() {
        RecordingDesktop desktop;
        QTemporaryDir dir;
        const QString run = dir.filePath("zena.run");
        // Write returns an empty string on success.
        QCOMPARE(Write(run, {"ZENA", "1", "January", "1900"}), QString());
        QVERIFY(QFile::copy(run, dir.filePath("zena.rut")));
        QVERIFY(QFile::copy(run, dir.filePath("ZENA.RUT")));

        InputWindow input;
        input.txtName->setText("BOB");
        // Index 4 is "May"; the window is changed from fresh so a refusal that touched it would
        // show.
        input.cmbMonth->setCurrentIndex(4);
        const Entry before = input.shown();
        // An astrology file and an upper-case ".RUT" copy are both refused by the tarot open, so
        // the extension check is case-sensitive.
        for (const char* refused : {"zena.run", "ZENA.RUT"}) {
            desktop.openPaths << dir.filePath(refused);
            QVERIFY(!ReportCommands::OpenEntry(&input.window, Kind::Tarot));
            QCOMPARE(desktop.messages.size(), 1);
            // takeFirst empties the message list, so each loop pass counts its own single message.
            QCOMPARE(desktop.messages.takeFirst().text, QStringLiteral("Please Check The File."));
            QCOMPARE(input.shown(), before);
        }
        QCOMPARE(desktop.fileDialogFilters.last(), QStringLiteral("Tavren Free Runic Tarot (*.rut)"));

        desktop.openPaths << dir.filePath("zena.rut");
        // The same bytes are accepted under the lower-case tarot extension.
        QVERIFY(ReportCommands::OpenEntry(&input.window, Kind::Tarot));
        QCOMPARE(input.shown(), (Entry{"ZENA", "1", "January", "1900"}));
    }

    void valuesNoListHoldsKeepTheList() {
        RecordingDesktop desktop;
        QTemporaryDir dir;
        const QString path = dir.filePath("odd.run");
        // Day "32" and lower-case "march" match no item in their lists, while "1990" does.
        QCOMPARE(Write(path, {"ANNA", "32", "march", "1990"}), QString());
        InputWindow input;
        // Start at day "5" (index 4) and "July" (index 6); the values that find no item leave
        // these selections as they are.
        input.cmbDate->setCurrentIndex(4);
        input.cmbMonth->setCurrentIndex(6);
        desktop.openPaths << path;
        QVERIFY(ReportCommands::OpenEntry(&input.window, Kind::Astrology));
        QCOMPARE(input.shown(), (Entry{"ANNA", "5", "July", "1990"}));

        // A short file: the missing lines are empty, so only the name changes (to nothing).
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A single scrambled name line with a CRLF ending.
        file.write(ScrambleText("ZOE").toLatin1() + "\r\n");
        file.close();
        desktop.openPaths << path;
        QVERIFY(ReportCommands::OpenEntry(&input.window, Kind::Astrology));
        // The empty day, month and year lines match no item, so the earlier "5", "July" and "1990"
        // stay.
        QCOMPARE(input.shown(), (Entry{"ZOE", "5", "July", "1990"}));
        QVERIFY(desktop.messages.isEmpty());
    }

    void unreadableFileIsReported() {
        RecordingDesktop desktop;
        QTemporaryDir dir;
        InputWindow input;
        // A folder with the right extension cannot be read as a file, just like a missing path.
        QVERIFY(QDir(dir.path()).mkdir("folder.run"));
        for (const QString& path : {dir.filePath("missing.run"), dir.filePath("folder.run")}) {
            desktop.openPaths << path;
            QVERIFY(!ReportCommands::OpenEntry(&input.window, Kind::Astrology));
            QCOMPARE(desktop.messages.size(), 1);
            const RecordingDesktop::MessageCall message = desktop.messages.takeFirst();
            // The message names the path in native separators, so users see it in their platform's
            // form.
            QVERIFY2(message.text.contains(QDir::toNativeSeparators(path)), qPrintable(message.text));
            QCOMPARE(message.icon, Desktop::Icon::Error);
            // The window stays at its fresh values after each failure.
            QCOMPARE(input.shown(), (Entry{"", "1", "January", "1900"}));
        }
    }

    void failedSaveIsReported() {
        RecordingDesktop desktop;
        QTemporaryDir dir;
        // No room beside this name for the temporary file, so the write fails (even for root).
        const QString path = dir.filePath(QString(251, 'x') + ".run");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old entry");
        }
        desktop.savePaths << path;
        QVERIFY(!ReportCommands::SaveEntry(nullptr, Kind::Astrology, Anna));
        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY(desktop.messages.first().text.startsWith(QStringLiteral("The entry could not be saved")));
        QCOMPARE(desktop.messages.first().icon, Desktop::Icon::Error);
        // The existing file keeps its contents after the failed save.
        QCOMPARE(contentsOf(path), QByteArray("old entry"));

        // A name the file cannot hold exactly is refused before the file dialog opens.
        desktop.messages.clear();
        desktop.fileDialogTitles.clear();
        desktop.savePaths << dir.filePath("lukasz.run");
        // "Ł" has no Latin-1 form, so the name cannot be stored exactly.
        QVERIFY(!ReportCommands::SaveEntry(nullptr, Kind::Tarot, {QStringLiteral(u"ŁUKASZ"), "1", "May", "2000"}));
        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY(desktop.messages.first().text.contains(QStringLiteral(u"Ł")));
        // No dialog title was recorded, so the refusal came before any dialog.
        QVERIFY(desktop.fileDialogTitles.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("lukasz.run")));
    }

    void printsTheReportToPdf() {
        RecordingDesktop desktop;
        QTemporaryDir dir;
        QTextEdit box;
        ReportDocument::Write(*box.document(), annaReport(), ReportDocument::AstrologyColours);

        desktop.printToPdf << dir.filePath("whole.pdf");
        ReportCommands::PrintReport(nullptr, &box);
        // With nothing selected, the dialog is recorded as not offering a selection.
        QCOMPARE(desktop.printerDialogSelections, QList<bool>{false});
        // The footer line prints after the body as well as at the top of the page.
        QCOMPARE(report_fixtures::PdfLines(dir.filePath("whole.pdf")),
                 (QStringList{"Report Generated By https://forum.tavren.example/", "Name :- ANNA",
                              "Date Of Birth :- March/7/1990", "Corresponding Rune Stone", "Your Sun Sign :-Pisces",
                              "Corresponding Rune Stone :-Laguz", "Sun Sign Characteristics", "Element :-Water",
                              "Report Generated By https://forum.tavren.example/", "1"})); // "1": the page number

        // With text selected, the dialog offers the selection and only that prints.
        QTextCursor cursor(box.document());
        // The cursor spans from the label to the end of its paragraph, selecting exactly the line
        // "Corresponding Rune Stone :-Laguz".
        const int start = int(box.toPlainText().indexOf(QLatin1String("Corresponding Rune Stone :-")));
        cursor.setPosition(start);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        desktop.printToPdf << dir.filePath("selection.pdf");
        ReportCommands::PrintReport(nullptr, &box);
        QCOMPARE(desktop.printerDialogSelections.last(), true);
        QCOMPARE(report_fixtures::PdfLines(dir.filePath("selection.pdf")),
                 (QStringList{"Corresponding Rune Stone :-Laguz", "1"}));

        // Cancelled: nothing printed, nothing said.
        ReportCommands::PrintReport(nullptr, &box);
        // Only the two earlier PDFs exist.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
        QVERIFY(desktop.messages.isEmpty());
    }

    void failedPrintIsReported() {
        RecordingDesktop desktop;
        QTemporaryDir dir;
        QTextEdit box;
        ReportDocument::Write(*box.document(), annaReport(), ReportDocument::AstrologyColours);
        // The folder does not exist, so writing the PDF fails.
        desktop.printToPdf << dir.filePath("no/such/folder/report.pdf");
        ReportCommands::PrintReport(nullptr, &box);
        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY2(
            desktop.messages.first().text.contains(QDir::toNativeSeparators(dir.filePath("no/such/folder/report.pdf"))),
            qPrintable(desktop.messages.first().text));
        // A failed print is shown as an error naming the target path.
        QCOMPARE(desktop.messages.first().icon, Desktop::Icon::Error);
    }
};

// QTEST_MAIN creates the application object that the widgets in these tests need.
QTEST_MAIN(tst_ReportCommands)
#include "tst_ReportCommands.moc"
