/*
 * Tests for the Runic Astrology result window. They fill it from each sign's profile and check
 * that every label, text box and picture shows that profile's fields. They also check that values
 * and captions fit their controls, both at normal size and after a 0.6 zoom, and that the prose
 * panels run across their tab. Other tests pin the fixed look: title, tab texts, colours, fonts,
 * and read-only boxes with scroll bars. Form_Load must return the window to its first tab, and the
 * Print button and the File menu's Print item must each emit printRequested with no message on the
 * recording desktop. Values is shared by two tests, so a label left out of it is checked by
 * neither.
 */
#include "assets/Pictures.h"
#include "astrology/SignProfile.h"
#include "astrology/frmRunicAstrologyDisplay.h"
#include "shell/Controls.h"
#include "shell/RecordingDesktop.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace modRunicAstrology;

namespace {

// Profile texts may hold CRLF line breaks, while the text box is expected to hand back LF breaks
// only, so expected text is normalised first; for example "a\r\nb" becomes "a\nb".
QString Plain(QStringView text) {
    QString plain = text.toString();
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return plain;
}

// Every value control with the field it shows, for one sign's row.
QList<std::pair<QLabel*, QString>> Values(const frmRunicAstrologyDisplay& d, const SignProfile& row) {
    // Holds twenty label–field pairs, each compared through the field's toString(). Order does not
    // matter to the tests that iterate it.
    return {
        {d.lblSunSign, row.SignName().toString()},
        {d.lblCorrespondingRuneStone, row.RuneStone.toString()},
        {d.lblAlternativeName, row.RuneAlternativeNames.toString()},
        {d.lblKeywards, row.RuneKeywords.toString()},
        {d.lblFavorableColor, row.RuneFavorableColor.toString()},
        {d.lblNordicGod, row.RuneNordicGod.toString()},
        {d.lblFavorablePlanet, row.FavorablePlanet.toString()},
        {d.lblStoneWithPlanet, row.PlanetRune.toString()},
        {d.lblAlternativeNameWithPlanet, row.PlanetRuneAlternativeNames.toString()},
        {d.lblKeywardsWithPlanet, row.PlanetRuneKeywords.toString()},
        {d.lblGodWithPlanet, row.PlanetGod.toString()},
        {d.lblColorWithPlanet, row.PlanetColor.toString()},
        {d.lblSunSignElement, row.Element.toString()},
        {d.lblSunSignNumber, row.LuckyNumber.toString()},
        {d.lblSunSignColor, row.LuckyColor.toString()},
        {d.lblSunSignDay, row.LuckyDay.toString()},
        {d.lblSunSignCompatibility, row.Compatibility.toString()},
        {d.lblSunSignBirthStone, row.BirthStone.toString()},
        {d.lblSunSignQuality, row.Quality.toString()},
        {d.lblSunSignFamousPersonBorn, row.FamousPersonalities.toString()},
    };
}

} // namespace

