/*
 * Folds text for case- and accent-insensitive search and keeps an in-memory index of journal rows
 * searched newest first. Folding lowercases, strips marks after compatibility decomposition, maps
 * a few undecomposable letters to plain ones and collapses blanks to one space. The index keeps
 * rows oldest to newest in blocks, each with its rows, one string of folded texts each ended by a
 * NUL, and the offset of every NUL. Append adds the newest row, Put inserts in time order and
 * splits oversized blocks, Remove drops a row and any emptied block, and Search pages through
 * matches with a caller-held cursor.
 */
#include "journal/JournalIndex.h"

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QTimeZone>

#include <array>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace journal {

namespace {

// Letters that have no decomposition but are read as plain ones all the same.
const char* PlainLetters(char32_t c) {
    switch (c) {
    case U'ß':
    case U'ẞ':
        return "ss";
    case U'æ':
    case U'Æ':
        return "ae";
    case U'œ':
    case U'Œ':
        return "oe";
    case U'ø':
    case U'Ø':
        return "o";
    case U'đ':
    case U'Đ':
    case U'ð':
    case U'Ð':
        return "d";
    case U'þ':
    case U'Þ':
        return "th";
    case U'ł':
    case U'Ł':
        return "l";
    case U'ħ':
    case U'Ħ':
        return "h";
    case U'ı':
        return "i";
    default:
        return nullptr;
    }
}

// The folded form of one character that is neither ASCII nor a blank.
std::string FoldOne(char32_t c) {
    // Checked first because NFKD leaves these letters whole; others are decomposed, stripped of
    // marks and format characters, then case-folded, so é becomes e plus a combining accent, which
    // is dropped.
    if (const char* plain = PlainLetters(c)) return plain;
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QString kept;
    for (const char32_t part : decomposed.toUcs4()) {
        if (QChar::isMark(part) || QChar::category(part) == QChar::Other_Format) continue;
        if (const char* plain = PlainLetters(part)) {
            kept += QLatin1String(plain);
            continue;
        }
        kept += QString::fromUcs4(&part, 1);
    }
    return kept.toCaseFolded().toStdString();
}

// Most letters people type sit below U+0800 (Latin, Greek, Cyrillic, Hebrew, Arabic): their
// folded forms are worked out once.
constexpr char32_t TableEnd = 0x800;
const std::array<std::string, TableEnd>& FoldTable() {
    static const std::array<std::string, TableEnd> table = [] {
        std::array<std::string, TableEnd> forms;
        // Entries below 0x80 stay empty; AppendFolded handles ASCII itself and never reads them.
        for (char32_t c = 0x80; c < TableEnd; ++c)
            forms[c] = FoldOne(c);
        return forms;
    }();
    return table;
}

bool IsBlank(char32_t c) {
    // Control characters, DEL and any Unicode space count as blanks, so tabs and line breaks fold
    // to a single space.
    return c < 0x20 || c == 0x7f || (c >= 0x80 && (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control));
}

// Where `needle` first occurs in [hay, hay + size), or nullptr. Compares the needle's first and
// last bytes sixteen positions at a time, and the rest only where both match.
const char* FindBytes(const char* hay, size_t size, const char* needle, size_t length) {
    if (length == 0) return hay;
    if (length > size) return nullptr;
    if (length == 1) return static_cast<const char*>(std::memchr(hay, needle[0], size));
    // Start positions that leave room for the whole needle: size 40 and length 5 give 36.
    const size_t positions = size - length + 1;
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i last = _mm_set1_epi8(needle[length - 1]);
    // Each pass tests 16 starts; the second load begins length-1 bytes later and stays inside the
    // haystack because i + 16 <= positions. With 36 positions it covers starts 0 to 31 and the
    // plain loop finishes 32 to 35.
    for (; i + 16 <= positions; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + length - 1));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask) {
            // The lowest set bit is the leftmost candidate, so the earliest match is returned
            // first.
            const unsigned bit = unsigned(__builtin_ctz(mask));
            // First and last bytes already match, so only the length-2 middle bytes are compared;
            // for a two-byte needle that is none.
            if (std::memcmp(hay + i + bit + 1, needle + 1, length - 2) == 0) return hay + i + bit;
            mask &= mask - 1;
        }
    }
