#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QSaveFile;

// Files written so that a failure is always noticed and never costs the file that was there,
// and files read so that nothing but a regular file is ever opened (a named pipe would stop the
// program for good, a device could be endless).
namespace SafeFile {

// Writes `bytes` to `path` through a temporary file that replaces the old one only when every
// byte has reached it. Something other than a regular file at `path` is refused. Returns an
// empty text on success, otherwise why it failed; the old file is then untouched.
QString Write(const QString& path, QByteArrayView bytes);

// Finishes a QSaveFile something else has written into: checks that no write failed and that
// the last buffered bytes reach the disk, then commits; on any failure the temporary file is
// dropped. Returns an empty text on success, otherwise why it failed.
QString Finish(QSaveFile& file);

// True when `pdf` is a whole PDF file: its end holds "startxref" followed by "%%EOF".
bool IsCompletePdf(QByteArrayView pdf);
// The same for the file at `path`, reading only its end.
bool IsCompletePdfFile(const QString& path);

// Why `path` must not be opened for reading: it is something other than a regular file (a
// folder, a named pipe, a device, a socket). Empty when it is a regular file or does not exist.
QString NotARegularFile(const QString& path);

struct ReadResult {
    QByteArray bytes;
    QString error; // empty on success
};
// Reads at most `maxBytes` from the start of the regular file at `path`. A path that is not a
// regular file is refused without waiting on it, whatever it turns into meanwhile.
ReadResult ReadStart(const QString& path, qint64 maxBytes);

// Replaces `target` by the finished file `written` (in the same folder) in one step, keeping the
// old file's permissions. Returns an empty text on success; `written` is removed on failure.
QString ReplaceWith(const QString& written, const QString& target);

// A new empty file beside `target`, for a file that will replace it; its name, or an empty text
// with the reason in `error` when none can be made there.
QString TemporaryNameBeside(const QString& target, QString* error);

} // namespace SafeFile
