#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "astrology/frmRunicAstrologyDisplay.h"
#include "astrology/frmRunicAstrologyMain.h"
#include "journal/frmJournal.h"
#include "numerology/frmRunesNumerologyMain.h"
#include "reading/frmRunesReadingEntry.h"
#include "reading/frmRunesReadingResult.h"
#include "reading/frmRunesReadingSelect.h"
#include "reading/frmRunesReadingSpread.h"
#include "shell/ChildForm.h"
#include "shell/FocusRing.h"
#include "shell/Look.h"
#include "shell/frmMDI.h"
#include "tarot/frmRunicTarotDisplay.h"
#include "tarot/frmRunicTarotMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

#include "PrivateSettings.h"

namespace {

// The letter Alt opens in a caption ("E&xit" gives X), or nothing.
QChar AccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

bool Reachable(const QWidget* w) {
    return w->isVisible() && w->isEnabled();
}

// Access keys that more than one visible, enabled control or menu title of `window` answers to,
// and those shared by two items of one of its menus, each with who shares it.
QStringList SharedAccessKeys(QWidget* window) {
    QStringList shared;
    const auto report = [&shared](const QString& scope, const QMultiMap<QChar, QString>& keys) {
        for (const QChar key : keys.uniqueKeys()) {
            QStringList sharing = keys.values(key);
            sharing.sort();
            if (sharing.size() > 1) shared << scope + u": " + key + u" in " + sharing.join(u", ");
        }
    };

    QMultiMap<QChar, QString> keys;
    const auto add = [&keys](const QString& text, const QString& who) {
        if (const QChar key = AccessKey(text); !key.isNull()) keys.insert(key, who + u" \"" + text + u'"');
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w->window() != window || !Reachable(w)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text(), w->objectName());
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) add(label->text(), w->objectName());
        if (auto* box = qobject_cast<QGroupBox*>(w)) add(box->title(), w->objectName());
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->isTabEnabled(i)) add(tabs->tabText(i), w->objectName());
        if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* title : bar->actions()) {
                if (!title->isVisible() || !title->isEnabled()) continue;
                add(title->text(), QStringLiteral("menu"));
                if (QMenu* menu = title->menu()) {
                    // A menu's items are checked as the menu shows them.
                    Q_EMIT menu->aboutToShow();
                    QMultiMap<QChar, QString> items;
                    for (QAction* item : menu->actions())
                        if (item->isVisible() && item->isEnabled() && !item->isSeparator())
                            if (const QChar key = AccessKey(item->text()); !key.isNull())
                                items.insert(key, item->objectName() + u" \"" + item->text() + u'"');
                    report(window->objectName() + u" menu " + menu->objectName(), items);
                }
            }
        }
    }
    report(window->objectName(), keys);
    return shared;
}

// The focus ring where the focus is: empty when it shows and stands out at least 3:1 from what
// surrounds it (the commonest colour just outside it, as drawn on screen); otherwise why not.
QString RingFault(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window) return {};
    FocusRing* ring = FocusRing::Instance();
    QWidget* frame = ring ? ring->Frame() : nullptr;
    const QString who =
        focus->objectName().isEmpty() ? QLatin1String(focus->metaObject()->className()) : focus->objectName();
    if (!frame) return who + u": no ring";
    // A control scrolled out of sight (which a small screen can do) shows no ring to measure.
    if (frame->visibleRegion().isEmpty()) return {};
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect outer(frame->mapTo(window, QPoint(0, 0)), frame->size());
    // The colour the ring shows in, and the commonest colour just outside it, where on screen.
    const auto commonest = [&image](const QRect& area, const QRect& hole) -> std::optional<QRgb> {
        QHash<QRgb, int> count;
        const QRect visible = area.intersected(image.rect());
        for (int y = visible.top(); y <= visible.bottom(); ++y)
            for (int x = visible.left(); x <= visible.right(); ++x)
                if (!hole.contains(x, y)) ++count[image.pixel(x, y)];
        if (count.isEmpty()) return std::nullopt;
        auto best = count.constBegin();
        for (auto it = count.constBegin(); it != count.constEnd(); ++it)
            if (it.value() > best.value()) best = it;
        return best.key();
    };
    const std::optional<QRgb> ringColour =
        commonest(outer, outer.adjusted(FocusRing::Thickness, FocusRing::Thickness, -FocusRing::Thickness,
                                        -FocusRing::Thickness));
    const std::optional<QRgb> around = commonest(outer.adjusted(-2, -2, 2, 2), outer);
    if (!ringColour || !around) return {};
    if (QColor(*ringColour) != ring->Colour()) return who + u": ring covered";
    // The ring's outer edge meets the surroundings in one tone or the other.
    const double contrast = std::max(look::ContrastRatio(ring->Colour(), QColor(*around)),
                                     look::ContrastRatio(ring->HaloColour(), QColor(*around)));
    if (contrast >= 3.0) return {};
    return who + QStringLiteral(": ring %1 on %2 is %3:1")
                     .arg(ring->Colour().name(), QColor(*around).name())
                     .arg(contrast, 0, 'f', 2);
}

