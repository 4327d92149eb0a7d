#include "shell/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("SafeFile", text);
}

// Why the last system call failed, in words.
QString SystemReason(int error) {
    return qt_error_string(error);
}

QString KindReason(mode_t mode) {
    if (S_ISDIR(mode)) return Tr("It is a folder, not a file.");
    if (S_ISFIFO(mode)) return Tr("It is a named pipe, not a file.");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Tr("It is a device, not a file.");
    if (S_ISSOCK(mode)) return Tr("It is a socket, not a file.");
    return Tr("It is not an ordinary file.");
}

// Drops what the save file holds so far and tells why it failed.
QString Cancel(QSaveFile& file, const QString& reason) {
    file.cancelWriting();
    file.commit(); // refuses, and removes the temporary file now rather than later
    return reason.isEmpty() ? Tr("The file could not be written.") : reason;
}

} // namespace

QString Write(const QString& path, QByteArrayView bytes) {
    // A pipe, device or folder chosen by mistake is left alone rather than replaced.
    const QString refused = NotARegularFile(path);
    if (!refused.isEmpty()) return refused;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // A short count is how an unbuffered write reports a full disk; -1 is not the only failure.
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) return Cancel(file, file.errorString());
    return Finish(file);
}

QString Finish(QSaveFile& file) {
    // QSaveFile::commit() renames the temporary file even when its final flush failed, so both
    // the flush and any earlier error are checked here first.
    if (file.error() != QFileDevice::NoError) return Cancel(file, file.errorString());
    if (!file.flush() || file.error() != QFileDevice::NoError) return Cancel(file, file.errorString());
    if (!file.commit()) return file.errorString().isEmpty() ? Tr("The file could not be written.") : file.errorString();
    return {};
}

bool IsCompletePdf(QByteArrayView pdf) {
    // The trailer: "startxref", the offset of the cross-reference table, then "%%EOF" and at
    // most some line ends. A file cut short anywhere lacks it.
    const QByteArrayView tail = pdf.last(qMin(pdf.size(), qsizetype(1024)));
    const qsizetype start = tail.lastIndexOf(QByteArrayView("startxref"));
    if (start < 0) return false;
    const qsizetype end = tail.indexOf(QByteArrayView("%%EOF"), start);
    if (end < 0) return false;
    const QByteArrayView offset = tail.sliced(start + 9, end - start - 9).trimmed();
    if (offset.isEmpty()) return false;
    for (const char c : offset)
        if (c < '0' || c > '9') return false;
    return tail.sliced(end + 5).trimmed().isEmpty();
}

bool IsCompletePdfFile(const QString& path) {
    if (!NotARegularFile(path).isEmpty()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    if (size > 1024 && !file.seek(size - 1024)) return false;
    return IsCompletePdf(file.read(1024));
}

QString NotARegularFile(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return S_ISREG(info.st_mode) ? QString() : KindReason(info.st_mode);
}

ReadResult ReadStart(const QString& path, qint64 maxBytes) {
    // Opened without waiting (a pipe with no writer would otherwise block here), then checked
    // on the open file itself, so nothing can be swapped in between the check and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {{}, SystemReason(errno)};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const QString reason = KindReason(info.st_mode);
        ::close(fd);
        return {{}, reason};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, file.errorString()};
    }
    const QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) return {{}, file.errorString()};
    return {bytes, {}};
}

QString TemporaryNameBeside(const QString& target, QString* error) {
    QTemporaryFile file(target + QStringLiteral(".XXXXXX.part"));
    file.setAutoRemove(false);
    if (!file.open()) {
        if (error) *error = file.errorString();
        return {};
    }
    return file.fileName();
}

QString ReplaceWith(const QString& written, const QString& target) {
    const QByteArray from = QFile::encodeName(written);
    const auto fail = [&written](int code) {
        QFile::remove(written);
        return SystemReason(code);
    };
    // The new file takes the old one's permissions, or those of a new file.
    struct stat old {};
    const mode_t mode = ::stat(QFile::encodeName(target).constData(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    const int fd = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    const bool synced = ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const int code = errno;
    ::close(fd);
    if (!synced) return fail(code);
    if (::rename(from.constData(), QFile::encodeName(target).constData()) != 0) return fail(errno);
    return {};
}

} // namespace SafeFile
