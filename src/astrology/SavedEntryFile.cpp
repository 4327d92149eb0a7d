/*
 * Reads and writes the four-line saved-entry file. Format scrambles each value and ends it with CR
 * LF, and Parse splits bytes back into at most four lines and unscrambles them. CannotStoreReason
 * checks beforehand that every value survives that round trip, and Read and Write move the bytes
 * through SafeFile.
 */
#include "astrology/SavedEntryFile.h"

#include "shell/SafeFile.h"
#include <QCoreApplication>

namespace {

// Shifts every code by `shift` and reverses the order; codes pushed outside 0..255 are dropped.
QString ShiftReversed(const QString& text, int shift) {
    QString result;
    result.reserve(text.size());
    // Walks backwards so the result comes out reversed. For example "ab" with shift 3 gives "ed",
    // and shift -3 turns "ed" back into "ab".
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const int code = text.at(i).unicode() + shift;
        // A dropped character is lost for good, which is why CannotStoreReason refuses any value
        // that would hit this case.
        if (code >= 0 && code <= 255) result.append(QChar(char16_t(code)));
    }
    return result;
}

bool IsLineEnd(int code) {
    return code == '\r' || code == '\n';
}

} // namespace

QString ScrambleText(const QString& text) {
    return ShiftReversed(text, ScrambleShift);
}

QString UnscrambleText(const QString& text) {
    return ShiftReversed(text, -ScrambleShift);
}

namespace SavedEntryFile {

QString Extension(Kind kind) {
    return kind == Kind::Astrology ? QStringLiteral("run") : QStringLiteral("rut");
}

bool HasExtension(const QString& path, Kind kind) {
    return path.endsWith(Extension(kind), Qt::CaseSensitive);
}

Entry Parse(QByteArrayView contents) {
    // Anything past MaxReadBytes is ignored even when the caller hands in more.
    contents = contents.first(qMin(contents.size(), qsizetype(MaxReadBytes)));
    QString lines[4];
    qsizetype start = 0;
    for (QString& line : lines) {
        if (start >= contents.size()) break;
        qsizetype end = contents.indexOf('\n', start);
        // A last line with no '\n' still counts; next then equals the size, which ends the loop.
        const qsizetype next = end < 0 ? contents.size() : end + 1;
        if (end < 0) end = contents.size();
        QByteArrayView raw = contents.sliced(start, end - start);
        // Dropping a trailing CR lets both CR LF and bare LF files parse.
        if (raw.endsWith('\r')) raw.chop(1);
        raw = raw.first(qMin(raw.size(), qsizetype(MaxLineBytes)));
        // Latin-1 maps each byte to one character, so no byte sequence can fail to decode.
        line = UnscrambleText(QString::fromLatin1(raw));
        start = next;
    }
    return Entry{lines[0], lines[1], lines[2], lines[3]};
}

QByteArray Format(const Entry& entry) {
    QByteArray bytes;
    for (const QString* value : {&entry.name, &entry.day, &entry.month, &entry.year})
        bytes += ScrambleText(*value).toLatin1() + "\r\n";
    return bytes;
}

QString CannotStoreReason(const Entry& entry) {
    for (const QString* value : {&entry.name, &entry.day, &entry.month, &entry.year}) {
        // Size counts UTF-16 units, but only Latin-1 characters pass the loop below, so one
        // character is one written byte.
        if (value->size() > MaxLineBytes)
            return QCoreApplication::translate("SavedEntryFile",
                                               "The name is too long to be saved (at most %1 characters).")
                .arg(MaxLineBytes);
        for (const QChar c : *value) {
            const int shifted = c.unicode() + ScrambleShift;
            // With shift 3, a '\n' (code 10) would become CR and a code 7 would become '\n', which
            // would break the line structure on read.
            if (shifted > 255 || shifted < 0 || IsLineEnd(shifted))
                return QCoreApplication::translate("SavedEntryFile",
                                                   "The name contains the character \"%1\", which a saved entry "
                                                   "cannot hold. Please change the name before saving.")
                    .arg(c);
        }
    }
    return {};
}

ReadResult Read(const QString& path) {
    const SafeFile::ReadResult read = SafeFile::ReadStart(path, MaxReadBytes);
    // On failure the entry is left empty, and only the error text matters.
    if (!read.error.isEmpty()) return {{}, read.error};
    return {Parse(read.bytes), {}};
}

QString Write(const QString& path, const Entry& entry) {
    return SafeFile::Write(path, Format(entry));
}

} // namespace SavedEntryFile
