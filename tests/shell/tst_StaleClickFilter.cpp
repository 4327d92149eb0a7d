/*
 * Checks that StaleClickFilter passes on the second half of a double-click only when it lands on
 * the same widget as the first click. A Window fixture builds a guarded top-level window with a
 * strip above an MDI area holding two Target sub-windows. Each Target logs the mouse events it
 * receives. Send delivers synthetic events straight to a widget with rising timestamps. Each data
 * row clicks one target, optionally closes it, then sends a double-click press and a release to a
 * second target and compares what arrived; a plain click afterwards must always get through.
 */
#include "shell/StaleClickFilter.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A widget that counts the mouse events it is given.
class Target final : public QWidget {
public:
    using QWidget::QWidget;
    // Event types in arrival order; the tests compare this list as a whole.
    QList<QEvent::Type> received;

protected:
    void mousePressEvent(QMouseEvent*) override { received << QEvent::MouseButtonPress; }
    void mouseReleaseEvent(QMouseEvent*) override { received << QEvent::MouseButtonRelease; }
    void mouseDoubleClickEvent(QMouseEvent*) override { received << QEvent::MouseButtonDblClick; }
};

// A guarded window with a strip of its own above a document area of two program windows.
struct Window {
    QWidget window;
    Target* strip = nullptr;
    QMdiArea* area = nullptr;
    Target* first = nullptr;
    Target* second = nullptr;
    StaleClickFilter* filter = nullptr;
    // Timestamp of the last event sent. Send raises it by one before each event, so the first
    // event carries 1001 and each later one is exactly one more.
    quint64 time = 1000;

    Window() {
        auto* column = new QVBoxLayout(&window);
        strip = new Target(&window);
        strip->setMinimumHeight(40);
        area = new QMdiArea(&window);
        column->addWidget(strip);
        column->addWidget(area);
        first = new Target;
        second = new Target;
        area->addSubWindow(first);
        area->addSubWindow(second);
        // The filter is made with the guarded window as its parent. otherWindowsAreNotGuarded
        // shows that a separate top-level window is unaffected.
        filter = new StaleClickFilter(&window);
        window.resize(400, 300);
        window.show();
    }

    Target* Named(const QString& name) const {
        // Any name other than "strip" or "first" yields second.
        return name == QLatin1String("strip") ? strip : name == QLatin1String("first") ? first : second;
    }
    void Send(QWidget* target, QEvent::Type type) {
        QMouseEvent event(type, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        event.setTimestamp(++time);
        // sendEvent delivers synchronously, so received is up to date as soon as Send returns.
        QApplication::sendEvent(target, &event);
    }
};

using Events = QList<QEvent::Type>;
constexpr auto Press = QEvent::MouseButtonPress;
constexpr auto Release = QEvent::MouseButtonRelease;
constexpr auto Double = QEvent::MouseButtonDblClick;

} // namespace

class tst_StaleClickFilter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first click goes to `first`; the second half of the double-click to `second`, after the
    // first window closed when `closes`. What reaches the second half's target?
    void secondHalfOfADoubleClick_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("second");
        QTest::addColumn<Events>("reaches");
        QTest::newRow("same program window") << "first" << false << "first" << Events{Press, Release, Double, Release};
        QTest::newRow("another program window") << "first" << false << "second" << Events{};
        QTest::newRow("the window that opened as the first closed") << "first" << true << "second" << Events{};
        QTest::newRow("the strip, after a window that closed") << "first" << true << "strip" << Events{};
        QTest::newRow("the strip twice") << "strip" << false << "strip" << Events{Press, Release, Double, Release};
        QTest::newRow("from the strip into a program window") << "strip" << false << "second" << Events{};
    }
    void secondHalfOfADoubleClick() {
        QFETCH(QString, first);
        QFETCH(bool, closes);
        QFETCH(QString, second);
        QFETCH(Events, reaches);
        Window w;
        Target* from = w.Named(first);
        Target* to = w.Named(second);
        w.Send(from, Press);
        w.Send(from, Release);
        // A Target added with addSubWindow has its QMdiSubWindow as parent. Deleting that parent
        // closes the whole program window and deletes from along with it.
        if (closes) delete from->parentWidget(); // its sub-window
        // When the two halves go to different targets, only what the second half delivers counts.
        // When they share one target, the first click's Press and Release stay in the expected
        // list.
        if (to != from) to->received.clear();
        w.Send(to, Double);
        w.Send(to, Release);
        QCOMPARE(to->received, reaches);

        // The next click, wherever it goes, is a click again.
        to->received.clear();
        // Whatever was swallowed before, a fresh press and release must both be delivered.
        w.Send(to, Press);
        w.Send(to, Release);
        QCOMPARE(to->received, (Events{Press, Release}));
    }

    // Windows outside the guarded one are left alone.
    void otherWindowsAreNotGuarded() {
        Window w;
        Target other;
        other.show();
        w.Send(w.first, Press);
        w.Send(w.first, Release);
        // other is not part of w, so a double-click there with no matching first click still
        // arrives.
        w.Send(&other, Double);
        w.Send(&other, Release);
        QCOMPARE(other.received, (Events{Double, Release}));
    }
};

QTEST_MAIN(tst_StaleClickFilter)
#include "tst_StaleClickFilter.moc"