#endif
    for (; i < positions; ++i) {
        if (hay[i] == needle[0] && hay[i + length - 1] == needle[length - 1] &&
            std::memcmp(hay + i + 1, needle + 1, length - 2) == 0)
            return hay + i;
    }
    return nullptr;
}

bool Older(const IndexedRow& a, const IndexedRow& b) {
    // Equal times fall back to the id, so two distinct rows never compare equal.
    return a.msecs != b.msecs ? a.msecs < b.msecs : a.id < b.id;
}

} // namespace

void AppendFolded(QStringView text, std::string& out) {
    const auto& table = FoldTable();
    // Starting from the tail of `out` keeps appended text that follows a space from opening with a
    // second one.
    bool space = !out.empty() && out.back() == ' ';
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            ++i;
        }
        if (IsBlank(c) || c == u' ') {
            if (!space) out += ' ';
            space = true;
            continue;
        }
        space = false;
        // ASCII is lowercased directly, the rest below 0x800 comes from the table, and higher code
        // points are folded anew on every call.
        if (c < 0x80) {
            out += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c);
        } else if (c < TableEnd) {
            out += table[c];
        } else if (QChar::isSurrogate(c)) {
            out += "\xef\xbf\xbd"; // a lone half of a pair: the replacement character
        } else {
            out += FoldOne(c);
        }
    }
}

std::string Folded(QStringView text) {
    std::string out;
    out.reserve(size_t(text.size()));
    AppendFolded(text, out);
    return out;
}

std::string FoldedTerm(QStringView term) {
    // A trailing control character survives trimmed() but still folds to a space, so trailing
    // spaces are popped after folding.
    std::string folded = Folded(term.trimmed());
    while (!folded.empty() && folded.back() == ' ')
        folded.pop_back();
    return folded;
}

QDateTime LocalTime(qint64 msecsSinceEpoch) {
    // Each thread reads the system zone once and keeps it for its lifetime.
    thread_local const QTimeZone zone = QTimeZone::systemTimeZone();
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, zone);
}

std::string FoldedDateText(const QDateTime& time) {
    // Formatting dates is slow next to folding, and a journal holds many readings of one day:
    // the day's words and the clock's are each worked out once.
    static QMutex mutex;
    static QHash<qint64, std::string> days;
    static QHash<int, std::string> clocks;
    const QDateTime local = LocalTime(time.toMSecsSinceEpoch());
    const QDate date = local.date();
    const int minute = local.time().hour() * 60 + local.time().minute();
    // Both caches are shared across threads, so they are read and filled under the lock; keys are
    // the local Julian day and the minute of the day, e.g. 14:05 is 845.
    const QMutexLocker lock(&mutex);
    auto day = days.constFind(date.toJulianDay());
    if (day == days.constEnd()) {
        const QLocale locale = QLocale::system();
        const QString words =
            locale.toString(date, QLocale::ShortFormat) + u' ' + locale.toString(date, QLocale::LongFormat);
        day = days.insert(date.toJulianDay(), Folded(words));
    }
    auto clock = clocks.constFind(minute);
    if (clock == clocks.constEnd()) {
        const QLocale locale = QLocale::system();
        QString format = locale.timeFormat(QLocale::ShortFormat);
        // Seconds are dropped from the locale's short format, so the text depends only on the
        // minute it is cached under.
        format.remove(QStringLiteral(":ss"));
        clock = clocks.insert(minute, Folded(locale.toString(QTime(minute / 60, minute % 60), format)));
    }
    return *day + ' ' + *clock;
}

std::string JournalIndex::RowText(const IndexedRow& row, const std::string& folded) {
    std::string text = folded;
    // Folding turns every character below 0x20 into a space, so no folded term holds this 0x1F or
    // the NUL after each row, and no match spans text and date or two rows.
    text += '\x1f';
    text += FoldedDateText(QDateTime::fromMSecsSinceEpoch(row.msecs, Qt::UTC));
    return text;
}

JournalIndex::Place JournalIndex::Locate(qint64 id) const {
    // Newest first: what the person has just done is what changes.
    for (int b = int(m_blocks.size()) - 1; b >= 0; --b) {
        const std::vector<IndexedRow>& rows = m_blocks[size_t(b)].rows;
        for (int r = int(rows.size()) - 1; r >= 0; --r) {
            if (rows[size_t(r)].id == id) return {b, r};
        }
    }
    return {};
}

