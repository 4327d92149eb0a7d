/*
 * End-to-end tests of the Runic Astrology input window inside the MDI main window. OpenedAstrology
 * opens the program through OpenProgram. It then types into the name box with real key events,
 * picks a date by combo index and clicks the generate button. The tests check the fresh window's
 * defaults and the sign and entry stored for accepted input. They check the message and the
 * unchanged state for refused input, the filtering of typed, pasted, dropped and inserted names,
 * and the length cap. Back, closing the result and Exit are followed between the input window, the
 * single result window and the start panel. init clears modRunicAstrology::Entry before each test,
 * and messages are read from the recording desktop.
 */
#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "assets/Pictures.h"
#include "astrology/SavedEntryFile.h"
#include "astrology/SignProfile.h"
#include "astrology/WrappingButton.h"
#include "astrology/frmRunicAstrologyDisplay.h"
#include "astrology/frmRunicAstrologyMain.h"
#include "shell/Look.h"
#include "shell/SharedState.h"
#include "shell/frmMDI.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

namespace {

// The object name used to count result sub-windows in the MDI area.
const QString ResultName = QStringLiteral("frmRunicAstrologyDisplay");
const QString OnlyLetters = QStringLiteral("Please Enter Only Alphabet !");

// The main window with Runic Astrology opened from its button, as a person would have it.
struct OpenedAstrology {
    // Declared before mdi, so by declaration order it is constructed before the main window and
    // destroyed after it.
    RecordingDesktop desktop;
    frmMDI mdi;
    // True when the main window became active within qWaitForWindowActive's wait. refusedEntries
    // requires it, because its focus check needs an active window.
    bool active = false;

    OpenedAstrology() {
        mdi.resize(1280, 960); // room for the result window as designed
        mdi.show();
        active = QTest::qWaitForWindowActive(&mdi);
        mdi.OpenProgram(ProgramKind::RunicAstrology);
    }

    // Returns null when no window of that kind is loaded; tests use a null result() to tell that
    // the result window has been destroyed.
    frmRunicAstrologyMain* input() const { return mdi.FindProgramWindow<frmRunicAstrologyMain>(); }
    frmRunicAstrologyDisplay* result() const { return mdi.FindProgramWindow<frmRunicAstrologyDisplay>(); }
    // A window that is loaded but hidden counts as not shown.
    bool inputShown() const { return input() && input()->SubWindow()->isVisible(); }
    bool resultShown() const { return result() && result()->SubWindow()->isVisible(); }
    // The main window's picMain is what the tests treat as the start panel.
    bool startPanelShown() const { return mdi.picMain->isVisible(); }

    // keyClicks sends each character as a key event, so the text passes through the name box's key
    // filter, which setText would bypass.
    void type(const QString& keys) const { QTest::keyClicks(input()->txtName, keys); }
    // Combo indexes are zero based and the year list starts at 1900; for example pick(19, 2, 1977)
    // selects indexes 18, 1 and 77.
    void pick(int day, int month, int year) const {
        input()->cmbDate->setCurrentIndex(day - 1);
        input()->cmbMonth->setCurrentIndex(month - 1);
        input()->cmbYear->setCurrentIndex(year - 1900);
    }
    void generate() const { QTest::mouseClick(input()->cmdRunicAstrology, Qt::LeftButton); }
    // Object names of the File menu's items in the main window's menu bar.
    QStringList fileItems() const {
        QStringList names;
        const QList<QAction*> menus = mdi.menuBar()->actions();
        // Gives an empty list when the bar has no menus or its first item has no submenu.
        if (!menus.isEmpty() && menus[0]->menu())
            for (QAction* a : menus[0]->menu()->actions())
                names << a->objectName();
        return names;
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : desktop.messages)
            texts << m.text;
        return texts;
    }
};

} // namespace

