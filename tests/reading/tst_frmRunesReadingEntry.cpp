/*
 * Drives the Runes Reading entry window through the real main window, as a person would: opening
 * it from the program selector, typing, pasting, dropping, picking options and pressing its
 * buttons. Each test builds a Reading, which shows the main window and opens the program, then
 * reaches the entry window's controls by object name. init sets the shared reading state to
 * earlier values, so tests can show that the window overwrites or stores it. The checks cover the
 * first layout and defaults, focus and Tab order, screen-reader captions, placeholder handling,
 * what Next stores and which window it opens, Reset, starting again, and Exit.
 */
#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "reading/ReadingState.h"
#include "reading/ReadingWindows.h"
#include "reading/frmRunesReadingEntry.h"
#include "reading/frmRunesReadingResult.h"
#include "shell/ChildForm.h"
#include "shell/ClickableLabel.h"
#include "shell/Look.h"
#include "shell/SharedState.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextCursor>

using namespace modRunesReading;

namespace {

// The entry window's object name, as openWindows reports it.
const QString Entry = QStringLiteral("frmRunesReadingEntry");

// The main window with Runes Reading opened from the program selector, as a person starts it.
struct Reading {
    // Members are built in declaration order, so the recorder exists before the main window and is
    // destroyed after it; links the program opens are collected in its openedUrls.
    RecordingDesktop desktop;
    frmMDI mdi;

    Reading() {
        // A screen with room for every window at its designed place.
        mdi.resize(1280, 960);
        mdi.show();
        mdi.activateWindow();
        // Opening the program shows the entry window, which every control lookup below depends on.
        mdi.OpenProgram(ProgramKind::RunesReading);
    }

    template <typename T> T* control(const QString& name) {
        // In the open entry window: a closed one lingers until the event loop deletes it.
        ChildForm* entry = mdi.FindProgramWindow<frmRunesReadingEntry>();
        // Returns null and logs a warning when the window or control is absent, so a missing
        // control is named in the log.
        auto* widget = entry ? entry->findChild<T*>(name) : nullptr;
        if (!widget) qWarning("no control %s", qPrintable(name));
        return widget;
    }
    QLineEdit* name() { return control<QLineEdit>(QStringLiteral("txtName")); }
    QPlainTextEdit* question() { return control<QPlainTextEdit>(QStringLiteral("txtQuestion")); }
    QComboBox* list(const char* n) { return control<QComboBox>(QLatin1String(n)); }
    QRadioButton* option(const char* group, int i) {
        // Options are named after their group, an underscore and their index, such as optRune_5.
        return control<QRadioButton>(QLatin1String(group) + u'_' + QString::number(i));
    }
    void click(const char* button) { QTest::mouseClick(control<QPushButton>(QLatin1String(button)), Qt::LeftButton); }
    void choose(const char* group, int i) {
        QRadioButton* o = option(group, i);
        // The click lands 8 pixels from the button's left edge, halfway down.
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
    }
    // Names of the program windows that are open.
    QStringList openWindows() {
        QStringList names;
        for (QMdiSubWindow* sub : mdi.DocumentArea()->subWindowList()) {
            auto* form = qobject_cast<ChildForm*>(sub->widget());
            // Closed forms can still sit in the area until they are deleted, so they are skipped.
            if (form && !form->IsClosed()) names << form->objectName();
        }
        return names;
    }
    int lastStepShown() {
        // Returns the index of the last visible step label of the nine, or -1 when none shows.
        int last = -1;
        for (int i = 0; i < 9; ++i) {
            if (!mdi.lblScreenInfo[size_t(i)]->isHidden()) last = i;
        }
        return last;
    }
};

// The question box as the person sees it, with its line breaks written CR LF.
QString questionText(QPlainTextEdit* box) {
    // The stored question uses CR LF, as nextStoresTheEntries expects, so converting here lets
    // both be compared against the same literals.
    return box->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}
bool wholeTextSelected(QPlainTextEdit* box) {
    const QTextCursor c = box->textCursor();
    // characterCount includes the final paragraph separator, hence the minus one.
    return c.selectionStart() == 0 && c.selectionEnd() == box->document()->characterCount() - 1;
}

// Types `text`, pressing Enter for each line break.
void type(QWidget* widget, const QString& text) {
    // A trailing "\n" yields a final empty piece, so Enter is pressed and nothing more is typed.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClicks(widget, lines[i]);
    }
}

