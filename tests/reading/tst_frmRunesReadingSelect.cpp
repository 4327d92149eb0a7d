/*
 * Drives the runes reading program through its real main window and checks the rune-set and spread
 * choice windows that follow the entry window. Each test builds a Reading, which opens the
 * program, clicks the entry window's rune and spread options and, unless told not to, its Next
 * button. The test then waits with QTRY until the expected window is the only open one. Helpers
 * find controls by object name inside that single window, read the highlight from the description
 * labels' palettes, and read the step trail from the main window's screen-info labels. Choices
 * land in the shared SelectedRuneSet and SelectedSpread values, which the tests read after each
 * click or key.
 */
#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "assets/Pictures.h"
#include "reading/ReadingState.h"
#include "shell/ChildForm.h"
#include "shell/ClickableLabel.h"
#include "shell/Look.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

using namespace modRunesReading;

namespace {

// Object names of the reading's child forms, as openWindows() reports them; each test expects
// exactly one of these to be open at a time.
const QString EntryWindow = QStringLiteral("frmRunesReadingEntry");
const QString RuneSetWindow = QStringLiteral("frmRunesReadingSelect");
const QString SpreadWindow = QStringLiteral("frmRunesReadingSpread");
const QString ResultWindow = QStringLiteral("frmRunesReadingResult");

// Entry option index that leaves a step for later; its value equals int(SpreadKind::ChooseLater),
// since clickChooses compares int(SelectedSpread) against it.
constexpr int ChooseLater = 5;

// A reading started from the program selector, taken through the entry window with the given
// options, up to the window that follows it.
struct Reading {
    // Read back through openedUrls after the banner click; as a member declared before mdi it is
    // constructed before the main window and destroyed after it.
    RecordingDesktop desktop;
    frmMDI mdi;

    // runeOption and spreadOption pick the optRune_N and optSpread_N radio buttons by index, and
    // that index is also the chosen set or spread value (option 0 gives Gold). With next false the
    // entry window stays open. findChild searches the whole main window, so the buttons are found
    // in whichever child form holds them.
    Reading(int runeOption, int spreadOption, bool next = true) {
        // A screen with room for every window at its designed place.
        mdi.resize(1280, 960);
        mdi.show();
        // Active, so the key clicks and focus checks in keyboardChoosesToo reach the program's
        // windows.
        mdi.activateWindow();
        mdi.OpenProgram(ProgramKind::RunesReading);
        mdi.findChild<QRadioButton*>(QStringLiteral("optRune_%1").arg(runeOption))->click();
        mdi.findChild<QRadioButton*>(QStringLiteral("optSpread_%1").arg(spreadOption))->click();
        if (next) mdi.findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
    }

    // A form still in the area but reporting IsClosed is left out, so a step that has finished no
    // longer counts while the next one opens.
    QStringList openWindows() {
        QStringList names;
        for (QMdiSubWindow* sub : mdi.DocumentArea()->subWindowList()) {
            auto* form = qobject_cast<ChildForm*>(sub->widget());
            if (form && !form->IsClosed()) names << form->objectName();
        }
        return names;
    }
    // Null unless exactly one form is open; control(), picture() and info() dereference this, so
    // call them only after a QTRY has seen a single window.
    ChildForm* window() {
        const QStringList open = openWindows();
        return open.size() == 1 ? mdi.FindProgramWindow<ChildForm>() : nullptr;
    }
    template <typename T> T* control(const QString& name) { return window()->findChild<T*>(name); }
    // Index i runs 0 to 4 and matches the choice value the window selects, e.g. rune picture 2 is
    // Jade.
    ClickableLabel* picture(int i) { return control<ClickableLabel>(QStringLiteral("picCatagory_%1").arg(i)); }
    QLabel* info(int i) { return control<QLabel>(QStringLiteral("lblInfo_%1").arg(i)); }
    // Index of the last visible label of the main window's nine screen-info labels, or -1 if none
    // is shown.
    int lastStepShown() {
        int last = -1;
        for (int i = 0; i < 9; ++i) {
            if (!mdi.lblScreenInfo[size_t(i)]->isHidden()) last = i;
        }
        return last;
    }
};

// What the window's frame menu offers, as shown.
QStringList windowMenu(QMdiSubWindow* sub) {
    // Empty when the sub-window has no system menu; hidden actions and separators are skipped so
    // the list matches what is shown.
    QStringList shown;
    if (!sub->systemMenu()) return shown;
    for (QAction* action : sub->systemMenu()->actions()) {
        if (action->isVisible() && !action->isSeparator()) shown << action->text();
    }
    return shown;
}

// Both colours are read from the label's own palette, WindowText for text and Window for
// background.
QColor textColour(QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}
QColor backColour(QLabel* label) {
    return label->palette().color(QPalette::Window);
}

void moveOver(QWidget* widget, QPoint at = QPoint(4, 4)) {
    // Whatever the pointer, left where the last test put it, entered while the window opened
    // has been seen first.
    QCoreApplication::processEvents();
    // at is local to widget; the default 4,4 sits just inside its top-left corner.
    QTest::mouseMove(widget, at);
}

// Which descriptions show the highlight (blue text) right now.
QList<int> highlighted(Reading& r) {
    // Compares each of the five descriptions' text colour with pure blue; an empty list means
    // nothing is highlighted.
    QList<int> on;
    for (int i = 0; i < 5; ++i) {
        if (textColour(r.info(i)) == QColor(Qt::blue)) on << i;
    }
    return on;
}

} // namespace

