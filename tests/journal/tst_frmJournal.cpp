/*
 * Exercises the reading journal window and the journal behind it the way a person would, through
 * the main window's Ctrl+J shortcut, keys, clicks and menu actions. Each test starts from a fresh
 * PrivateSettings, switches recording on and shortens the journal's retry interval, then seeds
 * entries by writing the journal file through its own JournalStore before the window opens.
 * Results are checked on screen and also by opening the file with a new JournalStore, so a check
 * passes only once a write has reached the file. Dialogs are answered from queues on a
 * RecordingDesktop (answers, choices, save, open and print paths), which also records the messages
 * and button lists shown. Two tests hold the file with a second SQLite connection to see how
 * notes, deletions and quitting behave while the journal is locked.
 */
#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "astrology/BirthInputForm.h"
#include "astrology/frmRunicAstrologyDisplay.h"
#include "astrology/frmRunicAstrologyMain.h"
#include "journal/JournalExport.h"
#include "journal/JournalModel.h"
#include "journal/ReadingJournal.h"
#include "journal/ReadingPrintout.h"
#include "journal/frmJournal.h"
#include "numerology/frmRunesNumerologyMain.h"
#include "reading/Casting.h"
#include "reading/ReadingState.h"
#include "reading/ReadingWindows.h"
#include "reading/frmRunesReadingResult.h"
#include "shell/Notices.h"
#include "shell/SharedState.h"
#include "shell/frmMDI.h"
#include "tarot/frmRunicTarotDisplay.h"
#include "tarot/frmRunicTarotMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeView>

#include "PrivateSettings.h"

#include <csignal>
#include <sys/resource.h>

using namespace journal;
using namespace modRunesReading;

namespace {

// Builds a complete entry kept hoursAgo hours before noon on 15 January 2026, so tests order
// entries by hoursAgo alone: 10 is newer than 20, and 30 gives 14 January at 06:00. Every field a
// program reads to show it again is filled, with a one-stone Single spread, so tests that reopen
// an entry change only the field under test.
JournalEntry Kept(JournalProgram program, const QString& name, const QString& question, int hoursAgo) {
    JournalEntry entry;
    entry.program = program;
    entry.time = QDateTime(QDate(2026, 1, 15), QTime(12, 0)).addSecs(-3600 * hoursAgo);
    entry.name = name;
    entry.question = question;
    entry.runeSet = 0;
    entry.spread = int(SpreadKind::Single);
    entry.stones = {{4, 8, 0}};
    entry.letterSum = 25;
    entry.destinyNumber = 7;
    entry.birthDay = 3;
    entry.birthMonth = QStringLiteral("March");
    entry.birthYear = 1981;
    entry.sign = QStringLiteral("Pisces");
    return entry;
}

// The journal file itself, read beside the journal's own connection.
QString JournalPath() {
    return ReadingJournal::Instance().Path();
}
// Writes the entry straight to the file through a separate store and returns its new id. Notes are
// set in a second call only when given, so an empty string leaves them as Add stored them. Tests
// seed before OpenedJournal so the window finds the rows on its first load.
qint64 Seed(const JournalEntry& entry, const QString& notes = QString()) {
    JournalStore store(JournalPath());
    const qint64 id = store.Add(entry);
    if (!notes.isEmpty()) store.SetNotes(id, notes);
    return id;
}
// Opens a new store on every call, so the count is what has reached the file rather than what the
// window has loaded; tests wrap it in QTRY_COMPARE to wait for writes the journal makes later.
int CountInFile() {
    return JournalStore(JournalPath()).Count();
}
// Asks for a one-row page and reads the full entry of its first row, taken as the newest; the
// export test relies on this when it finds the one-hour-old entry's note. Callers use it only once
// the file holds an entry.
std::optional<JournalEntry> NewestInFile() {
    JournalStore store(JournalPath());
    return store.Entry(store.Rows(1).value(0).id);
}

// The main window with the journal open through its shortcut, as a person would open it.
struct OpenedJournal {
    // Declared before mdi, so the desktop is built before the main window and destroyed after it,
    // and is in place for the window's whole lifetime.
    RecordingDesktop desktop;
    frmMDI mdi;
    frmJournal* form = nullptr;

    // QVERIFY inside a constructor only records a failure and returns, leaving form null when the
    // window never became active or was not found; that is why every test checks w.form again. The
    // QTRY wait for the first load lets column() and rowCount() see the seeded rows straight away.
    OpenedJournal() {
        mdi.show();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        QTest::keyClick(&mdi, Qt::Key_J, Qt::ControlModifier);
        form = mdi.FindProgramWindow<frmJournal>();
        QVERIFY(form);
        QTRY_VERIFY(form->Model()->IsLoadedSoFar()); // the list shows the journal as read
    }
    // Collects the display text of one column for every row loaded so far, in the model's current
    // order, which follows its sort and filters; with a long journal that is only the pages
    // fetched so far.
    QStringList column(int column) const {
        QStringList texts;
        for (int row = 0; row < form->Model()->rowCount(); ++row)
            texts << form->Model()->index(row, column).data().toString();
        return texts;
    }
};

// Casts a reading through the result window, as the last step of a reading does.
frmRunesReadingResult* CastReading(frmMDI& mdi) {
    // Sets the shared name, birth date, question, rune set and spread that a reading starts from,
    // then opens the result window. Returns null if ReadingTextWritten does not turn true within
    // two seconds, or if no result window is found.
    modShared::UserName = QStringLiteral("Ingrid");
    ReadingBirthDate = QStringLiteral("May/17/1990");
    ReadingQuestion = QStringLiteral("Will the new house bring luck?");
    SelectedRuneSet = RuneSet::Spirit;
    SelectedSpread = SpreadKind::Cross;
    OpenResultWindow();
    if (!QTest::qWaitFor([] { return ReadingTextWritten; }, 2000)) return nullptr;
    return mdi.FindProgramWindow<frmRunesReadingResult>();
}

// What a person sees of a result window: each stone's picture and captions, and the written text.
struct SeenReading {
    QList<qint32> runes;
    QStringList captions;
    QList<QImage> pictures;
    QString html;
    // The defaulted comparison checks every field, so two readings match only when runes,
    // captions, the images pixel by pixel and the HTML all agree.
    bool operator==(const SeenReading&) const = default;
};
SeenReading Seen(const frmRunesReadingResult& result) {
    SeenReading seen;
    // Walks every slot up to SlotCount, shown or not, reading the rune each slot holds from
    // SlotRunes.
    for (int i = 0; i < SlotCount; ++i) {
        seen.runes << SlotRunes[size_t(i)];
        // A hidden facing label contributes an empty part, so only facing text a person can see
        // counts: a stone with a hidden facing gives its name followed by "/" and nothing more.
        seen.captions << result.lblStoneName[size_t(i)]->text() + u'/' +
                             (result.lblFacing[size_t(i)]->isVisible() ? result.lblFacing[size_t(i)]->text()
                                                                       : QString());
        seen.pictures << result.picResult[size_t(i)]->pixmap().toImage();
    }
    // The whole document as HTML, so formatting differences count as well as the words.
    seen.html = result.RichTextBox1->document()->toHtml();
    return seen;
}

// Runs pdftotext with "-" as output so the text arrives on standard output, waiting up to 30
// seconds. simplified() folds line breaks and runs of spaces into single spaces, so a phrase the
// PDF wraps still matches, and the fi ligature is expanded so words with "fi" can be searched. If
// the tool cannot run the result is empty and every contains() check on it fails.
QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified().replace(QChar(0xFB01), QLatin1String("fi"));
}

} // namespace

