/*
 * Qt Test suite for the rune reading result window, driven through a real frmMDI shell with a
 * RecordingDesktop that counts and feeds seed requests. Each test sets the shared reading globals
 * (rune set, spread, user name, birth date, question), then opens the result window through
 * openResult. It waits until ReadingTextWritten turns true, then checks the cast in SlotRunes, the
 * stone pictures and labels, the written reading in RichTextBox1, zoom, sideways scrolling, and
 * how the shell's panels react when the window is left, closed or replaced. The globals outlive
 * each window, so every test relies on init and on the code under test to reset them.
 */
#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "assets/Pictures.h"
#include "numerology/frmRunesNumerologyMain.h"
#include "reading/ReadingDocument.h"
#include "reading/ReadingState.h"
#include "reading/ReadingWindows.h"
#include "reading/frmRunesReadingEntry.h"
#include "reading/frmRunesReadingResult.h"
#include "shell/Look.h"
#include "shell/SharedState.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWheelEvent>

#include "PrivateSettings.h"

using namespace modRunesReading;

namespace {
// Sets the chosen set and spread before opening, since the window reads them when it casts.
// Returns null if no result window appears or the text is not written within 2000 ms, so every
// caller must QVERIFY the pointer.
frmRunesReadingResult* openResult(frmMDI& mdi, RuneSet set, SpreadKind spread) {
    SelectedRuneSet = set;
    SelectedSpread = spread;
    OpenResultWindow();
    auto* result = mdi.FindProgramWindow<frmRunesReadingResult>();
    // The reading is cast when the window is first activated.
    if (!result || !QTest::qWaitFor([] { return ReadingTextWritten; }, 2000)) return nullptr;
    return result;
}

// One entry per text block, empty blocks included, so list indexes equal block numbers; the
// header's leading blank block shows up as an empty first string.
QStringList linesOf(const QTextDocument* document) {
    QStringList lines;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

// A zero in SlotRunes marks an empty slot; the result lists the used slots in ascending index
// order, which the tests compare against exact lists.
QList<int> castSlots() {
    QList<int> slots;
    for (int i = 0; i < SlotCount; ++i)
        if (SlotRunes[size_t(i)] != 0) slots << i;
    return slots;
}
} // namespace

class tst_frmRunesReadingResult : public QObject {
    Q_OBJECT
    PrivateSettings m_settings;

private Q_SLOTS:
    // Runs once before the first test, not before each one.
    void initTestCase() { RegisterAllPrograms(); }

    // Runs before every test function and every data row, so each reading's header starts from the
    // same name, birth date and question.
    void init() {
        modShared::UserName = QStringLiteral("Ann");
        ReadingBirthDate = QStringLiteral("1 January 1980");
        ReadingQuestion = QStringLiteral("Will it rain?");
    }