QString month(int m) {
    // Month names come from the current locale, so the expected texts do not depend on the
    // machine's language.
    return QLocale().standaloneMonthName(m, QLocale::LongFormat);
}

} // namespace

class tst_frmRunesReadingEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Test mode makes QStandardPaths use test locations, so the user's own settings and data
        // are not written.
        QStandardPaths::setTestModeEnabled(true);
        // Programs must be registered before OpenProgram can open Runes Reading.
        RegisterAllPrograms();
    }
    void init() {
        // Leftovers of an earlier reading, which every opening must overwrite.
        SelectedRuneSet = RuneSet::Gold;
        SelectedSpread = SpreadKind::Cross;
        modShared::UserName = QStringLiteral("earlier name");
        ReadingQuestion = QStringLiteral("earlier question");
        ReadingBirthDate = QStringLiteral("2 March 1990");
    }

    void opensWithItsInitialState() {
        Reading r;
        // The main window is moved to the result step and the program is opened a second time;
        // afterwards only the entry window may be open.
        r.mdi.SetReadingStep(ReadingStep::Result); // a trail left from an earlier reading
        r.mdi.OpenProgram(ProgramKind::RunesReading);
        QCOMPARE(r.openWindows(), QStringList{Entry});
        ChildForm* entry = r.mdi.FindProgramWindow<frmRunesReadingEntry>();
        QCOMPARE(entry->windowTitle(), QStringLiteral("Tavren Runes Reading Software"));
        // At 15 twips per pixel, 7995 and 6810 twips give 533 and 454 pixels.
        QCOMPARE(entry->size(), QSize(533, 454)); // 7995 x 6810 twips
        QVERIFY(entry->Menus().isEmpty());

        QCOMPARE(r.list("cboDate")->count(), 31);
        QCOMPARE(r.list("cboMonth")->count(), 12);
        // Years run from 1900 to 2020, 121 entries, and the default 1980 is index 80.
        QCOMPARE(r.list("cboYear")->count(), 121);
        QCOMPARE(r.list("cboDate")->itemText(30), QStringLiteral("31"));
        QCOMPARE(r.list("cboMonth")->itemText(0), month(1));
        QCOMPARE(r.list("cboMonth")->itemText(11), month(12));
        QCOMPARE(r.list("cboYear")->itemText(0), QStringLiteral("1900"));
        QCOMPARE(r.list("cboYear")->itemText(120), QStringLiteral("2020"));
        QCOMPARE(r.list("cboDate")->currentText(), QStringLiteral("1"));
        QCOMPARE(r.list("cboMonth")->currentIndex(), 0);
        QCOMPARE(r.list("cboYear")->currentText(), QStringLiteral("1980"));
        for (QComboBox* list : {r.list("cboDate"), r.list("cboMonth"), r.list("cboYear")})
            QVERIFY(!list->isEditable());

        const QStringList runes{"Gold", "Ice", "Jade", "Spirit", "Stone", "Select Later"};
        const QStringList spreads{"Cross", "Diamond", "Fork", "Norn", "Single", "Select Later"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(r.option("optRune", i)->text(), runes[i]);
            QCOMPARE(r.option("optSpread", i)->text(), spreads[i]);
            // The last option of each group, Select Later, starts checked, and the shared choices
            // are reset to ChooseLater even though init set Gold and Cross.
            QCOMPARE(r.option("optRune", i)->isChecked(), i == 5);
            QCOMPARE(r.option("optSpread", i)->isChecked(), i == 5);
        }
        QCOMPARE(SelectedRuneSet, RuneSet::ChooseLater);
        QCOMPARE(SelectedSpread, SpreadKind::ChooseLater);

        QStringList frames;
        for (QGroupBox* frame : entry->findChildren<QGroupBox*>())
            frames << frame->title();
        // A doubled ampersand shows as one "&" in a group box title, and the double space in "Type
        // Of  Spread" is part of the title.
        QCOMPARE(frames, (QStringList{"Name && Date Of Birth Of Person", "Question that needs to be answered",
                                      "Type Of Rune", "Type Of  Spread"}));
        QCOMPARE(r.control<QPushButton>("Command2")->text(), QStringLiteral("Exit"));
        QCOMPARE(r.control<QPushButton>("Command1")->text(), QStringLiteral("Reset"));
        QCOMPARE(r.control<QPushButton>("cmdNext")->text(), QStringLiteral("&Next"));

        QCOMPARE(r.name()->text(), QStringLiteral("Input Name"));
        // The question placeholder ends with a line break.
        QCOMPARE(questionText(r.question()), QStringLiteral("Input Question\r\n"));
        // The person can start typing a name straight away.
        QTRY_COMPARE(QApplication::focusWidget(), r.name());
        // The name placeholder starts selected, so the first key typed replaces it.
        QCOMPARE(r.name()->selectedText(), QStringLiteral("Input Name"));

        // The trail starts over; the reading's panels are out.
        QCOMPARE(r.lastStepShown(), 2);
        QVERIFY(r.mdi.picLeft->isVisible());
        QVERIFY(r.mdi.picRunesReadingTop->isVisible());
    }

    void fitsASmallScreenWithItsSidePicturePaintedForThePanel() {
        Reading r;
        // A picture must never hold the main window open past a small laptop screen (less a
        // title bar): the side panel follows the window, not the other way round.
        const QSize least = r.mdi.minimumSizeHint().expandedTo(r.mdi.minimumSize());
        // The smallest main window must fit within 1024 by 728, a 768-pixel screen less 40 for a
        // title bar.
        QVERIFY2(least.width() <= 1024 && least.height() <= 768 - 40,
                 qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));

        for (const int height : {560, 700, 1100}) {
            r.mdi.resize(1024, height);
            QTRY_COMPARE(r.mdi.height(), height);
            // Posted layout requests are processed now so the side panel has its new size before
            // its picture is read.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QPixmap collage = r.mdi.picLeft->Picture();
            const QSizeF shown = collage.deviceIndependentSize();
            // As large as the panel allows, proportions kept, painted pixel for pixel.
            QVERIFY(shown.height() <= r.mdi.picLeft->height() && shown.width() <= r.mdi.picLeft->width());
            // The picture fills the panel in one dimension within a pixel, keeps the 241:748
            // shape, and uses the window's device pixel ratio, so it is drawn one image pixel per
            // screen pixel.
            QVERIFY(qAbs(shown.height() - r.mdi.picLeft->height()) <= 1 ||
                    qAbs(shown.width() - r.mdi.picLeft->width()) <= 1);
            QVERIFY(qAbs(shown.width() / shown.height() - 241.0 / 748.0) < 0.01);
            QCOMPARE(collage.devicePixelRatio(), r.mdi.devicePixelRatioF());
        }
    }

    void keyboardOrderFollowsTheEntries() {
        Reading r;
        QTRY_COMPARE(QApplication::focusWidget(), r.name());
        // The expected Tab order after the name box, ending at the banner.
        QList<QWidget*> expected{r.list("cboDate"), r.list("cboMonth"), r.list("cboYear"), r.question()};
        for (int i = 0; i < 6; ++i)
            expected << r.option("optRune", i);
        for (int i = 0; i < 6; ++i)
            expected << r.option("optSpread", i);
        for (const char* name : {"Command2", "Command1", "cmdNext", "Label1"})
            expected << r.control<QWidget>(name);
        QWidget* w = r.name();
        for (QWidget* next : expected) {
            w = w->nextInFocusChain();
            // Widgets that cannot take Tab focus are skipped, just as the Tab key skips them.
            while (!(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            QCOMPARE(w, next);
        }
        // From the question box Tab goes on to the options, not into the text.
        r.question()->setFocus(Qt::TabFocusReason);
        // Tab in the question box moves focus instead of inserting a tab, and the text stays as it
        // was.
        QTest::keyClick(r.question(), Qt::Key_Tab);
        QTRY_VERIFY(qobject_cast<QRadioButton*>(QApplication::focusWidget()));
        QCOMPARE(questionText(r.question()), QStringLiteral("Input Question\r\n"));
    }

    // Each list is read out by a caption of its own, not by its value alone; the captions do
    // not show, as the window has none above the lists.
    void eachBirthListHasItsOwnCaptionForScreenReaders() {
        Reading r;
        const QList<std::pair<const char*, QString>> lists{
            {"cboDate", "Day of birth"}, {"cboMonth", "Month of birth"}, {"cboYear", "Year of birth"}};
        for (const auto& [name, caption] : lists) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(r.list(name));
            // Its own caption, besides the frame round the name and date.
            QList<QLabel*> captions;
            // Only label relations are gathered; each list must have exactly one, whose accessible
            // name is the caption and which stays hidden.
            for (const auto& [label, relation] : list->relations(QAccessible::Label))
                if (auto* text = qobject_cast<QLabel*>(label->object())) captions << text;
            QCOMPARE(captions.size(), 1);
            QCOMPARE(QAccessible::queryAccessibleInterface(captions[0])->text(QAccessible::Name), caption);
            QVERIFY(!captions[0]->isVisible());
        }
    }

    void bannerOpensTheForum() {
        Reading r;
        auto* banner = r.control<ClickableLabel>("Label1");
        // The banner text ends with the shown home page address, the banner uses a pointing hand,
        // and a click hands the home page URL to the desktop recorder.
        QVERIFY(banner->text().endsWith(QLatin1String(modHelp::HomePageShownAddress)));
        QCOMPARE(banner->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(banner, Qt::LeftButton);
        QCOMPARE(r.desktop.openedUrls, QList<QUrl>{modHelp::WebPageUrl(modHelp::WebPage::HomePage)});
    }

    void aLongPasteIsCutBetweenCharacters() {
        Reading r;
        QLineEdit* box = r.name();
        // Clearing first removes the placeholder, so only the pasted text is measured.
        box->clear();
        // An emoji (two UTF-16 units) straddles the box's limit.
        const QString emoji = QStringLiteral(u"\U0001F600");
        // 32766 letters plus a two-unit emoji make 32768 units, one over the 32767 the box takes.
        // The paste stops before the whole emoji rather than keeping half of it.
        const QString text = QString(32766, u'a') + emoji + QStringLiteral("bc");
        QGuiApplication::clipboard()->setText(text);
        box->paste();
        QCOMPARE(box->text(), QString(32766, u'a'));
        box->clear();
        // With 32765 letters the emoji ends exactly at unit 32767 and is kept, while "bc" is cut.
        QGuiApplication::clipboard()->setText(QString(32765, u'a') + emoji + QStringLiteral("bc"));
        box->paste();
        QCOMPARE(box->text(), QString(32765, u'a') + emoji);
    }

    void nextOnAnUntouchedWindow() {
        Reading r;
        r.click("cmdNext");
        QTRY_COMPARE(r.openWindows(), QStringList{"frmRunesReadingSelect"});
        // Untouched placeholders are stored as empty text. The birth date is built from the three
        // lists' shown texts as day, month name and year.
        QCOMPARE(modShared::UserName, QString());
        QCOMPARE(ReadingQuestion, QString());
        QCOMPARE(ReadingBirthDate, QStringLiteral("1 ") + month(1) + QStringLiteral(" 1980"));
    }

    void nextStoresTheEntries_data() {
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("typedQuestion");
        QTest::addColumn<QString>("storedQuestion");
        // Only the exact placeholder text, including the question's trailing line break, counts as
        // untouched.
        QTest::newRow("placeholder words typed literally count as empty") << "Input Name"
                                                                          << ""
                                                                          << "Input Question\n"
                                                                          << "";
        QTest::newRow("the same words after a space are kept") << " Input Name"
                                                               << " Input Name"
                                                               << " Input Question"
                                                               << " Input Question";
        QTest::newRow("comparison is case-sensitive") << "input name"
                                                      << "input name"
                                                      << "Q"
                                                      << "Q";
        QTest::newRow("spaces and line breaks kept as typed") << "  Ann Lee "
                                                              << "  Ann Lee "
                                                              << "Will it\nwork?\n"
                                                              << "Will it\r\nwork?\r\n";
    }
    void nextStoresTheEntries() {
        QFETCH(QString, typedName);
        QFETCH(QString, storedName);
        QFETCH(QString, typedQuestion);
        QFETCH(QString, storedQuestion);
        Reading r;
        QTRY_COMPARE(QApplication::focusWidget(), r.name());
        QTest::keyClicks(r.name(), typedName);
        QCOMPARE(r.name()->text(), typedName);
        // Clicking into the question selects its placeholder, so typing replaces it.
        QTest::mouseClick(r.question()->viewport(), Qt::LeftButton, {}, QPoint(40, 8));
        QTRY_VERIFY(r.question()->hasFocus());
        QVERIFY(wholeTextSelected(r.question()));
        type(r.question(), typedQuestion);
        // Selects day 31, February and 2020.
        r.list("cboDate")->setCurrentIndex(30);
        r.list("cboMonth")->setCurrentIndex(1);
        r.list("cboYear")->setCurrentIndex(120);

        r.click("cmdNext");
        QTRY_VERIFY(!r.openWindows().contains(Entry));
        QCOMPARE(modShared::UserName, storedName);
        QCOMPARE(ReadingQuestion, storedQuestion);
        // Not a real date, and stored as shown all the same.
        QCOMPARE(ReadingBirthDate, QStringLiteral("31 ") + month(2) + QStringLiteral(" 2020"));
    }

    void firstKeyInTheNameBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << int(Qt::Key_A) << "a";
        QTest::newRow("arrow clears the placeholder") << int(Qt::Key_Left) << "";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "";
        QTest::newRow("shift alone keeps it") << int(Qt::Key_Shift) << "Input Name";
    }
    void firstKeyInTheNameBox() {
        QFETCH(int, key);
        QFETCH(QString, text);
        Reading r;
        // With the cursor at the end and nothing selected, an ordinary box would append.
        r.name()->deselect();
        r.name()->end(false);
        // A letter replaces the placeholder, Left and Backspace clear it, and Shift alone leaves
        // it in place.
        QTest::keyClick(r.name(), Qt::Key(key));
        QCOMPARE(r.name()->text(), text);
    }

    // A paste, a drop or an input method into a box that still holds its placeholder, with the
    // cursor somewhere inside it, must not leave the placeholder in front of the new text.
    void anyEditReplacesAnUntouchedPlaceholder_data() {
        QTest::addColumn<bool>("inName");
        QTest::addColumn<QString>("how");
        for (bool inName : {true, false}) {
            for (const char* how : {"paste", "drop", "input method"}) {
                QTest::addRow("%s, %s", inName ? "name" : "question", how) << inName << QString::fromLatin1(how);
            }
        }
    }
    void anyEditReplacesAnUntouchedPlaceholder() {
        QFETCH(bool, inName);
        QFETCH(QString, how);
        Reading r;
        QWidget* box = inName ? static_cast<QWidget*>(r.name()) : r.question();
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        // Nothing selected and the cursor after "Input": an ordinary box would insert right there.
        const int at = 5;
        if (inName) {
            r.name()->setCursorPosition(at);
        } else {
            QTextCursor c = r.question()->textCursor();
            c.setPosition(at);
            r.question()->setTextCursor(c);
        }
        const auto edit = [&](const QString& text) {
            if (how == QLatin1String("paste")) {
                QGuiApplication::clipboard()->setText(text);
                if (inName)
                    r.name()->paste();
                else
                    r.question()->paste();
            } else if (how == QLatin1String("drop")) {
                QMimeData data;
                data.setText(text);
                // The question box takes drops on its viewport, and the name box takes them on
                // itself.
                QWidget* target = inName ? static_cast<QWidget*>(r.name()) : r.question()->viewport();
                // Onto the first line, a letter or so into the placeholder.
                const QPointF point(10, inName ? target->height() / 2.0 : 8);
                // A drag enter is sent before the drop, as a real drag would send it.
                QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(target, &enter);
                QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(target, &drop);
            } else {
                // An input method commit with no preedit text, as when a composed word is
                // confirmed.
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QApplication::sendEvent(box, &commit);
            }
        };
        const auto shown = [&] { return inName ? r.name()->text() : questionText(r.question()); };

        edit(QStringLiteral("Bob"));
        // The placeholder is gone entirely, not split around the new text.
        QCOMPARE(shown(), QStringLiteral("Bob"));
        // From then on the box is the person's own: the next edit simply goes in.
        if (inName)
            r.name()->end(false);
        else
            r.question()->moveCursor(QTextCursor::End);
        // The drop point stays fixed inside the text rather than following the moved cursor, so
        // only paste and input method get a second edit at the end.
        if (how != QLatin1String("drop")) {
            edit(QStringLiteral("by"));
            QCOMPARE(shown(), QStringLiteral("Bobby"));
        }

        r.click("cmdNext");
        QTRY_VERIFY(!r.openWindows().contains(Entry));
        // The edited box's text is stored as shown, and the other box's untouched placeholder is
        // stored as empty.
        QCOMPARE(inName ? modShared::UserName : ReadingQuestion, how == QLatin1String("drop") ? "Bob" : "Bobby");
        QCOMPARE(inName ? ReadingQuestion : modShared::UserName, QString());
    }

    void choicesRouteNext_data() {
        QTest::addColumn<int>("rune");
        QTest::addColumn<int>("spread");
        QTest::addColumn<QString>("opened");
        // Options are numbered from 0, and 5 is Select Later. A chosen set with a chosen spread
        // goes to the result, and a chosen set without a spread goes to the spread window. Select
        // Later for the set goes to the select window whatever the spread.
        QTest::newRow("set and spread chosen: straight to the result") << 0 << 0 << "frmRunesReadingResult";
        QTest::newRow("set chosen, spread later") << 4 << 5 << "frmRunesReadingSpread";
        QTest::newRow("set later, spread chosen") << 5 << 2 << "frmRunesReadingSelect";
        QTest::newRow("both later") << 5 << 5 << "frmRunesReadingSelect";
        QTest::newRow("last options") << 4 << 4 << "frmRunesReadingResult";
    }
    void choicesRouteNext() {
        QFETCH(int, rune);
        QFETCH(int, spread);
        QFETCH(QString, opened);
        Reading r;
        r.choose("optRune", rune);
        r.choose("optSpread", spread);
        // Stored the moment they are picked.
        QCOMPARE(int(SelectedRuneSet), rune);
        QCOMPARE(int(SelectedSpread), spread);
        r.click("cmdNext");
        QTRY_COMPARE(r.openWindows(), QStringList{opened});
    }

    void resetRestoresTheFirstState() {
        Reading r;
        QTRY_COMPARE(QApplication::focusWidget(), r.name());
        QTest::keyClicks(r.name(), QStringLiteral("Ann"));
        r.question()->setPlainText(QStringLiteral("Where?"));
        r.list("cboDate")->setCurrentIndex(4);
        r.list("cboMonth")->setCurrentIndex(6);
        r.list("cboYear")->setCurrentIndex(2);
        r.choose("optRune", 1);
        r.choose("optSpread", 3);

        r.click("Command1");
        // Reset restores every default: day 1, the first month, 1980 at index 80, both Select
        // Later options, both placeholders, and focus on the selected name.
        QCOMPARE(r.list("cboDate")->currentIndex(), 0);
        QCOMPARE(r.list("cboMonth")->currentIndex(), 0);
        QCOMPARE(r.list("cboYear")->currentIndex(), 80);
        QVERIFY(r.option("optRune", 5)->isChecked());
        QVERIFY(r.option("optSpread", 5)->isChecked());
        QCOMPARE(SelectedRuneSet, RuneSet::ChooseLater);
        QCOMPARE(SelectedSpread, SpreadKind::ChooseLater);
        QCOMPARE(r.name()->text(), QStringLiteral("Input Name"));
        QCOMPARE(questionText(r.question()), QStringLiteral("Input Question\r\n"));
        QTRY_COMPARE(QApplication::focusWidget(), r.name());
        QCOMPARE(r.name()->selectedText(), QStringLiteral("Input Name"));

        // The placeholders work as on the first opening.
        r.question()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(r.question()->hasFocus());
        QVERIFY(wholeTextSelected(r.question()));
        // After Reset, the untouched placeholders are again stored as empty.
        r.click("cmdNext");
        QTRY_COMPARE(r.openWindows(), QStringList{"frmRunesReadingSelect"});
        QCOMPARE(modShared::UserName, QString());
        QCOMPARE(ReadingQuestion, QString());
    }

    void startAgainOpensAFreshEntryBesideTheSidePanel() {
        Reading r;
        QTest::keyClicks(r.name(), QStringLiteral("Ann"));
        r.choose("optRune", 0);
        r.choose("optSpread", 4);
        r.click("cmdNext");
        QTRY_COMPARE(r.openWindows(), QStringList{"frmRunesReadingResult"});
        // The side panel is hidden first, so the checks below show that starting again brings it
        // back.
        r.mdi.ShowReadingSidePanel(false);

        // The entry window opens while the result window is still open. Closing the result must
        // leave only a fresh entry window, with placeholders, ChooseLater and step labels up to 2.
        OpenEntryWindow();
        r.mdi.FindProgramWindow<frmRunesReadingResult>()->CloseForm();
        QTRY_COMPARE(r.openWindows(), QStringList{Entry});
        QCOMPARE(r.name()->text(), QStringLiteral("Input Name"));
        QCOMPARE(SelectedRuneSet, RuneSet::ChooseLater);
        QCOMPARE(r.lastStepShown(), 2);
        QVERIFY(r.mdi.picLeft->isVisible());
        QMdiSubWindow* frame = r.mdi.FindProgramWindow<frmRunesReadingEntry>()->SubWindow();
        // In twips, the entry frame is centred across the screen width less the side panel, and
        // placed at the top.
        const int left = (look::ScreenWidthTwips() - frmMDI::ReadingSidePanelWidth() - look::Twips(frame->width())) / 2;
        QCOMPARE(frame->pos(), look::TwipsPoint(left, 0));
    }

    void exitReturnsToTheStartPanel() {
        Reading r;
        r.click("Command2");
        QTRY_VERIFY(r.openWindows().isEmpty());
        // Exit closes every program window and returns to the main picture with both reading
        // panels hidden.
        QVERIFY(r.mdi.picMain->isVisible());
        QVERIFY(!r.mdi.picLeft->isVisible());
        QVERIFY(!r.mdi.picRunesReadingTop->isVisible());
    }
};

QTEST_MAIN(tst_frmRunesReadingEntry)
#include "tst_frmRunesReadingEntry.moc"
