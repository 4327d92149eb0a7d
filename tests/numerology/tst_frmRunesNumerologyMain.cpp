/*
 * Qt Test cases for the Runes Numerology program shown inside the main MDI window.
 * OpenedNumerology sizes and shows the main window and records whether it became active. It then
 * opens the program as its button would and looks up controls by object name, ending the run with
 * qFatal when one is missing. compute types a name and starts the calculation by a click, Enter or
 * Alt+G; the tests then read which frame and tab page is on screen and the label texts. They
 * compare these with modRunesNumerology rows and asset pictures, and also check menus, closing,
 * the banner link and the name length limit. One PrivateSettings member lives as long as the test
 * object.
 */
#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "assets/Pictures.h"
#include "numerology/frmRunesNumerologyMain.h"
#include "numerology/modRunesNumerology.h"
#include "shell/ChildForm.h"
#include "shell/ClickableLabel.h"
#include "shell/Look.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>

#include "PrivateSettings.h"

namespace {

// The main window with Runes Numerology opened, as a person would have it after a click on the
// program's button.
struct OpenedNumerology {
    // Declared before mdi, so it is built first and destroyed last.
    RecordingDesktop desktop;
    frmMDI mdi;
    ChildForm* form = nullptr;
    bool active = false; // the main window had become the active window before the program opened

    OpenedNumerology() {
        // A screen with room for every window at its designed place.
        mdi.resize(1280, 960);
        mdi.show();
        // The activation result is stored instead of verified, because a QVERIFY in a constructor
        // would only leave it; tests that type keys verify w.active themselves.
        active = QTest::qWaitForWindowActive(&mdi);
        mdi.OpenProgram(ProgramKind::RunesNumerology);
        // Stays null if the program did not open; tests that need it verify it first.
        form = mdi.FindProgramWindow<frmRunesNumerologyMain>();
    }

    // qFatal ends the whole run instead of returning null, so every accessor built on get returns
    // a usable widget.
    template <typename T> T* get(const char* name) const {
        T* widget = form->findChild<T*>(QLatin1String(name));
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    QLineEdit* name() const { return get<QLineEdit>("txtName"); }
    QWidget* inputFrame() const { return get<QWidget>("Frame1"); }
    QWidget* resultFrame() const { return get<QWidget>("Frame2"); }
    QTabBar* tabs() const { return get<QTabBar>("TS"); }
    // Reads the text of the label named lblLabel_ followed by the index.
    QString label(int index) const {
        return form->findChild<QLabel*>(QStringLiteral("lblLabel_%1").arg(index))->text();
    }
    // The pixmap is converted to a QImage so it can be compared pixel for pixel with an asset
    // image.
    QImage runePicture() const { return get<QLabel>("picRunesImage")->pixmap().toImage(); }

    // Clicks the centre of the tab's rectangle, as a mouse would, instead of calling
    // setCurrentIndex.
    void clickTab(int index) const { QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(index).center()); }

    // The input frame is on screen, the result frame is not.
    bool inputInFront() const { return inputFrame()->isVisible() && !resultFrame()->isVisible(); }
    bool resultInFront() const { return resultFrame()->isVisible() && !inputFrame()->isVisible(); }
    // The page of `tab` is the one on screen.
    bool pageInFront(int tab) const {
        QWidget* numerology = get<QWidget>("picNumerology");
        QWidget* runes = get<QWidget>("picRunes");
        return tab == 0 ? numerology->isVisible() && !runes->isVisible()
                        : runes->isVisible() && !numerology->isVisible();
    }

    // The three ways a person can start the calculation; each one is a column value in the
    // data-driven test.
    enum class Trigger { Click, EnterInName, AltG };
    // Focusing and clearing first makes each call start from an empty box; keyClicks types through
    // the box, so its length limit applies.
    void compute(const QString& text, Trigger trigger = Trigger::Click) const {
        name()->setFocus();
        name()->clear();
        QTest::keyClicks(name(), text);
        switch (trigger) {
        case Trigger::Click:
            QTest::mouseClick(get<QPushButton>("cmdNumerologyRunes"), Qt::LeftButton);
            break;
        case Trigger::EnterInName:
            QTest::keyClick(name(), Qt::Key_Return);
            break;
        case Trigger::AltG:
            QTest::keyClick(name(), Qt::Key_G, Qt::AltModifier);
            break;
        }
    }

    // For entries that open a menu the menu's object name is used, otherwise the action's, so the
    // main and program bars can be told apart.
    QStringList menuBarNames() const {
        QStringList names;
        for (QAction* a : mdi.menuBar()->actions())
            names << (a->menu() ? a->menu()->objectName() : a->objectName());
        return names;
    }
};

} // namespace

