/*
 * Presents the journal's in-memory index to Qt item views as a four-column table that loads its
 * rows a page at a time. When every program is shown newest first, each page comes straight from
 * JournalIndex::Search, which carries on from a saved cursor. Any other sort, or a program filter,
 * first collects every match into m_sorted, orders it, and then pages through that vector instead.
 * Reload resets all paging state and runs after any change of filter, program or sort, while
 * fetchMore and FetchAll only append. The match count is set at once when it is cheap, and is
 * otherwise counted on the next turn of the event loop.
 */
#include "journal/JournalModel.h"

#include "journal/ReadingJournal.h"
#include "journal/ReadingPrintout.h"

#include <QCollator>
#include <QFont>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace journal {

JournalModel::JournalModel(QObject* parent) : QAbstractTableModel(parent) {
    // If the journal has not been read yet, the index is null and the model starts empty, with
    // m_loaded false.
    Reload();
}

namespace {
// Turns index rows into display rows, converting UTC milliseconds with LocalTime and the stored
// int back to a JournalProgram.
QList<JournalRow> RowsOf(const std::vector<IndexedRow>& found) {
    QList<JournalRow> rows;
    rows.reserve(qsizetype(found.size()));
    for (const IndexedRow& row : found) {
        JournalRow shown;
        shown.id = row.id;
        shown.time = LocalTime(row.msecs);
        shown.program = JournalProgram(row.program);
        shown.name = row.name;
        shown.summary = row.summary;
        shown.waiting = row.waiting;
        rows.append(shown);
    }
    return rows;
}
} // namespace

void JournalModel::SetFilter(const QString& filter) {
    // An unchanged filter returns early, so the view is not reset and the count is not started
    // again.
    if (filter == m_filter) return;
    m_filter = filter;
    Reload();
}

bool JournalModel::IsLoaded() const {
    return ReadingJournal::Instance().Index() != nullptr;
}

int JournalModel::TotalCount() const {
    const JournalIndex* index = ReadingJournal::Instance().Index();
    return index ? index->Size() : 0;
}

void JournalModel::SetProgram(int program) {
    if (program == m_program) return;
    m_program = program;
    Reload();
}

void JournalModel::sort(int column, Qt::SortOrder order) {
    // The summary column cannot be sorted: sort(SummaryColumn, AscendingOrder), or any column out
    // of range, becomes a sort by time in that order.
    if (column == SummaryColumn || column < 0 || column >= ColumnCount) column = TimeColumn;
    if (column == m_sortColumn && order == m_sortOrder) return;
    m_sortColumn = column;
    m_sortOrder = order;
    Reload();
}

std::vector<IndexedRow> JournalModel::Matching() const {
    std::vector<IndexedRow> rows;
    const JournalIndex* index = ReadingJournal::Instance().Index();
    if (!index) return rows;
    JournalIndex::Cursor cursor;
    // A fresh cursor and no limit give every match, newest first.
    rows = index->Search(m_term, cursor, std::numeric_limits<int>::max());
    // remove_if keeps the order of the rows it leaves, so the result is still newest first.
    if (m_program >= 0)
        rows.erase(
            std::remove_if(rows.begin(), rows.end(), [this](const IndexedRow& r) { return r.program != m_program; }),
            rows.end());
    return rows;
}

QList<qint64> JournalModel::AllIds() const {
    QList<qint64> ids;
    // In plain mode m_sorted is empty, so the ids come from a new full search; otherwise m_sorted
    // already holds every match in the order shown.
    const std::vector<IndexedRow>& rows = IsPlain() ? Matching() : m_sorted;
    ids.reserve(qsizetype(rows.size()));
    for (const IndexedRow& row : rows)
        ids.append(row.id);
    return ids;
}

void JournalModel::FetchAll() {
    // With m_more false every match is already listed.
    if (!m_more) return;
    const JournalIndex* index = ReadingJournal::Instance().Index();
    if (!index) return;
    QList<JournalRow> next;
    if (IsPlain()) {
        next = RowsOf(index->Search(m_term, m_cursor, std::numeric_limits<int>::max()));
    } else {
        // The rest of m_sorted, from the first row not yet shown to its end.
        next = RowsOf(std::vector<IndexedRow>(m_sorted.begin() + qsizetype(m_sortedShown), m_sorted.end()));
        m_sortedShown = m_sorted.size();
    }
    m_more = false;
    if (next.isEmpty()) return;
    // New rows always go at the end, so the view keeps its current rows and selection.
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + next.size() - 1));
    m_rows += next;
    endInsertRows();
}

