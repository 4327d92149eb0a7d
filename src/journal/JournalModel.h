#pragma once

#include "journal/JournalIndex.h"
#include "journal/JournalStore.h"

#include <QAbstractTableModel>

namespace journal {

// The journal's entries for a list, newest first, taken from the journal's index in memory a
// screen at a time: a journal of 100,000 readings shows its first matches within a frame, the view
// asks for more as the person scrolls, and the number of matches follows a moment later.
class JournalModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, ProgramColumn, NameColumn, SummaryColumn, ColumnCount };
    static constexpr int PageRows = 100;

    explicit JournalModel(QObject* parent = nullptr);

    // Shows only entries whose text (as their row and details show it) contains `filter`,
    // ignoring case and accents; empty shows all.
    void SetFilter(const QString& filter);
    QString Filter() const { return m_filter; }
    // Shows only the readings of one program (its JournalProgram value); -1 shows every program.
    void SetProgram(int program);
    int Program() const { return m_program; }
    // True when the program filter leaves readings out.
    bool IsNarrowed() const { return m_program >= 0; }
    // Every matching entry's id in the order shown (not only those read so far).
    QList<qint64> AllIds() const;
    // Reads every matching row, so that the last one can be reached at once.
    void FetchAll();
    // The first row (read on as far as needed) made on `date` or, with none that day, the nearest
    // before it in the order shown; -1 when there is none.
    int RowOnDate(const QDate& date);
    // Reads the store again from the top, keeping the filter.
    void Reload();
    // Readings written to the file since they were listed lose their italics.
    void RefreshWaiting();

    // How many entries match, or -1 while it is being counted; and how many there are in all.
    int MatchCount() const { return m_count; }
    int TotalCount() const;
    // False until the journal has been read.
    bool IsLoaded() const;
    // Whether the rows shown so far came from a journal that had been read.
    bool IsLoadedSoFar() const { return m_loaded; }

    qint64 IdAt(int row) const;
    // The row showing entry `id` among those read so far, or -1.
    int RowOf(qint64 id) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

Q_SIGNALS:
    void countChanged();

private:
    void Count();
    bool IsPlain() const { return m_program < 0 && m_sortColumn == TimeColumn && m_sortOrder == Qt::DescendingOrder; }
    std::vector<IndexedRow> Matching() const;

    QList<JournalRow> m_rows;
    QString m_filter;
    std::string m_term;
    JournalIndex::Cursor m_cursor;
    bool m_more = false; // the search stopped at a full page, so there may be more
    int m_count = -1;
    bool m_loaded = false;
    int m_countRound = 0;
    int m_program = -1;
    int m_sortColumn = TimeColumn;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    // Sorted otherwise than newest first, or narrowed to a program: every match, in order, and
    // how many of them the list shows so far.
    std::vector<IndexedRow> m_sorted;
    size_t m_sortedShown = 0;
};

} // namespace journal
