/*
 * Drives a main window through the suite's program windows by pressing its buttons, menu actions
 * and pictures, and hands each named stop, with the windows then on screen, to the caller's look.
 * Tour holds the main window, the look and the text of the first failure. Each stage opens a
 * window, waits for it with Opened or Reached, calls Stop, and returns false when a required wait
 * runs out; that ends Run at that stage. The stages run in the fixed order Run gives them.
 * OffscreenScreen writes a screen file for the offscreen platform, and KeepForLooking saves a
 * stop's image as a PNG when TAVREN_LOOK_DIR names a folder.
 */
#include "WindowTour.h"

#include "shell/ChildForm.h"
#include "shell/Notices.h"
#include "shell/frmMDI.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

class Tour {
public:
    // Both are held by reference, so the main window and the look must outlive the Tour;
    // TourEveryWindow keeps it to one full expression.
    Tour(frmMDI& mdi, const TourLook& look) : m_mdi(mdi), m_look(look) {}

    // The first stop is taken before any button is pressed. The || chain stops at the first stage
    // that returns false, so m_missing names only that stage's failure and no later stage runs.
    QString Run() {
        Stop(QStringLiteral("start panel"));
        if (!Reading() || !Numerology() ||
            !BirthProgram("astrology", 3, "frmRunicAstrologyMain", "frmRunicAstrologyDisplay") ||
            !BirthProgram("tarot", 2, "frmRunicTarotMain", "frmRunicTarotDisplay") || !Journal() || !Library() ||
            !About())
            return m_missing;
        return {};
    }

private:
    // The program window of that name that is open now, or nullptr.
    QWidget* Window(const char* name) const {
        // Only a ChildForm that is not closed and is visible counts. A form kept loaded but
        // hidden, as an input window can be once its result window opens, does not match, so
        // Opened waits for the window actually on screen.
        for (QMdiSubWindow* sub : m_mdi.DocumentArea()->subWindowList()) {
            auto* form = qobject_cast<ChildForm*>(sub->widget());
            if (form && !form->IsClosed() && form->isVisible() && form->objectName() == QLatin1String(name))
                return form;
        }
        return nullptr;
    }
    // Gives nullptr when the window is not open or has no control of that name. Click accepts
    // that, but callers that dereference the result directly assume the control is there.
    template <typename T> T* In(const char* window, const char* control) const {
        QWidget* form = Window(window);
        return form ? form->findChild<T*>(QLatin1String(control)) : nullptr;
    }
    // qWaitFor keeps processing events while it polls `shown` for up to 5000 ms. On timeout the
    // failure text is built from `what`: for example, "the report" gives "the tour did not reach
    // the report".
    bool Reached(const char* what, const std::function<bool()>& shown) {
        if (QTest::qWaitFor(shown, 5000)) {
            // Let the window finish laying itself out (zoom, pictures, deferred steps).
            QTest::qWait(30);
            return true;
        }
        m_missing = QStringLiteral("the tour did not reach %1").arg(QLatin1String(what));
        return false;
    }
    bool Opened(const char* name) {
        return Reached(name, [this, name] { return Window(name) != nullptr; });
    }
    // With no windows given the stop shows the main window alone; the report and About stops pass
    // their dialog instead.
    void Stop(const QString& name, QList<QWidget*> windows = {}) {
        if (windows.isEmpty()) windows << &m_mdi;
        m_look(name, windows);
    }
    // Gives the first visible top-level QDialog, or nullptr; the report and About box are found
    // this way because they are not sub-windows of the main window.
    static QWidget* OpenDialog() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible()) return w;
        return nullptr;
    }
    // Buttons are pressed with click(), which needs no place on screen; other controls, such as
    // the pictures that pick a rune set or spread, get a left mouse click. A null control is
    // ignored, so a missing one shows up as the next window never opening.
    void Click(QWidget* control) {
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->click();
        else if (control)
            QTest::mouseClick(control, Qt::LeftButton);
    }

    // A whole reading: type a name, press Next, take the first rune set, then the first spread,
    // and wait for the written result.
    bool Reading() {
        m_mdi.cmdSelectOption[0]->click();
        if (!Opened("frmRunesReadingEntry")) return false;
        if (auto* name = In<QLineEdit>("frmRunesReadingEntry", "txtName")) name->setText(QStringLiteral("Ann"));
        Stop(QStringLiteral("reading entry"));
        Click(In<QPushButton>("frmRunesReadingEntry", "cmdNext"));
        if (!Opened("frmRunesReadingSelect")) return false;
        Stop(QStringLiteral("rune sets"));
        Click(In<QWidget>("frmRunesReadingSelect", "picCatagory_0"));
        if (!Opened("frmRunesReadingSpread")) return false;
        Stop(QStringLiteral("spreads"));
        Click(In<QWidget>("frmRunesReadingSpread", "picCatagory_0"));
        if (!Opened("frmRunesReadingResult")) return false;
        // The result window being open is not enough; the stop waits until its text box holds some
        // text.
        if (!Reached("the written reading", [this] {
                auto* text = In<QTextEdit>("frmRunesReadingResult", "RichTextBox1");
                return text && !text->document()->isEmpty();
            }))
            return false;
        Stop(QStringLiteral("reading result"));
        return true;
    }

    bool Numerology() {
        m_mdi.cmdSelectOption[1]->click();
        if (!Opened("frmRunesNumerologyMain")) return false;
        Stop(QStringLiteral("numerology entry"));
        if (auto* name = In<QLineEdit>("frmRunesNumerologyMain", "txtName")) name->setText(QStringLiteral("Ann"));
        Click(In<QPushButton>("frmRunesNumerologyMain", "cmdNumerologyRunes"));
        // The lambda dereferences the picture control directly, so the numerology window must have
        // picNumerology once it is open.
        if (!Reached("the destiny number",
                     [this] { return In<QWidget>("frmRunesNumerologyMain", "picNumerology")->isVisible(); }))
            return false;
        Stop(QStringLiteral("numerology number"));
        // Switching the tab bar to its second tab is what brings picRunes into view; the next wait
        // checks for that.
        In<QTabBar>("frmRunesNumerologyMain", "TS")->setCurrentIndex(1);
        if (!Reached("the destiny rune",
                     [this] { return In<QWidget>("frmRunesNumerologyMain", "picRunes")->isVisible(); }))
            return false;
        Stop(QStringLiteral("numerology rune"));
        return true;
    }

    // Astrology and tarot share this shape, with `button` as the index into the button bar. Each
    // page of each tab widget in the result window becomes its own stop, numbered from 1: tarot's
    // two tabs give "tarot page 1" and "tarot page 2". Each tab widget is set back to its first
    // page afterwards. Print then opens a report dialog, which is shown alone, closed, and waited
    // out.
    bool BirthProgram(const char* program, int button, const char* input, const char* result) {
        const QString name = QLatin1String(program);
        m_mdi.cmdSelectOption[size_t(button)]->click();
        if (!Opened(input)) return false;
        Stop(name + QStringLiteral(" entry"));
        if (auto* box = In<QLineEdit>(input, "txtName")) box->setText(QStringLiteral("ANN"));
        Click(In<QPushButton>(input, "cmdRunicAstrology"));
        if (!Opened(result)) return false;
        const QList<QTabWidget*> tabs = Window(result)->findChildren<QTabWidget*>();
        for (QTabWidget* pages : tabs) {
            for (int i = 0; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                // Gives the newly shown page time to draw before its stop.
                QTest::qWait(30);
                Stop(QStringLiteral("%1 page %2").arg(name).arg(i + 1));
            }
            pages->setCurrentIndex(0);
        }
        Click(In<QPushButton>(result, "cmdPrint"));
        if (!Reached("the report", [] { return OpenDialog() != nullptr; })) return false;
        QWidget* report = OpenDialog();
        Stop(name + QStringLiteral(" report"), {report});
        report->close();
        // The stage only counts as done once no dialog is visible, so the next stage does not find
        // this report as its own dialog.
        return Reached("the end of the report", [] { return OpenDialog() == nullptr; });
    }

    // The wait for journal rows is allowed to run out: its result is discarded, and after at most
    // 3000 ms the journal is shown as it is. The notice is posted under the key "tour" with an
    // Undo that does nothing, shown, then withdrawn by the same key so later stops do not carry
    // it.
    bool Journal() {
        m_mdi.findChild<QAction*>(QStringLiteral("mnuJournal"))->trigger();
        if (!Opened("frmJournal")) return false;
        // The readings of the tour, once the journal has them; a list that stays empty is shown as it is.
        (void)QTest::qWaitFor(
            [this] {
                auto* list = Window("frmJournal")->findChild<QAbstractItemView*>();
                return list && list->model() && list->model()->rowCount() > 0;
            },
            3000);
        QTest::qWait(50);
        Stop(QStringLiteral("journal"));
        // The notice a deletion leaves, with the Undo that brings the reading back.
        Notices::Instance().Post(QStringLiteral("tour"),
                                 QStringLiteral("Deleted the Runic Tarot reading for ANN from the journal."),
                                 QStringLiteral("Undo"), [] {});
        QTest::qWait(30);
        Stop(QStringLiteral("notice line"));
        Notices::Instance().Withdraw(QStringLiteral("tour"));
        In<QPushButton>("frmJournal", "cmdClose")->click();
        return Reached("the end of the journal", [this] { return Window("frmJournal") == nullptr; });
    }

    // Opens from the menu action, gives the library 50 ms to settle, takes its stop, and closes it
    // with its own Close button, waiting until the window is gone.
    bool Library() {
        m_mdi.findChild<QAction*>(QStringLiteral("mnuRuneLibrary"))->trigger();
        if (!Opened("frmRuneLibrary")) return false;
        QTest::qWait(50);
        Stop(QStringLiteral("rune library"));
        In<QPushButton>("frmRuneLibrary", "cmdClose")->click();
        return Reached("the end of the rune library", [this] { return Window("frmRuneLibrary") == nullptr; });
    }

    // The About box is found as a dialog, not as a sub-window, and the stage waits until it has
    // closed.
    bool About() {
        m_mdi.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        if (!Reached("the About box", [] { return OpenDialog() != nullptr; })) return false;
        QWidget* about = OpenDialog();
        Stop(QStringLiteral("About box"), {about});
        about->close();
        return Reached("the end of the About box", [] { return OpenDialog() == nullptr; });
    }

    frmMDI& m_mdi;
    const TourLook& m_look;
    // Empty until a required wait runs out; Run returns it as the tour's result.
    QString m_missing;
};

} // namespace