class tst_frmRunicAstrologyMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Registers the program kinds so that OpenProgram can open RunicAstrology.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        RegisterAllPrograms();
    }
    // Resets the stored entry before every test, so a refused entry cannot appear kept only
    // because an earlier test stored it.
    void init() { modRunicAstrology::Entry = {}; }

    void freshWindowGivesCapricornForFirstJanuary1900() {
        OpenedAstrology w;
        QVERIFY(w.input());
        QVERIFY(w.desktop.messages.isEmpty()); // no "not part of this version" any more
        QVERIFY(!w.startPanelShown());
        frmRunicAstrologyMain* in = w.input();
        QCOMPARE(in->windowTitle(), QStringLiteral("Tavren Runic Astrology"));
        // The input window is centred across the screen in twips and clamped at 0 when it is wider
        // than the screen. For example, a 19200-twip screen and a 9000-twip window give 5100
        // twips, converted to pixels by look::Px; the top is always 0.
        const int left = (look::ScreenWidthTwips() - in->WidthTwips()) / 2;
        QCOMPARE(in->SubWindow()->pos(), QPoint(look::Px(std::max(0, left)), 0));
        QVERIFY(in->txtName->text().isEmpty());
        QCOMPARE(in->cmbDate->count(), 31);
        QCOMPARE(in->cmbDate->itemText(30), QStringLiteral("31"));
        QCOMPARE(in->cmbMonth->count(), 12);
        QCOMPARE(in->cmbMonth->itemText(8), QStringLiteral("September"));
        // 151 years run from 1900 to 2050 inclusive.
        QCOMPARE(in->cmbYear->count(), 151);
        QCOMPARE(in->cmbYear->itemText(150), QStringLiteral("2050"));
        QCOMPARE(in->cmbDate->currentText() + ' ' + in->cmbMonth->currentText() + ' ' + in->cmbYear->currentText(),
                 QStringLiteral("1 January 1900"));

        // Leading and trailing spaces are dropped, letters become capitals and the inner space
        // stays: "  ann a " is stored as "ANN A".
        w.type(QStringLiteral("  ann a "));
        w.generate();
        QVERIFY(w.desktop.messages.isEmpty());
        QVERIFY(w.resultShown());
        QVERIFY(!w.inputShown());
        QVERIFY(!w.startPanelShown());
        QCOMPARE(w.result()->lblSunSign->text(), QStringLiteral("Capricorn"));
        QCOMPARE(w.result()->SSTab1->currentIndex(), 0);

        const modRunicAstrology::BirthEntry& e = modRunicAstrology::Entry;
        QCOMPARE(e.UserName, QStringLiteral("ANN A"));
        QCOMPARE(e.BirthDay, qint16(1));
        QCOMPARE(e.BirthMonth, QStringLiteral("January"));
        QCOMPARE(e.BirthYear, qint16(1900));
        QCOMPARE(e.Sign, QStringLiteral("Capricorn"));
        // The accepted name is also copied into modShared::UserName.
        QCOMPARE(modShared::UserName, QStringLiteral("ANN A"));
        // A Runic Astrology reading leaves the Runic Tarot entry untouched.
        QVERIFY(modRunicTarot::Entry.Sign.isEmpty());
    }

    void blankNamePassesAndIsStoredEmpty() {
        OpenedAstrology w;
        // Spaces alone pass validation as a name but are stored trimmed, as an empty string.
        w.type(QStringLiteral("   "));
        w.pick(19, 2, 1977);
        w.generate();
        QVERIFY(w.desktop.messages.isEmpty());
        QVERIFY(w.resultShown());
        QCOMPARE(modRunicAstrology::Entry.UserName, QString());
        QCOMPARE(modRunicAstrology::Entry.Sign, QStringLiteral("Pisces"));
    }

    void refusedEntries_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Desktop::Icon>("icon");
        const QString name = QStringLiteral("Please Enter Your Name !");
        const QString feb = QStringLiteral("Please Enter Correct Date Or Month!");
        // The two date messages differ only in the space before the final "!", so they are
        // compared exactly.
        const QString thirty = QStringLiteral("Please Enter Correct Date Or Month !");
        // The name is checked before the date, so an empty name with 31 April reports only the
        // name message, and it comes with no icon.
        QTest::newRow("empty name and 31 April: only the name") << "" << 31 << 4 << 1990 << name << Desktop::Icon::None;
        QTest::newRow("29 February 1900") << "A" << 29 << 2 << 1900 << feb << Desktop::Icon::Information;
        QTest::newRow("30 February 2000") << "A" << 30 << 2 << 2000 << feb << Desktop::Icon::Information;
        QTest::newRow("31 April") << "A" << 31 << 4 << 1990 << thirty << Desktop::Icon::Information;
    }
    void refusedEntries() {
        QFETCH(QString, name);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, message);
        QFETCH(Desktop::Icon, icon);
        OpenedAstrology w;
        QVERIFY(w.active);
        // A stored entry is preset so the test can show that a refused generate leaves it as it
        // was.
        modRunicAstrology::Entry = {QStringLiteral("EARLIER"), 2, QStringLiteral("May"), 1970,
                                    QStringLiteral("Taurus")};
        w.type(name);
        w.pick(day, month, year);
        // Focus is moved away from the name box first, so the closing focus check proves that the
        // empty-name message sends focus back to it.
        w.input()->cmbYear->setFocus();
        w.generate();
        QCOMPARE(w.messageTexts(), QStringList{message});
        QCOMPARE(w.desktop.messages[0].icon, icon);
        QCOMPARE(w.desktop.messages[0].buttons, Desktop::Buttons::Ok);
        // Nothing is stored and the window stays as it was.
        QCOMPARE(modRunicAstrology::Entry.UserName, QStringLiteral("EARLIER"));
        QCOMPARE(modRunicAstrology::Entry.Sign, QStringLiteral("Taurus"));
        QVERIFY(w.inputShown());
        QVERIFY(!w.result());
        QCOMPARE(w.input()->cmbDate->currentIndex(), day - 1);
        // QTRY_VERIFY waits because focus may move only after pending events are processed.
        if (name.isEmpty()) QTRY_VERIFY(w.input()->txtName->hasFocus());
    }

    void typedKeysAreFiltered() {
        OpenedAstrology w;
        QLineEdit* box = w.input()->txtName;
        // The hyphen and the digit are each refused with their own message, and the letters become
        // capitals, giving "ANNA B" with two messages.
        w.type(QStringLiteral("an-n2a b"));
        QCOMPARE(box->text(), QStringLiteral("ANNA B"));
        QCOMPARE(w.messageTexts(), (QStringList{OnlyLetters, OnlyLetters}));
        QCOMPARE(w.desktop.messages[0].icon, Desktop::Icon::Information);
        // Editing keys still edit.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QStringLiteral("NNA "));
        QCOMPARE(w.desktop.messages.size(), 2);
    }

    void pasteAndDropTakeOnlyLettersAndSpaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result"); // the box held "AB" with the cursor at its end
        QTest::newRow("small letters become capitals") << "cd ef"
                                                       << "ABCD EF";
        QTest::newRow("digit refused") << "c3"
                                       << "AB";
        QTest::newRow("hyphen refused") << "-c"
                                        << "AB";
        QTest::newRow("line break refused") << "c\nd"
                                            << "AB";
    }
    void pasteAndDropTakeOnlyLettersAndSpaces() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        // Rows whose result is "AB" are the refused ones, since the box held "AB" before.
        const bool refused = result == QLatin1String("AB");
        OpenedAstrology w;
        QLineEdit* box = w.input()->txtName;

        // Paste with the keyboard.
        w.type(QStringLiteral("ab"));
        // The pasted text is taken or refused whole: "c3" leaves "AB", not "ABC".
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(box, QKeySequence::Paste);
        QCOMPARE(box->text(), result);
        QCOMPARE(w.messageTexts(), refused ? QStringList{OnlyLetters} : QStringList{});

        // Drop from outside the box.
        box->setText(QStringLiteral("AB"));
        w.desktop.messages.clear();
        QMimeData mime;
        mime.setText(text);
        // The drop point lies near the right edge, so accepted text lands after "AB".
        const QPoint end(box->width() - 2, box->height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        QCOMPARE(box->text(), result);
        // QTRY_COMPARE waits because the drop's message may be raised only after the event has
        // returned.
        QTRY_COMPARE(w.messageTexts(), refused ? QStringList{OnlyLetters} : QStringList{});

        // Whatever reaches the box another way is held to the same rule.
        box->setText(QStringLiteral("AB"));
        // Moves the cursor to the end without selecting, so insert appends.
        box->end(false);
        box->insert(text);
        // Accepted text is inserted as given, without capitals: "cd ef" gives "ABcd ef". Refused
        // text leaves "AB"; messages are not checked here.
        QCOMPARE(box->text(), refused ? QStringLiteral("AB") : QStringLiteral("AB") + text);
    }

    void nameHoldsNoMoreThanASavedEntry() {
        OpenedAstrology w;
        QLineEdit* box = w.input()->txtName;
        // 300 small letters are pasted; the box keeps only SavedEntryFile::MaxLineBytes of them,
        // as capitals.
        QGuiApplication::clipboard()->setText(QString(300, u'a'));
        QTest::keySequence(box, QKeySequence::Paste);
        QCOMPARE(box->text(), QString(SavedEntryFile::MaxLineBytes, u'A'));
        // Once the box is full, a further typed key is not added.
        w.type(QStringLiteral("b"));
        QCOMPARE(box->text(), QString(SavedEntryFile::MaxLineBytes, u'A'));
    }

    void backKeepsTheEntryAndTheNextReadingIsFresh() {
        OpenedAstrology w;
        w.type(QStringLiteral("anna"));
        w.pick(21, 3, 2004);
        w.generate();
        QVERIFY(w.resultShown());
        QPointer<frmRunicAstrologyDisplay> first = w.result();
        QCOMPARE(first->lblSunSign->text(), QStringLiteral("Aries"));
        // While the result is shown, the main menu bar's File menu carries the result window's
        // items; QTRY_COMPARE waits for the menus to be swapped.
        QTRY_COMPARE(w.fileItems(), (QStringList{"mnuFileBack", "mnuPrint", "mnuPrintSep", "mnuPrintReading",
                                                 "mnuSaveReadingPdf", "mnuRuneLibrarySep", "mnuRuneLibrary"}));
        // The result is left on its second tab so the next reading can be shown to start again on
        // tab 0.
        first->SSTab1->setCurrentIndex(1);

        QTest::mouseClick(first->cmdBack, Qt::LeftButton);
        // The QPointer turns null when Back destroys the result window.
        QTRY_VERIFY(first.isNull());
        QVERIFY(w.inputShown());
        QVERIFY(!w.startPanelShown());
        QCOMPARE(w.input()->txtName->text(), QStringLiteral("ANNA"));
        QCOMPARE(w.input()->cmbDate->currentText(), QStringLiteral("21"));
        QCOMPARE(w.input()->cmbMonth->currentText(), QStringLiteral("March"));
        QCOMPARE(w.input()->cmbYear->currentText(), QStringLiteral("2004"));
        // With the input window back, its own File items return to the menu bar.
        QTRY_COMPARE(w.fileItems(), (QStringList{"mnuPreviouslySavedRunicAstrology", "mnuGenerateRunicAstrology",
                                                 "mnuRuneLibrary", "mnuRuneLibrarySep", "mnuExit"}));

        // One day earlier is the last day of Pisces.
        w.pick(20, 3, 2004);
        // 20 March 2004 must give Pisces while 21 March gave Aries, which checks both sides of
        // that boundary through the window.
        w.generate();
        frmRunicAstrologyDisplay* second = w.result();
        QVERIFY(second && w.resultShown());
        QCOMPARE(second->SSTab1->currentIndex(), 0);
        const auto& pisces = modRunicAstrology::Profile(modRunicAstrology::SunSign::Pisces);
        QCOMPARE(second->lblSunSign->text(), QStringLiteral("Pisces"));
        QCOMPARE(second->lblCorrespondingRuneStone->text(), QStringLiteral("Gebo"));
        QCOMPARE(second->lblStoneWithPlanet->text(), QStringLiteral("Mannaz"));
        QCOMPARE(second->lblSunSignNumber->text(), QStringLiteral("2 and 6"));
        QCOMPARE(second->txtSunSignPositiveTraits->toPlainText(), pisces.PositiveTraits.toString());
        QCOMPARE(second->picStone->pixmap().toImage(),
                 assets::Picture(assets::PictureList::AstrologyStones, 12).toImage());
        QCOMPARE(second->picSunSign->accessibleName(), QStringLiteral("Pisces"));
        // Only one result window ever exists.
        int results = 0;
        // Result windows are counted by object name across every sub-window of the document area.
        for (QMdiSubWindow* sub : w.mdi.DocumentArea()->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == ResultName) ++results;
        QCOMPARE(results, 1);
    }

    void closingTheResultShowsTheStartPanelAndTheProgramStartsAfresh() {
        OpenedAstrology w;
        w.type(QStringLiteral("anna"));
        w.pick(5, 7, 1985);
        w.generate();
        QVERIFY(w.resultShown());
        // Closing the result removes it and shows the start panel, while the input window stays
        // loaded but hidden.
        w.result()->SubWindow()->close();
        QTRY_VERIFY(!w.result());
        QVERIFY(w.startPanelShown());
        QVERIFY(w.input() && !w.inputShown()); // stays loaded, hidden

        // Reopening after a close brings the input window back with its defaults: empty name,
        // January and 1900. Back, by contrast, kept the entry.
        w.mdi.OpenProgram(ProgramKind::RunicAstrology);
        QVERIFY(w.inputShown());
        QVERIFY(!w.startPanelShown());
        QVERIFY(w.input()->txtName->text().isEmpty());
        QCOMPARE(w.input()->cmbMonth->currentIndex(), 0);
        QCOMPARE(w.input()->cmbYear->currentText(), QStringLiteral("1900"));
    }

    void exitAndTheMenus() {
        OpenedAstrology w;
        frmRunicAstrologyMain* in = w.input();
        QStringList items;
        for (QAction* a : in->mnuFile->actions())
            items << a->objectName() + '=' + a->text();
        // Items are listed as objectName=text; the separator has empty text.
        QCOMPARE(items, (QStringList{
                            "mnuPreviouslySavedRunicAstrology=Open Previously Saved Runic Astrology Interpretation",
                            "mnuGenerateRunicAstrology=Generate My &Runic Astrology Reading",
                            "mnuRuneLibrary=Rune &Library...",
                            "mnuRuneLibrarySep=",
                            "mnuExit=E&xit",
                        }));
        QVERIFY(in->mnuHelp->findChild<QAction*>(QStringLiteral("mnuHelp1")));
        QCOMPARE(in->cmdOpen->text(),
                 QStringLiteral("Click Here To Open Previously Saved Runic Astrology Interpretation"));

        // The menu's generate item runs the same checks.
        in->mnuFile->actions()[1]->trigger();
        QCOMPARE(w.messageTexts(), QStringList{QStringLiteral("Please Enter Your Name !")});

        // Exit unloads the input window, so input() becomes null and the start panel is shown.
        QTest::mouseClick(in->cmdExit, Qt::LeftButton);
        QTRY_VERIFY(!w.input());
        QVERIFY(w.startPanelShown());

        // The close box ends the program the same way.
        w.mdi.OpenProgram(ProgramKind::RunicAstrology);
        QVERIFY(!w.startPanelShown());
        // Closing the input window's own sub-window unloads it the same way Exit does.
        w.input()->SubWindow()->close();
        QTRY_VERIFY(!w.input());
        QVERIFY(w.startPanelShown());
    }
};

QTEST_MAIN(tst_frmRunicAstrologyMain)
#include "tst_frmRunicAstrologyMain.moc"
