/*
 * Tests the suite's main MDI window. It covers the start panel, the layout that follows the screen
 * width, the reading-step trail, keyboard and screen-reader access, and how program windows are
 * found, placed, scaled, closed and given menus. initTestCase registers the four programs with
 * their window names, titles and picture factories, but no first windows. Tests that need one
 * register a factory with RegisterFirstWindow and clear it again before returning. TestForm
 * windows are named after real program windows and log each Form_Unload into the shared unloaded
 * list, which init empties before every test so that closing orders can be compared.
 */
#include "RecordingDesktop.h"
#include "assets/Pictures.h"
#include "shell/BuildInfo.h"
#include "shell/ChildForm.h"
#include "shell/ClickableLabel.h"
#include "shell/Controls.h"
#include "shell/Look.h"
#include "shell/ProgramWindows.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "PrivateSettings.h"

namespace {
// Object names of TestForms in the order their Form_Unload ran.
QStringList unloaded;

// A stand-in program window that records its closing.
class TestForm final : public ChildForm {
public:
    // Sets a client area of 6000 by heightTwips twips. With withMenus the form brings its own File
    // menu, named testFile so menuBarNames can tell it from the main window's menus.
    explicit TestForm(const QString& name, bool withMenus = false, int heightTwips = 3000) : ChildForm(name) {
        SetClientSizeTwips(6000, heightTwips);
        if (withMenus) {
            auto* file = new QMenu(QStringLiteral("&File"), this);
            file->setObjectName(QStringLiteral("testFile"));
            AddMenu(file);
        }
    }

    // Read in Form_Load, so it must be set before the form is shown.
    bool fills = false;

    void Form_Load() override {
        if (fills) FillClientArea();
    }

protected:
    void Form_Unload() override { unloaded << objectName(); }
};

// A window of a class of its own, for finding windows by their class.
class OtherForm final : public ChildForm {
    Q_OBJECT
public:
    // A class of its own, sized like TestForm, so that a lookup by class can be told apart from a
    // TestForm carrying the same name.
    OtherForm() : ChildForm(QStringLiteral("frmOther")) { SetClientSizeTwips(6000, 3000); }
};

// The open stand-in called `name`: the stand-ins are all of one class and go by the names of the
// windows they stand in for.
ChildForm* openStandIn(const frmMDI& mdi, const QString& name) {
    // Walks every sub-window, skipping widgets that are not ChildForms and forms already closed.
    // Returns the first match by name, or null.
    for (QMdiSubWindow* sub : mdi.DocumentArea()->subWindowList()) {
        auto* form = qobject_cast<ChildForm*>(sub->widget());
        if (form && !form->IsClosed() && form->objectName() == name) return form;
    }
    return nullptr;
}

void moveMouseOver(QWidget* widget) {
    // A move with no button held, sent straight to the widget at (2, 2) without moving the real
    // pointer.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QStringList menuBarNames(frmMDI& mdi) {
    QStringList names;
    for (QAction* a : mdi.menuBar()->actions())
        names << (a->menu() ? a->menu()->objectName() : a->objectName());
    return names;
}
} // namespace

class tst_frmMDI : public QObject {
    Q_OBJECT
    PrivateSettings m_settings;
private Q_SLOTS:
    // Programs as the suite registers them, with their windows in closing order, their titles and
    // pictures, but no first windows: the tests open stand-ins by name.
    void initTestCase() {
        // Each icon is a factory that builds its picture only when called; it captures the index
        // by value, so every program keeps its own.
        const auto icon = [](int index) { return [index] { return assets::ProgramButtonIcon(index); }; };
        // Runes Reading alone sets besideReadingPanel; firstWindowsArePlacedAsDesigned shows the
        // side panel appearing for that program only.
        RegisterProgram(ProgramKind::RunesReading,
                        {.windowNames = {"frmRunesReadingAll", "frmRunesReadingEntry", "frmRunesReadingResult",
                                         "frmRunesReadingSelect", "frmRunesReadingSpread"},
                         .besideReadingPanel = true,
                         .title = "Runes Reading Software",
                         .icon = icon(0)});
        RegisterProgram(ProgramKind::RunesNumerology,
                        {.windowNames = {"frmRunesNumerologyMain"}, .title = "Runes Numerology", .icon = icon(1)});
        RegisterProgram(ProgramKind::RunicTarot,
                        {.windowNames = {"frmRunicTarotDisplay", "frmRunicTarotMain", "frmRunicTarotSave"},
                         .title = "Runic Tarot",
                         .icon = icon(2)});
        RegisterProgram(ProgramKind::RunicAstrology,
                        {.windowNames = {"frmRunicAstrologyDisplay", "frmRunicAstrologyMain", "frmRunicAstrologySave"},
                         .title = "Runic Astrology",
                         .icon = icon(3)});
    }
    // Clearing here keeps each test's unload checks free of closings from earlier tests.
    void init() { unloaded.clear(); }