class tst_frmRunesReadingSelect : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Test mode points QStandardPaths at test locations, so anything the program stores stays
        // apart from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        // Programs must be registered before any Reading calls OpenProgram.
        RegisterAllPrograms();
    }

    void windowContent_data() {
        QTest::addColumn<int>("runeOption");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("lastStep");
        QTest::addColumn<QString>("hintCaption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("captions"); // by choice value
        QTest::addColumn<QList<QPoint>>("frames"); // left and top in twips, by choice value
        QTest::addColumn<QString>("firstPicture"); // accessible name of picture 0
        QTest::addColumn<QString>("lastDescription");
        // Frame places in twips by rune choice: Gold at 4110,2745, Ice at 210,2745 and so on; the
        // spreads row uses the same five places in another order.
        const QList<QPoint> layout{{4110, 2745}, {210, 2745}, {210, 4710}, {4110, 4710}, {4110, 780}};
        // Sixty-seven spaces join the hint's two sentences exactly as the label holds them.
        const QString gap(67, u' ');
        QTest::newRow("rune sets") << ChooseLater << RuneSetWindow << 4 << "Select A Rune Type"
                                   << "It is always best to select a stone that best represents your question type." +
                                          gap + "Click on the right type of stone to genrate reading using it."
                                   << QStringList{"Gold", "Ice", "Jade", "Spirit", "Stone"} << layout
                                   << "Gold rune stones"
                                   << "These are used for questions related to the real world and somethings which "
                                      "are beyond human control.";
        // A rune set chosen on entry skips straight to the spreads; the trail still names both steps.
        QTest::newRow("spreads") << 3 << SpreadWindow << 6 << "Select A Spread"
                                 << "It is always best to select a spread that best represents your question type." +
                                        gap + "Click on the right type of spread to genrate reading using it."
                                 << QStringList{"Cross", "Diamond", "Fork", "Norn", "Single"}
                                 << QList<QPoint>{{4110, 4710}, {210, 4710}, {4110, 2745}, {210, 2745}, {4110, 780}}
                                 << "Cross spread"
                                 << "It provides a precise answer to a conflict or problem. It can give you the "
                                    "general overview for the day or an answer to a specific question.";
    }
    void windowContent() {
        QFETCH(int, runeOption);
        QFETCH(QString, window);
        QFETCH(int, lastStep);
        QFETCH(QString, hintCaption);
        QFETCH(QString, hint);
        QFETCH(QStringList, captions);
        QFETCH(QList<QPoint>, frames);
        QFETCH(QString, firstPicture);
        QFETCH(QString, lastDescription);
        // The spread is always left for later, so the window under test is the rune-set window or,
        // with a rune set given on entry, the spread window.
        Reading r(runeOption, ChooseLater);
        QTRY_COMPARE(r.openWindows(), QStringList{window});
        ChildForm* form = r.window();
        QCOMPARE(form->windowTitle(), QStringLiteral("Tavren Runes Reading Software"));
        // The form's sub-window fills the document area's viewport exactly.
        QCOMPARE(form->SubWindow()->geometry(), r.mdi.DocumentArea()->viewport()->rect());
        QCOMPARE(r.lastStepShown(), lastStep);

        auto* hintFrame = qobject_cast<QGroupBox*>(r.control<QLabel>(QStringLiteral("lblHint"))->parentWidget());
        QCOMPARE(hintFrame->title(), hintCaption);
        // The composition as a whole is centred; within it everything keeps its designed place.
        const QPoint shift = hintFrame->pos() - look::TwipsPoint(210, 780);
        // The hint frame is 3705 by 1815 twips, the same size as each choice frame checked below.
        QCOMPARE(hintFrame->geometry(), look::TwipsRect(210, 780, 3705, 1815).translated(shift));
        QCOMPARE(r.control<QLabel>(QStringLiteral("lblHint"))->text(), hint);
        for (int i = 0; i < 5; ++i) {
            auto* frame = qobject_cast<QGroupBox*>(r.picture(i)->parentWidget());
            QCOMPARE(frame->title(), captions[i]);
            QCOMPARE(frame->geometry(), look::TwipsRect(frames[i].x(), frames[i].y(), 3705, 1815).translated(shift));
            // Each description lives inside its choice's frame, so hovering the frame and the
            // description relate.
            QCOMPARE(r.info(i)->parentWidget(), frame);
            QCOMPARE(r.picture(i)->size(), look::TwipsSize(945, 1260));
            QVERIFY(!r.picture(i)->pixmap().isNull());
            // Resting state: black on white.
            QCOMPARE(textColour(r.info(i)), QColor(Qt::black));
            QCOMPARE(backColour(r.info(i)), QColor(Qt::white));
        }
        QCOMPARE(r.picture(0)->accessibleName(), firstPicture);
        QCOMPARE(r.info(4)->text(), lastDescription);

        auto* banner = r.control<ClickableLabel>(QStringLiteral("Label1"));
        // Clicking the banner must ask the desktop to open the home page, and nothing else.
        QVERIFY(banner->text().endsWith(QLatin1String(modHelp::HomePageShownAddress)));
        QTest::mouseClick(banner, Qt::LeftButton);
        QCOMPARE(r.desktop.openedUrls, QList<QUrl>{modHelp::WebPageUrl(modHelp::WebPage::HomePage)});
    }

    void choicesSitCentredInTheDocumentAreaAndScrollWhenItIsSmall() {
        Reading r(ChooseLater, ChooseLater);
        QTRY_COMPARE(r.openWindows(), QStringList{RuneSetWindow});
        ChildForm* form = r.window();
        auto* banner = r.control<QLabel>(QStringLiteral("Label1"));
        // Gaps between the form's edges and the bounding box of its children; right() is
        // inclusive, hence the -1, e.g. width 1000 and right 899 give a right gap of 100.
        const auto margins = [form] {
            const QRect used = form->childrenRect();
            return QMargins(used.left(), used.top(), form->width() - 1 - used.right(),
                            form->height() - 1 - used.bottom());
        };
        // Within one pixel each way, allowing for an odd leftover pixel when halving the spare
        // space.
        const auto centred = [&] {
            const QMargins m = margins();
            return form->SubWindow()->geometry() == r.mdi.DocumentArea()->viewport()->rect() &&
                   qAbs(m.left() - m.right()) <= 1 && qAbs(m.top() - m.bottom()) <= 1;
        };
        QVERIFY(centred());
        // Larger than the designed 210-twip left gap, so at 1280 by 960 the composition really has
        // been moved to the centre.
        QVERIFY(margins().left() > look::Px(210));

        // On a small screen the composition is drawn smaller, down to nine tenths of its size;
        // below that the window opens at its top and the area scrolls to the rest. The window
        // follows the area as it changes.
        const auto scrollRange = [&r] {
            const QScrollBar* bar = r.mdi.DocumentArea()->verticalScrollBar();
            return bar->maximum() - bar->minimum();
        };
        r.mdi.resize(640, 480);
        QTRY_COMPARE(form->Zoom(), 0.9);
        // TwipsPoint with 0.9 scales the banner's designed place by the zoom.
        QTRY_COMPARE(banner->pos(), look::TwipsPoint(210, 120, 0.9));
        // Below the smallest zoom the window is pinned to the top instead of centred.
        QCOMPARE(form->SubWindow()->geometry().top(), 0);
        QTRY_VERIFY(scrollRange() > 0);
        r.mdi.resize(1280, 960);
        QTRY_VERIFY(centred());
        QCOMPARE(form->Zoom(), 1.0);
        // Back at full size the area no longer needs to scroll.
        QTRY_COMPARE(scrollRange(), 0);
    }

    void readingStepsCannotBeClosedFromTheirFrame_data() {
        QTest::addColumn<int>("runeOption");
        QTest::addColumn<int>("spreadOption");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("window");
        QTest::newRow("entry") << ChooseLater << ChooseLater << false << EntryWindow;
        QTest::newRow("rune sets") << ChooseLater << ChooseLater << true << RuneSetWindow;
        QTest::newRow("spreads") << 0 << ChooseLater << true << SpreadWindow;
    }
    void readingStepsCannotBeClosedFromTheirFrame() {
        QFETCH(int, runeOption);
        QFETCH(int, spreadOption);
        QFETCH(bool, next);
        QFETCH(QString, window);
        Reading r(runeOption, spreadOption, next);
        QTRY_COMPARE(r.openWindows(), QStringList{window});
        QMdiSubWindow* sub = r.window()->SubWindow();
        // No close box: the frame draws one for any window with a window menu.
        QVERIFY(!(sub->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
        // A window that fills the area cannot be moved either.
        QCOMPARE(windowMenu(sub), window == EntryWindow ? QStringList{"&Move"} : QStringList{});

        // Neither the frame's close (what its close box and menu do) nor Ctrl+F4 closes it.
        r.mdi.DocumentArea()->setActiveSubWindow(sub);
        // The key goes to the focused control when there is one, so Ctrl+F4 travels the path a
        // real key press takes.
        QTest::keyClick(r.window()->focusWidget() ? r.window()->focusWidget() : r.window(), Qt::Key_F4,
                        Qt::ControlModifier);
        // close() returns false when the window refuses to close.
        QVERIFY(!sub->close());
        r.mdi.DocumentArea()->closeAllSubWindows();
        // Lets any close queued by the calls above run before the window list is checked.
        QCoreApplication::processEvents();
        QCOMPARE(r.openWindows(), QStringList{window});
        QVERIFY(sub->isVisible());
    }

    void aDoubleClickMakesOneChoice() {
        Reading r(ChooseLater, ChooseLater);
        QTRY_COMPARE(r.openWindows(), QStringList{RuneSetWindow});
        // The spread window opens with a choice right where the rune set was chosen.
        ClickableLabel* picture = r.picture(2);
        // Centre of the Jade picture in main-window coordinates.
        const QPoint at = picture->mapTo(&r.mdi, picture->rect().center());
        // Through the main window, as the pointer does: each press goes to what is under it then.
        QTest::mouseDClick(r.mdi.windowHandle(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(r.openWindows(), QStringList{SpreadWindow});
        // Handles anything left from the double click; the spread window must still be alone, so
        // the second press chose nothing there.
        QCoreApplication::processEvents();
        QCOMPARE(r.openWindows(), QStringList{SpreadWindow});
        QCOMPARE(SelectedRuneSet, RuneSet::Jade);
        QCOMPARE(SelectedSpread, SpreadKind::ChooseLater);
        // The next click is a click again.
        QTest::mouseClick(r.mdi.windowHandle(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(r.openWindows(), QStringList{ResultWindow});
        QCOMPARE(SelectedSpread, SpreadKind::Diamond);
    }

    // A screen reader finds each picture as a button named after its choice, and its Press
    // chooses as a click does.
    void choicesArePressableButtonsForScreenReaders() {
        Reading r(ChooseLater, ChooseLater);
        QTRY_COMPARE(r.openWindows(), QStringList{RuneSetWindow});
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(r.picture(3));
        QCOMPARE(picture->role(), QAccessible::Button);
        QCOMPARE(picture->text(QAccessible::Name), r.picture(3)->accessibleName());
        QVERIFY(picture->state().focusable);
        QAccessibleActionInterface* actions = picture->actionInterface();
        QVERIFY(actions);
        // Press must be the first action a screen reader is offered.
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(r.openWindows(), QStringList{SpreadWindow});
        // Picture 3 of the rune sets is Spirit.
        QCOMPARE(SelectedRuneSet, RuneSet::Spirit);
    }

    // The spread window's short word on the Cross is how the reading's own description begins.
    void crossDescriptionOpensTheReadingsOwn() {
        // Rune option 0 chooses Gold on entry, so Next opens the spread window directly.
        Reading r(0, ChooseLater);
        QTRY_COMPARE(r.openWindows(), QStringList{SpreadWindow});
        const QString shown = r.info(int(SpreadKind::Cross))->text();
        QCOMPARE(shown,
                 QStringLiteral("This spread is used to find the forces acting on your life. It is a very popular "
                                "and common spread as it gives a deep insight to your life. "));
        const QStringView reading = SpreadDescriptions[size_t(SpreadKind::Cross)];
        // The full description must begin with the shown text and go on past it; on failure the
        // full text is printed.
        QVERIFY2(reading.startsWith(shown) && reading.size() > shown.size(), qPrintable(reading.toString()));
    }

    void pointerOnEveryControlButTheBanner() {
        Reading r(ChooseLater, ChooseLater);
        QTRY_COMPARE(r.openWindows(), QStringList{RuneSetWindow});
        const QImage pointer = assets::SelectionPointerPicture().toImage();
        const QList<QWidget*> controls = r.window()->findChildren<QWidget*>();
        // Every child widget must be listed here; a new control changes this count and must also
        // get the selection pointer.
        QCOMPARE(controls.size(), 1 + 6 + 1 + 5 + 5 + 1); // banner, frames, hint, descriptions, pictures, Picture1
        for (QWidget* control : controls) {
            // The banner alone keeps the pointing hand, since clicking it opens a web page.
            if (control->objectName() == QLatin1String("Label1")) {
                QCOMPARE(control->cursor().shape(), Qt::PointingHandCursor);
            } else {
                QCOMPARE(control->cursor().shape(), Qt::BitmapCursor);
                QCOMPARE(control->cursor().pixmap().toImage(), pointer);
            }
        }
    }

    void hoverColours_data() {
        QTest::addColumn<int>("runeOption");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("overPicture");
        QTest::addColumn<QColor>("back");
        // Rows pair a rune set with its own back colour under the blue text (Stone black, Ice the
        // scheme colour, Gold yellow); the spread window keeps white.
        QTest::newRow("Stone: blue on black") << ChooseLater << 4 << false << QColor(Qt::black);
        QTest::newRow("Ice: blue on the scheme's grey text colour")
            << ChooseLater << 1 << true << look::Colour(0x80000011);
        QTest::newRow("Gold: blue on yellow") << ChooseLater << 0 << false << QColor(Qt::yellow);
        QTest::newRow("spread: blue on white") << 0 << 2 << true << QColor(Qt::white);
    }
    void hoverColours() {
        QFETCH(int, runeOption);
        QFETCH(int, choice);
        QFETCH(bool, overPicture);
        QFETCH(QColor, back);
        Reading r(runeOption, ChooseLater);
        QTRY_VERIFY(r.window());
        // The cast gives both branches of the conditional one type.
        moveOver(overPicture ? static_cast<QWidget*>(r.picture(choice)) : r.info(choice));
        QTRY_COMPARE(highlighted(r), QList<int>{choice});
        QCOMPARE(backColour(r.info(choice)), back);
        // Every other description must stay black on white, so the highlight is on one choice
        // only.
        for (int i = 0; i < 5; ++i) {
            if (i == choice) continue;
            QCOMPARE(textColour(r.info(i)), QColor(Qt::black));
            QCOMPARE(backColour(r.info(i)), QColor(Qt::white));
        }
    }

    void highlightFollowsThePointer() {
        Reading r(ChooseLater, ChooseLater);
        QTRY_VERIFY(r.window());
        moveOver(r.info(0));
        QTRY_COMPARE(highlighted(r), QList<int>{0});
        moveOver(r.picture(3));
        QTRY_COMPARE(highlighted(r), QList<int>{3});
        // A frame's own area, away from its picture and description, keeps the highlight ...
        QWidget* frame = r.info(2)->parentWidget();
        // Near the frame's bottom edge, below both its picture and description.
        moveOver(frame, QPoint(frame->width() / 2, frame->height() - 3));
        // Checked once, not retried: the highlight must still be on choice 3.
        QCOMPARE(highlighted(r), QList<int>{3});
        // ... the window's background clears it.
        moveOver(r.window(), QPoint(r.window()->width() - 20, r.window()->height() - 20));
        QTRY_COMPARE(highlighted(r), QList<int>{});
        QCOMPARE(backColour(r.info(3)), QColor(Qt::white));
    }

    void keyboardChoosesToo() {
        Reading r(ChooseLater, ChooseLater);
        QTRY_VERIFY(r.window());
        QCOMPARE(highlighted(r), QList<int>{}); // nothing looks chosen before the person acts
        // Focus starts on the form itself, so the first Tab reaches the first picture.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r.window()));
        // Tab visits the pictures in the order they read on screen, showing each as highlighted.
        for (int expected : {4, 1, 0}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r.picture(expected)));
            QCOMPARE(highlighted(r), QList<int>{expected});
        }
        // Return on a focused picture chooses it, as a click does.
        QTest::keyClick(r.picture(0), Qt::Key_Return);
        QTRY_COMPARE(r.openWindows(), QStringList{SpreadWindow});
        QCOMPARE(SelectedRuneSet, RuneSet::Gold);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r.window()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // In the spread window the first Tab reaches Single, whose frame is the top one at
        // 4110,780.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r.picture(4)));
        // Space chooses as well as Return.
        QTest::keyClick(r.picture(4), Qt::Key_Space);
        QTRY_COMPARE(r.openWindows(), QStringList{ResultWindow});
        QCOMPARE(SelectedSpread, SpreadKind::Single);
    }

    void clickChooses_data() {
        QTest::addColumn<int>("runeOption");
        QTest::addColumn<int>("spreadOption");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("onPicture");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("runeSet");
        QTest::addColumn<int>("spread");
        // A rune set chosen while the spread is still open leads to the spread window; with a
        // spread chosen on entry it goes straight to the result.
        QTest::newRow("rune set, spread still open: spread window")
            << ChooseLater << ChooseLater << RuneSetWindow << 3 << true << SpreadWindow << 3 << ChooseLater;
        QTest::newRow("rune set, spread chosen on entry: result")
            << ChooseLater << 1 << RuneSetWindow << 4 << false << ResultWindow << 4 << 1;
        // Rune set 2 chosen on entry; clicking the Cross description picks spread 0.
        QTest::newRow("spread: result") << 2 << ChooseLater << SpreadWindow << 0 << false << ResultWindow << 2 << 0;
        QTest::newRow("spread by its picture")
            << 0 << ChooseLater << SpreadWindow << 3 << true << ResultWindow << 0 << 3;
    }
    void clickChooses() {
        QFETCH(int, runeOption);
        QFETCH(int, spreadOption);
        QFETCH(QString, window);
        QFETCH(int, choice);
        QFETCH(bool, onPicture);
        QFETCH(QString, next);
        QFETCH(int, runeSet);
        QFETCH(int, spread);
        Reading r(runeOption, spreadOption);
        QTRY_COMPARE(r.openWindows(), QStringList{window});
        // The cast gives both branches of the conditional one type; the row says whether the
        // picture or the description is clicked.
        QTest::mouseClick(onPicture ? static_cast<QWidget*>(r.picture(choice)) : r.info(choice), Qt::LeftButton);
        QTRY_COMPARE(r.openWindows(), QStringList{next});
        QCOMPARE(int(SelectedRuneSet), runeSet);
        QCOMPARE(int(SelectedSpread), spread);
    }
};

// QTEST_MAIN builds a full application, which these widget tests need.
QTEST_MAIN(tst_frmRunesReadingSelect)
#include "tst_frmRunesReadingSelect.moc"
