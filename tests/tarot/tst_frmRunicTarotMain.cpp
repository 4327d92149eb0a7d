/*
 * Tests the Runic Tarot input window and how it hands over to the result window inside the main
 * window, driven as a person would. It covers opening from the button bar and the start panel, the
 * input window's texts and colours, a reading on the default date, a date that is refused, Back
 * restoring the entry, a new reading after Back, and closing the reading. OpenedTarot clears both
 * programs' shared Entry before each main window, so no reading carries over between tests, and
 * opens the tarot from button 2. generate types a name and picks the date by list index. values
 * reads the result controls in ValueControls order, so two readings can be compared control by
 * control.
 */
#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "assets/Pictures.h"
#include "astrology/WrappingButton.h"
#include "astrology/modRunicAstrology.h"
#include "shell/ClickableLabel.h"
#include "shell/SharedState.h"
#include "shell/frmMDI.h"
#include "tarot/frmRunicTarotDisplay.h"
#include "tarot/frmRunicTarotMain.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

namespace {

// The value controls of the result window, in the order the expectations below list them.
const QStringList ValueControls{
    "lblCorrespondingRuneStone",
    "lblAlternativeName",
    "lblFavorableColor",
    "lblNordicGod",
    "lblKeywards",
    "txtAboutYourRuneStone",
    "lblTarotCard",
    "lblAboutYourTarotCard",
    "lblStoneWithPlanet",
    "lblGodWithPlanet",
    "lblColorWithPlanet",
    "lblFavorablePlanet",
    "lblAlternativeNameWithPlanet",
    "lblKeywardsWithPlanet",
    "txtAboutYourRuneStoneWithPlanet",
    "lblTarotCardWithPlant",
    "lblAboutYourTarotCardWithPlanet",
};

// Runic Tarot opened from the button bar of a fresh main window.
struct OpenedTarot {
    RecordingDesktop desktop;
    frmMDI mdi;

    // modRunicTarot::Entry and modRunicAstrology::Entry outlive any window, so both are reset
    // here; a failed exposure only warns.
    OpenedTarot() {
        modRunicTarot::Entry = {};
        modRunicAstrology::Entry = {};
        mdi.resize(1280, 960); // room for the result window as designed
        mdi.show();
        if (!QTest::qWaitForWindowExposed(&mdi)) qWarning("main window not exposed");
        mdi.cmdSelectOption[2]->click();
    }

    frmRunicTarotMain* input() const { return mdi.FindProgramWindow<frmRunicTarotMain>(); }
    frmRunicTarotDisplay* display() const { return mdi.FindProgramWindow<frmRunicTarotDisplay>(); }
    // The input window can stay loaded while hidden, so being found is not enough; its sub-window
    // must be visible.
    bool inputOnScreen() const { return input() && input()->SubWindow()->isVisible(); }

    // Types `name` and picks the date by list item, as a person would, then generates.
    void generate(const QString& name, int day = 1, int month = 1, int year = 1900) const {
        frmRunicTarotMain* form = input();
        form->txtName->setFocus();
        form->txtName->selectAll();
        QTest::keyClick(form->txtName, Qt::Key_Backspace);
        QTest::keyClicks(form->txtName, name);
        form->cmbDate->setCurrentIndex(day - 1);
        form->cmbMonth->setCurrentIndex(month - 1);
        form->cmbYear->setCurrentIndex(year - 1900);
        QTest::mouseClick(form->cmdRunicAstrology, Qt::LeftButton);
    }

    // Reads a QLabel's text or a QPlainTextEdit's plain text; any other control ends the run
    // through qFatal, which does not return.
    QString value(const QString& control) const {
        QWidget* w = display()->findChild<QWidget*>(control);
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
        if (auto* box = qobject_cast<QPlainTextEdit*>(w)) return box->toPlainText();
        qFatal("no value control %s", qPrintable(control));
    }
    QStringList values() const {
        QStringList all;
        for (const QString& control : ValueControls)
            all << value(control);
        return all;
    }
    // The picture is compared as a QImage with the image the assets list holds at a given index.
    QImage picture(const char* control) const {
        return display()->findChild<QLabel*>(QLatin1String(control))->pixmap().toImage();
    }
};

QImage listPicture(assets::PictureList list, int index) {
    return assets::Picture(list, index).toImage();
}

} // namespace