int JournalModel::RowOnDate(const QDate& date) {
    // The day spans midnight at its start up to, but not including, midnight at the start of the
    // next day.
    const QDateTime end = QDateTime(date.addDays(1), QTime(0, 0));
    const QDateTime start = QDateTime(date, QTime(0, 0));
    // When rows are not ordered by time, the closest reading can be anywhere, so every match is
    // read before the scan.
    if (m_sortColumn != TimeColumn) FetchAll();
    const bool newestFirst = m_sortOrder == Qt::DescendingOrder;
    int best = -1;
    // Reads on a page at a time through fetchMore until it finds an answer or runs out of rows.
    for (int i = 0;; ++i) {
        if (i >= m_rows.size()) {
            if (!canFetchMore(QModelIndex())) break;
            fetchMore(QModelIndex());
            // A fetch can add nothing, so the index is checked again before it is used.
            if (i >= m_rows.size()) break;
        }
        const QDateTime time = m_rows[i].time;
        if (m_sortColumn != TimeColumn) {
            // Any order: the reading closest to the day, on it or before it.
            if (time < end && (best < 0 || time > m_rows[best].time)) best = i;
            continue;
        }
        if (newestFirst && time < end) return i; // the first on that day, or the nearest before
        // Ascending: the first row at or after the day's start is on the day if it is before the
        // end; otherwise the row before it is the nearest earlier one. With rows for the 1st and
        // the 5th and a date of the 3rd, i is 1 and row 0 is returned.
        if (!newestFirst && time >= start) return time < end ? i : std::max(0, i - 1);
    }
    // Ascending, with every row before the day, the last row is the nearest one; an empty list
    // gives -1.
    if (m_sortColumn == TimeColumn && !newestFirst) return int(m_rows.size()) - 1;
    return best;
}

void JournalModel::Reload() {
    // Every piece of paging state is cleared between begin and end of the reset, so the view never
    // sees rows from an old filter.
    beginResetModel();
    m_term = FoldedTerm(m_filter);
    m_cursor = {};
    m_rows.clear();
    m_sorted.clear();
    m_sortedShown = 0;
    m_more = false;
    m_loaded = IsLoaded();
    if (const JournalIndex* index = ReadingJournal::Instance().Index()) {
        if (IsPlain()) {
            // Plain mode: only the first page is read now, and the cursor remembers where the next
            // page starts.
            m_rows = RowsOf(index->Search(m_term, m_cursor, PageRows));
            m_more = !m_cursor.done;
        } else {
            m_sorted = Matching();
            const bool up = m_sortOrder == Qt::AscendingOrder;
            if (m_sortColumn == TimeColumn) {
                // Matching gives newest first, so reversing it gives oldest first.
                if (up) std::reverse(m_sorted.begin(), m_sorted.end());
            } else {
                const bool byName = m_sortColumn == NameColumn;
                std::vector<QString> keys; // compared by the person's locale, case ignored
                std::vector<std::pair<QCollatorSortKey, size_t>> order;
                QCollator collator;
                // The C locale compares code points, capitals first: names sort as in English there.
                if (collator.locale().language() == QLocale::C) collator.setLocale(QLocale(QLocale::English));
                collator.setCaseSensitivity(Qt::CaseInsensitive);
                // Numeric mode sorts digit runs by value, so "Reading 2" comes before "Reading
                // 10".
                collator.setNumericMode(true);
                order.reserve(m_sorted.size());
                for (size_t i = 0; i < m_sorted.size(); ++i) {
                    const QString key = byName ? m_sorted[i].name : ProgramTitle(JournalProgram(m_sorted[i].program));
                    // A sort key is made once for each row, so the sort does not collate the same
                    // strings again at every comparison.
                    order.emplace_back(collator.sortKey(key), i);
                }
                // Stable, so readings with the same name stay newest first.
                std::stable_sort(order.begin(), order.end(), [up](const auto& a, const auto& b) {
                    const int c = a.first.compare(b.first);
                    // Descending simply flips the comparison; equal keys give false either way,
                    // which keeps ties in their newest-first order.
                    return up ? c < 0 : c > 0;
                });
                std::vector<IndexedRow> sorted;
                sorted.reserve(m_sorted.size());
                for (const auto& o : order)
                    sorted.push_back(std::move(m_sorted[o.second]));
                m_sorted = std::move(sorted);
            }
            // The first page holds at most PageRows rows.
            const size_t first = std::min<size_t>(m_sorted.size(), PageRows);
            m_rows = RowsOf(std::vector<IndexedRow>(m_sorted.begin(), m_sorted.begin() + qsizetype(first)));
            m_sortedShown = first;
            m_more = m_sortedShown < m_sorted.size();
        }
    }
    endResetModel();
    // The first screen is on its way; the number of matches can follow once it is painted.
    if (!IsPlain())
        m_count = int(m_sorted.size());
    else
        m_count = m_term.empty() || !m_more ? (m_term.empty() ? TotalCount() : int(m_rows.size())) : -1;
    // A later Reload raises m_countRound, so a count queued for an older filter does nothing when
    // its timer fires.
    const int round = ++m_countRound;
    if (m_count < 0)
        QTimer::singleShot(0, this, [this, round] {
            if (round == m_countRound) Count();
        });
    // Emitted in every case, so views see -1 while a count is pending and the number once it is
    // known.
    Q_EMIT countChanged();
}