// Tabs once round the window in front and checks the ring at every stop.
QStringList RingFaultsAround(QWidget* window) {
    QStringList faults;
    QWidget* first = QApplication::focusWidget();
    for (int stop = 0; stop < 40; ++stop) {
        if (const QString fault = RingFault(window); !fault.isEmpty()) faults << fault;
        QWidget* before = QApplication::focusWidget();
        if (!before) break;
        QTest::keyClick(before, Qt::Key_Tab);
        if (QApplication::focusWidget() == before || QApplication::focusWidget() == first) break;
    }
    return faults;
}

QWidget* ModalWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && w->isVisible()) return w;
    return nullptr;
}

} // namespace

class tst_KeyboardWalk : public QObject {
    Q_OBJECT
    PrivateSettings m_settings;

    RecordingDesktop* m_desktop = nullptr;
    frmMDI* m_mdi = nullptr;
    QStringList m_faults;
    // Program windows met on the way whose name is not their class's.
    QStringList m_misnamed;

    // Every check of the walk, for the window in front as it is now.
    void Check(const QString& where, QWidget* window) {
        QVERIFY2(window && window->isVisible(), qPrintable(where));
        for (const QString& s : SharedAccessKeys(window))
            m_faults << where + u": " + s;
        for (const QString& s : RingFaultsAround(window))
            m_faults << where + u": " + s;
    }
    QWidget* Program(const QMetaObject& window) const {
        ChildForm* form = m_mdi->FindProgramWindow(window);
        return form && form->isVisible() ? form : nullptr;
    }
    template <typename T = QWidget> T* In(const QMetaObject& window, const char* control) const {
        QWidget* form = Program(window);
        return form ? form->findChild<T*>(QLatin1String(control)) : nullptr;
    }
    void Keys(QKeyCombination keys) const {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : m_mdi;
        QTest::keyClick(to, keys.key(), keys.keyboardModifiers());
    }
    QPushButton* FocusedButton() const { return qobject_cast<QPushButton*>(QApplication::focusWidget()); }

private Q_SLOTS:
    void initTestCase() {
        RegisterAllPrograms();
        FocusRing::Install();
    }

