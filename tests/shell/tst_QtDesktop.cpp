#include "shell/QtDesktop.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
// Watches for the modal dialog of type T that the call under test opens, hands it to `act` once
// it shows, and answers any message box the dialog raises on top of it (recording its text), so
// that a failure never leaves the test waiting on a modal loop.
template <typename T> class DialogWatch {
public:
    explicit DialogWatch(std::function<void(T*)> act) : m_act(std::move(act)) {
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                    messages << box->text();
                    box->reject();
                    return;
                }
            }
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<T*>(window);
                if (!dialog || !dialog->isVisible()) continue;
                if (!shown) {
                    shown = true;
                    m_act(dialog);
                } else {
                    dialog->reject();
                }
                return;
            }
        });
        m_poll.start();
    }

    bool shown = false;
    QStringList messages;

private:
    std::function<void(T*)> m_act;
    QTimer m_poll;
};
} // namespace

class tst_QtDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Printouts are printed whole, so the printer dialog must not offer a range of pages that
    // would then be ignored, with or without a selection to print.
    void printerDialogOffersNoPageRange() {
        QtDesktop desktop;
        for (const bool selection : {false, true}) {
            QStringList found, enabled;
            QString docName, fileName;
            DialogWatch<QPrintDialog> watch([&](QPrintDialog* dialog) {
                for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"}) {
                    if (auto* control = dialog->findChild<QWidget*>(QLatin1String(name))) {
                        found << QLatin1String(name);
                        if (control->isEnabled()) enabled << QLatin1String(name);
                    }
                }
                docName = dialog->printer()->docName();
                fileName = dialog->printer()->outputFileName();
                dialog->reject();
            });
            QVERIFY(!desktop.ChoosePrinter(nullptr, selection, QStringLiteral("Runes Reading - Ann"),
                                           QStringLiteral("Runes-Reading_Ann_2026-01-15.pdf")));
            // The reading's own title and file name, for the queue and for printing to a file.
            QCOMPARE(docName, QStringLiteral("Runes Reading - Ann"));
            QVERIFY2(fileName.endsWith(QStringLiteral("/Runes-Reading_Ann_2026-01-15.pdf")), qPrintable(fileName));
            QVERIFY(watch.shown);
            QVERIFY2(found.contains(QLatin1String("printRange")), qPrintable(found.join(u' ')));
            QVERIFY2(enabled.isEmpty(), qPrintable(enabled.join(u' ')));
        }
    }

    // A bare name typed into the open dialog takes the program's extension before the dialog
    // looks for the file.
    void openDialogAddsTheDefaultSuffix() {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("anna.run")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QtDesktop desktop;
        DialogWatch<QFileDialog> watch([&](QFileDialog* dialog) {
            dialog->setDirectory(dir.path());
            // Typed into the name box, as a person would; selectFile() may wait for the folder
            // to be listed, which makes the test depend on timing.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("anna"));
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection); // as pressing Open
        });
        const QString path =
            desktop.OpenFileName(nullptr, QStringLiteral("Select the source file"),
                                 QStringLiteral("Tavren Free Runic Astrology (*.run)"), QStringLiteral("run"));
        QVERIFY(watch.shown);
        QVERIFY2(watch.messages.isEmpty(), qPrintable(watch.messages.join(u'|')));
        QCOMPARE(QFileInfo(path).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    }
};

QTEST_MAIN(tst_QtDesktop)
#include "tst_QtDesktop.moc"
