#pragma once

#include "journal/JournalStore.h"

#include <QAbstractTableModel>

namespace journal {

// The journal's entries for a list, newest first, read from the store a screen at a time: a
// journal of thousands of readings shows its first rows at once, and the view asks for more as
// the person scrolls.
class JournalModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, ProgramColumn, NameColumn, SummaryColumn, ColumnCount };
    static constexpr int PageRows = 100;

    explicit JournalModel(QObject* parent = nullptr);

    // Shows only entries whose name, question or notes contain `filter`; empty shows all.
    void SetFilter(const QString& filter);
    QString Filter() const { return m_filter; }
    // Reads the store again from the top, keeping the filter.
    void Reload();

    qint64 IdAt(int row) const;
    // The row showing entry `id` among those read so far, or -1.
    int RowOf(qint64 id) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    QList<JournalRow> m_rows;
    QString m_filter;
    bool m_more = false; // the last read filled a whole page, so there may be more
};

} // namespace journal
