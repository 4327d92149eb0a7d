/*
 * Tests the Runic Tarot result window on its own. It checks that the report finds a value on each
 * of its lines for every sign, and the window's size, place and colours when it opens. It also
 * checks where each value, heading and caption sits in twips, that the values fit for every sign,
 * and the fonts, the menu bar the window brings, and its Print, close box and banner.
 * OpenedDisplay builds a recording desktop and a main window and opens the result window directly,
 * without the input window, and each test makes its own so nothing carries over. Designed
 * positions are given in twips and converted with look's Twips and Px helpers before they are
 * compared with Qt geometry.
 */
#include "RecordingDesktop.h"
#include "astrology/ReportWindow.h"
#include "astrology/modRunicAstrology.h"
#include "shell/ClickableLabel.h"
#include "shell/Look.h"
#include "shell/frmMDI.h"
#include "tarot/TarotReport.h"
#include "tarot/frmRunicTarotDisplay.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The main window with a result window open on its own, as the input window leaves it.
struct OpenedDisplay {
    // Declared before the main window, so it is built first and destroyed last. Tests read the
    // message boxes and links it records from `messages` and `openedUrls`.
    RecordingDesktop desktop;
    frmMDI mdi;
    frmRunicTarotDisplay* form = nullptr;
    bool exposed = false;

    // The start panel is hidden before the result window is handed to ShowChild, as it would be
    // when the input window hands over.
    OpenedDisplay() {
        mdi.resize(1280, 960); // room for the whole window at its designed place
        mdi.show();
        exposed = QTest::qWaitForWindowExposed(&mdi);
        mdi.ShowStartPanel(false);
        form = new frmRunicTarotDisplay;
        mdi.ShowChild(form);
    }

    // A missing control ends the whole run through qFatal with its name, instead of letting the
    // test dereference null.
    template <typename T> T* get(const QString& name) const {
        T* widget = form->findChild<T*>(name);
        if (!widget) qFatal("no control %s", qPrintable(name));
        return widget;
    }
    // For a menu entry the menu's object name is listed, otherwise the action's own, so the result
    // can be compared with {"mnuFile", "mnuHelp"}.
    QStringList menuBarNames() const {
        QStringList names;
        for (QAction* a : mdi.menuBar()->actions())
            names << (a->menu() ? a->menu()->objectName() : a->objectName());
        return names;
    }
};

// WindowText is the palette role a label draws its text in.
QColor textColour(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

} // namespace

