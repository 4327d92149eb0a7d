#include "RecordingDesktop.h"
#include "shell/ChildForm.h"
#include "shell/ClickableLabel.h"
#include "shell/Look.h"
#include "shell/ProgramWindows.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"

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
QStringList unloaded;

// A stand-in program window that records its closing.
class TestForm final : public ChildForm {
public:
    explicit TestForm(const QString& name, bool withMenus = false, int heightTwips = 3000) : ChildForm(name) {
        SetClientSizeTwips(6000, heightTwips);
        if (withMenus) {
            auto* file = new QMenu(QStringLiteral("&File"), this);
            file->setObjectName(QStringLiteral("testFile"));
            AddMenu(file);
        }
    }

    bool fills = false;

    void Form_Load() override {
        if (fills) FillClientArea();
    }

protected:
    void Form_Unload() override { unloaded << objectName(); }
};

void moveMouseOver(QWidget* widget) {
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
    // Programs as the suite registers them, with their windows in closing order, but no first
    // windows: the tests open stand-ins by name.
    void initTestCase() {
        RegisterProgram(ProgramKind::RunesReading,
                        {{},
                         {"frmRunesReadingAll", "frmRunesReadingEntry", "frmRunesReadingResult",
                          "frmRunesReadingSelect", "frmRunesReadingSpread"},
                         true});
        RegisterProgram(ProgramKind::RunesNumerology, {{}, {"frmRunesNumerologyMain"}, false});
        RegisterProgram(ProgramKind::RunicTarot,
                        {{}, {"frmRunicTarotDisplay", "frmRunicTarotMain", "frmRunicTarotSave"}, false});
        RegisterProgram(ProgramKind::RunicAstrology,
                        {{}, {"frmRunicAstrologyDisplay", "frmRunicAstrologyMain", "frmRunicAstrologySave"}, false});
    }
    void init() { unloaded.clear(); }

    void startsWithTheStartPanelAndNoReadingPanels() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        QCOMPARE(mdi.windowTitle(), QStringLiteral("Tavren Runes Suite v1.25"));
        QVERIFY(mdi.picMain->isVisible());
        QVERIFY(!mdi.picLeft->isVisible());
        QVERIFY(!mdi.picRunesReadingTop->isVisible());
        for (QWidget* strip : {mdi.Picture6, mdi.Picture1, mdi.PicCoBrand})
            QVERIFY(strip->isVisible());
        QCOMPARE(mdi.Picture6->height(), look::Px(560));
        QCOMPARE(mdi.Picture1->height(), look::Px(900));
        QCOMPARE(mdi.PicCoBrand->height(), look::Px(735));
        QCOMPARE(mdi.picRunesReadingTop->height(), look::Px(435));
        QCOMPARE(mdi.cmdMdiExit->text(), QStringLiteral("&Exit"));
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
        QCOMPARE(mdi.cmdMdiExit->x(), look::Px(w - (1335 + 120)));
        QCOMPARE(mdi.cmdMdiExit->width(), look::Px(1335));
        QCOMPARE(mdi.lblElvanorBanner->x(), look::Px((w - 9480) / 2));
        const int screenCentre = look::Px(w) / 2;
        QVERIFY(qAbs(mdi.picButtonContainer->geometry().center().x() - screenCentre) <= 1);
        for (ClickableLabel* caption : mdi.lblCaption) {
            QVERIFY2(qAbs(caption->x() + caption->width() / 2 - screenCentre) <= 1, qPrintable(caption->text()));
        }
        // Resizing the window does not move anything.
        const QPoint exitAt = mdi.cmdMdiExit->pos();
        mdi.resize(500, 400);
        QCOMPARE(mdi.cmdMdiExit->pos(), exitAt);
    }

    void stepTrailOnlyEverShortensOnEnterData_data() {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("lastVisible");
        QTest::newRow("start") << QList<int>{} << 2;
        QTest::newRow("runes") << QList<int>{int(ReadingStep::Runes)} << 4;
        QTest::newRow("spread") << QList<int>{int(ReadingStep::Spread)} << 6;
        QTest::newRow("result") << QList<int>{int(ReadingStep::Result)} << 8;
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
            QCOMPARE(mdi.lblScreenInfo[size_t(i)]->isVisibleTo(mdi.picRunesReadingTop), i <= lastVisible);
        }
        QCOMPARE(mdi.lblScreenInfo[2]->text(), QStringLiteral("Enter Data"));
        QCOMPARE(mdi.lblScreenInfo[8]->text(), QStringLiteral("Result"));
    }

    void keyboardOrderFollowsTheScreen() {
        frmMDI mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        mdi.lblElvanorBanner->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(mdi.lblElvanorBanner));
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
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
        mdi.ShowReadingSteps(true);
        const QFont face = mdi.lblScreenInfo[0]->font();
        QVERIFY(face.bold());
        for (int i = 0; i < 9; ++i) {
            QLabel* label = mdi.lblScreenInfo[size_t(i)];
            QCOMPARE(label->font(), face);
            const QFontMetrics metrics(label->font());
            // The whole caption shows, and the next one starts at least a space after it.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
            if (i == 8) break;
            const int textEnd = label->x() + metrics.horizontalAdvance(label->text());
            QVERIFY2(mdi.lblScreenInfo[size_t(i + 1)]->x() - textEnd >= metrics.horizontalAdvance(u' '),
                     qPrintable(label->text()));
        }
        QVERIFY(mdi.lblScreenInfo[8]->geometry().right() < look::Px(look::ScreenWidthTwips()));
    }

    void hoverUnderlinesLinksUntilThePointerReachesTheBackground() {
        frmMDI mdi;
        mdi.show();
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
        QCOMPARE(underlined(), (QList<int>{3, 6}));
        moveMouseOver(mdi.picMain);
        QCOMPARE(underlined(), QList<int>{});
        QCOMPARE(mdi.lblCaption[4]->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(mdi.lblCaption[1]->cursor().shape(), Qt::ArrowCursor);
    }

    void headingsOpenNothingAndTheBannerVisitsTheForum() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(mdi.lblCaption[size_t(i)], Qt::LeftButton);
        QVERIFY(mdi.picMain->isVisible());
        QVERIFY(mdi.DocumentArea()->subWindowList().isEmpty());
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(desktop.openedUrls.isEmpty());

        QTest::mouseClick(mdi.lblElvanorBanner, Qt::LeftButton);
        QTest::mouseClick(mdi.Picture6, Qt::LeftButton, {}, QPoint(3, 3));
        const QUrl home = modHelp::WebPageUrl(modHelp::WebPage::HomePage);
        QCOMPARE(desktop.openedUrls, (QList<QUrl>{home, home}));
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
        QTest::mouseClick(mdi.lblElvanorBanner, Qt::LeftButton);
        QCOMPARE(desktop.openedUrls.size(), 1);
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
        mdi.FindProgramWindow(QStringLiteral("frmRunicTarotMain"))->SubWindow()->hide();
        QPointer<QMdiSubWindow> other = mdi.ShowChild(new TestForm(QStringLiteral("frmSomethingElse")));

        mdi.CloseProgramWindows();
        QCOMPARE(unloaded, (QStringList{"frmRunesReadingAll", "frmRunesReadingEntry", "frmRunesNumerologyMain",
                                        "frmRunicTarotMain", "frmRunicAstrologyMain", "frmRunicAstrologySave"}));
        for (const QString& name : opened)
            QVERIFY(!mdi.FindProgramWindow(name));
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
        QCOMPARE(numerology->SubWindow()->pos(), look::TwipsPoint((w - numerology->WidthTwips()) / 2, 0));
        QVERIFY(!mdi.picLeft->isVisible());

        ChildForm* entry = new TestForm(QStringLiteral("frmRunesReadingEntry"));
        mdi.ShowChild(entry);
        mdi.PlaceFirstWindow(entry, ProgramKind::RunesReading);
        QCOMPARE(entry->SubWindow()->pos(),
                 look::TwipsPoint((w - frmMDI::ReadingSidePanelWidth() - entry->WidthTwips()) / 2, 0));
        QVERIFY(mdi.picLeft->isVisible());
        QVERIFY(mdi.picRunesReadingTop->isVisible());
        QVERIFY(!mdi.picLeft->Picture().isNull());

        // A window taller than the document area keeps its bottom edge, with its buttons, in view.
        ChildForm* tall = new TestForm(QStringLiteral("frmRunicTarotMain"), false, 20 * mdi.DocumentArea()->height());
        mdi.ShowChild(tall);
        mdi.PlaceFirstWindow(tall, ProgramKind::RunicTarot);
        const QRect frame = tall->SubWindow()->geometry();
        QVERIFY(frame.top() < 0);
        QCOMPARE(frame.bottom(), mdi.DocumentArea()->viewport()->rect().bottom());

        mdi.ReturnToStartPanel();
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
        mdi.cmdSelectOption[2]->click(); // Runic Tarot
        QVERIFY(mdi.FindProgramWindow(QStringLiteral("frmRunicTarotMain")));
        QVERIFY(!mdi.picMain->isVisible());
        QVERIFY(desktop.messages.isEmpty());

        // A program with nothing registered closes what was open and leaves the start panel.
        mdi.cmdSelectOption[3]->click(); // Runic Astrology
        QCOMPARE(unloaded, QStringList{"frmRunicTarotMain"});
        QVERIFY(mdi.picMain->isVisible());
        QVERIFY(desktop.messages.isEmpty());
        RegisterFirstWindow(ProgramKind::RunicTarot, {});
    }

    void windowMenusOfferOnlyWhatTheWindowCanDo_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("fixed size") << "fixed" << QStringList{"&Move", "&Close"};
        QTest::newRow("fills the area") << "fill" << QStringList{"&Move", "&Close"};
        QTest::newRow("free size") << "free" << QStringList{"&Move", "&Size", "&Close"};
    }
    void windowMenusOfferOnlyWhatTheWindowCanDo() {
        QFETCH(QString, kind);
        QFETCH(QStringList, offered);
        frmMDI mdi;
        mdi.show();
        auto* form = new TestForm(QStringLiteral("frmRunesNumerologyMain"));
        if (kind != QLatin1String("fixed")) {
            form->setMinimumSize(0, 0);
            form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        form->fills = kind == QLatin1String("fill");
        QMdiSubWindow* sub = mdi.ShowChild(form);
        QStringList shown;
        for (QAction* action : sub->systemMenu()->actions()) {
            if (action->isVisible() && !action->isSeparator()) shown << action->text();
        }
        QCOMPARE(shown, offered);
        QVERIFY(sub->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void aChildsOwnMenusReplaceTheMainMenusWhileItIsInFront() {
        frmMDI mdi;
        mdi.show();
        auto* withMenus = new TestForm(QStringLiteral("frmRunicTarotMain"), true);
        mdi.ShowChild(withMenus);
        mdi.DocumentArea()->setActiveSubWindow(withMenus->SubWindow());
        QTRY_COMPARE(menuBarNames(mdi), QStringList{"testFile"});

        auto* plain = new TestForm(QStringLiteral("frmRunesReadingEntry"));
        mdi.ShowChild(plain);
        mdi.DocumentArea()->setActiveSubWindow(plain->SubWindow());
        QTRY_COMPARE(menuBarNames(mdi), (QStringList{"mnuFile", "mnuHelp"}));

        mdi.DocumentArea()->setActiveSubWindow(withMenus->SubWindow());
        QTRY_COMPARE(menuBarNames(mdi), QStringList{"testFile"});
        withMenus->CloseForm();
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
        QCOMPARE(unloaded, QStringList{"frmRunesNumerologyMain"});
        QVERIFY(!mdi.isVisible());
        QTRY_VERIFY(child.isNull());
    }
};

QTEST_MAIN(tst_frmMDI)
#include "tst_frmMDI.moc"
