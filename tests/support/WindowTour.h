#pragma once

#include <QList>
#include <QString>

#include <functional>

class frmMDI;
class QImage;
class QSize;
class QWidget;

// Takes the main window through every window of the suite as a person would: the start panel,
// a whole rune reading, numerology on both tabs, astrology and tarot on every page with their
// reports, the journal, the rune library, the notice line with its Undo and the About box.
// At every stop `look` is called with the stop's name and the top-level windows then on screen
// (the main window first). The caller installs a recording desktop and registers the programs.
// Returns what could not be reached, or an empty text when the whole tour was made.
using TourLook = std::function<void(const QString& stop, const QList<QWidget*>& windows)>;
QString TourEveryWindow(frmMDI& mdi, const TourLook& look);

// Writes a screen file for Qt's offscreen platform into `folder`: one screen of `pixels`
// (device pixels; QT_SCALE_FACTOR scales it as it would a real screen). Returns the `-platform`
// value that uses it, for a process started to draw on that screen.
QString OffscreenScreen(const QString& folder, QSize pixels);

// Keeps `image` of `window` at the tour stop `stop` as a PNG in the folder TAVREN_LOOK_DIR names,
// "<run>-<stop>-<window>.png", for a person to look at; does nothing when it names none.
void KeepForLooking(const QImage& image, const QString& run, const QString& stop, const QWidget* window);