const IndexedRow* JournalIndex::Find(qint64 id) const {
    const Place place = Locate(id);
    // The pointer addresses the row inside its block's vector and stays valid only until the index
    // next changes.
    return place.block < 0 ? nullptr : &m_blocks[size_t(place.block)].rows[size_t(place.row)];
}

bool JournalIndex::SetWaiting(qint64 id, bool waiting) {
    const Place place = Locate(id);
    if (place.block < 0) return false;
    // Only the flag changes; the row's indexed text stays as it was.
    m_blocks[size_t(place.block)].rows[size_t(place.row)].waiting = waiting;
    return true;
}

void JournalIndex::Append(IndexedRow row, const std::string& folded) {
    // Assumes the row is newer than all held; a new block starts once the last holds BlockRows
    // rows.
    if (m_blocks.empty() || int(m_blocks.back().rows.size()) >= BlockRows) m_blocks.emplace_back();
    Block& block = m_blocks.back();
    block.text += RowText(row, folded);
    block.text += '\0';
    // ends holds each row's NUL offset: texts ab and c give ab\0c\0 with ends 2 and 4.
    block.ends.push_back(quint32(block.text.size() - 1));
    block.rows.push_back(std::move(row));
    ++m_size;
}

// Gives a block a changed row: `replacement` as the text of row `changedRow` (nullptr keeps it),
// or the row taken out.
void JournalIndex::Rebuild(Block& block, int changedRow, const std::string* replacement, bool remove) {
    std::string text;
    text.reserve(block.text.size() + (replacement ? replacement->size() : 0));
    std::vector<quint32> ends;
    std::vector<IndexedRow> rows;
    quint32 start = 0;
    for (size_t r = 0; r < block.rows.size(); ++r) {
        const quint32 end = block.ends[r];
        if (int(r) == changedRow && remove) {
            start = end + 1;
            continue;
        }
        if (int(r) == changedRow && replacement)
            text += *replacement;
        else
            text.append(block.text, start, end - start);
        text += '\0';
        ends.push_back(quint32(text.size() - 1));
        rows.push_back(std::move(block.rows[r]));
        start = end + 1;
    }
    block.text = std::move(text);
    block.ends = std::move(ends);
    block.rows = std::move(rows);
}

void JournalIndex::Put(IndexedRow row, const std::string& folded) {
    // Removing first means a changed row is placed afresh and each id appears once.
    Remove(row.id);
    const std::string text = RowText(row, folded);
    // The block it belongs in: the first whose newest row is newer than it.
    size_t b = 0;
    // rows.back() exists because Remove erases emptied blocks and split halves are never empty.
    while (b < m_blocks.size() && !Older(row, m_blocks[b].rows.back()))
        ++b;
    if (b == m_blocks.size()) {
        // A row newer than everything goes into the last block while it has room, otherwise into a
        // new one.
        if (m_blocks.empty() || int(m_blocks.back().rows.size()) >= BlockRows) {
            Append(std::move(row), folded);
            return;
        }
        b = m_blocks.size() - 1;
    }
    Block& block = m_blocks[b];
    size_t r = 0;
    while (r < block.rows.size() && Older(block.rows[r], row))
        ++r;
    // Insert a placeholder copy of the row, then give it its text.
    block.rows.insert(block.rows.begin() + qsizetype(r), row);
    const quint32 before = r == 0 ? quint32(-1) : block.ends[r - 1];
    block.ends.insert(block.ends.begin() + qsizetype(r), before); // empty, rewritten below
    block.text.insert(size_t(before + 1), 1, '\0');
    for (size_t k = r + 1; k < block.ends.size(); ++k)
        ++block.ends[k];
    // Trace: text ab\0c\0 with ends {2,4}, inserting at r=1 gives before 2, text ab\0\0c\0, ends
    // {2,2,5}, then ends[1]=3: an empty row 1 that Rebuild fills.
    block.ends[r] = before + 1;
    Rebuild(block, int(r), &text, false);
    ++m_size;
    // Put can grow a block past BlockRows; past twice that, the upper half of the rows moves to a
    // new block right after this one.
    if (int(block.rows.size()) > 2 * BlockRows) {
        // Split in two, so that changing a row never copies much.
        Block upper;
        const size_t half = block.rows.size() / 2;
        // cut is just past the last kept row's NUL, so the upper block's ends are shifted down by
        // it.
        const quint32 cut = block.ends[half - 1] + 1;
        upper.text = block.text.substr(cut);
        for (size_t k = half; k < block.rows.size(); ++k) {
            upper.rows.push_back(std::move(block.rows[k]));
            upper.ends.push_back(block.ends[k] - cut);
        }
        block.rows.resize(half);
        block.ends.resize(half);
        block.text.resize(cut);
        m_blocks.insert(m_blocks.begin() + qsizetype(b) + 1, std::move(upper));
    }
}