// Qt Test runs each private slot as a test in declaration order, with init before and cleanup
// after each one; initTestCase runs once before all of them.
class tst_frmJournal : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateSettings> m_settings;

private Q_SLOTS:
    // Registration is for the whole process, so it happens once, before any test opens a program
    // or the journal.
    void initTestCase() { RegisterAllPrograms(); }
    void init() {
        m_settings = std::make_unique<PrivateSettings>(); // a fresh journal and settings per test
        // Switched back on for every test because the numerology test turns the static recording
        // flag off through the window's checkbox, and it would otherwise stay off for later tests.
        ReadingJournal::SetRecording(true);
        // A short interval lets writes held back by a locked file be retried well within the time
        // the QTRY checks wait.
        ReadingJournal::Instance().SetRetryInterval(50);
    }
    // Resetting the settings ends this test's journal before the next init makes a new one.
    void cleanup() { m_settings.reset(); }

    // Entries are 30, 20 and 10 hours old, so the list opens newest first as Sigrun, BJORN, Ingrid
    // with Sigrun current. Search ignores case and looks at names, questions and notes.
    void listsNewestFirstAndSearchesAsYouType() {
        Seed(Kept(JournalProgram::RunesReading, QStringLiteral("Ingrid"), QStringLiteral("A new job?"), 30));
        Seed(Kept(JournalProgram::RunesNumerology, QStringLiteral("BJORN"), QString(), 20));
        const qint64 newest = Seed(Kept(JournalProgram::RunicAstrology, QStringLiteral("Sigrun"), QString(), 10),
                                   QStringLiteral("the job came after all"));

        OpenedJournal w;
        QVERIFY(w.form);
        QCOMPARE(w.column(JournalModel::NameColumn), (QStringList{"Sigrun", "BJORN", "Ingrid"}));
        QCOMPARE(w.column(JournalModel::ProgramColumn),
                 (QStringList{"Runic Astrology", "Runes Numerology", "Runes Reading"}));
        QCOMPARE(w.column(JournalModel::SummaryColumn).value(2), QStringLiteral("A new job?"));
        // The newest row becomes current and the list takes focus, so arrow keys work without a
        // click.
        QTRY_COMPARE(w.form->CurrentId(), newest);
        QTRY_VERIFY(w.form->lstEntries->hasFocus());

        // Ctrl+F goes to the search box; each keystroke narrows the list (names, questions, notes).
        QTest::keyClick(w.form->lstEntries, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(w.form->txtSearch->hasFocus());
        // "jo" still matches all three: Sigrun's note "the job", the name BJORN, and Ingrid's
        // question "A new job?".
        QTest::keyClicks(w.form->txtSearch, QStringLiteral("jo"));
        QCOMPARE(w.column(JournalModel::NameColumn), (QStringList{"Sigrun", "BJORN", "Ingrid"}));
        // "job" drops BJORN, whose letters run "BJOR", leaving Sigrun by her notes and Ingrid by
        // her question.
        QTest::keyClick(w.form->txtSearch, Qt::Key_B);
        QCOMPARE(w.column(JournalModel::NameColumn), (QStringList{"Sigrun", "Ingrid"})); // notes, question
        QTest::keyClicks(w.form->txtSearch, QStringLiteral("zz"));
        QCOMPARE(w.form->Model()->rowCount(), 0);
        QCOMPARE(w.form->stkList->currentWidget(), w.form->lblEmpty);
        // The empty text quotes the whole search, letters typed in separate presses included.
        QCOMPARE(w.form->lblEmpty->text(), QStringLiteral("No reading matches \u201cjobzz\u201d."));
        QVERIFY(!w.form->cmdOpen->isEnabled());
        w.form->txtSearch->clear();
        // Clearing the search brings back all three rows and the list page at once, with no wait.
        QCOMPARE(w.form->Model()->rowCount(), 3);
        QCOMPARE(w.form->stkList->currentWidget(), w.form->lstEntries);

        // Down from the search box, then the arrows move through the list.
        QTest::keyClick(w.form->txtSearch, Qt::Key_Down);
        QTRY_VERIFY(w.form->lstEntries->hasFocus());
        QTest::keyClick(w.form->lstEntries, Qt::Key_Down);
        // Row 1 is BJORN; the details pane follows the current row, which the QTRY waits for.
        QCOMPARE(w.form->lstEntries->currentIndex().row(), 1);
        QTRY_VERIFY(w.form->lblDetails->toPlainText().contains(QStringLiteral("BJORN")));

        // One journal window at most; the program selector closes it like any program window.
        QTest::keyClick(&w.mdi, Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(w.mdi.DocumentArea()->subWindowList().size(), 1);
        w.mdi.ReturnToStartPanel();
        QTRY_VERIFY(!w.mdi.FindProgramWindow<frmJournal>());
    }

    // With no entries the journal opens over the start picture, shows the empty message in place
    // of the list, and leaves disabled every action that needs a current entry. A journal that is
    // merely empty shows no problem label, and Close brings the start picture back.
    void anEmptyJournalSaysSo() {
        OpenedJournal w;
        QVERIFY(w.form);
        QVERIFY(w.form->isVisible());
        QVERIFY(!w.mdi.picMain->isVisible()); // the start panel makes way for it
        QCOMPARE(w.form->stkList->currentWidget(), w.form->lblEmpty);
        QTRY_VERIFY(w.form->lblEmpty->text().contains(QStringLiteral("No readings have been kept yet")));
        QVERIFY(!w.form->lblProblem->isVisible());
        for (QPushButton* button : {w.form->cmdOpen, w.form->cmdDelete, w.form->cmdPrint, w.form->cmdSavePdf})
            QVERIFY(!button->isEnabled());
        QVERIFY(!w.form->txtNotes->isEnabled());
        w.form->cmdClose->click();
        QTRY_VERIFY(w.mdi.picMain->isVisible());
    }

    // Entry i is i hours old, so "Reader 0" is newest and "Reader 249" oldest. The first load
    // holds at least one page but not all 250; End makes the view fetch the rest in one press,
    // leaving nothing more to fetch and the oldest row current.
    void aLongJournalIsReadAScreenAtATime() {
        {
            // Scoped so this store is closed before the window opens its own connection.
            JournalStore store(JournalPath());
            for (int i = 0; i < 250; ++i)
                store.Add(Kept(JournalProgram::RunesReading, QStringLiteral("Reader %1").arg(i), QString(), i));
        }
        OpenedJournal w;
        QVERIFY(w.form);
        JournalModel* model = w.form->Model();
        QVERIFY(model->rowCount() >= JournalModel::PageRows && model->rowCount() < 250); // not all of it at once
        QTest::keyClick(w.form->lstEntries, Qt::Key_End); // the view asks for more as it scrolls
        QCOMPARE(model->rowCount(), 250);                 // the oldest at once, with one press
        QCOMPARE(w.form->lstEntries->currentIndex().row(), 249);
        QVERIFY(!model->canFetchMore({}));
        QCOMPARE(model->index(249, JournalModel::NameColumn).data().toString(), QStringLiteral("Reader 249"));
    }

    // Jumps to row 150, Reader 150, well past the first page, types notes and waits until they
    // reach the file, then records the uid so the restored entry can be shown to be the same
    // record.
    void aDeleteMovesToTheNeighbourAndUndoBringsItBackWithItsNotes() {
        {
            JournalStore store(JournalPath());
            for (int i = 0; i < 250; ++i)
                store.Add(Kept(JournalProgram::RunesReading, QStringLiteral("Reader %1").arg(i), QString(), i));
        }
        OpenedJournal w;
        QVERIFY(w.form);
        JournalModel* model = w.form->Model();
        QTest::keyClick(w.form->lstEntries, Qt::Key_End);
        w.form->lstEntries->setCurrentIndex(model->index(150, 0)); // far below the first screen
        QTRY_VERIFY(w.form->txtNotes->isEnabled());
        w.form->txtNotes->setFocus();
        QTest::keyClicks(w.form->txtNotes, QStringLiteral("kept for years"));
        const qint64 id = w.form->CurrentId();
        QTRY_COMPARE(JournalStore(JournalPath()).Entry(id)->notes, QStringLiteral("kept for years"));
        const QString uid = JournalStore(JournalPath()).Entry(id)->uid;

        // One Yes for each of the two deletions below.
        w.desktop.answers = {Desktop::Answer::Yes, Desktop::Answer::Yes};
        QTest::keyClick(w.form->lstEntries, Qt::Key_Delete);
        QTRY_COMPARE(CountInFile(), 249);
        // The current row keeps its index, so once Reader 150 is gone row 150 holds Reader 151.
        QCOMPARE(w.form->lstEntries->currentIndex().row(), 150);
        QCOMPARE(w.form->CurrentId() != id, true);
        QCOMPARE(model->index(150, JournalModel::NameColumn).data().toString(), QStringLiteral("Reader 151"));
        // On failure, the message lists every notice and the current notice action.
        QVERIFY2(w.mdi.cmdNotice->isVisible(),
                 qPrintable(Notices::Instance().All().join(u'|') + u'#' + Notices::Instance().CurrentAction()));
        QCOMPARE(w.mdi.cmdNotice->text(), QStringLiteral("Undo"));

        // A second deletion, then both come back: one by Ctrl+Z, one by the notice's button.
        const qint64 second = w.form->CurrentId();
        // Waits until the new current entry is shown before deleting it, so the second deletion
        // removes Reader 151.
        QTRY_VERIFY(w.form->ShownReading());
        QTest::keyClick(w.form->lstEntries, Qt::Key_Delete);
        QTRY_COMPARE(CountInFile(), 248);
        // Ctrl+Z undoes the latest deletion first, bringing back Reader 151 and making it current;
        // the notice then still offers the first deletion.
        QTest::keyClick(w.form->lstEntries, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(CountInFile(), 249);
        QTRY_COMPARE(w.form->CurrentId(), second);
        QTRY_VERIFY2(w.mdi.cmdNotice->isVisible(), qPrintable(Notices::Instance().All().join(u'|')));
        QTest::mouseClick(w.mdi.cmdNotice, Qt::LeftButton);
        QTRY_COMPARE(CountInFile(), 250);
        // The first entry returns under its old id with the same uid and notes, and with both
        // deletions undone nothing is left to undo.
        const std::optional<JournalEntry> back = JournalStore(JournalPath()).Entry(id);
        QVERIFY(back);
        QCOMPARE(back->notes, QStringLiteral("kept for years"));
        QCOMPARE(back->uid, uid);
        QVERIFY(!ReadingJournal::Instance().CanUndo());
    }

    // Entries are 1, 30, 60 and 100 hours old, across three programs.
    void sortsFiltersByProgramAndGoesToADate() {
        {
            JournalStore store(JournalPath());
            store.Add(Kept(JournalProgram::RunesReading, QStringLiteral("Bertil"), QString(), 1));
            store.Add(Kept(JournalProgram::RunesNumerology, QStringLiteral("david"), QString(), 30));
            store.Add(Kept(JournalProgram::RunicTarot, QStringLiteral("Cecilia"), QString(), 60));
            store.Add(Kept(JournalProgram::RunesReading, QStringLiteral("anna"), QString(), 100));
        }
        OpenedJournal w;
        QVERIFY(w.form);
        QHeaderView* header = w.form->lstEntries->header();
        // Clicks 10 pixels inside the Name section's left edge and 5 down, where a person would
        // click the header.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(JournalModel::NameColumn) + 10, 5));
        QCOMPARE(header->sortIndicatorSection(), int(JournalModel::NameColumn));
        QStringList byName = {"anna", "Bertil", "Cecilia", "david"}; // case ignored
        // The direction of the first click is not fixed here, so the expected list is reversed
        // when the header chose descending.
        if (header->sortIndicatorOrder() == Qt::DescendingOrder) std::reverse(byName.begin(), byName.end());
        QCOMPARE(w.column(JournalModel::NameColumn), byName);
        header->setSortIndicator(JournalModel::TimeColumn, Qt::AscendingOrder);
        // Oldest first: anna (100 hours), Cecilia (60), david (30), Bertil (1).
        QCOMPARE(w.column(JournalModel::NameColumn), (QStringList{"anna", "Cecilia", "david", "Bertil"}));

        w.form->cboProgram->setCurrentIndex(w.form->cboProgram->findText(QStringLiteral("Runes Reading")));
        // The filter keeps the time sort, so the two Runes Reading entries stay oldest first.
        QCOMPARE(w.column(JournalModel::NameColumn), (QStringList{"anna", "Bertil"}));
        // The count sets the shown matches against every entry in the journal.
        QTRY_COMPARE(w.form->lblCount->text(), QStringLiteral("2 of 4 match"));
        // A program with nothing kept says so, not that the journal is empty.
        w.form->cboProgram->setCurrentIndex(w.form->cboProgram->findText(QStringLiteral("Runic Astrology")));
        QTRY_COMPARE(w.form->lblEmpty->text(), QStringLiteral("No Runic Astrology reading has been kept."));

        // Index 0 lifts the program filter, and newest-first order is restored before the jump to
        // a date.
        w.form->cboProgram->setCurrentIndex(0);
        header->setSortIndicator(JournalModel::TimeColumn, Qt::DescendingOrder);
        // 60 hours before noon of 15 January: the tarot reading of the 13th.
        w.form->dtpGoTo->setDate(QDate(2026, 1, 13));
        // Choosing the date makes that day's reading the current row.
        QCOMPARE(w.form->Model()->index(w.form->lstEntries->currentIndex().row(), JournalModel::NameColumn).data(),
                 QVariant(QStringLiteral("Cecilia")));
    }

    void exportsImportsAndBacksUp() {
        // The name begins with "=" and the question holds a line break, a comma and double quotes,
        // each of which a CSV field has to quote or escape.
        JournalEntry tricky = Kept(JournalProgram::RunesReading, QStringLiteral("=cmd|' /C calc'!A0"),
                                   QStringLiteral("Line one\nline, \"two\""), 1);
        Seed(tricky, QStringLiteral("a note"));
        Seed(Kept(JournalProgram::RunesNumerology, QStringLiteral("Olaf"), QString(), 2));
        QTemporaryDir dir;
        {
            OpenedJournal w;
            QVERIFY(w.form);
            const QString csv = dir.filePath(QStringLiteral("all.csv"));
            const QString json = dir.filePath(QStringLiteral("all.json"));
            // The two export clicks below take these paths in turn, CSV first and JSON second.
            w.desktop.savePaths = {csv, json};
            w.form->cmdExport->click();
            QTRY_VERIFY(QFileInfo::exists(csv));
            QFile file(csv);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // The CSV starts with the UTF-8 byte-order mark.
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
            // A leading "=" is written behind an apostrophe whether or not the field is quoted, so
            // spreadsheets take it as text rather than a formula.
            QVERIFY(bytes.contains("\"'=cmd|' /C calc'!A0\"") || bytes.contains(",'=cmd|' /C calc'!A0,"));
            // The field is quoted, its line break kept inside the quotes and each double quote
            // doubled.
            QVERIFY(bytes.contains("\"Line one\nline, \"\"two\"\"\""));
            QVERIFY(bytes.contains("a note"));

            // With a search, the person chooses between the readings shown and all of them.
            w.form->txtSearch->setText(QStringLiteral("olaf"));
            // The first choice is taken; the JSON then holds only Olaf, the one reading the search
            // shows.
            w.desktop.choices = {0};
            w.form->cmdExport->click();
            QTRY_VERIFY(QFileInfo::exists(json));
            QList<JournalEntry> entries;
            QByteArray data;
            QVERIFY(ReadExportFile(json, data, nullptr));
            QVERIFY(ReadJournalJson(data, entries, nullptr));
            QCOMPARE(entries.size(), 1);
            QCOMPARE(entries[0].name, QStringLiteral("Olaf"));

            const QString backup = dir.filePath(QStringLiteral("backup.sqlite"));
            w.desktop.savePaths = {backup};
            // The backup is a journal file in its own right, so a new store can count its two
            // entries.
            w.mdi.findChild<QAction*>(QStringLiteral("mnuBackUpJournal"))->trigger();
            QTRY_VERIFY(QFileInfo::exists(backup));
            QTRY_COMPARE(JournalStore(backup).Count(), 2);
        }
        // The whole journal as JSON, taken into a journal that has one of its readings: twice.
        const QString all = dir.filePath(QStringLiteral("every.json"));
        // Exported after the window above has closed; the file holds both seeded entries.
        ReadingJournal::Instance().Export(all, ReadingJournal::ExportFormat::Json);
        QTRY_VERIFY(QFileInfo::exists(all));
        // The journal now uses a new file in the temporary folder, so the window below starts with
        // no entries.
        ReadingJournal::Instance().UseFile(dir.filePath(QStringLiteral("other.sqlite")));
        OpenedJournal other;
        QVERIFY(other.form);
        // The same file is imported twice: the first round adds both entries, the second adds
        // none, and the list shows two rows after each.
        for (int round = 0; round < 2; ++round) {
            other.desktop.openPaths = {all};
            // A new spy each round, so index 0 is this round's signal; its second argument is the
            // number added.
            QSignalSpy done(&ReadingJournal::Instance(), &ReadingJournal::importFinished);
            other.form->cmdImport->click();
            QTRY_COMPARE(done.size(), 1);
            QCOMPARE(done[0][1].toInt(), round == 0 ? 2 : 0);
            QTRY_COMPARE(other.form->Model()->rowCount(), 2);
        }
        QCOMPARE(JournalStore(ReadingJournal::Instance().Path()).Count(), 2);
        // Notes travel through the export: the newest imported entry, the one kept an hour ago,
        // still carries "a note".
        const std::optional<JournalEntry> newest = NewestInFile();
        QVERIFY(newest);
        QCOMPARE(newest->notes, QStringLiteral("a note"));
    }

    void notesSurviveClosingTheWindowAndTheProgram() {
        const qint64 id = Seed(Kept(JournalProgram::RunesReading, QStringLiteral("Ann"), QStringLiteral("Q"), 1));
        {
            OpenedJournal w;
            QVERIFY(w.form);
            QTRY_VERIFY(w.form->txtNotes->isEnabled());
            w.form->txtNotes->setFocus();
            QTest::keyClicks(w.form->txtNotes, QStringLiteral("It came true in May"));
            w.form->CloseForm(); // straight after typing: nothing waits to be saved
        }
        // Closing the journal as at program end must leave the notes written, which a fresh store
        // then reads straight from the file.
        ReadingJournal::Instance().Close(); // as when the program ends
        QCOMPARE(JournalStore(JournalPath()).Entry(id)->notes, QStringLiteral("It came true in May"));
        // Reopened, the window shows the stored notes for the current entry.
        OpenedJournal again;
        QTRY_COMPARE(again.form->txtNotes->toPlainText(), QStringLiteral("It came true in May"));
    }

    // New is an hour newer than Old, so it is current when the window opens.
    void deleteAsksOnceThenRemoves() {
        Seed(Kept(JournalProgram::RunesReading, QStringLiteral("Old"), QString(), 2));
        Seed(Kept(JournalProgram::RunesReading, QStringLiteral("New"), QString(), 1));
        OpenedJournal w;
        QVERIFY(w.form);
        QTRY_VERIFY(w.form->cmdDelete->isEnabled());
        // The first question is answered No, the second Yes.
        w.desktop.answers = {Desktop::Answer::No, Desktop::Answer::Yes};
        QTest::keyClick(w.form->lstEntries, Qt::Key_Delete);
        // Exactly one question per Delete press, and after the No both entries stay in the file.
        QCOMPARE(w.desktop.messages.size(), 1);
        QCOMPARE(w.desktop.messages[0].buttons, Desktop::Buttons::YesNo);
        QCOMPARE(w.desktop.messages[0].defaultAnswer, Desktop::Answer::No); // Enter by habit keeps it
        QVERIFY(w.desktop.messages[0].text.contains(QStringLiteral("New")));
        QCOMPARE(CountInFile(), 2);

        QTest::keyClick(w.form->lstEntries, Qt::Key_Delete);
        QCOMPARE(w.desktop.messages.size(), 2);
        QTRY_COMPARE(CountInFile(), 1);
        QCOMPARE(w.column(JournalModel::NameColumn), QStringList{"Old"});
        QCOMPARE(w.form->lstEntries->currentIndex().row(), 0); // the next one is ready

        // With the last one gone, the empty list points the way back.
        QTRY_VERIFY(w.form->cmdDelete->isEnabled());
        w.desktop.answers = {Desktop::Answer::Yes};
        QTest::keyClick(w.form->lstEntries, Qt::Key_Delete);
        QTRY_VERIFY2(w.form->lblEmpty->isVisible() && w.form->lblEmpty->text().contains(QStringLiteral("Ctrl+Z")),
                     qPrintable(w.form->lblEmpty->text()));
    }

    void aReopenedRuneReadingIsTheReadingAsCast() {
        RecordingDesktop desktop;
        desktop.seeds = {7};
        frmMDI mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        frmRunesReadingResult* first = CastReading(mdi);
        QVERIFY(first);
        const SeenReading original = Seen(*first);
        // A fresh cast's title carries no "kept" note; the cast itself becomes the file's one
        // entry.
        const QString castTitle = first->windowTitle();
        QVERIFY(!castTitle.contains(QStringLiteral("kept")));
        QTRY_COMPARE(CountInFile(), 1);
        mdi.ReturnToStartPanel();
        QTRY_VERIFY(!mdi.FindProgramWindow<frmRunesReadingResult>());
        // The shared name and question are changed once the window has closed, so the reopened
        // reading can match only by taking them from the entry.
        modShared::UserName = QStringLiteral("someone else");
        ReadingQuestion.clear();

        QTest::keyClick(&mdi, Qt::Key_J, Qt::ControlModifier);
        auto* journal = mdi.FindProgramWindow<frmJournal>();
        QVERIFY(journal);
        QTRY_VERIFY(journal->cmdOpen->isEnabled());
        // Return on the list opens the current entry, as Open does.
        QTest::keyClick(journal->lstEntries, Qt::Key_Return);
        frmRunesReadingResult* again = nullptr;
        // Waits for both the result window and its written text before comparing what is seen.
        QTRY_VERIFY((again = mdi.FindProgramWindow<frmRunesReadingResult>()) && ReadingTextWritten);
        QCOMPARE(Seen(*again), original);
        // Only the window's title says that this is a kept reading, and when it was kept.
        const QString keptAt = ShortReadingTimeText(NewestInFile()->time);
        QCOMPARE(again->windowTitle(), castTitle + QStringLiteral(" (kept ") + keptAt + u')');
        QTRY_COMPARE(ReadingJournal::Instance().WaitingCount(), 0); // seeing it again keeps nothing new
        QCOMPARE(CountInFile(), 1);
        QVERIFY(mdi.FindProgramWindow<frmJournal>()); // the journal stays open behind it

        // The main window's print commands act on the reading in front.
        QTemporaryDir dir;
        // Saved without an extension; the file appears as again.pdf.
        desktop.savePaths = {dir.filePath(QStringLiteral("again"))};
        mdi.findChild<QAction*>(QStringLiteral("mnuSaveReadingPdf"))->trigger();
        const std::optional<JournalEntry> kept = NewestInFile();
        // The save dialog was offered the name derived from the kept entry.
        QCOMPARE(desktop.suggestedFileNames, QStringList{SuggestedPdfName(*kept)});
        const QString text = PdfText(dir.filePath(QStringLiteral("again.pdf")));
        // The PDF holds the kept question, although the shared question was cleared above.
        QVERIFY2(text.contains(QStringLiteral("Will the new house bring luck?")), qPrintable(text.left(300)));
    }

    void numerologyIsRecordedWhileSwitchedOnAndOpensForItsName() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        auto computeFor = [&mdi](const QString& name) {
            mdi.OpenProgram(ProgramKind::RunesNumerology);
            auto* form = mdi.FindProgramWindow<frmRunesNumerologyMain>();
            form->txtName->setText(name);
            form->cmdNumerologyRunes->click();
        };
        QTest::keyClick(&mdi, Qt::Key_J, Qt::ControlModifier);
        auto* journal = mdi.FindProgramWindow<frmJournal>();
        QVERIFY(journal);
        // Recording is on from init, and the checkbox shows it.
        QVERIFY(journal->chkRecord->isChecked());
        // Clicking the checkbox switches the journal's static recording flag off.
        journal->chkRecord->click();
        QVERIFY(!ReadingJournal::IsRecording());
        computeFor(QStringLiteral("Unkept"));
        // Nothing waits and the file stays empty: a result computed while recording is off is not
        // kept.
        QTRY_COMPARE(ReadingJournal::Instance().WaitingCount(), 0);
        QCOMPARE(CountInFile(), 0);

        // Switched on through the static setter rather than the checkbox.
        ReadingJournal::SetRecording(true);
        computeFor(QStringLiteral("Petra"));
        QTRY_COMPARE(CountInFile(), 1);
        QCOMPARE(NewestInFile()->name, QStringLiteral("Petra"));
        mdi.ReturnToStartPanel();

        QTest::keyClick(&mdi, Qt::Key_J, Qt::ControlModifier);
        journal = mdi.FindProgramWindow<frmJournal>();
        QVERIFY(journal);
        QTRY_VERIFY(journal->cmdOpen->isEnabled());
        // Opening the Petra entry shows the numerology result frame with the stored destiny
        // number, and nothing new is kept.
        journal->cmdOpen->click();
        auto* form = mdi.FindProgramWindow<frmRunesNumerologyMain>();
        QVERIFY(form);
        QTRY_VERIFY(form->Frame2->isVisible());
        QCOMPARE(form->lblLabel[1]->text(), QString::number(NewestInFile()->destinyNumber));
        QTRY_COMPARE(ReadingJournal::Instance().WaitingCount(), 0);
        QCOMPARE(CountInFile(), 1);
    }

    // Each row gives the program to open, the meta-objects of its input and result windows, the
    // journal program the entry should carry, and the lines the details pane should show for Leif,
    // born 14 February 1976.
    void astrologyAndTarotAreKeptAndShownAgain_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<const QMetaObject*>("input");
        QTest::addColumn<const QMetaObject*>("result");
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("details"); // the pane's lines about the reading, as a reading's stones
        QTest::newRow("astrology") << int(ProgramKind::RunicAstrology) << &frmRunicAstrologyMain::staticMetaObject
                                   << &frmRunicAstrologyDisplay::staticMetaObject << int(JournalProgram::RunicAstrology)
                                   << QStringLiteral("Aquarius, born 14 February 1976\nRune stone: Hagalaz\n"
                                                     "Favourable planet: Uranus and Saturn \u00b7 rune: Perthro");
        QTest::newRow("tarot") << int(ProgramKind::RunicTarot) << &frmRunicTarotMain::staticMetaObject
                               << &frmRunicTarotDisplay::staticMetaObject << int(JournalProgram::RunicTarot)
                               << QStringLiteral("Aquarius, born 14 February 1976\n"
                                                 "Rune stone: Hagalaz \u00b7 card: World\n"
                                                 "Favourable planet: Uranus and Saturn \u00b7 rune: Perthro \u00b7 "
                                                 "card: Wheel Of Fortune");
    }
    // Fills the birth form, computes, checks the kept entry, prints from the result window, then
    // reopens the entry from the journal.
    void astrologyAndTarotAreKeptAndShownAgain() {
        QFETCH(int, kind);
        QFETCH(const QMetaObject*, input);
        QFETCH(const QMetaObject*, result);
        QFETCH(int, program);
        QFETCH(QString, details);
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        mdi.OpenProgram(ProgramKind(kind));
        // Both input windows are found by meta-object and used through BirthInputForm, so one set
        // of steps serves both rows.
        auto* form = qobject_cast<BirthInputForm*>(mdi.FindProgramWindow(*input));
        QVERIFY(form);
        form->txtName->setText(QStringLiteral("Leif"));
        form->cmbDate->setCurrentIndex(13); // 14
        form->cmbMonth->setCurrentIndex(1); // February
        form->cmbYear->setCurrentIndex(form->cmbYear->findText(QStringLiteral("1976")));
        form->cmdRunicAstrology_Click();
        QVERIFY(mdi.FindProgramWindow(*result));
        QTRY_COMPARE(CountInFile(), 1);
        const std::optional<JournalEntry> kept = NewestInFile();
        QCOMPARE(int(kept->program), program);
        QCOMPARE(kept->sign, QStringLiteral("Aquarius"));
        QCOMPARE(kept->birthYear, 1976);

        // The result window's File menu prints the reading on screen.
        QTemporaryDir dir;
        // One print path queued; using it empties the queue.
        desktop.printToPdf = {dir.filePath(QStringLiteral("sign.pdf"))};
        ChildForm* shown = mdi.FindProgramWindow(*result);
        shown->findChild<QAction*>(QStringLiteral("mnuPrintReading"))->trigger();
        QVERIFY(desktop.printToPdf.isEmpty()); // the printer was asked for
        QVERIFY(PdfText(dir.filePath(QStringLiteral("sign.pdf"))).contains(QStringLiteral("Aquarius")));

        mdi.ReturnToStartPanel();
        QTest::keyClick(&mdi, Qt::Key_J, Qt::ControlModifier);
        auto* journal = mdi.FindProgramWindow<frmJournal>();
        QVERIFY(journal);
        QTRY_VERIFY(journal->cmdOpen->isEnabled());
        QVERIFY2(journal->lblDetails->toPlainText().contains(details), qPrintable(journal->lblDetails->toPlainText()));
        journal->cmdOpen->click();
        // Reopened, the result window is back and its title ends with the time the entry was kept.
        QVERIFY(mdi.FindProgramWindow(*result));
        QVERIFY2(mdi.FindProgramWindow(*result)->windowTitle().endsWith(QStringLiteral(" (kept ") +
                                                                        ShortReadingTimeText(kept->time) + u')'),
                 qPrintable(mdi.FindProgramWindow(*result)->windowTitle()));
        QCOMPARE(modShared::UserName, QStringLiteral("Leif"));
        QTRY_COMPARE(ReadingJournal::Instance().WaitingCount(), 0); // shown again, not kept again
        QCOMPARE(CountInFile(), 1);
        QVERIFY(desktop.messages.isEmpty());
    }

    // A kept entry edited or damaged outside the program is never half shown: the person is told
    // why, in these words, and nothing new is kept.
    void anEntryThatCannotBeShownAgainSaysWhy_data() {
        // Each row spoils one field of an otherwise complete entry.
        QTest::addColumn<JournalEntry>("entry");
        JournalEntry stones = Kept(JournalProgram::RunesReading, QStringLiteral("Ann"), QStringLiteral("Q"), 1);
        stones.stones = {{4, 8, 0}, {5, 9, 0}}; // two stones where the spread lays one
        QTest::newRow("rune reading, stones its spread could not lay") << stones;
        JournalEntry repeated = Kept(JournalProgram::RunesReading, QStringLiteral("Ann"), QStringLiteral("Q"), 1);
        repeated.spread = int(SpreadKind::Norn);
        repeated.stones.clear();
        // Every visible slot of the Norn spread gets the same rune.
        for (const int slot : VisibleSlots(SpreadKind::Norn))
            repeated.stones.append({slot, 8, 0});
        QTest::newRow("rune reading, one rune twice") << repeated;
        JournalEntry month = Kept(JournalProgram::RunicAstrology, QStringLiteral("Ann"), QString(), 1);
        month.birthMonth = QStringLiteral("Smarch");
        QTest::newRow("astrology, no such month") << month;
        JournalEntry year = Kept(JournalProgram::RunicTarot, QStringLiteral("Ann"), QString(), 1);
        year.birthYear = 1492;
        QTest::newRow("tarot, a year the lists do not hold") << year;
    }
    // Seed must return a positive id, so the damaged entry is in the file and listed before Open
    // is tried; each result window type is then checked absent.
    void anEntryThatCannotBeShownAgainSaysWhy() {
        QFETCH(JournalEntry, entry);
        QVERIFY(Seed(entry) > 0);
        OpenedJournal w;
        QVERIFY(w.form);
        QTRY_VERIFY(w.form->cmdOpen->isEnabled());
        w.form->cmdOpen->click();
        QCOMPARE(w.desktop.messages.size(), 1);
        QCOMPARE(w.desktop.messages[0].text,
                 QStringLiteral("This reading cannot be shown again because its record in the journal is incomplete."));
        QCOMPARE(w.desktop.messages[0].icon, Desktop::Icon::Error);
        QVERIFY(w.mdi.FindProgramWindow<frmJournal>());
        QVERIFY(!w.mdi.FindProgramWindow<frmRunesReadingResult>());
        QVERIFY(!w.mdi.FindProgramWindow<frmRunicAstrologyDisplay>());
        QVERIFY(!w.mdi.FindProgramWindow<frmRunicTarotDisplay>());
        QCOMPARE(CountInFile(), 1);
    }

    void aReadOnlyJournalIsShownWithItsProblem() {
        const QString path = m_settings->path() + QStringLiteral("/readonly.sqlite");
        ReadingJournal::Instance().UseFile(path);
        Seed(Kept(JournalProgram::RunesReading, QStringLiteral("Kept"), QString(), 1));
        // Owner read only: the journal can read the file but not write it.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        OpenedJournal w;
        QVERIFY(w.form);
        // The problem label names the read-only state while the entries still load, Open stays
        // available, and Delete and the notes refuse changes.
        QTRY_VERIFY(w.form->lblProblem->isVisible());
        QVERIFY(w.form->lblProblem->text().contains(QStringLiteral("read-only")));
        QTRY_COMPARE(w.form->Model()->rowCount(), 1);
        QVERIFY(!w.form->cmdDelete->isEnabled());
        QVERIFY(w.form->txtNotes->isReadOnly());
        QTRY_VERIFY(w.form->cmdOpen->isEnabled());
        // Write permission is given back before cleanup resets the settings.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    void printsAndSavesTheChosenEntry() {
        Seed(Kept(JournalProgram::RunesReading, QStringLiteral("Astrid"), QStringLiteral("Go north?"), 1));
        OpenedJournal w;
        QVERIFY(w.form);
        QTRY_VERIFY(w.form->cmdPrint->isEnabled());
        QTemporaryDir dir;
        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        // The queued path receives the printed PDF, whose text is read back below.
        w.desktop.printToPdf = {printed};
        w.form->cmdPrint->click();
        QVERIFY(PdfText(printed).contains(QStringLiteral("Go north?")));

        w.form->cmdSavePdf->click(); // cancelled: nothing written, nothing said
        QVERIFY(w.desktop.messages.isEmpty());
        // A folder that does not exist: saving fails and exactly one error message is shown.
        w.desktop.savePaths = {dir.filePath(QStringLiteral("missing/folder.pdf"))};
        w.form->cmdSavePdf->click();
        QCOMPARE(w.desktop.messages.size(), 1);
        QCOMPARE(w.desktop.messages[0].icon, Desktop::Icon::Error);
        // The suggested file name starts with the program and the person's name.
        QVERIFY(w.desktop.suggestedFileNames.value(0).startsWith(QStringLiteral("Runes-Reading_Astrid_")));
    }

    void aBusyFileKeepsWhatWasReadAndTheNotesWait() {
        const qint64 newer = Seed(Kept(JournalProgram::RunesReading, QStringLiteral("Newer"), QString(), 1));
        Seed(Kept(JournalProgram::RunesReading, QStringLiteral("Older"), QString(), 2));
        OpenedJournal w;
        QVERIFY(w.form);
        QTRY_VERIFY(w.form->txtNotes->isEnabled());
        // Another program takes the file so that not even a reader gets in.
        const QString holder = QStringLiteral("holder");
        {
            // The handle goes out of scope at the end of the block, but the named connection stays
            // open until it is closed below.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holder);
            db.setDatabaseName(JournalPath());
            QVERIFY(db.open());
            // In exclusive locking mode the lock taken by the exclusive transaction and its write
            // is held, so no other connection can read or write the file.
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('held', 1)")));
        }
        w.form->txtNotes->setFocus();
        // Notes typed now cannot be written and are counted as waiting.
        QTest::keyClicks(w.form->txtNotes, QStringLiteral("written while locked"));
        QTRY_VERIFY2(w.form->lblProblem->text().contains(QStringLiteral("1 note is waiting")),
                     qPrintable(w.form->lblProblem->text()));
        QVERIFY(w.form->lblProblem->isVisible());
        QTRY_VERIFY(w.mdi.lblNotice->text().contains(QStringLiteral("locked by another program")));
        QCOMPARE(w.form->Model()->rowCount(), 2); // the list stays as it was read
        // Down then Up leaves Newer and comes back; the typed notes must still be there although
        // the file could not take them.
        QTest::keyClick(w.form->lstEntries, Qt::Key_Down);
        QTest::keyClick(w.form->lstEntries, Qt::Key_Up);
        QTRY_COMPARE(w.form->CurrentId(), newer);
        QCOMPARE(w.form->txtNotes->toPlainText(), QStringLiteral("written while locked")); // not lost
        // A deletion waits too, the notice that says so keeps the way back, and taking it brings
        // the reading back with the notes that were typed while the file was locked.
        w.desktop.answers = {Desktop::Answer::Yes};
        QTest::keyClick(w.form->lstEntries, Qt::Key_Delete);
        QTRY_VERIFY2(w.form->lblProblem->text().contains(QStringLiteral("1 note and 1 deletion are waiting")),
                     qPrintable(w.form->lblProblem->text()));
        // The deleted row leaves the list at once although the file still holds it.
        QTRY_COMPARE(w.form->Model()->rowCount(), 1);
        QVERIFY(w.mdi.cmdNotice->isVisible());
        QCOMPARE(w.mdi.cmdNotice->text(), QStringLiteral("Undo"));
        QTest::mouseClick(w.mdi.cmdNotice, Qt::LeftButton);
        QTRY_COMPARE(w.form->Model()->rowCount(), 2);
        QTRY_COMPARE(w.form->CurrentId(), newer);
        QCOMPARE(w.form->txtNotes->toPlainText(), QStringLiteral("written while locked"));

        {
            // Fetched by name without reopening; ending the transaction and closing the connection
            // releases the file.
            QSqlDatabase db = QSqlDatabase::database(holder, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        // Called after the block has ended, so no QSqlDatabase handle for this connection is
        // alive, as Qt requires.
        QSqlDatabase::removeDatabase(holder);
        // With the lock gone the waiting note is written and the undone deletion leaves both
        // entries in the file.
        QTRY_COMPARE(ReadingJournal::Instance().WaitingCount(), 0);
        QCOMPARE(JournalStore(JournalPath()).Entry(newer)->notes, QStringLiteral("written while locked"));
        QCOMPARE(CountInFile(), 2);
        // The reading brought back was listed in italics while it waited; written, it is not.
        const QModelIndex row = w.form->Model()->index(w.form->Model()->RowOf(newer), 0);
        QTRY_VERIFY(!row.data(Qt::FontRole).value<QFont>().italic());
        QTRY_VERIFY(!w.form->lblProblem->isVisible());
    }

    void notesHaveALimitAndLongTextStaysInItsBox() {
        Seed(Kept(JournalProgram::RunesReading, QStringLiteral("Long"), QString(100000, u'q'), 1));
        OpenedJournal w;
        QVERIFY(w.form);
        // A fixed size gives the width check below a known whole to compare with.
        w.form->SubWindow()->resize(1000, 700);
        QTRY_VERIFY(w.form->txtNotes->isEnabled());
        // A question of 100,000 letters wraps in the details and leaves the list its room.
        QTRY_VERIFY(w.form->lblDetails->toPlainText().contains(QString(1000, u'q')));
        QTRY_VERIFY2(w.form->lstEntries->width() > w.form->width() / 3,
                     qPrintable(QString::number(w.form->lstEntries->width())));

        // Five million characters pasted: the notes take what fits and say so.
        auto* huge = new QMimeData; // the clipboard's own once set
        huge->setText(QString(5000000, u'n'));
        w.form->txtNotes->setFocus();
        // Three letters first, so the paste lands after them and the text begins "abcnnn".
        QTest::keyClicks(w.form->txtNotes, QStringLiteral("abc"));
        QApplication::clipboard()->setMimeData(huge);
        // The paste is cut so the notes hold NotesLimit characters in all, the three typed ones
        // included, and the limit label appears.
        w.form->txtNotes->paste();
        // Drops the five-million-character text from the clipboard before the test goes on.
        QApplication::clipboard()->clear();
        QCOMPARE(w.form->txtNotes->toPlainText().size(), NotesLimit);
        QVERIFY(w.form->lblNotesLimit->isVisible());
        QTest::keyClick(w.form->txtNotes, Qt::Key_Z);
        QCOMPARE(w.form->txtNotes->toPlainText().size(), NotesLimit); // and no key adds more
        QVERIFY(w.form->txtNotes->toPlainText().startsWith(QStringLiteral("abcnnn")));
        // The stored notes are cut to the same length.
        QTRY_COMPARE(ReadingJournal::Instance().WaitingCount(), 0);
        QCOMPARE(NewestInFile()->notes.size(), NotesLimit);
    }

    void quitAsksWhenWaitingChangesCannotBeSetAside() {
        const QString holder = QStringLiteral("holder");
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        // Starts the journal directly and waits for its index, so the entry below is recorded by a
        // running journal.
        ReadingJournal::Instance().Start();
        QTRY_VERIFY(ReadingJournal::Instance().Index());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holder);
            db.setDatabaseName(JournalPath());
            QVERIFY(db.open());
            // An immediate transaction with a write holds the file's write lock, so the journal's
            // writes must wait.
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('held', 1)")));
        }
        // Record accepts the entry, but it can only wait; WaitReason becomes non-empty once the
        // journal has tried to write.
        QVERIFY(Record(Kept(JournalProgram::RunesReading, QStringLiteral("Unwritten"), QString(), 1)));
        QTRY_VERIFY(!ReadingJournal::Instance().WaitReason().isEmpty());

        // Not even a small file can be written: the person is asked, and may stay.
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = before;
        none.rlim_cur = 0;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &none), 0);
        // Indexes follow the three buttons checked below: 0 is Try again, 2 is Cancel.
        desktop.choices = {0, 2}; // try again, then cancel
        mdi.QuitApplication();
        // The old limit is restored straight after the questions, so later writes are not cut off.
        setrlimit(RLIMIT_FSIZE, &before);
        QCOMPARE(desktop.choiceButtons.size(), 2);
        QCOMPARE(desktop.choiceButtons[0], (QStringList{"Try again", "Quit and lose them", "Cancel"}));
        QVERIFY(desktop.messages[0].text.contains(QStringLiteral("1 reading is waiting")));
        QVERIFY(mdi.isVisible()); // still open
        // The reading is still waiting, neither written nor set aside.
        QCOMPARE(ReadingJournal::Instance().WaitingCount(), 1);

        // With room again, quitting sets the reading aside without a question.
        mdi.QuitApplication();
        QCOMPARE(desktop.choiceButtons.size(), 2);
        QVERIFY(!mdi.isVisible());
        // One side file beside the journal holds the reading set aside.
        QCOMPARE(SideFiles(JournalPath()).size(), 1);
        {
            QSqlDatabase db = QSqlDatabase::database(holder, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(holder);
    }
};

// Builds the QApplication the widgets need and runs the test slots above.
QTEST_MAIN(tst_frmJournal)
#include "tst_frmJournal.moc"