    // Expected slot indexes per spread, ascending to match castSlots; for example Cross fills
    // slots 1, 3, 4, 5 and 7 while Single fills only slot 4.
    void eachSpreadCastsIntoItsSlots_data() {
        QTest::addColumn<int>("spread");
        QTest::addColumn<QList<int>>("slots");
        QTest::newRow("Cross") << int(SpreadKind::Cross) << QList<int>{1, 3, 4, 5, 7};
        QTest::newRow("Diamond") << int(SpreadKind::Diamond) << QList<int>{1, 3, 5, 7};
        QTest::newRow("Fork") << int(SpreadKind::Fork) << QList<int>{3, 5, 7};
        QTest::newRow("Norn") << int(SpreadKind::Norn) << QList<int>{3, 4, 5};
        QTest::newRow("Single") << int(SpreadKind::Single) << QList<int>{4};
    }
    void eachSpreadCastsIntoItsSlots() {
        QFETCH(int, spread);
        QFETCH(QList<int>, slots);
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.resize(1280, 960); // room for the whole reading as designed
        mdi.show();
        frmRunesReadingResult* result = openResult(mdi, RuneSet::Jade, SpreadKind(spread));
        QVERIFY(result);

        // The cast must fill exactly these slots, no more and no fewer.
        QCOMPARE(castSlots(), slots);
        QSet<int> runes;
        for (int i = 0; i < SlotCount; ++i) {
            // A slot's picture is shown exactly when the spread uses that slot.
            QCOMPARE(result->picResult[size_t(i)]->isVisible(), slots.contains(i));
            if (!slots.contains(i)) continue;
            runes.insert(SlotRunes[size_t(i)]);
            // Rune numbers start at 1 while RuneNames starts at 0, so rune 1 is named by
            // RuneNames[0].
            QCOMPARE(result->lblStoneName[size_t(i)]->text(), RuneNames[size_t(SlotRunes[size_t(i)] - 1)]);
            QVERIFY(result->lblStoneName[size_t(i)]->isVisible());
        }
        // As many distinct runes as slots means no rune was drawn twice in one spread.
        QCOMPARE(runes.size(), slots.size());

        // The written reading lists the runes in slot order.
        const QStringList lines = linesOf(result->RichTextBox1->document());
        // Each name must be found strictly after the previous one; starting at 0 also means the
        // first name cannot sit on the blank first line.
        qsizetype at = 0;
        for (int slot : slots) {
            const qsizetype found = lines.indexOf(RuneNames[size_t(SlotRunes[size_t(slot)] - 1)].toString(), at);
            QVERIFY(found > at);
            at = found;
        }
        // The spread is introduced by its name and description joined with ": ".
        QVERIFY(
            lines.contains(SpreadNames[size_t(spread)] + QStringLiteral(": ") + SpreadDescriptions[size_t(spread)]));

        // Fork lifts its stones 1000 twips above where the other spreads put them.
        const int lift = SpreadKind(spread) == SpreadKind::Fork ? 1000 : 0;
        // For Fork, slot 3 sits at Px(1250) instead of Px(2250); slot 5 keeps its x of 3360 twips.
        QCOMPARE(result->picResult[3]->y(), look::Px(2250 - lift));
        QCOMPARE(result->picResult[5]->pos(), look::TwipsPoint(3360, 2310 - lift));
        QCOMPARE(result->picResult[7]->y(), look::Px(4500 - lift));
    }

    // Casting is random, so twelve Cross readings on the Ice set are made, and across all of them
    // each facing must appear at least once: 0 upright, 1 merkstave, 2 reversed.
    void stonesShowTheirFacings() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.resize(1280, 960); // room for the whole reading as designed
        mdi.show();
        QSet<int> seen;
        for (int reading = 0; reading < 12; ++reading) {
            frmRunesReadingResult* result = openResult(mdi, RuneSet::Ice, SpreadKind::Cross);
            QVERIFY(result);
            for (int slot : castSlots()) {
                const qint32 rune = SlotRunes[size_t(slot)];
                QLabel* picture = result->picResult[size_t(slot)];
                QLabel* name = result->lblStoneName[size_t(slot)];
                QLabel* facing = result->lblFacing[size_t(slot)];
                // The stone as stored in the assets is the upright reference picture.
                const QImage upright = assets::RuneStonePicture(int(RuneSet::Ice), rune).toImage();
                const QImage shown = picture->pixmap().toImage();
                const QString runeName = RuneNames[size_t(rune - 1)].toString();
                if (!facing->isVisible()) {
                    seen.insert(0);
                    QCOMPARE(shown, upright);
                    QCOMPARE(picture->accessibleName(), runeName + QStringLiteral(", upright"));
                } else if (facing->text() == QLatin1String("Merkstave")) {
                    seen.insert(1);
                    QCOMPARE(shown, upright);
                    QCOMPARE(picture->accessibleName(), runeName + QStringLiteral(", merkstave"));
                } else {
                    seen.insert(2);
                    QCOMPARE(facing->text(), QStringLiteral("Reversed"));
                    // Only a rune that is not the blank and has a reversed meaning may come up
                    // reversed.
                    QVERIFY(rune != BlankRuneNumber && !ReversedMeanings[size_t(rune - 1)].isEmpty());
                    // A reversed stone is the upright picture flipped top to bottom.
                    QCOMPARE(shown, upright.mirrored(false, true));
                    QCOMPARE(picture->accessibleName(), runeName + QStringLiteral(", reversed"));
                }
                if (facing->isVisible()) {
                    // The facing label is centred over the name to within a pixel and lies wholly
                    // above it.
                    QVERIFY(qAbs((facing->x() + facing->width() / 2) - (name->x() + name->width() / 2)) <= 1);
                    QVERIFY(facing->geometry().bottom() < name->y());
                }
                // The name is whole, the tails of its letters too: inside its slot, at its full height.
                QVERIFY(name->height() >= name->sizeHint().height());
                QVERIFY(picture->rect().contains(name->geometry()));
            }
            // Closing and processing events lets the window go, so the next openResult gets a
            // fresh window and a fresh cast.
            result->CloseForm();
            QCoreApplication::processEvents();
        }
        QCOMPARE(seen, (QSet<int>{0, 1, 2}));
    }