    void startsWithTheStartPanelAndNoReadingPanels() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        QCOMPARE(mdi.windowTitle(), QStringLiteral("Tavren Runes Suite v") + QLatin1String(buildinfo::Version));
        QVERIFY(mdi.picMain->isVisible());
        QVERIFY(!mdi.picLeft->isVisible());
        QVERIFY(!mdi.picRunesReadingTop->isVisible());
        for (QWidget* strip : {mdi.Picture6, mdi.Picture1, mdi.PicCoBrand})
            QVERIFY(strip->isVisible());
        QCOMPARE(mdi.Picture6->height(), look::Px(560));
        QCOMPARE(mdi.Picture1->height(), look::Px(900));
        QCOMPARE(mdi.PicCoBrand->height(), look::Px(735));
        QCOMPARE(mdi.picRunesReadingTop->height(), look::Px(435));
        QCOMPARE(mdi.cmdMdiExit->text(), QStringLiteral("E&xit"));
        // With no child window open, the menu bar holds only the main File and Help menus.
        QCOMPARE(menuBarNames(mdi), (QStringList{"mnuFile", "mnuHelp"}));
        QCOMPARE(mdi.findChild<QAction*>(QStringLiteral("mnuExit"))->text(), QStringLiteral("E&xit"));
        QCOMPARE(mdi.DocumentArea()->background().color(), QColor(Qt::black));
        // The start panel covers the whole document area.
        QCOMPARE(mdi.picMain->geometry(), mdi.DocumentArea()->geometry());
        QVERIFY(mdi.DocumentArea()->subWindowList().isEmpty());
    }

    void cannotBeMaximizedByTheUser() {
        frmMDI mdi;
        const Qt::WindowFlags flags = mdi.windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }

    void layoutFollowsTheScreenWidth() {
        frmMDI mdi;
        mdi.show();
        const int w = look::ScreenWidthTwips();
        QVERIFY(w > 0);
        // The Exit button is 1335 twips wide, and its right edge lies 120 twips inside the
        // screen's right edge: x = w − 1335 − 120.
        QCOMPARE(mdi.cmdMdiExit->x(), look::Px(w - (1335 + 120)));
        QCOMPARE(mdi.cmdMdiExit->width(), look::Px(1335));
        // The banner's left edge centres a 9480-twip span on the screen; for w = 19200 it sits at
        // (19200 − 9480) / 2 = 4860 twips.
        QCOMPARE(mdi.lblElvanorBanner->x(), look::Px((w - 9480) / 2));
        const int screenCentre = look::Px(w) / 2;
        // One pixel of slack allows for rounding when a width is halved.
        QVERIFY(qAbs(mdi.picButtonContainer->geometry().center().x() - screenCentre) <= 1);
        for (ClickableLabel* caption : mdi.lblCaption) {
            QVERIFY2(qAbs(caption->x() + caption->width() / 2 - screenCentre) <= 1, qPrintable(caption->text()));
        }
        // Resizing the window does not move anything.
        const QPoint exitAt = mdi.cmdMdiExit->pos();
        // Positions derive from the screen width, not the window size, so resizing leaves them
        // where they were.
        mdi.resize(500, 400);
        QCOMPARE(mdi.cmdMdiExit->pos(), exitAt);
    }

    void stepTrailOnlyEverShortensOnEnterData_data() {
        QTest::addColumn<QList<int>>("steps");
        // lastVisible is the highest lblScreenInfo index expected to show after the steps, from 2
        // up to 8.
        QTest::addColumn<int>("lastVisible");
        QTest::newRow("start") << QList<int>{} << 2;
        QTest::newRow("runes") << QList<int>{int(ReadingStep::Runes)} << 4;
        QTest::newRow("spread") << QList<int>{int(ReadingStep::Spread)} << 6;
        QTest::newRow("result") << QList<int>{int(ReadingStep::Result)} << 8;
        // Going back to an earlier step keeps the longer trail; only EnterData cuts it back, to
        // index 2.
        QTest::newRow("result then runes keeps the trail")
            << QList<int>{int(ReadingStep::Result), int(ReadingStep::Runes)} << 8;
        QTest::newRow("spread then runes keeps the trail")
            << QList<int>{int(ReadingStep::Spread), int(ReadingStep::Runes)} << 6;
        QTest::newRow("result then enter data shortens")
            << QList<int>{int(ReadingStep::Result), int(ReadingStep::EnterData)} << 2;
        QTest::newRow("enter data then spread")
            << QList<int>{int(ReadingStep::EnterData), int(ReadingStep::Spread)} << 6;
    }
    void stepTrailOnlyEverShortensOnEnterData() {
        QFETCH(QList<int>, steps);
        QFETCH(int, lastVisible);
        frmMDI mdi;
        for (int step : steps)
            mdi.SetReadingStep(ReadingStep(step));
        for (int i = 0; i < 9; ++i) {
            // mdi is never shown, so isVisible would be false for every label. isVisibleTo judges
            // each label against the panel instead.
            QCOMPARE(mdi.lblScreenInfo[size_t(i)]->isVisibleTo(mdi.picRunesReadingTop), i <= lastVisible);
        }
        // The caption texts stay set whatever the trail's length.
        QCOMPARE(mdi.lblScreenInfo[2]->text(), QStringLiteral("Enter Data"));
        QCOMPARE(mdi.lblScreenInfo[8]->text(), QStringLiteral("Result"));
    }

    void keyboardOrderFollowsTheScreen() {
        frmMDI mdi;
        mdi.show();
        // Tab moves focus only inside the active window, so the window must be active first.
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        mdi.lblElvanorBanner->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(mdi.lblElvanorBanner));
        QStringList visited{QApplication::focusWidget()->objectName()};
        // Nine tabs from the banner reach the Exit button, visiting four captions and four buttons
        // on the way.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        // The order follows the screen, not the indices: captions 3, 6, 4, 5, then buttons 0, 3,
        // 1, 2.
        QCOMPARE(visited, (QStringList{"lblElvanorBanner", "lblCaption_3", "lblCaption_6", "lblCaption_4",
                                       "lblCaption_5", "cmdSelectOption_0", "cmdSelectOption_3", "cmdSelectOption_1",
                                       "cmdSelectOption_2", "cmdMdiExit"}));
        // Reading order on screen agrees: captions top to bottom, buttons left to right.
        QVERIFY(mdi.lblCaption[3]->y() < mdi.lblCaption[6]->y() && mdi.lblCaption[6]->y() < mdi.lblCaption[4]->y() &&
                mdi.lblCaption[4]->y() < mdi.lblCaption[5]->y());
        QVERIFY(mdi.cmdSelectOption[0]->x() < mdi.cmdSelectOption[3]->x() &&
                mdi.cmdSelectOption[3]->x() < mdi.cmdSelectOption[1]->x() &&
                mdi.cmdSelectOption[1]->x() < mdi.cmdSelectOption[2]->x());
    }

    void stepTrailReadsInOneFaceWithRoomBetweenCaptions() {
        frmMDI mdi;
        mdi.show();
        // Shows the trail so that all nine labels have real geometry to measure.
        mdi.ShowReadingSteps(true);
        const QFont face = mdi.lblScreenInfo[0]->font();
        QVERIFY(face.bold());
        for (int i = 0; i < 9; ++i) {
            QLabel* label = mdi.lblScreenInfo[size_t(i)];
            QCOMPARE(label->font(), face);
            const QFontMetrics metrics(label->font());
            // The whole caption shows, and the next one starts at least a space after it.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
            // The last caption has no neighbour; it is checked against the screen's right edge
            // after the loop instead.
            if (i == 8) break;
            const int textEnd = label->x() + metrics.horizontalAdvance(label->text());
            // The gap from the end of this text to the next label's left edge must be at least one
            // space wide in the same font.
            QVERIFY2(mdi.lblScreenInfo[size_t(i + 1)]->x() - textEnd >= metrics.horizontalAdvance(u' '),
                     qPrintable(label->text()));
        }
        QVERIFY(mdi.lblScreenInfo[8]->geometry().right() < look::Px(look::ScreenWidthTwips()));
    }

    void hoverUnderlinesLinksUntilThePointerReachesTheBackground() {
        frmMDI mdi;
        mdi.show();
        // Collects the indices, among captions 0 to 6, that are drawn underlined right now.
        const auto underlined = [&mdi] {
            QList<int> result;
            for (int i = 0; i < 7; ++i)
                if (mdi.lblCaption[size_t(i)]->font().underline()) result << i;
            return result;
        };
        moveMouseOver(mdi.lblCaption[3]);
        QCOMPARE(underlined(), QList<int>{3});
        moveMouseOver(mdi.lblCaption[0]); // a heading changes nothing
        QCOMPARE(underlined(), QList<int>{3});
        moveMouseOver(mdi.lblCaption[6]);
        // Moving from one link to another leaves the first one underlined; only reaching the
        // background clears them all.
        QCOMPARE(underlined(), (QList<int>{3, 6}));
        moveMouseOver(mdi.picMain);
        QCOMPARE(underlined(), QList<int>{});
        QCOMPARE(mdi.lblCaption[4]->cursor().shape(), Qt::PointingHandCursor);
        // Caption 1 is a heading, so it keeps the arrow cursor.
        QCOMPARE(mdi.lblCaption[1]->cursor().shape(), Qt::ArrowCursor);
    }

    void headingsOpenNothingAndTheBannerVisitsTheForum() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        // Captions 0 to 2 are headings; clicking them must change nothing.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(mdi.lblCaption[size_t(i)], Qt::LeftButton);
        QVERIFY(mdi.picMain->isVisible());
        QVERIFY(mdi.DocumentArea()->subWindowList().isEmpty());
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(desktop.openedUrls.isEmpty());

        QTest::mouseClick(mdi.lblElvanorBanner, Qt::LeftButton);
        // Clicks the top strip at (3, 3), inside it, which must also open the home page.
        QTest::mouseClick(mdi.Picture6, Qt::LeftButton, {}, QPoint(3, 3));
        const QUrl home = modHelp::WebPageUrl(modHelp::WebPage::HomePage);
        QCOMPARE(desktop.openedUrls, (QList<QUrl>{home, home}));
    }

    // A screen reader finds the banner as a link and the program captions as buttons, and its
    // Press does what a click does; the headings stay plain text.
    void linksAndCaptionsArePressableByScreenReaders() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        RegisterFirstWindow(ProgramKind::RunicTarot, [] { return new TestForm(QStringLiteral("frmRunicTarotMain")); });
        // Performs the accessible press action. It returns false when the widget has no accessible
        // interface or offers no press action.
        const auto press = [](QWidget* w) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
            if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) return false;
            actions->doAction(QAccessibleActionInterface::pressAction());
            return true;
        };
        QAccessibleInterface* banner = QAccessible::queryAccessibleInterface(mdi.lblElvanorBanner);
        QCOMPARE(banner->role(), QAccessible::Link);
        QVERIFY(banner->text(QAccessible::Name).contains(QStringLiteral("forum")));
        QVERIFY(press(mdi.lblElvanorBanner));
        QCOMPARE(desktop.openedUrls, QList<QUrl>{modHelp::WebPageUrl(modHelp::WebPage::HomePage)});

        // Captions 3 to 6 are the program links; each is exposed as a button named by its own
        // text.
        for (int i = 3; i <= 6; ++i) {
            QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(mdi.lblCaption[size_t(i)]);
            QCOMPARE(caption->role(), QAccessible::Button);
            QCOMPARE(caption->text(QAccessible::Name), mdi.lblCaption[size_t(i)]->text());
        }
        // Caption 5 opens Runic Tarot, so the form registered for it must now be open.
        QVERIFY(press(mdi.lblCaption[5])); // Runic Tarot
        QVERIFY(openStandIn(mdi, QStringLiteral("frmRunicTarotMain")));
        QCOMPARE(QAccessible::queryAccessibleInterface(mdi.lblCaption[0])->role(), QAccessible::StaticText);
        // Clearing the registration leaves later tests with no first window for Runic Tarot.
        RegisterFirstWindow(ProgramKind::RunicTarot, {});
    }

    // Each program is named once, by its button: its picture is part of the bar, not a control.
    void theButtonBarNamesEachProgramOnce() {
        frmMDI mdi;
        mdi.show();
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(mdi.picButtonContainer);
        QStringList names;
        // Collects the names of the bar's accessible children: four, one per button, with no extra
        // entry for the pictures.
        for (int i = 0; i < bar->childCount(); ++i)
            names << bar->child(i)->text(QAccessible::Name);
        QCOMPARE(names.size(), 4);
        for (QPushButton* button : mdi.cmdSelectOption)
            QCOMPARE(names.count(button->text()), 1);
        // The pictures are there all the same, left of each button.
        const QImage strip = mdi.picButtonContainer->grab().toImage();
        for (QPushButton* button : mdi.cmdSelectOption) {
            // A point 300 twips left of each button, at its middle height, where the picture is
            // painted. It must differ from the bar's background colour.
            const QPoint left(button->x() - look::Px(300), button->geometry().center().y());
            QVERIFY(strip.pixelColor(left) != mdi.picButtonContainer->palette().color(QPalette::Window));
        }
    }

    void aReleaseWithoutItsPressOpensNothing() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        // As when the press went to a window that closed before the button came up.
        QTest::mouseRelease(mdi.lblCaption[3], Qt::LeftButton);
        QTest::mouseRelease(mdi.lblElvanorBanner, Qt::LeftButton);
        QTest::mouseRelease(mdi.Picture6, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(mdi.picMain->isVisible());
        QVERIFY(desktop.openedUrls.isEmpty());
        // A full click right afterwards still opens the page, and exactly once.
        QTest::mouseClick(mdi.lblElvanorBanner, Qt::LeftButton);
        QCOMPARE(desktop.openedUrls.size(), 1);
    }

    // A window is found by its class, whatever its name; a window on its way out is not found.
    void programWindowsAreFoundByTheirClass() {
        frmMDI mdi;
        mdi.show();
        QVERIFY(!mdi.FindProgramWindow<OtherForm>());
        // A TestForm named frmOther is not an OtherForm, so the lookup by class still finds
        // nothing.
        mdi.ShowChild(new TestForm(QStringLiteral("frmOther")));
        QVERIFY(!mdi.FindProgramWindow<OtherForm>());
        mdi.ShowOrActivate<OtherForm>();
        OtherForm* other = mdi.FindProgramWindow<OtherForm>();
        QVERIFY(other);
        // The lookup by meta-object returns the same window as the template lookup.
        QCOMPARE(mdi.FindProgramWindow(OtherForm::staticMetaObject), other);
        // Asked again, the open window comes to the front instead of a second one.
        mdi.DocumentArea()->setActiveSubWindow(mdi.DocumentArea()->subWindowList().first());
        mdi.ShowOrActivate<OtherForm>();
        QCOMPARE(mdi.DocumentArea()->subWindowList().size(), 2);
        QCOMPARE(mdi.DocumentArea()->currentSubWindow(), other->SubWindow());
        other->CloseForm();
        QVERIFY(!mdi.FindProgramWindow<OtherForm>());
    }

    void programWindowsCloseInTheirOrder() {
        frmMDI mdi;
        mdi.show();
        // Opened in a scrambled order, one of them hidden (as an input window is while its
        // result shows), plus a window that is not a program window.
        const QStringList opened{"frmRunicAstrologySave",  "frmRunesReadingEntry", "frmRunicTarotMain",
                                 "frmRunesNumerologyMain", "frmRunesReadingAll",   "frmRunicAstrologyMain"};
        for (const QString& name : opened)
            mdi.ShowChild(new TestForm(name));
        // The hidden window is closed all the same, in its turn.
        openStandIn(mdi, QStringLiteral("frmRunicTarotMain"))->SubWindow()->hide();
        QPointer<QMdiSubWindow> other = mdi.ShowChild(new TestForm(QStringLiteral("frmSomethingElse")));

        mdi.CloseProgramWindows();
        // The order follows registration: Runes Reading windows in their listed order, then
        // Numerology, Tarot and Astrology, whatever order they were opened in.
        QCOMPARE(unloaded, (QStringList{"frmRunesReadingAll", "frmRunesReadingEntry", "frmRunesNumerologyMain",
                                        "frmRunicTarotMain", "frmRunicAstrologyMain", "frmRunicAstrologySave"}));
        for (const QString& name : opened)
            QVERIFY(!openStandIn(mdi, name));
        // QTRY_COMPARE waits for the sub-windows to be deleted; the one left is frmSomethingElse.
        QTRY_COMPARE(mdi.DocumentArea()->subWindowList().size(), 1);
        QVERIFY(other);

        // Closing again with nothing open does nothing.
        unloaded.clear();
        mdi.CloseProgramWindows();
        QVERIFY(unloaded.isEmpty());
    }

    void firstWindowsArePlacedAsDesigned() {
        frmMDI mdi;
        mdi.show();
        const int w = look::ScreenWidthTwips();

        ChildForm* numerology = new TestForm(QStringLiteral("frmRunesNumerologyMain"));
        mdi.ShowChild(numerology);
        mdi.PlaceFirstWindow(numerology, ProgramKind::RunesNumerology);
        // Numerology is centred across the whole screen width, at the top of the area.
        QCOMPARE(numerology->SubWindow()->pos(), look::TwipsPoint((w - numerology->WidthTwips()) / 2, 0));
        QVERIFY(!mdi.picLeft->isVisible());

        ChildForm* entry = new TestForm(QStringLiteral("frmRunesReadingEntry"));
        mdi.ShowChild(entry);
        mdi.PlaceFirstWindow(entry, ProgramKind::RunesReading);
        // Runes Reading is centred in the width left after the side panel, and it brings the side
        // and top panels with it.
        QCOMPARE(entry->SubWindow()->pos(),
                 look::TwipsPoint((w - frmMDI::ReadingSidePanelWidth() - entry->WidthTwips()) / 2, 0));
        QVERIFY(mdi.picLeft->isVisible());
        QVERIFY(mdi.picRunesReadingTop->isVisible());
        QVERIFY(!mdi.picLeft->Picture().isNull());

        // A window taller than the document area, even drawn as small as it may be, opens at its
        // top; the area scrolls to whatever takes the focus.
        ChildForm* tall = new TestForm(QStringLiteral("frmRunicTarotMain"), false, 20 * mdi.DocumentArea()->height());
        auto* bottom = new QPushButton(QStringLiteral("Bottom"), tall);
        controls::SetTwipsGeometry(bottom, 120, 20 * mdi.DocumentArea()->height() - 600, 1200, 400);
        mdi.ShowChild(tall);
        mdi.PlaceFirstWindow(tall, ProgramKind::RunicTarot);
        // The window is drawn at zoom 0.9 and still opens with its top at the top of the area.
        QCOMPARE(tall->Zoom(), 0.9);
        QCOMPARE(tall->SubWindow()->geometry().top(), 0);
        mdi.DocumentArea()->setActiveSubWindow(tall->SubWindow());
        bottom->setFocus();
        QWidget* view = mdi.DocumentArea()->viewport();
        // Focus scrolls the area until the whole button lies inside the viewport, which pushes the
        // sub-window's top above it.
        QTRY_VERIFY(view->rect().contains(QRect(bottom->mapTo(view, QPoint(0, 0)), bottom->size())));
        QVERIFY(tall->SubWindow()->geometry().top() < 0);

        mdi.ReturnToStartPanel();
        // ReturnToStartPanel also unloads in registration order, then hides both reading panels
        // and shows the start panel again.
        QCOMPARE(unloaded, (QStringList{"frmRunesReadingEntry", "frmRunesNumerologyMain", "frmRunicTarotMain"}));
        QVERIFY(mdi.picMain->isVisible());
        QVERIFY(!mdi.picLeft->isVisible());
        QVERIFY(!mdi.picRunesReadingTop->isVisible());
    }

    void programSelectorOpensWhatEachProgramRegistered() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        // The shell knows no program: what a button opens is whatever was registered for it.
        RegisterFirstWindow(ProgramKind::RunicTarot, [] { return new TestForm(QStringLiteral("frmRunicTarotMain")); });
        RegisterFirstWindow(ProgramKind::RunicAstrology, {});
        // Button 2 opens Runic Tarot and button 3 Runic Astrology, while the Runic Tarot caption
        // is index 5.
        mdi.cmdSelectOption[2]->click(); // Runic Tarot
        QVERIFY(openStandIn(mdi, QStringLiteral("frmRunicTarotMain")));
        QVERIFY(!mdi.picMain->isVisible());
        QVERIFY(desktop.messages.isEmpty());

        // A program with nothing registered closes what was open and leaves the start panel.
        mdi.cmdSelectOption[3]->click(); // Runic Astrology
        // A program with no first window still closes whatever was open.
        QCOMPARE(unloaded, QStringList{"frmRunicTarotMain"});
        QVERIFY(mdi.picMain->isVisible());
        QVERIFY(desktop.messages.isEmpty());
        RegisterFirstWindow(ProgramKind::RunicTarot, {});
    }

    // A program's button, its start-panel link and its Ctrl+digit command carry the name it
    // registered; a program that gave no picture has none beside its button.
    void buttonsAndLinksNameWhatEachProgramRegistered() {
        // Re-registers Runic Tarot with a new title and no icon; the initTestCase call at the end
        // puts the original registrations back.
        RegisterProgram(ProgramKind::RunicTarot, {.windowNames = {"frmRunicTarotMain"}, .title = "Card & Rune"});
        {
            frmMDI mdi;
            mdi.show();
            QCOMPARE(mdi.cmdSelectOption[2]->text(), QStringLiteral("Card & Rune"));
            // Only the start of the tooltip, "Opens <title> (", is checked.
            QVERIFY(mdi.cmdSelectOption[2]->toolTip().startsWith(QStringLiteral("Opens Card & Rune (")));
            QCOMPARE(mdi.lblCaption[5]->text(), QStringLiteral("Card & Rune"));
            QCOMPARE(mdi.lblCaption[5]->accessibleDescription(), QStringLiteral("Opens Card & Rune"));
            QCOMPARE(mdi.findChild<QAction*>(QStringLiteral("actOpenProgram_2"))->text(),
                     QStringLiteral("Card & Rune"));
            QCOMPARE(mdi.cmdSelectOption[3]->text(), QStringLiteral("Runic Astrology"));
            // The bar paints the pictures it was given and leaves a gap for the one it was not.
            const QImage bar = mdi.picButtonContainer->grab().toImage();
            // The grab is in device pixels while button positions are logical, so every sampled
            // point is scaled by ratio.
            const qreal ratio = bar.devicePixelRatio();
            const auto painted = [&](int button) {
                // A strip 36 pixels wide ending 4 pixels left of the button, spanning the full bar
                // height.
                const QRect beside(mdi.cmdSelectOption[size_t(button)]->x() - 40, 0, 36, bar.height() / ratio);
                for (int y = beside.top(); y <= beside.bottom(); ++y)
                    for (int x = beside.left(); x <= beside.right(); ++x)
                        if (bar.pixelColor(QPoint(x, y) * ratio) != bar.pixelColor(0, 0)) return true;
                return false;
            };
            QVERIFY(painted(3));
            // Runic Tarot gave no icon, so its slot stays blank, while Runic Astrology still has
            // its picture.
            QVERIFY(!painted(2));
        }
        // Restores the registrations, because initTestCase otherwise runs only once, before all
        // the tests.
        initTestCase();
    }

    // A window too large for the area is drawn smaller as a whole: places, fonts and pictures,
    // and drawn as designed again once the area has room.
    void aWindowTooLargeForTheAreaIsDrawnSmaller() {
        frmMDI mdi;
        // Large enough that the 400 by 200 pixel form fits at zoom 1.
        mdi.resize(1200, 900);
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        auto* form = new TestForm(QStringLiteral("frmRunicTarotMain"), false, 3000);
        auto* button = new QPushButton(QStringLiteral("Go"), form);
        button->setFont(look::Font(10));
        controls::SetTwipsGeometry(button, 1500, 1500, 3000, 600);
        auto* picture = new QLabel(form);
        controls::MoveTwips(picture, 150, 150);
        controls::ShowPicture(picture,
                              [](double zoom) { return assets::Picture(assets::PictureList::SunSigns, 1, zoom); });
        picture->adjustSize();
        mdi.ShowChild(form);
        QCOMPARE(form->Zoom(), 1.0);
        // At zoom 1, 1500 twips come out as 100 pixels, so the 3000 by 600 twip button is 200 by
        // 40 pixels and the form is 400 by 200.
        QCOMPARE(button->geometry(), QRect(100, 100, 200, 40));
        QCOMPARE(picture->size(), QSize(200, 200));

        // Room for 95 % of the designed height (200 px), frame included.
        QMdiSubWindow* sub = form->SubWindow();
        const int frame = sub->height() - form->height();
        // Leaves room for exactly 190 pixels of client height plus the sub-window frame.
        const int areaHeight = 190 + frame;
        mdi.DocumentArea()->setFixedHeight(areaHeight);
        QTRY_COMPARE(form->Zoom(), 0.95);
        // At zoom 0.95 the form shrinks from 400 by 200 to 380 by 190, the button to 95, 95, 190
        // by 38, and its 10 point font to 9.5.
        QCOMPARE(form->size(), QSize(380, 190));
        QCOMPARE(button->geometry(), QRect(95, 95, 190, 38));
        QCOMPARE(button->font().pointSizeF(), 9.5);
        QCOMPARE(picture->size(), QSize(190, 190));
        // The pixmap itself is 190 pixels, so the picture is rebuilt at the new zoom.
        QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), QSize(190, 190));
        QVERIFY(sub->geometry().bottom() < areaHeight);

        // setFixedHeight set both bounds, so both are undone to give the area its room back.
        mdi.DocumentArea()->setMinimumHeight(0);
        mdi.DocumentArea()->setMaximumHeight(QWIDGETSIZE_MAX);
        QTRY_COMPARE(form->Zoom(), 1.0);
        QCOMPARE(button->font().pointSizeF(), 10.0);
        QCOMPARE(picture->size(), QSize(200, 200));
    }

    void windowMenusOfferOnlyWhatTheWindowCanDo_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("fixed size") << "fixed" << QStringList{"&Move", "&Close"};
        QTest::newRow("fills the area") << "fill" << QStringList{"&Close"};
        QTest::newRow("free size") << "free" << QStringList{"&Move", "&Size", "&Close"};
    }
    void windowMenusOfferOnlyWhatTheWindowCanDo() {
        QFETCH(QString, kind);
        QFETCH(QStringList, offered);
        frmMDI mdi;
        mdi.show();
        auto* form = new TestForm(QStringLiteral("frmRunesNumerologyMain"));
        // Unless its bounds are lifted here, the form's own size limits keep it fixed size.
        if (kind != QLatin1String("fixed")) {
            form->setMinimumSize(0, 0);
            form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        // Set before ShowChild, since Form_Load reads it while the form opens.
        form->fills = kind == QLatin1String("fill");
        QMdiSubWindow* sub = mdi.ShowChild(form);
        QStringList shown;
        for (QAction* action : sub->systemMenu()->actions()) {
            if (action->isVisible() && !action->isSeparator()) shown << action->text();
        }
        QCOMPARE(shown, offered);
        // Every kind keeps its close box, whatever the system menu offers.
        QVERIFY(sub->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void aChildsOwnMenusReplaceTheMainMenusWhileItIsInFront() {
        frmMDI mdi;
        mdi.show();
        auto* withMenus = new TestForm(QStringLiteral("frmRunicTarotMain"), true);
        mdi.ShowChild(withMenus);
        mdi.DocumentArea()->setActiveSubWindow(withMenus->SubWindow());
        // While the child is active, only its own testFile menu shows in the main menu bar.
        QTRY_COMPARE(menuBarNames(mdi), QStringList{"testFile"});

        auto* plain = new TestForm(QStringLiteral("frmRunesReadingEntry"));
        mdi.ShowChild(plain);
        mdi.DocumentArea()->setActiveSubWindow(plain->SubWindow());
        // A child without menus of its own brings back the main File and Help menus.
        QTRY_COMPARE(menuBarNames(mdi), (QStringList{"mnuFile", "mnuHelp"}));

        mdi.DocumentArea()->setActiveSubWindow(withMenus->SubWindow());
        QTRY_COMPARE(menuBarNames(mdi), QStringList{"testFile"});
        withMenus->CloseForm();
        // Closing the child with menus also restores the main menus.
        QTRY_COMPARE(menuBarNames(mdi), (QStringList{"mnuFile", "mnuHelp"}));
    }

    void endingClosesEveryWindow_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << "close";
        QTest::newRow("Exit button") << "cmdMdiExit";
        QTest::newRow("File > Exit") << "mnuExit";
    }
    void endingClosesEveryWindow() {
        QFETCH(QString, how);
        frmMDI mdi;
        mdi.show();
        QPointer<QMdiSubWindow> child = mdi.ShowChild(new TestForm(QStringLiteral("frmRunesNumerologyMain")));
        if (how == QLatin1String("close"))
            mdi.close();
        else if (how == QLatin1String("cmdMdiExit"))
            mdi.cmdMdiExit->click();
        else
            mdi.findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        // However the window is ended, the open child must have run its Form_Unload first.
        QCOMPARE(unloaded, QStringList{"frmRunesNumerologyMain"});
        QVERIFY(!mdi.isVisible());
        // QTRY_VERIFY waits for the sub-window's deletion to happen.
        QTRY_VERIFY(child.isNull());
    }
};

QTEST_MAIN(tst_frmMDI)
#include "tst_frmMDI.moc"