    void init() {
        m_desktop = new RecordingDesktop;
        m_mdi = new frmMDI;
        // Room for every window at its designed size.
        m_mdi->resize(1366, 960);
        m_mdi->show();
        QVERIFY(QTest::qWaitForWindowActive(m_mdi));
        m_faults.clear();
        // The main window closes program windows by name, and the programs register those names
        // as their windows' class names: every window has to carry its class's name.
        m_misnamed.clear();
        connect(m_mdi->DocumentArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            const QWidget* form = sub ? sub->widget() : nullptr;
            if (form && form->objectName() != QLatin1String(form->metaObject()->className()))
                m_misnamed << form->objectName() + u" is a " + QLatin1String(form->metaObject()->className());
        });
    }
    void cleanup() {
        m_mdi->DocumentArea()->disconnect(this);
        delete m_mdi;
        delete m_desktop;
        m_mdi = nullptr;
        m_desktop = nullptr;
        QVERIFY2(m_misnamed.isEmpty(), qPrintable(m_misnamed.join(u'\n')));
    }

    // The walk's own check finds what it looks for: two reachable controls on one key, or two
    // items of one menu; hidden, disabled and doubled-ampersand captions do not count.
    void sharedKeysAreFound() {
        QMainWindow window;
        window.setObjectName(QStringLiteral("w"));
        auto* central = new QWidget(&window);
        window.setCentralWidget(central);
        const QStringList captions{"&Exit", "E&xit", "&Edit", "&Open", "&Options", "Save && &Go"};
        for (const QString& caption : captions) {
            auto* button = new QPushButton(caption, central);
            button->setObjectName(caption);
        }
        central->findChild<QPushButton*>(QStringLiteral("&Open"))->hide();
        QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
        file->setObjectName(QStringLiteral("file"));
        file->addAction(QStringLiteral("&Print"))->setObjectName(QStringLiteral("print"));
        file->addAction(QStringLiteral("&Print Reading..."))->setObjectName(QStringLiteral("reading"));
        file->addAction(QStringLiteral("&Go"))->setEnabled(false);
        window.show();
        QCOMPARE(SharedAccessKeys(&window),
                 (QStringList{"w menu file: P in print \"&Print\", reading \"&Print Reading...\"",
                              "w: E in &Edit \"&Edit\", &Exit \"&Exit\""}));
    }

    // A full reading of every program, the journal and the About box, by the keyboard where a
    // person would use it: no two controls reachable at once share an access key, and the focus
    // ring shows clearly at every stop.
    void everyWindowHasItsOwnAccessKeysAndAVisibleFocus() {
        // At start-up the ring already shows, on the first program button.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_mdi->cmdSelectOption[0]));
        QVERIFY(FocusRing::Instance()->Frame());
        Check(QStringLiteral("start panel"), m_mdi);

        // Runes Reading: entry, rune set, spread, result.
        Keys(Qt::CTRL | Qt::Key_1);
        QTRY_VERIFY(Program(frmRunesReadingEntry::staticMetaObject));
        Check(QStringLiteral("reading entry"), m_mdi);
        Keys(Qt::ALT | Qt::Key_N);
        QTRY_VERIFY(Program(frmRunesReadingSelect::staticMetaObject));
        Check(QStringLiteral("rune sets"), m_mdi);
        In<QWidget>(frmRunesReadingSelect::staticMetaObject, "picCatagory_0")->setFocus(Qt::TabFocusReason);
        Keys(Qt::Key_Space);
        QTRY_VERIFY(Program(frmRunesReadingSpread::staticMetaObject));
        Check(QStringLiteral("spreads"), m_mdi);
        In<QWidget>(frmRunesReadingSpread::staticMetaObject, "picCatagory_0")->setFocus(Qt::TabFocusReason);
        Keys(Qt::Key_Space);
        QTRY_VERIFY(Program(frmRunesReadingResult::staticMetaObject));
        Check(QStringLiteral("reading result"), m_mdi);
        In<QPushButton>(frmRunesReadingResult::staticMetaObject, "Command3")->click();
        QTRY_VERIFY(m_mdi->picMain->isVisible());

        // Runes Numerology: the name, then both pages of the reading.
        Keys(Qt::CTRL | Qt::Key_3);
        QTRY_VERIFY(Program(frmRunesNumerologyMain::staticMetaObject));
        Check(QStringLiteral("numerology entry"), m_mdi);
        QTest::keyClicks(In<QLineEdit>(frmRunesNumerologyMain::staticMetaObject, "txtName"), QStringLiteral("Ann"));
        Keys(Qt::ALT | Qt::Key_G);
        QTRY_VERIFY(In<QWidget>(frmRunesNumerologyMain::staticMetaObject, "picNumerology")->isVisible());
        Check(QStringLiteral("numerology number"), m_mdi);
        In<QTabBar>(frmRunesNumerologyMain::staticMetaObject, "TS")->setCurrentIndex(1);
        QTRY_VERIFY(In<QWidget>(frmRunesNumerologyMain::staticMetaObject, "picRunes")->isVisible());
        Check(QStringLiteral("numerology runes"), m_mdi);

        // Runic Astrology and Runic Tarot: entry, every page of the result, the report.
        const struct {
            QKeyCombination keys;
            const QMetaObject& input;
            const QMetaObject& result;
        } birthPrograms[] = {
            {Qt::CTRL | Qt::Key_2, frmRunicAstrologyMain::staticMetaObject, frmRunicAstrologyDisplay::staticMetaObject},
            {Qt::CTRL | Qt::Key_4, frmRunicTarotMain::staticMetaObject, frmRunicTarotDisplay::staticMetaObject}};
        for (const auto& program : birthPrograms) {
            const QString name = QLatin1String(program.input.className());
            Keys(program.keys);
            QTRY_VERIFY(Program(program.input));
            Check(name, m_mdi);
            QTest::keyClicks(In<QLineEdit>(program.input, "txtName"), QStringLiteral("ANN"));
            Keys(Qt::ALT | Qt::Key_R);
            QTRY_VERIFY(Program(program.result));
            for (QTabBar* tabs : Program(program.result)->findChildren<QTabBar*>()) {
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    Check(QStringLiteral("%1 page %2").arg(QLatin1String(program.result.className())).arg(i), m_mdi);
                }
            }
            Keys(Qt::ALT | Qt::Key_P);
            QTRY_VERIFY(ModalWindow());
            QWidget* report = ModalWindow();
            Check(QStringLiteral("%1 report").arg(QLatin1String(program.result.className())), report);
            report->close();
            QTRY_VERIFY(!ModalWindow());
            // Offscreen, no window manager hands the activation back.
            m_mdi->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_mdi));
        }

        // The journal, opened from the File menu.
        m_mdi->findChild<QAction*>(QStringLiteral("mnuJournal"))->trigger();
        QTRY_VERIFY(Program(frmJournal::staticMetaObject));
        Check(QStringLiteral("journal"), m_mdi);

        // The About box.
        m_mdi->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        QTRY_VERIFY(ModalWindow());
        Check(QStringLiteral("About box"), ModalWindow());
        ModalWindow()->close();

        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(u'\n')));
    }

    // Ctrl+1 to Ctrl+4 open the programs in the order of their buttons on screen, from inside
    // any program window; each button's tooltip names its keys.
    void digitsOpenTheProgramsInTheButtonsOrderFromAnywhere() {
        std::array<QPushButton*, 4> buttons = m_mdi->cmdSelectOption;
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        QStringList openedByClick;
        for (QPushButton* button : buttons) {
            button->click();
            openedByClick << m_mdi->DocumentArea()->currentSubWindow()->widget()->objectName();
        }
        m_mdi->ReturnToStartPanel();

        // From the window the last program left open, each digit in turn.
        for (int digit = 1; digit <= 4; ++digit) {
            QTRY_VERIFY(QApplication::focusWidget());
            Keys(Qt::CTRL | Qt::Key(Qt::Key_0 + digit));
            QTRY_COMPARE(m_mdi->DocumentArea()->currentSubWindow()->widget()->objectName(), openedByClick[digit - 1]);
            QTRY_VERIFY(m_mdi->DocumentArea()->currentSubWindow()->isAncestorOf(QApplication::focusWidget()));
            QVERIFY2(buttons[size_t(digit - 1)]->toolTip().contains(QStringLiteral("Ctrl+%1").arg(digit)),
                     qPrintable(buttons[size_t(digit - 1)]->toolTip()));
        }
        QCOMPARE(openedByClick, (QStringList{"frmRunesReadingEntry", "frmRunicAstrologyMain", "frmRunesNumerologyMain",
                                             "frmRunicTarotMain"}));
    }

    // When a program ends, by its own Exit or its menu, the keyboard is back on its button; an
    // input window's Exit closes only that window, and Alt+E then does nothing at all.
    void endingAProgramPutsTheFocusOnItsButton() {
        const struct {
            QKeyCombination open;
            const QMetaObject& window;
            int button;
            std::function<void(tst_KeyboardWalk*)> end;
        } programs[] = {
            {Qt::CTRL | Qt::Key_1, frmRunesReadingEntry::staticMetaObject, 0,
             [](tst_KeyboardWalk* t) {
                 t->In<QPushButton>(frmRunesReadingEntry::staticMetaObject, "Command2")->click();
             }},
            {Qt::CTRL | Qt::Key_3, frmRunesNumerologyMain::staticMetaObject, 1,
             [](tst_KeyboardWalk* t) {
                 t->Program(frmRunesNumerologyMain::staticMetaObject)
                     ->findChild<QAction*>(QStringLiteral("mnuExit"))
                     ->trigger();
             }},
            {Qt::CTRL | Qt::Key_4, frmRunicTarotMain::staticMetaObject, 2,
             [](tst_KeyboardWalk* t) { t->Keys(Qt::ALT | Qt::Key_E); }},
            {Qt::CTRL | Qt::Key_2, frmRunicAstrologyMain::staticMetaObject, 3,
             [](tst_KeyboardWalk* t) { t->Keys(Qt::ALT | Qt::Key_E); }},
        };
        for (const auto& program : programs) {
            Keys(program.open);
            QTRY_VERIFY(Program(program.window));
            QTRY_VERIFY(Program(program.window)->isAncestorOf(QApplication::focusWidget()));
            program.end(this);
            QTRY_VERIFY2(!Program(program.window), program.window.className());
            QTRY_COMPARE(QApplication::focusWidget(),
                         static_cast<QWidget*>(m_mdi->cmdSelectOption[size_t(program.button)]));
        }
        // Nothing else answers to Alt+E: the suite stays, with its start panel.
        Keys(Qt::ALT | Qt::Key_E);
        QTest::qWait(50);
        QVERIFY(m_mdi->isVisible());
        QVERIFY(m_mdi->picMain->isVisible());
        QVERIFY(m_mdi->DocumentArea()->subWindowList().isEmpty());
    }

    // The ring goes with a click of the mouse and comes back with the next key.
    void ringShowsOnlyWhileTheKeyboardIsInUse() {
        QTRY_VERIFY(FocusRing::Instance()->Frame());
        QTest::mouseClick(m_mdi->cmdSelectOption[1], Qt::LeftButton);
        QTRY_VERIFY(Program(frmRunesNumerologyMain::staticMetaObject));
        QTRY_VERIFY(QApplication::focusWidget());
        QVERIFY(!FocusRing::Instance()->Frame());
        Keys(Qt::Key_Tab);
        QTRY_VERIFY(FocusRing::Instance()->Frame());
        QCOMPARE(FocusRing::Instance()->Target(), QApplication::focusWidget());
        QVERIFY2(RingFault(m_mdi).isEmpty(), qPrintable(RingFault(m_mdi)));
    }

    // A row of dialog buttons (a message box's, say) hands its focus on to a button: the ring
    // goes round that button, not round the whole row.
    void aDialogButtonHasARingOfItsOwn() {
        QDialog dialog(m_mdi);
        auto* row = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        (new QVBoxLayout(&dialog))->addWidget(row);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QPushButton* ok = row->button(QDialogButtonBox::Ok);
        ok->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ok, Qt::Key_Shift); // the keyboard is in use
        QTRY_VERIFY(FocusRing::Instance()->Frame());
        QCOMPARE(FocusRing::Instance()->Target(), static_cast<QWidget*>(ok));
        const QRect ring = FocusRing::Instance()->Frame()->geometry();
        QVERIFY(ring.contains(ok->geometry()));
        QVERIFY(!ring.intersects(row->button(QDialogButtonBox::Cancel)->geometry()));
    }

    // After Generate and Back the focus is on Generate again, where a Space asks for the
    // reading once more instead of closing the window and losing the entry.
    void backFromAReadingLandsOnGenerate_data() {
        QTest::addColumn<int>("digit");
        QTest::addColumn<const QMetaObject*>("input");
        QTest::addColumn<const QMetaObject*>("result");
        QTest::newRow("astrology") << 2 << &frmRunicAstrologyMain::staticMetaObject
                                   << &frmRunicAstrologyDisplay::staticMetaObject;
        QTest::newRow("tarot") << 4 << &frmRunicTarotMain::staticMetaObject << &frmRunicTarotDisplay::staticMetaObject;
    }
    void backFromAReadingLandsOnGenerate() {
        QFETCH(int, digit);
        QFETCH(const QMetaObject*, input);
        QFETCH(const QMetaObject*, result);
        Keys(Qt::CTRL | Qt::Key(Qt::Key_0 + digit));
        QTRY_VERIFY(Program(*input));
        QTest::keyClicks(In<QLineEdit>(*input, "txtName"), QStringLiteral("ANN"));
        auto* generate = In<QPushButton>(*input, "cmdRunicAstrology");
        generate->setFocus(Qt::TabFocusReason);
        Keys(Qt::Key_Space);
        QTRY_VERIFY(Program(*result));
        Keys(Qt::ALT | Qt::Key_B);
        QTRY_VERIFY(Program(*input));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(generate));
        QCOMPARE(In<QLineEdit>(*input, "txtName")->text(), QStringLiteral("ANN"));
        QVERIFY(FocusRing::Instance()->Frame());
    }
};

QTEST_MAIN(tst_KeyboardWalk)
#include "tst_KeyboardWalk.moc"