bool JournalIndex::Remove(qint64 id) {
    const Place place = Locate(id);
    if (place.block < 0) return false;
    Block& block = m_blocks[size_t(place.block)];
    Rebuild(block, place.row, nullptr, true);
    if (block.rows.empty()) m_blocks.erase(m_blocks.begin() + place.block);
    --m_size;
    return true;
}

std::vector<IndexedRow> JournalIndex::Search(const std::string& term, Cursor& cursor, int limit) const {
    std::vector<IndexedRow> found;
    if (cursor.done) return found;
    // A negative block marks a fresh cursor, which starts at the newest row of the newest block.
    if (cursor.block < 0) {
        cursor.block = int(m_blocks.size()) - 1;
        cursor.row = cursor.block >= 0 ? int(m_blocks.back().rows.size()) - 1 : -1;
    }
    std::vector<int> matches;
    while (cursor.block >= 0 && cursor.block < int(m_blocks.size())) {
        const Block& block = m_blocks[size_t(cursor.block)];
        // The block may have lost rows since the last call, so the row is clamped to its size.
        if (cursor.row >= int(block.rows.size())) cursor.row = int(block.rows.size()) - 1;
        if (term.empty()) {
            for (; cursor.row >= 0 && int(found.size()) < limit; --cursor.row)
                found.push_back(block.rows[size_t(cursor.row)]);
        } else if (cursor.row >= 0) {
            // Every match in the block up to the cursor, found front to back, taken newest first.
            matches.clear();
            const char* const text = block.text.data();
            // Only text up to the cursor row's NUL is scanned, so rows already returned are not
            // found again.
            const size_t end = block.ends[size_t(cursor.row)];
            size_t at = 0;
            size_t row = 0;
            while (at < end) {
                const char* hit = FindBytes(text + at, end - at, term.data(), term.size());
                if (!hit) break;
                const size_t pos = size_t(hit - text);
                while (block.ends[row] < pos)
                    ++row;
                matches.push_back(int(row));
                // After a hit the scan jumps past that row's NUL, so a row counts once however
                // often the term occurs in it.
                at = block.ends[row] + 1;
                ++row;
            }
            auto match = matches.rbegin();
            while (match != matches.rend() && int(found.size()) < limit) {
                found.push_back(block.rows[size_t(*match)]);
                // Example: limit 2 with matches in rows 1, 4 and 7 returns 7 and 4 and leaves the
                // cursor at 3; the next call scans up to row 3 and finds 1.
                cursor.row = *match - 1;
                ++match;
            }
            if (match == matches.rend()) cursor.row = -1;
        }
        // The page is full with rows of this block still unscanned: return with the cursor here to
        // resume.
        if (int(found.size()) >= limit && cursor.row >= 0) return found;
        --cursor.block;
        cursor.row = cursor.block >= 0 ? int(m_blocks[size_t(cursor.block)].rows.size()) - 1 : -1;
        if (int(found.size()) >= limit) break;
    }
    // done is set only once the oldest block is passed, so a full page that ends a block leaves
    // the cursor live.
    if (cursor.block < 0) cursor.done = true;
    return found;
}

int JournalIndex::Count(const std::string& term) const {
    if (term.empty()) return m_size;
    // Same per-row scan as Search, over every block's whole text.
    int count = 0;
    for (const Block& block : m_blocks) {
        const char* const text = block.text.data();
        const size_t end = block.text.size();
        size_t at = 0;
        size_t row = 0;
        while (at < end) {
            const char* hit = FindBytes(text + at, end - at, term.data(), term.size());
            if (!hit) break;
            const size_t pos = size_t(hit - text);
            while (block.ends[row] < pos)
                ++row;
            ++count;
            at = block.ends[row] + 1;
            ++row;
        }
    }
    return count;
}

} // namespace journal