// Registers Trigger with the meta-type system so it can be a QTest column and be read with QFETCH.
Q_DECLARE_METATYPE(OpenedNumerology::Trigger)

class tst_frmRunesNumerologyMain : public QObject {
    Q_OBJECT
    PrivateSettings m_settings;

private Q_SLOTS:
    // Registers the programs once, before any test opens one through OpenProgram.
    void initTestCase() { RegisterAllPrograms(); }

    void opensCentredAtTheTopWithAnEmptyName() {
        OpenedNumerology w;
        QVERIFY(w.form);
        QVERIFY(w.active);
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Tavren Runes Numerology"));
        QCOMPARE(w.form->size(), look::TwipsSize(8835, 5745));
        QVERIFY(!w.mdi.picMain->isVisible());
        // Centring works in twips and clamps at 0 when the form is wider than the screen: a screen
        // of 19200 twips gives (19200 - 8835) / 2 = 5182 before conversion to pixels, with the top
        // at 0.
        const int left = (look::ScreenWidthTwips() - w.form->WidthTwips()) / 2;
        QCOMPARE(w.form->SubWindow()->pos(), QPoint(look::Px(std::max(0, left)), 0));
        QVERIFY(w.inputInFront());
        QVERIFY(w.name()->text().isEmpty());
        // QTRY_VERIFY waits because focus arrives only after pending events are processed.
        QTRY_VERIFY(w.name()->hasFocus());
    }

    void emptyNameIsRefused() {
        OpenedNumerology w;
        QVERIFY(w.active);
        w.compute(QString());
        // One error message with only an OK button, and the input frame stays in front.
        QCOMPARE(w.desktop.messages.size(), 1);
        QCOMPARE(w.desktop.messages[0].text, QStringLiteral("Please enter name"));
        QCOMPARE(w.desktop.messages[0].icon, Desktop::Icon::Error);
        QCOMPARE(w.desktop.messages[0].buttons, Desktop::Buttons::Ok);
        QVERIFY(w.inputInFront());
        QTRY_VERIFY(w.name()->hasFocus());
    }

    // A name of only spaces raises no message and shows the result frame, with number 22, default
    // rune labels and the placeholder picture kept.
    void nameOfBlanksShowsTheResultFrameUnchanged() {
        OpenedNumerology w;
        const QImage placeholder = w.runePicture();
        QCOMPARE(placeholder, assets::NumerologyPlaceholder().toImage());
        w.compute(QStringLiteral("   "));
        QVERIFY(w.desktop.messages.isEmpty());
        QVERIFY(w.resultInFront());
        QCOMPARE(w.tabs()->currentIndex(), 0);
        QVERIFY(w.pageInFront(0));
        QCOMPARE(w.label(1), QStringLiteral("22"));
        QCOMPARE(w.label(4), QStringLiteral("Runes Name"));
        QCOMPARE(w.label(5), QStringLiteral("Runes Keywords"));
        QVERIFY(!w.label(2).isEmpty());
        QVERIFY(!w.label(6).isEmpty());
        QCOMPARE(w.runePicture(), placeholder);
        QVERIFY(!w.get<QLabel>("picRunesImage")->accessibleName().isEmpty());
    }