QString TourEveryWindow(frmMDI& mdi, const TourLook& look) {
    return Tour(mdi, look).Run();
}

// Writes {"screens":[{"name":"screen","x":0,"y":0,"width":w,"height":h}]}; for 1280x960 the file
// is "screen-1280x960.json" in `folder`. Gives an empty text if the file cannot be opened, written
// or flushed, otherwise "offscreen:configfile=" followed by the path.
QString OffscreenScreen(const QString& folder, QSize pixels) {
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("screen")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), pixels.width()},
                             {QStringLiteral("height"), pixels.height()}};
    const QJsonObject config{{QStringLiteral("screens"), QJsonArray{screen}}};
    const QString path =
        QDir(folder).filePath(QStringLiteral("screen-%1x%2.json").arg(pixels.width()).arg(pixels.height()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(config).toJson()) < 0 || !file.flush()) return {};
    return QStringLiteral("offscreen:configfile=") + path;
}

// The window's object name is read, so `window` must not be null. Spaces become dashes across the
// whole name: run "wide", stop "tarot page 1" and window "frmMDI" give
// "wide-tarot-page-1-frmMDI.png". The result of save is not checked.
void KeepForLooking(const QImage& image, const QString& run, const QString& stop, const QWidget* window) {
    const QString folder = qEnvironmentVariable("TAVREN_LOOK_DIR");
    if (folder.isEmpty()) return;
    QString name = QStringLiteral("%1-%2-%3.png").arg(run, stop, window->objectName());
    image.save(QDir(folder).filePath(name.replace(u' ', u'-')));
}