class tst_frmRunicTarotMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // RegisterAllPrograms lets the button bar and the start panel open the programs.
        QStandardPaths::setTestModeEnabled(true);
        RegisterAllPrograms();
    }

    // After CloseForm the start panel shows again, and its "Runic Tarot" caption must open the
    // input window once more, with no message box either way.
    void opensFromTheButtonBarAndTheStartPanel() {
        OpenedTarot w;
        QVERIFY(w.input());
        QVERIFY(w.desktop.messages.isEmpty());
        QVERIFY(!w.mdi.picMain->isVisible());
        w.input()->CloseForm();
        QVERIFY(w.mdi.picMain->isVisible());
        QTest::mouseClick(w.mdi.lblCaption[5], Qt::LeftButton); // "Runic Tarot"
        QVERIFY(w.input());
        QVERIFY(!w.mdi.picMain->isVisible());
        QVERIFY(w.desktop.messages.isEmpty());
    }

    void inputWindowSpeaksForTheTarot() {
        OpenedTarot w;
        frmRunicTarotMain* form = w.input();
        QCOMPARE(form->windowTitle(), QStringLiteral("Tavren Runic Tarot"));
        QCOMPARE(form->lblDescription->text(),
                 QStringLiteral("Welcome to Tavren Runic Tarot. This software aims to give you a better idea about "
                                "the relationship of your sun sign with the Tarot Cards and Runes Stones."));
        QCOMPARE(form->cmdRunicAstrology->text(), QStringLiteral("Generate My &Runic Tarot Reading"));
        QCOMPARE(form->cmdOpen->text(),
                 QStringLiteral("Click Here To Open Previously Saved Runic Tarot Interpretation"));
        QStringList menu;
        for (QAction* a : form->mnuFile->actions())
            menu << a->text();
        QCOMPARE(menu, (QStringList{"Open Previously Saved Runic Tarot Interpretation",
                                    "Generate My &Runic Tarot Reading", "Rune &Library...", "", "E&xit"}));
        QCOMPARE(form->palette().color(QPalette::Window), QColor(255, 192, 128));
        QCOMPARE(form->txtName->palette().color(form->txtName->backgroundRole()), QColor(192, 255, 192));
        QCOMPARE(form->txtName->palette().color(QPalette::Text), QColor(0, 64, 64));
        QCOMPARE(form->cmbMonth->palette().color(QPalette::Button), QColor(192, 255, 192));
        QCOMPARE(form->cmbMonth->palette().color(QPalette::ButtonText), QColor(0, 64, 64));
        QVERIFY(form->txtName->text().isEmpty());
        QCOMPARE(form->cmbDate->currentText() + u' ' + form->cmbMonth->currentText() + u' ' +
                     form->cmbYear->currentText(),
                 QStringLiteral("1 January 1900"));
    }

    // A fresh window with only a name typed reads for 1 January 1900: Capricorn.
    void defaultDateGivesCapricorn() {
        OpenedTarot w;
        w.generate(QStringLiteral("anna"));
        QVERIFY(w.desktop.messages.isEmpty());
        QVERIFY(w.display());
        QVERIFY(!w.inputOnScreen());
        QVERIFY(!w.mdi.picMain->isVisible());
        QCOMPARE(w.display()->SSTab1->currentIndex(), 0);

        QCOMPARE(w.value("lblCorrespondingRuneStone"), QStringLiteral("Nauthiz"));
        QCOMPARE(w.value("lblTarotCard"), QStringLiteral("Devil"));
        QCOMPARE(w.value("lblFavorablePlanet"), QStringLiteral("Saturn"));
        QCOMPARE(w.value("lblStoneWithPlanet"), QStringLiteral("Perthro"));
        QCOMPARE(w.value("lblTarotCardWithPlant"), QStringLiteral("Wheel Of Fortune"));
        QCOMPARE(w.value("lblAlternativeName"), QStringLiteral("Noicz, Naud, Naudr, Nied"));
        QCOMPARE(w.value("lblColorWithPlanet"), QStringLiteral("Black"));
        for (const QString& value : w.values())
            QVERIFY(!value.isEmpty());

        using assets::PictureList;
        QCOMPARE(w.picture("picStone"), listPicture(PictureList::AstrologyStones, 10));
        QCOMPARE(w.picture("picTarotCard"), listPicture(PictureList::TarotCards, 2));
        QCOMPARE(w.picture("picStonewithplanet"), listPicture(PictureList::AstrologyPlanetStones, 5));
        QCOMPARE(w.picture("picTarotCardWithPlanet"), listPicture(PictureList::TarotCards, 16));
        QCOMPARE(w.display()->picTarotCardWithPlanet->accessibleName(), QStringLiteral("Wheel Of Fortune"));

        // The tarot keeps its own entry; the astrology program's is untouched.
        const modRunicAstrology::BirthEntry& e = modRunicTarot::Entry;
        QCOMPARE(e.UserName, QStringLiteral("ANNA"));
        QCOMPARE(e.BirthDay, qint16(1));
        QCOMPARE(e.BirthMonth, QStringLiteral("January"));
        QCOMPARE(e.BirthYear, qint16(1900));
        QCOMPARE(e.Sign, QStringLiteral("Capricorn"));
        QCOMPARE(modShared::UserName, QStringLiteral("ANNA"));
        QVERIFY(modRunicAstrology::Entry.Sign.isEmpty());
    }

    // April has 30 days, so 31/4/2000 is refused with one message box; no result window opens, the
    // input window stays on screen and no sign is stored.
    void refusedEntryShowsNoReading() {
        OpenedTarot w;
        w.generate(QStringLiteral("anna"), 31, 4, 2000);
        QCOMPARE(w.desktop.messages.size(), 1);
        QCOMPARE(w.desktop.messages[0].text, QStringLiteral("Please Enter Correct Date Or Month !"));
        QVERIFY(!w.display());
        QVERIFY(w.inputOnScreen());
        QVERIFY(modRunicTarot::Entry.Sign.isEmpty());
    }

    // Back is tried from the button and from the File menu's mnuFileBack action.
    void backRestoresTheEntry_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("button") << false;
        QTest::newRow("File menu") << true;
    }
    // Back closes the result window and shows the input window again with the entry as stored: the
    // name comes back upper-cased as "BO", and the date lists keep 21 March 1984.
    void backRestoresTheEntry() {
        QFETCH(bool, fromMenu);
        OpenedTarot w;
        w.generate(QStringLiteral("bo"), 21, 3, 1984);
        QVERIFY(w.display());
        if (fromMenu)
            w.display()->findChild<QAction*>(QStringLiteral("mnuFileBack"))->trigger();
        else
            QTest::mouseClick(w.display()->cmdBack, Qt::LeftButton);
        QVERIFY(!w.display());
        QVERIFY(w.inputOnScreen());
        QVERIFY(!w.mdi.picMain->isVisible());
        QCOMPARE(w.input()->txtName->text(), QStringLiteral("BO"));
        QCOMPARE(w.input()->cmbDate->currentText(), QStringLiteral("21"));
        QCOMPARE(w.input()->cmbMonth->currentText(), QStringLiteral("March"));
        QCOMPARE(w.input()->cmbYear->currentText(), QStringLiteral("1984"));
    }

    // After Back, a reading for another sign opens on the first tab, whichever tab was in front,
    // and shows nothing of the sign before.
    void newReadingAfterBackStartsAfresh() {
        OpenedTarot w;
        w.generate(QStringLiteral("anna")); // Capricorn
        const QStringList capricorn = w.values();
        const QImage capricornCard = w.picture("picTarotCard");
        w.display()->SSTab1->setCurrentIndex(1);
        QTest::mouseClick(w.display()->cmdBack, Qt::LeftButton);

        w.generate(QStringLiteral("anna"), 21, 3, 1990); // Aries
        QVERIFY(w.display());
        QCOMPARE(w.display()->SSTab1->currentIndex(), 0);
        QVERIFY(w.display()->Frame[0]->isVisible());
        const QStringList aries = w.values();
        for (qsizetype i = 0; i < aries.size(); ++i)
            QVERIFY2(aries[i] != capricorn[i], qPrintable(ValueControls[i]));
        QCOMPARE(w.value("lblCorrespondingRuneStone"), QStringLiteral("Fehu"));
        QCOMPARE(w.value("lblTarotCard"), QStringLiteral("Tower"));
        QCOMPARE(w.value("lblStoneWithPlanet"), QStringLiteral("Thurisaz"));
        QCOMPARE(w.value("lblTarotCardWithPlant"), QStringLiteral("Emperor"));
        // The Fehu text keeps its two paragraphs in the box.
        QCOMPARE(w.value("txtAboutYourRuneStone").count(u'\n'), 1);
        QVERIFY(w.picture("picTarotCard") != capricornCard);
        QCOMPARE(w.picture("picTarotCard"), listPicture(assets::PictureList::TarotCards, 15));
        QCOMPARE(modRunicTarot::Entry.Sign, QStringLiteral("Aries"));
        // The count is retried, so a replaced result window may take a moment to go; in the end
        // only one may remain.
        QTRY_COMPARE(w.mdi.findChildren<frmRunicTarotDisplay*>().size(), 1);
    }

    // The close box ends the reading and brings back the start panel. The input window stays
    // loaded but hidden, and button 2 shows it again with an empty name, with only one input
    // window left in the end.
    void closingTheReadingShowsTheStartPanel() {
        OpenedTarot w;
        w.generate(QStringLiteral("anna"));
        w.display()->SubWindow()->close();
        QVERIFY(!w.display());
        QVERIFY(w.mdi.picMain->isVisible());
        // The entry stays loaded out of sight until the next program opens.
        QVERIFY(w.input());
        QVERIFY(!w.inputOnScreen());
        w.mdi.cmdSelectOption[2]->click();
        QVERIFY(w.inputOnScreen());
        QVERIFY(w.input()->txtName->text().isEmpty());
        QTRY_COMPARE(w.mdi.findChildren<frmRunicTarotMain*>().size(), 1);
    }
};

QTEST_MAIN(tst_frmRunicTarotMain)
#include "tst_frmRunicTarotMain.moc"
