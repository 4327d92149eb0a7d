#include "journal/JournalModel.h"

#include "journal/ReadingJournal.h"
#include "journal/ReadingPrintout.h"

#include <QLocale>

namespace journal {

JournalModel::JournalModel(QObject* parent) : QAbstractTableModel(parent) {
    Reload();
}

void JournalModel::SetFilter(const QString& filter) {
    if (filter == m_filter) return;
    m_filter = filter;
    Reload();
}

void JournalModel::Reload() {
    beginResetModel();
    m_rows = ReadingJournal::Instance().Store().Rows(m_filter, PageRows, 0);
    m_more = m_rows.size() == PageRows;
    endResetModel();
}

qint64 JournalModel::IdAt(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows[row].id : 0;
}

int JournalModel::RowOf(qint64 id) const {
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].id == id) return i;
    }
    return -1;
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const JournalRow& row = m_rows[index.row()];
    if (role == Qt::ToolTipRole) {
        // Tooltips take any text that looks like markup for markup; names and questions are
        // shown as they were typed.
        const QString text = data(index, Qt::DisplayRole).toString();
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
    if (role == Qt::AccessibleTextRole && index.column() == TimeColumn) return ReadingTimeText(row.time);
    return {};
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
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
    return !parent.isValid() && m_more;
}

void JournalModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || !m_more) return;
    const QList<JournalRow> next = ReadingJournal::Instance().Store().Rows(m_filter, PageRows, int(m_rows.size()));
    m_more = next.size() == PageRows;
    if (next.isEmpty()) return;
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + next.size() - 1));
    m_rows += next;
    endInsertRows();
}

} // namespace journal
