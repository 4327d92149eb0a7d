/*
 * Qt Test cases that drive the rune library window inside the main MDI window, opened by Ctrl+L as
 * a person would. A RecordingDesktop supplies the date the library treats as today. It takes
 * queued print and save paths and records suggested file names and messages, so the tests can move
 * the clock and read what the window reported. Each test builds an OpenedLibrary and then checks
 * the rune list, the page text, the search filter, links into astrology and tarot readings, and
 * printing. A fresh PrivateSettings is made in init and destroyed in cleanup, so no test sees
 * settings left by another. KeptOrWaiting counts journal readings, so a test can show that a link
 * opened a reading without recording one.
 */
#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "astrology/BirthInputForm.h"
#include "astrology/ReportWindow.h"
#include "astrology/frmRunicAstrologyDisplay.h"
#include "journal/JournalIndex.h"
#include "journal/ReadingJournal.h"
#include "library/RunePage.h"
#include "library/frmRuneLibrary.h"
#include "shell/SafeFile.h"
#include "shell/frmMDI.h"
#include "tarot/frmRunicTarotDisplay.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "PrivateSettings.h"

using modRunesReading::Facing;

namespace {

// Searches library::Runes() in order for an exact name match and returns -1 when no rune carries
// that name, so a misspelt name in a test yields -1 rather than a position.
int PositionOf(const QString& name) {
    const auto& runes = library::Runes();
    for (int i = 0; i < int(runes.size()); ++i) {
        if (runes[size_t(i)].name == name) return i;
    }
    return -1;
}

// The search filter hides list items instead of removing them, so this collects, in list order,
// the texts of the items not hidden.
QStringList VisibleRunes(const frmRuneLibrary& form) {
    QStringList names;
    for (int i = 0; i < form.lstRunes->count(); ++i) {
        if (!form.lstRunes->item(i)->isHidden()) names << form.lstRunes->item(i)->text();
    }
    return names;
}

// The main window with the library opened from its shortcut, as a person would open it.
struct OpenedLibrary {
    // Members are constructed in declaration order, so the desktop exists before the main window
    // is built and outlives it.
    RecordingDesktop desktop;
    frmMDI mdi;
    // Stays null if Ctrl+L opened no library window, which is why every test verifies it before
    // use.
    frmRuneLibrary* form = nullptr;

    // The fixed default date makes today's rune predictable; tests compute the same rune with
    // RuneOfTheDay on that date.
    explicit OpenedLibrary(QDate today = QDate(2026, 12, 13)) {
        desktop.today = today;
        mdi.show();
        // A failed QVERIFY here returns from the constructor only and leaves form null, so the
        // test's own QVERIFY(w.form) then fails.
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        QTest::keyClick(&mdi, Qt::Key_L, Qt::ControlModifier);
        form = mdi.FindProgramWindow<frmRuneLibrary>();
    }
};

} // namespace

// Readings the journal holds or is about to write: a recorded reading shows in one or the other at once.
int KeptOrWaiting() {
    const journal::ReadingJournal& journal = journal::ReadingJournal::Instance();
    // Index() may be null, and then only readings still waiting count, so the total is never read
    // through a null index.
    return (journal.Index() ? journal.Index()->Size() : 0) + journal.WaitingCount();
}

// Each slot runs against a newly opened main window, so no window state carries from one test to
// the next.
class tst_frmRuneLibrary : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateSettings> m_settings;