class tst_frmRunicAstrologyDisplay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so anything the window reads or writes
    // there stays away from the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // One row per sign, named after the sign, so a failure reports which sign's profile was shown
    // wrongly.
    void showsEveryFieldOfEverySign_data() {
        QTest::addColumn<int>("sign");
        for (int i = 0; i < SunSignCount; ++i)
            QTest::newRow(qPrintable(SunSignNames[size_t(i)].toString())) << i;
    }
    void showsEveryFieldOfEverySign() {
        QFETCH(int, sign);
        const SignProfile& row = Profile(SunSign(sign));
        frmRunicAstrologyDisplay d;
        // A window that showed another sign before keeps nothing of it.
        d.Fill(Profile(SunSign((sign + 6) % SunSignCount)));
        d.Fill(row);
        for (const auto& [label, text] : Values(d, row))
            QCOMPARE(label->text(), text);
        // The prose boxes are compared as plain text after CRLF normalisation, not as labels.
        QCOMPARE(d.txtAboutYourRuneStone->toPlainText(), Plain(row.RuneAbout));
        QCOMPARE(d.txtAboutYourRuneStoneWithPlanet->toPlainText(), Plain(row.PlanetRuneAbout));
        QCOMPARE(d.txtSunSignPositiveTraits->toPlainText(), Plain(row.PositiveTraits));
        QCOMPARE(d.txtSunSignNegativeTraits->toPlainText(), Plain(row.NegativeTraits));

        using assets::PictureList;
        // Each picture box is paired with the picture list and the index the profile names for it.
        const std::tuple<QLabel*, PictureList, int> pictures[] = {
            {d.picStone, PictureList::AstrologyStones, row.RunePicture},
            {d.picStonewithplanet, PictureList::AstrologyPlanetStones, row.PlanetRunePicture},
            {d.picSunSign, PictureList::SunSigns, row.SignPicture},
        };
        for (const auto& [box, list, index] : pictures) {
            // The pixmap must equal the list's picture at that index, the box must be exactly the
            // list's picture size, and its accessible name must be the picture's title.
            QCOMPARE(box->pixmap().toImage(), assets::Picture(list, index).toImage());
            QCOMPARE(box->size(), assets::PictureSize(list));
            QCOMPARE(box->accessibleName(), assets::PictureTitle(list, index));
        }
        // The planet stone's picture title must also equal the profile's PlanetRune text.
        QCOMPARE(d.picStonewithplanet->accessibleName(), row.PlanetRune.toString());
    }

    // Long values wrap inside their controls: the longest row of every field has to fit.
    void everyValueFitsItsControl() {
        // One window is reused for every profile, so each label's size is fixed by the layout and
        // not by the text last set.
        frmRunicAstrologyDisplay d;
        for (const SignProfile& row : SignProfiles()) {
            d.Fill(row);
            for (const auto& [label, text] : Values(d, row)) {
                // heightForWidth at the label's current width gives the height its wrapped text
                // needs; anything taller than the label's real height would be clipped.
                const int needed = label->heightForWidth(label->width());
                QVERIFY2(needed <= label->height(), qPrintable(QStringLiteral("%1 of %2 needs %3 px, has %4")
                                                                   .arg(label->objectName(), row.SignName())
                                                                   .arg(needed)
                                                                   .arg(label->height())));
            }
        }
        // Captions are found by the object-name prefix lblCaption_, since they are not in Values;
        // each caption must fit its own height at its current width.
        for (QLabel* caption : d.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblCaption_")))) {
            QVERIFY2(caption->heightForWidth(caption->width()) <= caption->height(), qPrintable(caption->text()));
            // Captions of the left column sit to the left of their values, never under them.
            if (caption->x() < d.lblSunSign->x())
                QVERIFY(caption->geometry().right() < d.lblSunSign->geometry().left());
        }
    }

    // Each panel's prose runs across it, from the caption column to the picture, under its
    // caption and inside the panel.
    void characteristicsRunAcrossThePanel() {
        frmRunicAstrologyDisplay d;
        d.Fill(SignProfiles().front());
        // Each prose box is paired with the picture that sits to its right in the same panel.
        const std::pair<QPlainTextEdit*, QLabel*> panels[] = {
            {d.txtAboutYourRuneStone, d.picStone}, {d.txtAboutYourRuneStoneWithPlanet, d.picStonewithplanet}};
        for (const auto& [box, picture] : panels) {
            const QWidget* panel = box->parentWidget();
            // Integer arithmetic: for a 400 px panel the box must be wider than 300 px.
            QVERIFY(box->width() > panel->width() * 3 / 4);
            // lblCaption_0 marks the caption column's left edge, and the box must start at or
            // before it.
            QVERIFY(box->x() <= d.findChild<QLabel*>(QStringLiteral("lblCaption_0"))->x());
            QVERIFY(box->geometry().right() < picture->geometry().left());
            // panel->rect() is in the panel's own coordinates, and the box's geometry is in its
            // parent's coordinates, which is the panel, so both are in one frame.
            QVERIFY(panel->rect().contains(box->geometry()));
            // The box must be tall enough for at least three lines of its font.
            QVERIFY(box->height() >= 3 * box->fontMetrics().lineSpacing());
        }
    }

    // Drawn as small as a window may be at 150 %, every caption still fits its row.
    void captionsStayWholeWhenDrawnSmaller() {
        frmRunicAstrologyDisplay d;
        d.Fill(SignProfiles().front());
        // Scales the window and its children to 0.6 of their designed size; the fit checks below
        // then run against the smaller fonts and geometry.
        controls::ApplyZoom(&d, 0.6);
        const QList<QLabel*> captions = d.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblCaption_")));
        QVERIFY(!captions.isEmpty());
        for (QLabel* caption : captions) {
            // The failure text reports the width, the unwrapped text advance, stretch and letter
            // spacing, so a failing caption shows why it wrapped.
            QVERIFY2(caption->heightForWidth(caption->width()) <= caption->height(),
                     qPrintable(QStringLiteral("%1: %2 px wide, needs %3, stretch %4, spacing %5")
                                    .arg(caption->text())
                                    .arg(caption->width())
                                    .arg(caption->fontMetrics().horizontalAdvance(caption->text()))
                                    .arg(caption->font().stretch())
                                    .arg(caption->font().letterSpacing())));
            // 8.25 × 0.61 is about 5.03 points, so each caption's font must have shrunk to just
            // over the zoom factor or below.
            QVERIFY(caption->font().pointSizeF() < 8.25 * 0.61);
        }
        // After the 0.6 zoom the sun-sign picture box is still expected at 120 by 120 pixels.
        QCOMPARE(d.picSunSign->size(), QSize(120, 120));
    }

    void theLook() {
        frmRunicAstrologyDisplay d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Tavren Runic Astrology"));
        QCOMPARE(d.SSTab1->count(), 2);
        QCOMPARE(d.SSTab1->tabText(0), QStringLiteral("Corresponding Rune Stone"));
        QCOMPARE(d.SSTab1->tabText(1), QStringLiteral("Sun Sign Characteristics"));
        // Colours are given as RGB triples, compared exactly with the labels' WindowText palette
        // role.
        const QColor pink(255, 128, 255), yellow(255, 255, 0);
        // The three headline values (sign, rune stone, planet stone) share one pink, bold,
        // 9.75-point style.
        for (QLabel* main : {d.lblSunSign, d.lblCorrespondingRuneStone, d.lblStoneWithPlanet}) {
            QCOMPARE(main->palette().color(QPalette::WindowText), pink);
            QCOMPARE(main->font().pointSizeF(), 9.75);
            QVERIFY(main->font().bold());
        }
        QCOMPARE(d.lblNordicGod->palette().color(QPalette::WindowText), yellow);
        QCOMPARE(d.lblNordicGod->font().pointSizeF(), 8.25);
        const auto* caption = d.findChild<QLabel*>(QStringLiteral("lblCaption_0"));
        QVERIFY(caption->font().bold() && caption->font().underline());
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
        for (QPlainTextEdit* box : {d.txtAboutYourRuneStone, d.txtAboutYourRuneStoneWithPlanet,
                                    d.txtSunSignPositiveTraits, d.txtSunSignNegativeTraits}) {
            QVERIFY(box->isReadOnly());
            // The prose boxes keep their vertical scroll bar even when the text fits.
            QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        }
    }

    void opensOnTheFirstTab() {
        frmRunicAstrologyDisplay d;
        // Another tab is made current first, so the check shows that Form_Load selects tab 0
        // rather than just leaving it there.
        d.SSTab1->setCurrentIndex(1);
        d.Form_Load();
        QCOMPARE(d.SSTab1->currentIndex(), 0);
    }

    void printAndBackAreInTheFileMenu() {
        // RecordingDesktop collects messages in desktop.messages instead of showing them; the test
        // ends by checking that none were raised.
        RecordingDesktop desktop;
        frmRunicAstrologyDisplay d;
        // QSignalSpy counts each emission of printRequested.
        QSignalSpy print(&d, &frmRunicAstrologyDisplay::printRequested);
        QStringList items;
        for (QAction* a : d.mnuFile->actions())
            items << a->objectName() + '=' + a->text();
        // The File menu must hold exactly these two actions in this order; the separator
        // mnuFileSep1 is looked up under mnuHelp instead.
        QCOMPARE(items, (QStringList{"mnuFileBack=&Back", "mnuPrint=&Print"}));
        QVERIFY(d.mnuHelp->findChild<QAction*>(QStringLiteral("mnuFileSep1")));
        QCOMPARE(d.cmdPrint->text(), QStringLiteral("&Print"));
        QCOMPARE(d.cmdBack->text(), QStringLiteral("&Back"));
        QTest::mouseClick(d.cmdPrint, Qt::LeftButton);
        // Index 1 is mnuPrint, following the order checked above; the button click and this
        // trigger make two emissions in all.
        d.mnuFile->actions()[1]->trigger();
        QCOMPARE(print.count(), 2);
        QVERIFY(desktop.messages.isEmpty());
    }
};

QTEST_MAIN(tst_frmRunicAstrologyDisplay)
#include "tst_frmRunicAstrologyDisplay.moc"
