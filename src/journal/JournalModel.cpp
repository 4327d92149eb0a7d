#include "journal/JournalModel.h"

#include "journal/ReadingJournal.h"
#include "journal/ReadingPrintout.h"

#include <QFont>
#include <QLocale>
#include <QTimer>

namespace journal {

JournalModel::JournalModel(QObject* parent) : QAbstractTableModel(parent) {
    Reload();
}

namespace {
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

void JournalModel::Reload() {
    beginResetModel();
    m_term = FoldedTerm(m_filter);
    m_cursor = {};
    m_rows.clear();
    m_more = false;
    m_loaded = IsLoaded();
    if (const JournalIndex* index = ReadingJournal::Instance().Index()) {
        m_rows = RowsOf(index->Search(m_term, m_cursor, PageRows));
        m_more = !m_cursor.done;
    }
    endResetModel();
    // The first screen is on its way; the number of matches can follow once it is painted.
    m_count = m_term.empty() || !m_more ? (m_term.empty() ? TotalCount() : int(m_rows.size())) : -1;
    const int round = ++m_countRound;
    if (m_count < 0)
        QTimer::singleShot(0, this, [this, round] {
            if (round == m_countRound) Count();
        });
    Q_EMIT countChanged();
}

void JournalModel::Count() {
    const JournalIndex* index = ReadingJournal::Instance().Index();
    m_count = index ? index->Count(m_term) : 0;
    Q_EMIT countChanged();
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
    // A reading that waits for the file is shown, in italics, so that nothing seems lost.
    if (role == Qt::FontRole && row.waiting) {
        QFont font;
        font.setItalic(true);
        return font;
    }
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
    const JournalIndex* index = ReadingJournal::Instance().Index();
    if (!index) return;
    const QList<JournalRow> next = RowsOf(index->Search(m_term, m_cursor, PageRows));
    m_more = !m_cursor.done;
    if (next.isEmpty()) return;
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + next.size() - 1));
    m_rows += next;
    endInsertRows();
}

} // namespace journal
