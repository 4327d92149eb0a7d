#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace PagedDocument {

// The commands behind "Print..." and "Save as PDF...": ask for the printer or the file, print,
// and tell the person when it failed (`failure` says what could not be printed or saved, as
// "The reading"). True when it was printed or saved.
bool PrintWithDialog(QWidget* parent, const QString& title, const QString& fileName, const QString& failure,
                     const std::function<void(QPagedPaintDevice&)>& print);
bool SaveAsPdfWithDialog(QWidget* parent, const QString& dialogTitle, const QString& fileName, const QString& failure,
                         const std::function<QString(const QString& path)>& write);

} // namespace PagedDocument
