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
    // Reads the store again from the top, keeping the filter.
    void Reload();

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
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

Q_SIGNALS:
    void countChanged();

private:
    void Count();

    QList<JournalRow> m_rows;
    QString m_filter;
    std::string m_term;
    JournalIndex::Cursor m_cursor;
    bool m_more = false; // the search stopped at a full page, so there may be more
    int m_count = -1;
    bool m_loaded = false;
    int m_countRound = 0;
};

} // namespace journal