    void showsTheNumberAndItsRune_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<OpenedNumerology::Trigger>("trigger");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("rune");
        QTest::addColumn<QString>("keywords");
        // The picture column is the index into the NumerologyStones picture list expected on the
        // Runes tab.
        QTest::addColumn<int>("picture");
        QTest::newRow("Ann, button") << "Ann" << OpenedNumerology::Trigger::Click << "2"
                                     << "Gebo"
                                     << "Transformation, Change, Evolution, Protection" << 2;
        QTest::newRow("anna, Enter in the name box") << "anna" << OpenedNumerology::Trigger::EnterInName << "3"
                                                     << "Wunjo"
                                                     << "Ancestry, Prosperity, Inheritance, Family" << 3;
        // 29 reduces to the master number 11, whose rune is the tenth picture.
        QTest::newRow("Petera, Alt+G") << "Petera" << OpenedNumerology::Trigger::AltG << "11"
                                       << "Fehu"
                                       << "Joy, Pleasure, Hope, Fellowship" << 10;
        // Surrounding spaces are trimmed, so this row expects the same result that Bob alone gives
        // later.
        QTest::newRow("blanks around Bob") << "  Bob  " << OpenedNumerology::Trigger::Click << "1"
                                           << "Algiz"
                                           << "Wealth, Mobility, Fulfillment, Intuition" << 1;
    }
    void showsTheNumberAndItsRune() {
        QFETCH(QString, name);
        QFETCH(OpenedNumerology::Trigger, trigger);
        QFETCH(QString, number);
        QFETCH(QString, rune);
        QFETCH(QString, keywords);
        QFETCH(int, picture);

        OpenedNumerology w;
        QVERIFY(w.active);
        w.compute(name, trigger);
        // A mnemonic presses its button with a short animation, so the result may come a moment later.
        QTRY_VERIFY(w.resultInFront());
        QVERIFY(w.desktop.messages.isEmpty());
        QCOMPARE(w.tabs()->currentIndex(), 0);
        QVERIFY(w.pageInFront(0));
        QCOMPARE(w.label(1), number);
        const QString interpretation = w.get<QPlainTextEdit>("txtNumerologyInterpretation")->toPlainText();
        // The number's own interpretation, from its first paragraph on.
        const QString firstParagraph =
            modRunesNumerology::FindDestinyRow(number.toInt())->Interpretation.toString().split(u'\r').front();
        QVERIFY2(interpretation.startsWith(firstParagraph) && interpretation.size() > 100,
                 qPrintable(interpretation.left(40)));
        // Positive and negative paragraphs stand apart, with an empty line between them.
        const QStringList paragraphs = interpretation.split(QStringLiteral("\n\n"));
        // Number 4 has three paragraphs; every other number in these rows has two.
        QCOMPARE(paragraphs.size(), number == QLatin1String("4") ? 3 : 2);
        for (const QString& paragraph : paragraphs)
            QVERIFY2(!paragraph.trimmed().isEmpty() && !paragraph.contains(u'\n'), qPrintable(paragraph.left(40)));

        w.clickTab(1);
        QVERIFY(w.pageInFront(1));
        QCOMPARE(w.label(4), rune);
        QCOMPARE(w.label(5), keywords);
        QVERIFY(w.label(6).contains(rune));
        QCOMPARE(w.runePicture(), assets::Picture(assets::PictureList::NumerologyStones, picture).toImage());
        QCOMPARE(w.get<QLabel>("picRunesImage")->accessibleName(), rune);

        w.clickTab(0);
        QVERIFY(w.pageInFront(0));
    }

    void backReturnsToAnEmptyNameAndComputeToTheFirstTab_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("back");
        // The Back on the Runes tab is cmdBack_0 and the one on the Numerology tab is cmdBack_1,
        // as the rows name them.
        QTest::newRow("from the Runes tab") << 1 << "cmdBack_0";
        QTest::newRow("from the Numerology tab") << 0 << "cmdBack_1";
    }
    void backReturnsToAnEmptyNameAndComputeToTheFirstTab() {
        QFETCH(int, tab);
        QFETCH(QString, back);
        OpenedNumerology w;
        QVERIFY(w.active);
        w.compute(QStringLiteral("Ann"));
        w.clickTab(tab);
        // qPrintable gives the const char* that get expects.
        QTest::mouseClick(w.get<QPushButton>(qPrintable(back)), Qt::LeftButton);
        QVERIFY(w.inputInFront());
        QVERIFY(w.name()->text().isEmpty());
        QTRY_VERIFY(w.name()->hasFocus());
        // The result keeps what it showed and the tab stays where it was.
        QCOMPARE(w.tabs()->currentIndex(), tab);
        QCOMPARE(w.label(1), QStringLiteral("2"));

        // A new calculation resets the result to the first tab, whichever tab was left open.
        w.compute(QStringLiteral("Bob"));
        QVERIFY(w.resultInFront());
        QCOMPARE(w.tabs()->currentIndex(), 0);
        QVERIFY(w.pageInFront(0));
        QCOMPARE(w.label(1), QStringLiteral("1"));
    }

    void backByKeyboard() {
        OpenedNumerology w;
        QVERIFY(w.active);
        w.compute(QStringLiteral("Ann"), OpenedNumerology::Trigger::EnterInName);
        QVERIFY(w.resultInFront());
        // Only the Back button of the page on screen answers to Alt+B.
        QTest::keyClick(w.tabs(), Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(w.inputInFront());
        QTRY_VERIFY(w.name()->hasFocus());
    }

    void menusReplaceTheMainMenuBar() {
        OpenedNumerology w;
        // The program's File menu is named nuFile; after closing, the main window's mnuFile
        // returns. QTRY waits for the menus to swap.
        QTRY_COMPARE(w.menuBarNames(), (QStringList{"nuFile", "mnuHelp"}));
        QMenu* file = w.get<QMenu>("nuFile");
        QCOMPARE(file->title(), QStringLiteral("&File"));
        QStringList fileItems;
        for (QAction* a : file->actions())
            fileItems << a->objectName();
        QCOMPARE(fileItems, (QStringList{"mnuPrintReading", "mnuSaveReadingPdf", "mnuPrintSep", "mnuRuneLibrary",
                                         "mnuRuneLibrarySep", "mnuExit"}));
        // Index 5 is the last entry, mnuExit, in the list checked just above.
        QCOMPARE(file->actions()[5]->text(), QStringLiteral("E&xit"));
        QMenu* help = w.get<QMenu>("mnuHelp");
        QStringList items;
        for (QAction* a : help->actions())
            items << a->objectName();
        QCOMPARE(items, (QStringList{"mnuOnline", "mnuVisit", "mnuFileSep1", "mnuUpdate", "mnuFileSep2", "mnuAbout"}));
        QCOMPARE(help->actions()[3]->text(), QStringLiteral("&Check for Software Update"));

        w.form->CloseForm();
        QTRY_COMPARE(w.menuBarNames(), (QStringList{"mnuFile", "mnuHelp"}));
    }

    void closingShowsTheStartPanel_data() {
        QTest::addColumn<bool>("byExitItem");
        QTest::newRow("close box") << false;
        QTest::newRow("File > Exit") << true;
    }
    // Either way of closing must remove the program window, bring back the start panel and raise
    // no message.
    void closingShowsTheStartPanel() {
        QFETCH(bool, byExitItem);
        OpenedNumerology w;
        QVERIFY(!w.mdi.picMain->isVisible());
        if (byExitItem)
            w.form->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        else
            w.form->SubWindow()->close();
        QTRY_VERIFY(!w.mdi.FindProgramWindow<frmRunesNumerologyMain>());
        QVERIFY(w.mdi.picMain->isVisible());
        QVERIFY(w.desktop.messages.isEmpty());
    }

    void bannerOpensTheForum() {
        OpenedNumerology w;
        auto* banner = w.get<ClickableLabel>("Label61");
        // The banner's text ends with the shown home page address, and a click sends that page's
        // URL to the desktop.
        QVERIFY(banner->text().endsWith(QLatin1String(modHelp::HomePageShownAddress)));
        QTest::mouseClick(banner, Qt::LeftButton);
        QCOMPARE(w.desktop.openedUrls, (QList<QUrl>{modHelp::WebPageUrl(modHelp::WebPage::HomePage)}));
    }

    void nameLengthKeepsTheLetterSumInRange() {
        OpenedNumerology w;
        const int limit = frmRunesNumerologyMain::NameMaxLength;
        // Nine is the highest letter value.
        QVERIFY(limit > 0 && limit * 9 <= 32767);
        QVERIFY(limit >= 100); // long enough for any real name
        // Fifty characters past the limit, typed and then pasted, must both be cut to exactly the
        // limit.
        const QString tooLong(limit + 50, u'I');
        QTest::keyClicks(w.name(), tooLong);
        QCOMPARE(w.name()->text().size(), limit);
        w.name()->clear();
        QGuiApplication::clipboard()->setText(tooLong);
        w.name()->paste();
        QCOMPARE(w.name()->text().size(), limit);
    }

    void nameLimitCutsBetweenWholeCharacters_data() {
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("kept");
        const int limit = frmRunesNumerologyMain::NameMaxLength;
        // The fill leaves one code unit free: an emoji would need two, so it is dropped whole. An
        // e would fit, but its combining accent would not, so both go. An emoji ending exactly at
        // the limit is kept and only the b after it is cut.
        const QString fill(limit - 1, u'a');
        QTest::newRow("surrogate pair across the limit") << fill + QStringLiteral("\U0001F600") << fill;
        QTest::newRow("accent across the limit") << fill + QStringLiteral("e\u0301x") << fill;
        QTest::newRow("pair ending at the limit") << fill.left(limit - 2) + QStringLiteral("\U0001F600b")
                                                  << fill.left(limit - 2) + QStringLiteral("\U0001F600");
    }
    void nameLimitCutsBetweenWholeCharacters() {
        QFETCH(QString, tail);
        QFETCH(QString, kept);
        OpenedNumerology w;
        QGuiApplication::clipboard()->setText(tail);
        w.name()->paste();
        QCOMPARE(w.name()->text(), kept);
        // A valid UTF-16 result shows no lone surrogate remains after the cut.
        QVERIFY(w.name()->text().isValidUtf16());
    }
};

// The .moc include is needed because the Q_OBJECT test class is defined in this .cpp file.
QTEST_MAIN(tst_frmRunesNumerologyMain)
#include "tst_frmRunesNumerologyMain.moc"