    // Where the area is smaller than the reading, the stones, their names and the written reading
    // are all drawn at the window's zoom: the pictures painted at that size, the text built at it.
    void aSmallAreaDrawsTheWholeReadingSmaller() {
        RecordingDesktop desktop;
        frmMDI mdi;
        // Smaller than the 1280 by 960 the other tests use, forcing a zoom below 1.
        mdi.resize(700, 560);
        mdi.show();
        frmRunesReadingResult* result = openResult(mdi, RuneSet::Jade, SpreadKind::Cross);
        QVERIFY(result);
        const double zoom = result->Zoom();
        QVERIFY(zoom < 1);
        for (int slot : castSlots()) {
            QLabel* picture = result->picResult[size_t(slot)];
            // The designed picture is 113 by 151 pixels; scaled by the zoom it may be off by one
            // pixel from rounding.
            QVERIFY(qAbs(picture->width() - 113 * zoom) <= 1 && qAbs(picture->height() - 151 * zoom) <= 1);
            // The pixmap must be the asset rendered at the zoom, not a full-size picture scaled
            // down by the label.
            QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(),
                     assets::Picture(assets::PictureList::StonesJade, 1, zoom).deviceIndependentSize().toSize());
            QVERIFY(picture->rect().contains(result->lblStoneName[size_t(slot)]->geometry()));
        }
        // The button's designed 8.25 points scales exactly by the zoom.
        QCOMPARE(result->Command1->font().pointSizeF(), 8.25 * zoom);
        const QTextDocument* reading = result->RichTextBox1->document();
        // Block 0 is the blank header line, so the next block is the name line.
        const QTextBlock name = reading->findBlock(0).next();
        QCOMPARE(name.begin().fragment().charFormat().fontPointSize(), 10 * zoom);
        // The reading as designed has its runs at 10 points; nothing is left at the full size.
        for (QTextBlock b = reading->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                QVERIFY(it.fragment().charFormat().fontPointSize() < 10);
    }