class tst_frmRunicTarotDisplay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so the suite never touches a user's real
    // files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The report copies its values from this window by control name: every line of it must find
    // its control and a value there, for every sign (a mistyped name would print an empty line).
    void everyReportLineHasItsValue_data() {
        QTest::addColumn<QString>("sign");
        for (const QStringView sign : modRunicAstrology::SunSignNames)
            QTest::newRow(qPrintable(sign.toString())) << sign.toString();
    }
    // The window is filled without being shown. Both report groups are read through
    // ReportWindow::ReadGroup from the same source lists the report uses, and a blank value fails
    // with that line's label.
    void everyReportLineHasItsValue() {
        QFETCH(QString, sign);
        frmRunicTarotDisplay d;
        d.Fill(sign);
        for (const auto& group :
             {ReportWindow::ReadGroup(&d, TarotReport::FirstHeading, TarotReport::FirstSources),
              ReportWindow::ReadGroup(&d, TarotReport::SecondHeading, TarotReport::SecondSources)}) {
            for (const ReportDocument::Pair& pair : group.pairs)
                QVERIFY2(!pair.value.trimmed().isEmpty(), qPrintable(pair.label));
        }
    }

    void opensCentredOnTheFirstTabWithItsStrips() {
        OpenedDisplay w;
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Tavren Runic Tarot"));
        QCOMPARE(w.form->size(), look::TwipsSize(9135, 8175));
        // The window is centred across the screen and clamped to 0 when it is wider: a screen of
        // 19200 twips gives (19200 - 9135) / 2 = 5032 twips from the left, and the top is 0.
        const int left = std::max(0, (look::ScreenWidthTwips() - w.form->WidthTwips()) / 2);
        QCOMPARE(w.form->SubWindow()->pos(), look::TwipsPoint(left, 0));
        QCOMPARE(w.form->palette().color(QPalette::Window), QColor(192, 255, 192));

        // The top strip, the tab widget and the bottom strip stack down the window; the bottom
        // strip starts at 7320 and 7320 + 855 = 8175, the window's height.
        QCOMPARE(w.form->picTop->geometry(), look::TwipsRect(0, 0, 9135, 615));
        QCOMPARE(w.form->SSTab1->geometry(), look::TwipsRect(0, 645, 9135, 6690));
        QCOMPARE(w.form->picBottom->geometry(), look::TwipsRect(0, 7320, 9135, 855));
        for (QWidget* strip : {w.form->picTop, w.form->picBottom})
            QCOMPARE(strip->palette().color(QPalette::Window), QColor(255, 192, 128));
        QCOMPARE(w.form->Label61->parentWidget(), w.form->picTop);
        QCOMPARE(w.form->cmdPrint->geometry(), look::TwipsRect(6360, 240, 1260, 465));
        QCOMPARE(w.form->cmdBack->geometry(), look::TwipsRect(7680, 240, 1260, 465));
        QCOMPARE(w.form->cmdPrint->text(), QStringLiteral("&Print"));
        QCOMPARE(w.form->cmdBack->text(), QStringLiteral("&Back"));

        QTabWidget* tabs = w.form->SSTab1;
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Runic Tarot Reading for Sun Sign"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Runic Tarot Reading for Favorable Planet"));
        QCOMPARE(tabs->currentIndex(), 0);
        // Both tab captions show whole, side by side, without scroll buttons.
        QVERIFY(tabs->tabBar()->tabRect(1).right() < tabs->width());
        for (int i = 0; i < 2; ++i) {
            QWidget* frame = w.form->Frame[size_t(i)];
            QCOMPARE(frame->size(), look::TwipsSize(9135, 6315));
            // Each page frame starts 360 twips below the tab widget's top, under the tab bar; 360
            // + 6315 = 6675 stays within the 6690-twip tab widget.
            QCOMPARE(frame->mapTo(tabs, QPoint(0, 0)), look::TwipsPoint(0, 360));
            QCOMPARE(frame->palette().color(QPalette::Window), QColor(192, 255, 192));
        }
    }

    // Each row gives the tab page, the control's name and its designed rectangle in twips, and is
    // named after the control.
    void valueControlsSitWhereDesigned_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        const auto row = [](int tab, const char* name, int l, int t, int wd, int h) {
            QTest::newRow(name) << tab << QString::fromLatin1(name) << QRect(l, t, wd, h);
        };
        row(0, "lblCorrespondingRuneStone", 3240, 480, 1305, 210);
        row(0, "lblAlternativeName", 3240, 870, 1890, 195);
        row(0, "lblFavorableColor", 3240, 1245, 1740, 195);
        row(0, "lblNordicGod", 3240, 1635, 1245, 195);
        row(0, "lblKeywards", 3240, 2040, 3345, 540);
        row(0, "txtAboutYourRuneStone", 240, 2640, 6495, 1290);
        row(0, "picStone", 7080, 200, 1695, 2265);
        row(0, "lblTarotCard", 3240, 4320, 1230, 210);
        row(0, "lblAboutYourTarotCard", 240, 4920, 6555, 1275);
        row(0, "picTarotCard", 6840, 2520, 2130, 3750);
        row(1, "lblStoneWithPlanet", 3240, 420, 1905, 210);
        row(1, "lblGodWithPlanet", 3240, 776, 1665, 195);
        row(1, "lblColorWithPlanet", 3240, 1132, 1800, 195);
        row(1, "lblFavorablePlanet", 3240, 1488, 1845, 195);
        row(1, "lblAlternativeNameWithPlanet", 3240, 1845, 2940, 195);
        row(1, "lblKeywardsWithPlanet", 3240, 2160, 3435, 420);
        row(1, "txtAboutYourRuneStoneWithPlanet", 240, 2760, 6495, 1170);
        row(1, "picStonewithplanet", 7080, 200, 1695, 2265);
        row(1, "lblTarotCardWithPlant", 3240, 4320, 1230, 210);
        row(1, "lblAboutYourTarotCardWithPlanet", 240, 4920, 6555, 1275);
        row(1, "picTarotCardWithPlanet", 6840, 2520, 2130, 3750);
    }
    // Checks that the control sits on its tab's frame at its designed place. Text labels must
    // wrap; the four that show a rune stone or card name are 9 pt blue, all others 8.25 pt dark
    // green. Text boxes must be read-only with a scroll bar always shown.
    void valueControlsSitWhereDesigned() {
        QFETCH(int, tab);
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        OpenedDisplay w;
        QWidget* control = w.get<QWidget>(name);
        QCOMPARE(control->parentWidget(), w.form->Frame[size_t(tab)]);
        QCOMPARE(control->geometry(), look::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        // QLabels named pic hold pictures, so the font and colour checks skip them.
        if (auto* label = qobject_cast<QLabel*>(control); label && !name.startsWith(u"pic")) {
            const bool isName = name == u"lblCorrespondingRuneStone" || name == u"lblTarotCard" ||
                                name == u"lblStoneWithPlanet" || name == u"lblTarotCardWithPlant";
            QVERIFY(label->wordWrap());
            QCOMPARE(label->font().pointSizeF(), isName ? 9.0 : 8.25);
            QCOMPARE(textColour(label), isName ? QColor(0, 0, 255) : QColor(0, 64, 0));
        }
        if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(box->palette().color(QPalette::Base), QColor(192, 255, 192));
            QCOMPARE(box->palette().color(QPalette::Text), QColor(0, 64, 0));
            // Its text keeps clear of the heading 30 twips below the box: the lines stop a third
            // of a line above its inner edge.
            const int room = box->contentsRect().bottom() - box->viewport()->geometry().bottom();
            QVERIFY2(room >= box->fontMetrics().height() / 3, qPrintable(QString::number(room)));
        }
    }

    // Headings and captions are numbered in the order of the calls below, lblHeading_0 to
    // lblHeading_3 and lblCaption_0 to lblCaption_16, so moving a call changes which control a row
    // checks. Caption rows are named "tab text" because some texts, such as "Alternative Names",
    // appear on both tabs and row names must differ.
    void headingsAndCaptions_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("twips");
        int caption = 0;
        int heading = 0;
        const auto h = [&heading](int tab, const char* text, int l, int t) {
            QTest::newRow(text) << tab << QStringLiteral("lblHeading_%1").arg(heading++) << QString::fromLatin1(text)
                                << QPoint(l, t);
        };
        const auto c = [&caption](int tab, const char* text, int l, int t) {
            QTest::addRow("%d %s", tab, text)
                << tab << QStringLiteral("lblCaption_%1").arg(caption++) << QString::fromLatin1(text) << QPoint(l, t);
        };
        h(0, "Rune Stone Reading for Sun Sign", 2640, 120);
        h(0, "Tarot Card Reading for Sun Sign", 2640, 3960);
        h(1, "Rune Stone Reading for Favorable Planet", 2040, 120);
        h(1, "Tarot Card Reading for Favorable Planet", 2160, 3960);
        c(0, "Corresponding Rune Stone", 240, 480);
        c(0, "Alternative Names", 240, 870);
        c(0, "Favorable Color", 240, 1245);
        c(0, "Nordic God", 240, 1635);
        c(0, "Keywords", 240, 2010);
        c(0, "About Your Rune Stone", 240, 2400);
        c(0, "Corresponding Tarot Card", 240, 4320);
        c(0, "About Your Tarot Card", 240, 4680);
        c(1, "Stone Associated With Planet", 240, 420);
        c(1, "God Associated With Planet", 240, 776);
        c(1, "Color Associated With Planet", 240, 1132);
        c(1, "Your Favorable Planet is", 240, 1488);
        c(1, "Alternative Names", 240, 1845);
        c(1, "Keywords", 240, 2175);
        c(1, "About Your Rune Stone", 240, 2520);
        c(1, "Corresponding Tarot Card", 240, 4320);
        c(1, "About Your Tarot Card", 240, 4680);
    }
    // Every heading and caption is 8.25 pt; headings are magenta and captions orange.
    void headingsAndCaptions() {
        QFETCH(int, tab);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QPoint, twips);
        OpenedDisplay w;
        auto* label = w.get<QLabel>(name);
        QCOMPARE(label->parentWidget(), w.form->Frame[size_t(tab)]);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), look::TwipsPoint(twips.x(), twips.y()));
        QCOMPARE(label->font().pointSizeF(), 8.25);
        const bool heading = name.startsWith(u"lblHeading");
        QCOMPARE(textColour(label), heading ? QColor(255, 0, 255) : QColor(255, 128, 0));
        // The whole caption shows, and stays clear of its value at 3240 twips.
        QVERIFY(label->width() >= label->sizeHint().width());
        if (!heading) QVERIFY(label->geometry().right() < look::Px(3240));
    }

    // However long a sign's names and lists are, each value shows whole and keeps clear of the
    // pictures, the captions and the other values.
    void everyValueShowsWholeForEverySign_data() {
        QTest::addColumn<QString>("sign");
        for (const char* sign : {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
                                 "Sagittarius", "Capricorn", "Aquarius", "Pisces"})
            QTest::newRow(sign) << QString::fromLatin1(sign);
    }
    // Only direct children of each frame are checked. Anything that is not a QLabel, such as the
    // text boxes, is skipped, as are pictures, captions and headings, which leaves the value
    // labels. Each must be non-empty and fit its wrapped text, lie inside its frame, and not
    // overlap any other direct child, including pictures and captions.
    void everyValueShowsWholeForEverySign() {
        QFETCH(QString, sign);
        OpenedDisplay w;
        w.form->Fill(sign);
        for (QWidget* frame : w.form->Frame) {
            const QList<QWidget*> controls = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* control : controls) {
                auto* value = qobject_cast<QLabel*>(control);
                const QString name = control->objectName();
                if (!value || name.startsWith(u"pic") || name.startsWith(u"lblCaption") ||
                    name.startsWith(u"lblHeading"))
                    continue;
                QVERIFY2(!value->text().isEmpty(), qPrintable(name));
                // The 10000-pixel height lets the text wrap only at the label's width, so `needed`
                // is the full height the text takes.
                const QRect needed =
                    QFontMetrics(value->font())
                        .boundingRect(QRect(0, 0, value->width(), 10000), Qt::TextWordWrap, value->text());
                QVERIFY2(needed.width() <= value->width() && needed.height() <= value->height(),
                         qPrintable(name + u' ' + value->text()));
                QVERIFY2(frame->rect().contains(value->geometry()), qPrintable(name));
                for (QWidget* other : controls)
                    if (other != control)
                        QVERIFY2(!other->geometry().intersects(value->geometry()),
                                 qPrintable(name + QLatin1String(" meets ") + other->objectName()));
            }
        }
    }

    void everyTextIsBoldVerdana() {
        OpenedDisplay w;
        // The expected family is whatever look::Font gives for 8.25 pt bold, not a name written
        // here.
        const QString verdana = look::Font(8.25, true).family();
        const QList<QWidget*> widgets = w.form->findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* widget : widgets) {
            if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QPlainTextEdit*>(widget) &&
                !qobject_cast<QPushButton*>(widget) && !qobject_cast<QTabBar*>(widget))
                continue;
            if (widget->objectName().startsWith(u"pic")) continue; // pictures, no text
            QVERIFY2(widget->font().bold(), qPrintable(widget->objectName()));
            QCOMPARE(widget->font().family(), verdana);
            ++checked;
        }
        // More than 40 checked widgets keeps the test from passing on a search that finds almost
        // nothing.
        QVERIFY(checked > 40);
    }

    void menusReplaceTheMainMenuBar() {
        OpenedDisplay w;
        // QTRY_COMPARE keeps trying until the names match or it times out, so the menu bar need
        // not be replaced when the window first opens.
        QTRY_COMPARE(w.menuBarNames(), (QStringList{"mnuFile", "mnuHelp"}));
        QCOMPARE(w.form->mnuFile->title(), QStringLiteral("&File"));
        QStringList file;
        for (QAction* a : w.form->mnuFile->actions())
            file << a->objectName() + u' ' + a->text();
        // Each entry is listed as its object name and text, so a renamed action or a changed
        // shortcut letter both fail.
        QCOMPARE(file, (QStringList{"mnuFileBack &Back", "mnuPrint &Print"}));
        auto* update = w.form->mnuHelp->findChild<QAction*>(QStringLiteral("mnuUpdate"));
        QVERIFY(update);
        QCOMPARE(update->text(), QStringLiteral("&Check for Software Update"));
    }

    // Print is used from the button and then from the File menu. The window must stay open on the
    // second tab, and no message box may be raised.
    void printKeepsTheWindowAsItIs() {
        OpenedDisplay w;
        w.form->SSTab1->setCurrentIndex(1);
        QTest::mouseClick(w.form->cmdPrint, Qt::LeftButton);
        w.form->findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
        QVERIFY(!w.form->IsClosed());
        QCOMPARE(w.form->SSTab1->currentIndex(), 1);
        QVERIFY(w.desktop.messages.isEmpty());
    }

    // The close box of the sub-window, not Back, must bring back the start panel and leave no
    // result window for the main window to find.
    void closeBoxShowsTheStartPanel() {
        OpenedDisplay w;
        QVERIFY(!w.mdi.picMain->isVisible());
        w.form->SubWindow()->close();
        QVERIFY(w.mdi.picMain->isVisible());
        QVERIFY(!w.mdi.FindProgramWindow<frmRunicTarotDisplay>());
    }

    // Clicking the top strip's banner label opens exactly one link through the recording desktop.
    void bannerOpensTheForum() {
        OpenedDisplay w;
        QTest::mouseClick(w.form->Label61, Qt::LeftButton);
        QCOMPARE(w.desktop.openedUrls.size(), 1);
        QCOMPARE(w.desktop.openedUrls[0].host(), QStringLiteral("forum.tavren.example"));
    }
};

QTEST_MAIN(tst_frmRunicTarotDisplay)
#include "tst_frmRunicTarotDisplay.moc"
