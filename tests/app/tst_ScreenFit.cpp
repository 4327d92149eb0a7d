#include "RecordingDesktop.h"
#include "WindowTour.h"
#include "app/Programs.h"
#include "shell/ChildForm.h"
#include "shell/FocusRing.h"
#include "shell/Startup.h"
#include "shell/frmMDI.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cstdio>

#include "PrivateSettings.h"

// Every window on the screens people have, at the scales they use: the text of every caption,
// choice and button fits inside its control, and no tab strip covers a caption. Each screen is
// drawn in a process of its own, as the scale is fixed when the application starts.

namespace {

// A pixel of slack: text drawn at fractional positions may round one way or the other.
constexpr int Slack = 1;

QString MnemonicFree(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

bool IsRich(const QLabel* label) {
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The text a label shows: a label with a buddy turns its ampersands into access keys.
QString ShownText(const QLabel* label) {
    return label->buddy() ? MnemonicFree(label->text()) : label->text();
}

// The widest line of `text`.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
    int width = 0;
    for (const QString& line : text.split(u'\n'))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

QString Name(const QWidget* w) {
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

// Whether `w` lies in a scrolling view, which shows the rest of it on demand.
bool Scrolls(const QWidget* w) {
    for (const QWidget* at = w->parentWidget(); at; at = at->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(at->parentWidget()); area && area->viewport() == at)
            return true;
    return false;
}

// Why the text of `label` does not fit it, or nothing.
QString LabelFault(const QLabel* label) {
    if (label->text().trimmed().isEmpty() || !label->pixmap().isNull()) return {};
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (IsRich(label)) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap()) document.setTextWidth(room.width());
        const QSizeF needed(document.idealWidth(), document.size().height());
        if (needed.width() > room.width() + Slack || (label->wordWrap() && needed.height() > room.height() + Slack))
            return QStringLiteral("needs %1 x %2, has %3 x %4")
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    const QString text = ShownText(label);
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
        // A word longer than the line runs over its end.
        int longestWord = 0;
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
        if (needed.height() > room.height() + Slack || longestWord > room.width() + Slack)
            return QStringLiteral("wrapped needs %1 x %2, has %3 x %4")
                .arg(std::max(longestWord, needed.width()))
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    const int needed = TextWidth(metrics, text);
    if (needed > room.width() + Slack) return QStringLiteral("needs %1, has %2").arg(needed).arg(room.width());
    return {};
}

// Why the caption of `button` does not fit inside it (beside its indicator, within its bevel).
QString ButtonFault(const QAbstractButton* button) {
    if (button->text().isEmpty()) return {};
    const QString text = MnemonicFree(button->text());
    const QFontMetrics metrics(button->font());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    if (auto* push = qobject_cast<const QPushButton*>(button); push && push->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    QRect room = button->style()->subElementRect(contents, &option, button);
    if (contents != QStyle::SE_PushButtonContents) room.setRight(std::min(room.right(), button->rect().right()));
    int iconRoom = 0;
    if (!button->icon().isNull()) iconRoom = button->iconSize().width() + 4;
    if (button->inherits("WrappingButton")) {
        // Its caption wraps onto as many lines as its height holds, inside a padding of its own.
        const QRect area = button->rect().adjusted(6, 6, -6, -6);
        const QRect needed = metrics.boundingRect(area, Qt::TextWordWrap | Qt::AlignCenter, text);
        if (needed.height() > area.height() + Slack || needed.width() > area.width() + Slack)
            return QStringLiteral("wrapped needs %1 x %2, has %3 x %4")
                .arg(needed.width())
                .arg(needed.height())
                .arg(area.width())
                .arg(area.height());
        return {};
    }
    const int needed = TextWidth(metrics, text) + iconRoom;
    if (needed > room.width() + Slack) return QStringLiteral("needs %1, has %2").arg(needed).arg(room.width());
    return {};
}

QRect GroupBoxTitle(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

QString GroupBoxFault(const QGroupBox* box) {
    if (box->title().isEmpty()) return {};
    const int needed = QFontMetrics(box->font()).horizontalAdvance(MnemonicFree(box->title()));
    const QRect title = GroupBoxTitle(box);
    if (title.right() > box->rect().right() || needed > title.width() + Slack)
        return QStringLiteral("title needs %1 from %2, box is %3 wide").arg(needed).arg(title.left()).arg(box->width());
    return {};
}

QString TabFault(const QTabBar* tabs) {
    const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    const QFontMetrics metrics(tabs->font());
    for (int i = 0; i < tabs->count(); ++i) {
        const int needed = metrics.horizontalAdvance(MnemonicFree(tabs->tabText(i))) + padding;
        const QRect tab = tabs->tabRect(i);
        if (needed > tab.width() + Slack || tab.right() > tabs->rect().right())
            return QStringLiteral("tab %1 needs %2, has %3").arg(i).arg(needed).arg(tab.width());
    }
    return {};
}

QString ComboFault(const QComboBox* combo) {
    if (combo->isEditable() || combo->currentText().isEmpty()) return {};
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.currentText = combo->currentText();
    option.frame = combo->hasFrame();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const int needed = QFontMetrics(combo->font()).horizontalAdvance(combo->currentText());
    if (needed > field.width() + Slack) return QStringLiteral("needs %1, has %2").arg(needed).arg(field.width());
    return {};
}

// The text area of a caption that a tab strip must leave uncovered, in `w`'s coordinates.
QRect CaptionArea(const QWidget* w) {
    if (auto* box = qobject_cast<const QGroupBox*>(w)) return box->title().isEmpty() ? QRect() : GroupBoxTitle(box);
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text().trimmed().isEmpty() || !label->pixmap().isNull() ? QRect() : label->contentsRect();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text().isEmpty() ? QRect() : w->rect();
    return {};
}

// Why the controls of a window that fills the document area do not sit centred in it, or nothing:
// the window is laid out as one composition, its margins the same on either side.
QString CentringFault(const ChildForm* form) {
    if (!form->FillsClientArea()) return {};
    QRect used;
    for (const QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible() && !control->isWindow() && control->objectName() != QLatin1String("focusRing"))
            used |= control->geometry();
    if (used.isEmpty() || used.width() >= form->width()) return {};
    const int left = used.left();
    const int right = form->width() - 1 - used.right();
    if (std::abs(left - right) <= std::max(4, form->width() / 50)) return {};
    return QStringLiteral("controls sit %1 px from the left and %2 px from the right").arg(left).arg(right);
}

// What does not fit in `window` as it is on screen now.
QStringList FitFaults(QWidget* window, const QString& stop) {
    QStringList faults;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    QList<QTabBar*> strips;
    for (QWidget* w : widgets) {
        if (w->window() != window || !w->isVisible()) continue;
        QString fault;
        if (auto* label = qobject_cast<QLabel*>(w))
            fault = LabelFault(label);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            fault = ButtonFault(button);
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            fault = GroupBoxFault(box);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            fault = ComboFault(combo);
        else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            fault = TabFault(tabs);
            strips << tabs;
        } else if (auto* form = qobject_cast<ChildForm*>(w))
            fault = CentringFault(form);
        // A control that its container cuts off shows only part of its text.
        const QRect caption = CaptionArea(w);
        if (fault.isEmpty() && caption.isValid() && w->parentWidget() && w != window && !Scrolls(w) &&
            !w->parentWidget()->rect().contains(QRect(w->mapToParent(caption.topLeft()), caption.size())))
            fault = QStringLiteral("cut off by %1").arg(Name(w->parentWidget()));
        if (!fault.isEmpty()) faults << QStringLiteral("%1: %2: %3").arg(stop, Name(w), fault);
    }
    // The program window a control belongs to: controls of different windows may lie over one
    // another, the window in front hiding the other.
    const auto frameOf = [](const QWidget* w) {
        while (w && !qobject_cast<const QMdiSubWindow*>(w))
            w = w->parentWidget();
        return w;
    };
    for (QTabBar* strip : strips) {
        QRect covered(strip->mapTo(window, QPoint()), strip->size());
        // A strip that takes the focus has the focus ring drawn round its current tab.
        if (strip->focusPolicy() != Qt::NoFocus) covered.adjust(0, 0, 0, FocusRing::Thickness + FocusRing::Gap);
        for (QWidget* w : widgets) {
            if (w->window() != window || !w->isVisible() || w == strip || strip->isAncestorOf(w) ||
                w->isAncestorOf(strip) || frameOf(w) != frameOf(strip))
                continue;
            const QRect caption = CaptionArea(w);
            if (!caption.isValid()) continue;
            if (covered.intersects(QRect(w->mapTo(window, caption.topLeft()), caption.size())))
                faults << QStringLiteral("%1: tab strip %2 covers %3").arg(stop, Name(strip), Name(w));
        }
    }
    return faults;
}

// In a process of its own, on the screen it was started with: the tour, every fault printed.
int CheckEveryWindow() {
    PrivateSettings settings;
    // As the program prepares itself: the stand-in for the designed font, the focus ring.
    PrepareApplication();
    RegisterAllPrograms();
    RecordingDesktop desktop;
    frmMDI mdi;
    mdi.showMaximized();
    if (!QTest::qWaitForWindowExposed(&mdi)) return 2;
    QStringList faults;
    const QRect screen = mdi.screen()->availableGeometry();
    const QString missing = TourEveryWindow(mdi, [&](const QString& stop, const QList<QWidget*>& windows) {
        for (QWidget* window : windows) {
            // Set TAVREN_LOOK_DIR to keep every window as drawn, to look at by eye.
            KeepForLooking(window->grab().toImage(), QStringLiteral("fit"), stop, window);
            faults << FitFaults(window, stop);
            // A scaled screen's size in device-independent pixels may round either way.
            if (!screen.adjusted(-1, -1, 1, 1).contains(window->frameGeometry()))
                faults << QStringLiteral("%1: %2 reaches past the screen (%3,%4 %5 x %6)")
                              .arg(stop, Name(window))
                              .arg(window->frameGeometry().x())
                              .arg(window->frameGeometry().y())
                              .arg(window->frameGeometry().width())
                              .arg(window->frameGeometry().height());
        }
    });
    faults.removeDuplicates();
    for (const QString& fault : faults)
        std::printf("%s\n", qPrintable(fault));
    if (!missing.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(missing));
    return missing.isEmpty() ? 0 : 1;
}

} // namespace

class tst_ScreenFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTextFitsItsControl_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("scale");
        QTest::newRow("1024x768 at 100 %") << QSize(1024, 768) << "1";
        QTest::newRow("1366x768 at 125 %") << QSize(1366, 768) << "1.25";
        QTest::newRow("1366x768 at 150 %") << QSize(1366, 768) << "1.5";
        QTest::newRow("1600x1000 at 150 %") << QSize(1600, 1000) << "1.5";
        QTest::newRow("2560x1440 at 200 %") << QSize(2560, 1440) << "2";
    }
    void everyTextFitsItsControl() {
        QFETCH(QSize, screen);
        QFETCH(QString, scale);
        QTemporaryDir dir;
        const QString platform = OffscreenScreen(dir.path(), screen);
        QVERIFY(!platform.isEmpty());
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("-platform"), platform, QStringLiteral("--check")});
        QVERIFY(child.waitForFinished(240000));
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(errors));
        const QString faults = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--check") == 0) return CheckEveryWindow();
    tst_ScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ScreenFit.moc"
