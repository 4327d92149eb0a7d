// The least a Qt program of this shape does: a main window with a menu bar and a document area,
// shown maximized, ended when its event loop is idle after the first frame.
#include "FirstFrame.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    auto* area = new QMdiArea(&window);
    area->setBackground(Qt::black);
    window.setCentralWidget(area);
    QuitWhenIdleAfterFirstFrame quit;
    quit.Watch(&window);
    window.showMaximized();
    return app.exec();
}