    void headerCarriesTheEntry() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.resize(1280, 960); // room for the whole reading
        mdi.show();
        frmRunesReadingResult* result = openResult(mdi, RuneSet::Gold, SpreadKind::Single);
        QVERIFY(result);
        const QStringList lines = linesOf(result->RichTextBox1->document());
        // Note the question line has no space after its colon, unlike the name and birth date
        // lines.
        QCOMPARE(lines.mid(0, 4), (QStringList{"", "Name: Ann", "DoB: 1 January 1980", "Question:Will it rain?"}));
        // The reading opens at its top, with nothing selected.
        QCOMPARE(result->RichTextBox1->textCursor().position(), 0);
        QVERIFY(!result->RichTextBox1->textCursor().hasSelection());
        // The side picture makes way for the reading; the trail shows every step.
        QVERIFY(!mdi.picLeft->isVisible());
        // Visibility is checked against the trail panel, so the step label counts as shown within
        // it even if the panel itself is hidden.
        QVERIFY(mdi.lblScreenInfo[8]->isVisibleTo(mdi.picRunesReadingTop));
        // The result window fills the whole visible document area.
        QCOMPARE(result->SubWindow()->geometry(), mdi.DocumentArea()->viewport()->rect());
    }

    // Each rule is one unbroken line clipped at the edge of the box. It makes the text wider than
    // the box, yet the box must never show or scroll to what lies beyond its right edge.
    void theReadingNeverScrollsSideways_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("wheel") << "wheel";
        QTest::newRow("keys") << "keys";
        QTest::newRow("selection drag") << "drag";
    }
    void theReadingNeverScrollsSideways() {
        QFETCH(QString, how);
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        frmRunesReadingResult* result = openResult(mdi, RuneSet::Gold, SpreadKind::Cross);
        QVERIFY(result);
        QTextEdit* box = result->RichTextBox1;
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        QVERIFY(box->isVisible());
        // The rules really are single lines wider than the box.
        const QTextBlock rule = box->document()->findBlockByNumber(5);
        QCOMPARE(rule.text(), RuleText());
        QCOMPARE(rule.layout()->lineCount(), 1);
        QVERIFY(box->document()->size().width() > box->viewport()->width());
        QScrollBar* sideways = box->horizontalScrollBar();
        QVERIFY(!sideways->isVisible());

        QWidget* view = box->viewport();
        if (how == QLatin1String("wheel")) {
            // A leftward wheel turn of 240 units is sent both plainly and with Alt held.
            for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::AltModifier)}) {
                const QPoint centre = view->rect().center();
                QWheelEvent wheel(centre, view->mapToGlobal(centre), QPoint(), QPoint(-240, 0), Qt::NoButton, modifiers,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(view, &wheel);
            }
        } else if (how == QLatin1String("keys")) {
            // To the far end of the rule, with and without selecting.
            QTextCursor cursor(rule);
            box->setTextCursor(cursor);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
            // A block's length counts its trailing separator, so the end of the rule text is
            // position + length - 1.
            QCOMPARE(box->textCursor().position(), rule.position() + rule.length() - 1);
        } else {
            // Press on the rule and drag far past the right edge of the box.
            const QPointF start = box->cursorRect(QTextCursor(rule)).center();
            // A point 200 pixels past the right edge, on the rule's line.
            const QPointF beyond(view->width() + 200, start.y());
            QMouseEvent press(QEvent::MouseButtonPress, start, view->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(view, &press);
            QMouseEvent move(QEvent::MouseMove, beyond, view->mapToGlobal(beyond), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view, &move);
            // A box scrolls on its own while the pointer stays beyond its edge.
            QCursor::setPos(view->mapToGlobal(beyond.toPoint()));
            // Gives the box time to scroll on its own while the pointer stays past its edge.
            QTest::qWait(300);
            QMouseEvent release(QEvent::MouseButtonRelease, beyond, view->mapToGlobal(beyond), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &release);
            QVERIFY(box->textCursor().hasSelection());
        }
        // Whichever way was tried, the sideways bar stays at 0 and hidden.
        QCOMPARE(sideways->value(), 0);
        QVERIFY(!sideways->isVisible());
        // The text still starts at the left edge of the box.
        QVERIFY(box->cursorRect(QTextCursor(box->document())).left() < 20);
    }

    void comingBackToTheWindowDoesNotCastAgain() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        frmRunesReadingResult* result = openResult(mdi, RuneSet::Stone, SpreadKind::Cross);
        QVERIFY(result);
        // Copies the cast so it can be compared after the window is activated again.
        const auto runes = SlotRunes;
        const QString text = result->RichTextBox1->toPlainText();
        QMdiSubWindow* other = mdi.ShowChild(new ChildForm(QStringLiteral("frmOther")));
        mdi.DocumentArea()->setActiveSubWindow(other);
        mdi.DocumentArea()->setActiveSubWindow(result->SubWindow());
        // Activation is also called directly, so the no-recast check does not depend on the area's
        // own activation signal.
        result->Form_Activate();
        QCOMPARE(SlotRunes, runes);
        QCOMPARE(result->RichTextBox1->toPlainText(), text);
        // A single seed request means the generator was seeded only for the first cast.
        QCOMPARE(desktop.seedRequests, 1);
    }

    void startAgainBeginsAFreshReading() {
        RecordingDesktop desktop;
        // Queued seeds for the desktop to hand out on request.
        desktop.seeds = {11, 22, 33};
        frmMDI mdi;
        mdi.resize(1280, 960); // room for the entry window at its designed place
        mdi.show();
        QVERIFY(openResult(mdi, RuneSet::Spirit, SpreadKind::Norn));
        QCOMPARE(desktop.seedRequests, 1);
        QTest::mouseClick(mdi.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);

        // The result window may close after the click returns, hence the retrying wait.
        QTRY_VERIFY(!mdi.FindProgramWindow<frmRunesReadingResult>());
        ChildForm* entry = mdi.FindProgramWindow<frmRunesReadingEntry>();
        QVERIFY(entry);
        QCOMPARE(desktop.seedRequests, 2); // the generator is seeded again
        QVERIFY(!ReadingTextWritten);
        // The entry window resets both choices to ChooseLater when it starts.
        QCOMPARE(SelectedRuneSet, RuneSet::ChooseLater); // the entry window's own start
        QCOMPARE(SelectedSpread, SpreadKind::ChooseLater);
        QVERIFY(mdi.picLeft->isVisible());
        QVERIFY(mdi.picRunesReadingTop->isVisible());
        QVERIFY(!mdi.lblScreenInfo[3]->isVisibleTo(mdi.picRunesReadingTop));
        const int w = look::ScreenWidthTwips();
        // The entry window is centred in the screen width left beside the side panel; for example
        // a 19200-twip screen, a 3000-twip panel and a 9000-twip window give Px(3600).
        QCOMPARE(entry->SubWindow()->x(), look::Px((w - frmMDI::ReadingSidePanelWidth() - entry->WidthTwips()) / 2));
        QCOMPARE(entry->SubWindow()->y(), 0);
    }

    void exitReturnsToTheStartPanel_data() {
        QTest::addColumn<bool>("closeBox");
        // The Exit button is one way out.
        QTest::newRow("Exit") << false;
        // The window's own close box is a way out too, and must not strand the side picture and
        // the step trail with no window beside them.
        QTest::newRow("close box") << true;
    }
    void exitReturnsToTheStartPanel() {
        QFETCH(bool, closeBox);
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        QVERIFY(openResult(mdi, RuneSet::Gold, SpreadKind::Fork));
        if (closeBox)
            mdi.FindProgramWindow<frmRunesReadingResult>()->SubWindow()->close();
        else
            QTest::mouseClick(mdi.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
        QTRY_VERIFY(!mdi.FindProgramWindow<frmRunesReadingResult>());
        // Leaving returns to the main panel, hides the side picture and the trail, and clears
        // ReadingTextWritten.
        QVERIFY(mdi.picMain->isVisible());
        QVERIFY(!mdi.picLeft->isVisible());
        QVERIFY(!mdi.picRunesReadingTop->isVisible());
        QVERIFY(!ReadingTextWritten);
    }

    void anotherProgramClosesTheReading() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        QVERIFY(openResult(mdi, RuneSet::Gold, SpreadKind::Cross));
        // Opening another program must close the reading and hide all three shell panels.
        mdi.OpenProgram(ProgramKind::RunesNumerology);
        QVERIFY(!mdi.FindProgramWindow<frmRunesReadingResult>());
        QVERIFY(!mdi.picLeft->isVisible());
        QVERIFY(!mdi.picRunesReadingTop->isVisible());
        QVERIFY(!mdi.picMain->isVisible());
        QVERIFY(mdi.FindProgramWindow<frmRunesNumerologyMain>());
    }
};

// Creates the application and runs every private slot in declaration order.
QTEST_MAIN(tst_frmRunesReadingResult)
#include "tst_frmRunesReadingResult.moc"
