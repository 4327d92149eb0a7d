#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <string>
#include <vector>

// What the journal list searches: every kept reading's searchable text, folded, in memory.
//
// Folding makes a search ignore case and accents for every letter ("asa" finds "ÅSA", "leo" finds
// "Leo"), which neither SQLite's LIKE (ASCII only) nor its trigram tokenizer can do. The folded
// texts of a few hundred readings share one buffer, so a search is a plain scan of memory: a
// journal of 100,000 readings answers any term, one letter or twenty, within a frame.
namespace journal {

// The search form of `text`: letters without accents and case, runs of blanks as one space,
// UTF-8. Appends to `out`.
void AppendFolded(QStringView text, std::string& out);
std::string Folded(QStringView text);
// A search term as typed, folded, without blanks at either end.
std::string FoldedTerm(QStringView term);

// The date of a reading as the list and the details show it, folded, for the search text.
std::string FoldedDateText(const QDateTime& time);

// A time in the person's own time zone. Unlike QDateTime::toLocalTime, which asks the C library
// (and so the file system, each time) for the zone's rules, the rules are read once: lists of
// thousands of readings convert their times in no time.
QDateTime LocalTime(qint64 msecsSinceEpoch);

// One reading of the list.
struct IndexedRow {
    qint64 id = 0;
    qint64 msecs = 0; // when it was made, UTC milliseconds
    int program = 0;
    bool waiting = false; // kept on screen, not yet in the file
    QString name;
    QString summary; // at most a few hundred characters: the list elides it anyway
};

class JournalIndex {
public:
    // Rows of one block of the buffer, oldest first.
    static constexpr int BlockRows = 256;

    // Puts a row in its place by time (newest last), or replaces the row with that id.
    // `folded` is the row's searchable text without its date.
    void Put(IndexedRow row, const std::string& folded);
    // Adds a row known to be newer than every row so far (loading in time order).
    void Append(IndexedRow row, const std::string& folded);
    bool Remove(qint64 id);
    // The row with that id, or nullptr.
    const IndexedRow* Find(qint64 id) const;
    bool SetWaiting(qint64 id, bool waiting);

    int Size() const { return m_size; }
    bool IsEmpty() const { return m_size == 0; }

    // A place in the newest-first order: block and row within it.
    struct Cursor {
        int block = -1; // -1: start from the newest
        int row = 0;
        bool done = false;
    };
    // Up to `limit` rows containing `term` (as FoldedTerm gives it; empty matches every row),
    // newest first, from `cursor` on; the cursor moves past them.
    std::vector<IndexedRow> Search(const std::string& term, Cursor& cursor, int limit) const;
    int Count(const std::string& term) const;

private:
    struct Block {
        std::vector<IndexedRow> rows;
        std::vector<quint32> ends; // where each row's text ends in `text` (a 0 byte follows it)
        std::string text;
    };
    struct Place {
        int block = -1;
        int row = -1;
    };
    Place Locate(qint64 id) const;
    static void Rebuild(Block& block, int changedRow, const std::string* replacement, bool remove);
    static std::string RowText(const IndexedRow& row, const std::string& folded);
    std::vector<Block> m_blocks;
    int m_size = 0;
};

} // namespace journal