private Q_SLOTS:
    void initTestCase() { RegisterAllPrograms(); }
    // PrivateSettings is replaced before each test and reset in cleanup, so it is destroyed before
    // the next one is built.
    void init() { m_settings = std::make_unique<PrivateSettings>(); }
    void cleanup() { m_settings.reset(); }

    void opensFromTheFileMenuOnTodaysRune() {
        OpenedLibrary w;
        QVERIFY(w.form);
        QAction* command = w.mdi.mnuFile->findChild<QAction*>(QStringLiteral("mnuRuneLibrary"));
        QVERIFY(command);
        QCOMPARE(command->text(), QStringLiteral("Rune &Library..."));
        QVERIFY(w.mdi.mnuFile->actions().contains(command));
        // The list holds 25 runes with Blank last; the wrap-around below relies on that count.
        QCOMPARE(w.form->lstRunes->count(), 25);
        QCOMPARE(w.form->lstRunes->item(24)->text(), QStringLiteral("Blank"));

        const library::DayRune today = library::RuneOfTheDay(QDate(2026, 12, 13));
        QCOMPARE(w.form->CurrentRune(), today.position);
        const library::LibraryRune& rune = library::Runes()[size_t(today.position)];
        const QString page = w.form->txtPage->toPlainText();
        QVERIFY(page.contains(QStringLiteral("Today's rune")));
        QVERIFY(page.contains(
            QStringLiteral("%1, %2.").arg(rune.name, modRunesReading::FacingWord(today.facing).toLower())));
        QVERIFY(page.contains(library::Meaning(rune, today.facing).left(40).toString()));
        // Another rune's page has no such box; the button brings today's back.
        const int other = (today.position + 1) % 25;
        w.form->lstRunes->setCurrentRow(other);
        QVERIFY(!w.form->txtPage->toPlainText().contains(QStringLiteral("Today's rune")));
        QTest::mouseClick(w.form->cmdToday, Qt::LeftButton);
        QCOMPARE(w.form->CurrentRune(), today.position);

        // Left open past midnight, the button draws the new day's rune.
        w.desktop.today = QDate(2026, 12, 14);
        QTest::mouseClick(w.form->cmdToday, Qt::LeftButton);
        QCOMPARE(w.form->CurrentRune(), library::RuneOfTheDay(QDate(2026, 12, 14)).position);
        QVERIFY(w.form->txtPage->toPlainText().contains(QStringLiteral("Drawn for")));

        // A second Ctrl+L brings the same window forward rather than another.
        QTest::keyClick(&w.mdi, Qt::Key_L, Qt::ControlModifier);
        // The count stays at one sub-window, proving the shortcut reused the open library.
        QCOMPARE(w.mdi.DocumentArea()->subWindowList().size(), 1);
    }

    // Left open past midnight, the library draws the new day's rune by itself: the page of the
    // day's rune goes on to the new one; another page stays where it is.
    void followsTheDatePastMidnight_data() {
        QTest::addColumn<bool>("onTodaysRune");
        QTest::newRow("on the day's rune") << true;
        QTest::newRow("on another rune") << false;
    }
    void followsTheDatePastMidnight() {
        QFETCH(bool, onTodaysRune);
        const QDate first(2026, 12, 13);
        QDate next = first.addDays(1);
        // Steps forward a day at a time until the drawn rune differs from the first day's; if the
        // 14th drew the same rune as the 13th, the 15th is tried, and so on.
        while (library::RuneOfTheDay(next).position == library::RuneOfTheDay(first).position)
            next = next.addDays(1);
        OpenedLibrary w(first);
        QVERIFY(w.form);
        const int yesterdays = library::RuneOfTheDay(first).position;
        const int todays = library::RuneOfTheDay(next).position;
        // Picks the lowest position that is neither day's rune; at most two increments are needed,
        // since only two positions are excluded.
        int other = 0;
        while (other == yesterdays || other == todays)
            ++other;
        if (!onTodaysRune) w.form->ShowRune(other);
        const int shownBefore = w.form->CurrentRune();

        w.desktop.today = next;
        // The timer interval drops to 10 ms so that QTRY_COMPARE, which polls until its default
        // timeout, sees the timer redraw the day's rune.
        w.form->tmrToday->setInterval(10);
        QTRY_COMPARE(w.form->TodaysRune().position, todays);
        QCOMPARE(w.form->CurrentRune(), onTodaysRune ? todays : shownBefore);
        // The expected heading uses the system locale's long date format, so the comparison holds
        // under any locale the tests run in.
        const QString day = QLocale::system().toString(next, QLocale::LongFormat);
        QCOMPARE(w.form->txtPage->toPlainText().contains(QStringLiteral("Drawn for %1").arg(day)), onTodaysRune);
        // The button, too, brings the new day's rune.
        QTest::mouseClick(w.form->cmdToday, Qt::LeftButton);
        QCOMPARE(w.form->CurrentRune(), todays);
        QVERIFY(w.form->txtPage->toPlainText().contains(QStringLiteral("Drawn for %1").arg(day)));
    }

    void everyFileMenuOffersTheLibrary() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        // Opening each program puts its own menus on the bar; the File menu must be the first
        // entry and still hold the shared library command.
        for (ProgramKind kind : {ProgramKind::RunesNumerology, ProgramKind::RunicAstrology, ProgramKind::RunicTarot}) {
            mdi.OpenProgram(kind);
            const QList<QAction*> bar = mdi.menuBar()->actions();
            QVERIFY(!bar.isEmpty());
            QMenu* file = bar.front()->menu();
            QCOMPARE(file->title(), QStringLiteral("&File"));
            // findChild on the main window returns the first mnuRuneLibrary action among all its
            // descendants.
            QAction* library = mdi.findChild<QAction*>(QStringLiteral("mnuRuneLibrary"));
            QVERIFY(file->actions().contains(library));
            // Ahead of the window's own Exit.
            QCOMPARE(file->actions().indexOf(library), file->actions().size() - 3);
        }
        // The one command answers Ctrl+L while a program's menus are shown.
        QTest::keyClick(&mdi, Qt::Key_L, Qt::ControlModifier);
        // QTRY_VERIFY polls because the window may appear only after the shortcut's events are
        // processed.
        QTRY_VERIFY(mdi.FindProgramWindow<frmRuneLibrary>());
    }

    void searchAsYouTypeNarrowsTheList() {
        OpenedLibrary w;
        QVERIFY(w.form);
        w.form->txtSearch->setFocus();
        // The typed spelling differs from the list name, yet only Fehu remains, becomes current,
        // and its page shows.
        QTest::keyClicks(w.form->txtSearch, QStringLiteral("Faihu"));
        QCOMPARE(VisibleRunes(*w.form), QStringList{QStringLiteral("Fehu")});
        QCOMPARE(w.form->CurrentRune(), PositionOf(QStringLiteral("Fehu")));
        QVERIFY(w.form->txtPage->toPlainText().startsWith(QStringLiteral("Fehu")));
        // Down goes on to the list.
        QTest::keyClick(w.form->txtSearch, Qt::Key_Down);
        QTRY_VERIFY(w.form->lstRunes->hasFocus());

        // What the page says finds it too: a sign, through the rune of its planet and its own.
        w.form->txtSearch->setText(QStringLiteral("cancer"));
        QCOMPARE(VisibleRunes(*w.form), (QStringList{QStringLiteral("Isa"), QStringLiteral("Algiz")}));

        w.form->txtSearch->setText(QStringLiteral("xyzzy"));
        QVERIFY(VisibleRunes(*w.form).isEmpty());
        // isVisibleTo checks visibility relative to the form, so the result does not depend on
        // whether the form itself is on screen.
        QVERIFY(w.form->lblNoMatch->isVisibleTo(w.form));
        QCOMPARE(w.form->lblNoMatch->text(), QStringLiteral("No rune matches \u201cxyzzy\u201d."));
        QVERIFY(!w.form->cmdPrint->isEnabled());
        // Clearing the search restores all 25 items and re-enables printing, which was off while
        // nothing matched.
        w.form->txtSearch->clear();
        QCOMPARE(VisibleRunes(*w.form).size(), 25);
        QVERIFY(w.form->cmdPrint->isEnabled());
    }

    void stoneFollowsTheSetAndIsNamed() {
        OpenedLibrary w;
        QVERIFY(w.form);
        w.form->ShowRune(PositionOf(QStringLiteral("Ehwas")));
        // The set chosen at index 3 is expected to appear by name in the stone picture's
        // accessible name.
        w.form->cboRuneSet->setCurrentIndex(3);
        QCOMPARE(w.form->picStone->accessibleName(), QStringLiteral("Ehwas, Spirit set"));
        const QString page = w.form->txtPage->toPlainText();
        QVERIFY(page.startsWith(QStringLiteral("Ehwas\nAlso spelled Ehwaz")));
        for (QWidget* widget : {static_cast<QWidget*>(w.form->lstRunes), static_cast<QWidget*>(w.form->txtPage),
                                static_cast<QWidget*>(w.form->txtSearch)})
            QVERIFY(!QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty());
    }

    void signAndCardLinksOpenReadingsWithoutKeepingThem_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<const QMetaObject*>("window");
        // Each row pairs a link target with the window class it must open; both links name the
        // same sign.
        QTest::newRow("sign") << QStringLiteral("astrology:Gemini") << &frmRunicAstrologyDisplay::staticMetaObject;
        QTest::newRow("card") << QStringLiteral("tarot:Gemini") << &frmRunicTarotDisplay::staticMetaObject;
    }
    void signAndCardLinksOpenReadingsWithoutKeepingThem() {
        QFETCH(QString, link);
        QFETCH(const QMetaObject*, window);
        OpenedLibrary w;
        QVERIFY(w.form);
        const int kept = KeptOrWaiting();
        w.form->ShowRune(PositionOf(QStringLiteral("Ehwas")));
        // The signal is emitted directly, as a clicked link in the page would emit it.
        Q_EMIT w.form->txtPage->anchorClicked(QUrl(link));
        ChildForm* shown = w.mdi.FindProgramWindow(*window);
        QVERIFY(shown);
        if (auto* astrology = qobject_cast<frmRunicAstrologyDisplay*>(shown))
            QCOMPARE(astrology->lblSunSign->text(), QStringLiteral("Gemini"));
        if (auto* tarot = qobject_cast<frmRunicTarotDisplay*>(shown))
            QCOMPARE(tarot->lblCorrespondingRuneStone->text(), QStringLiteral("Ehwaz"));
        // An unchanged journal count shows that opening the reading neither stored nor queued one.
        QCOMPARE(KeptOrWaiting(), kept);
        // Nor is it offered for printing as a person's reading.
        QVERIFY(!shown->findChild<QAction*>(QStringLiteral("mnuPrintReading")));
        // Its report names no birth date, whatever an earlier entry left in the input window's
        // lists, and has no entry to save.
        for (QComboBox* list : w.mdi.findChildren<QComboBox*>(QStringLiteral("cmbMonth")))
            list->setCurrentIndex(3);
        shown->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        // The report is found as the active modal widget once the click returns, so it must be
        // shown without blocking the click.
        auto* report = qobject_cast<ReportWindow*>(QApplication::activeModalWidget());
        QVERIFY(report);
        // On failure, the first 200 characters of the report are printed to show what it
        // contained.
        QVERIFY2(!report->RTB->toPlainText().contains(QStringLiteral("April")),
                 qPrintable(report->RTB->toPlainText().left(200)));
        QVERIFY(!report->cmdSave->isEnabled());
        report->close();
        // Back leads to the program's entry window; leaving that comes back to the library, not
        // to the start panel over it.
        shown->findChild<QPushButton*>(QStringLiteral("cmdBack"))->click();
        // QPointer goes null if the input form is deleted, which the wait below accepts as closed.
        QPointer<BirthInputForm> input;
        for (QMdiSubWindow* sub : w.mdi.DocumentArea()->subWindowList()) {
            if (auto* form = qobject_cast<BirthInputForm*>(sub->widget()); form && sub->isVisible()) input = form;
        }
        QVERIFY(input);
        input->cmdExit->click();
        // Closing may either delete the form or only mark it closed, so both count.
        QTRY_VERIFY(!input || input->IsClosed());
        // The start panel stays hidden and the library's sub-window is shown again.
        QVERIFY(!w.mdi.picMain->isVisible());
        QVERIFY(w.form->SubWindow()->isVisible());
        // The library stays open behind the reading.
        QVERIFY(w.mdi.FindProgramWindow<frmRuneLibrary>());
    }

    void printsAndSavesThePageThroughTheDesktop() {
        OpenedLibrary w;
        QVERIFY(w.form);
        QTemporaryDir dir;
        w.form->ShowRune(PositionOf(QStringLiteral("Jera")));
        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        // The queued path is where the desktop prints; a file larger than 1000 bytes shows a page
        // was actually written.
        w.desktop.printToPdf << printed;
        QTest::mouseClick(w.form->cmdPrint, Qt::LeftButton);
        QVERIFY(QFile(printed).size() > 1000);

        const QString saved = dir.filePath(QStringLiteral("jera"));
        // The path is queued without an extension; the saved file is checked at the same path with
        // .pdf added.
        w.desktop.savePaths << saved;
        QTest::mouseClick(w.form->cmdSavePdf, Qt::LeftButton);
        // The suggested file name is Rune-Library_Jera_Gold.pdf, built from the library, the rune
        // name and Gold.
        QCOMPARE(w.desktop.suggestedFileNames.value(0), QStringLiteral("Rune-Library_Jera_Gold.pdf"));
        QVERIFY(SafeFile::IsCompletePdfFile(saved + QStringLiteral(".pdf")));
        QVERIFY(w.desktop.messages.isEmpty());

        // A folder that is not there: the person is told, naming the file.
        w.desktop.savePaths << dir.filePath(QStringLiteral("missing/jera.pdf"));
        QTest::mouseClick(w.form->cmdSavePdf, Qt::LeftButton);
        QCOMPARE(w.desktop.messages.size(), 1);
        QVERIFY(w.desktop.messages[0].text.contains(QStringLiteral("jera.pdf")));
    }
};

// The .moc include is needed because the Q_OBJECT test class is defined in this .cpp file.
QTEST_MAIN(tst_frmRuneLibrary)
#include "tst_frmRuneLibrary.moc"