void JournalModel::Count() {
    const JournalIndex* index = ReadingJournal::Instance().Index();
    // A full scan of the index for the current term, which is why it waits until the first page
    // has been painted.
    m_count = index ? index->Count(m_term) : 0;
    Q_EMIT countChanged();
}

void JournalModel::RefreshWaiting() {
    const JournalIndex* index = ReadingJournal::Instance().Index();
    if (!index) return;
    // Only rows read so far are checked; rows read later already take their waiting flag from the
    // index.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i].waiting) continue;
        const IndexedRow* row = index->Find(m_rows[i].id);
        // A row that is no longer in the index also loses its italics.
        if (row && row->waiting) continue;
        m_rows[i].waiting = false;
        // Only the font changes, across every column of the row.
        Q_EMIT dataChanged(this->index(int(i), 0), this->index(int(i), columnCount() - 1), {Qt::FontRole});
    }
}

qint64 JournalModel::IdAt(int row) const {
    // Rows outside those read so far give id 0.
    return row >= 0 && row < m_rows.size() ? m_rows[row].id : 0;
}

int JournalModel::RowOf(qint64 id) const {
    // A linear scan over the rows read so far, so an entry on a page that has not been fetched
    // gives -1.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].id == id) return i;
    }
    return -1;
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    // A row index beyond the rows read so far gives an empty value.
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const JournalRow& row = m_rows[index.row()];
    if (role == Qt::ToolTipRole) {
        // Tooltips take any text that looks like markup for markup; names and questions are
        // shown as they were typed.
        const QString text = data(index, Qt::DisplayRole).toString();
        // Wrapping in qt tags makes the tooltip rich text, and escaping shows characters such as <
        // literally; empty text gives no tooltip.
        return text.isEmpty() ? QString() : QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
    }
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case TimeColumn:
            return ShortReadingTimeText(row.time);
        case ProgramColumn:
            return ProgramTitle(row.program);
        case NameColumn:
            return row.name;
        case SummaryColumn:
            return row.summary;
        default:
            return {};
        }
    }
    // Screen readers get the full time text, while the cell shows the short form.
    if (role == Qt::AccessibleTextRole && index.column() == TimeColumn) return ReadingTimeText(row.time);
    // A reading that waits for the file is shown, in italics, so that nothing seems lost.
    if (role == Qt::FontRole && row.waiting) {
        QFont font;
        font.setItalic(true);
        return font;
    }
    return {};
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal headers have titles; vertical headers and other roles fall back to the
    // view's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case TimeColumn:
        return QStringLiteral("Date and time");
    case ProgramColumn:
        return QStringLiteral("Program");
    case NameColumn:
        return QStringLiteral("Name");
    case SummaryColumn:
        return QStringLiteral("Question or result");
    default:
        return {};
    }
}

bool JournalModel::canFetchMore(const QModelIndex& parent) const {
    // Only the root can fetch, and only while the last read may have left matches behind.
    return !parent.isValid() && m_more;
}

void JournalModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || !m_more) return;
    const JournalIndex* index = ReadingJournal::Instance().Index();
    if (!index) return;
    QList<JournalRow> next;
    if (IsPlain()) {
        next = RowsOf(index->Search(m_term, m_cursor, PageRows));
        // The cursor marks itself done once a search reaches the oldest row.
        m_more = !m_cursor.done;
    } else {
        // For example, with 250 sorted matches the pages are rows 0 to 100, 100 to 200 and 200 to
        // 250, after which m_more is false.
        const size_t until = std::min(m_sorted.size(), m_sortedShown + PageRows);
        next = RowsOf(
            std::vector<IndexedRow>(m_sorted.begin() + qsizetype(m_sortedShown), m_sorted.begin() + qsizetype(until)));
        m_sortedShown = until;
        m_more = m_sortedShown < m_sorted.size();
    }
    // m_more has already been updated, so an empty page still ends fetching.
    if (next.isEmpty()) return;
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + next.size() - 1));
    m_rows += next;
    endInsertRows();
}

} // namespace journal
