/*
 * Holds the list's rows as offsets into one shared UTF-16 buffer and serves them to the view as a
 * flat table. appendRow puts a row's ten texts at the buffer's end through store, and data reads
 * them back through cell. A depth counter shared with Refill decides whether a change is announced
 * by itself or covered by one model reset.
 */
#include "ui/RecordListModel.h"

namespace tallow {

RecordListModel::RecordListModel(QObject* parent) : QAbstractTableModel(parent) {}

const std::array<QString, 10>& RecordListModel::ColumnTitles() {
    static const std::array<QString, 10> titles = {"序号", "礼由", "姓名",   "金额",     "关系",
                                                   "热度", "电话", "记单人", "记单日期", "备注"};
    return titles;
}

const std::array<int, 10>& RecordListModel::ColumnWidths() {
    static const std::array<int, 10> widths = {60, 65, 90, 70, 80, 100, 150, 75, 160, 180};
    return widths;
}

// Refills nest by count. The outermost takes the depth from 0 to 1 and begins the reset; an inner
// one goes 1, 2, 1 and signals nothing.
RecordListModel::Refill::Refill(RecordListModel& model) : model_(model) {
    if (model_.refillDepth_++ == 0)
        model_.beginResetModel();
}

RecordListModel::Refill::~Refill() {
    if (--model_.refillDepth_ == 0)
        model_.endResetModel();
}

void RecordListModel::deleteAllRows() {
    // Inside a caller's Refill this one only nests; alone it is the one reset.
    Refill refill(*this);
    rows_.clear();
    text_.clear();
}

void RecordListModel::store(StoredRow& row, const std::array<QString, 10>& cells) {
    for (size_t c = 0; c < 10; ++c) {
        // Into an empty buffer, the cells "1" and "婚礼" give bounds 0, 1 and 3. An empty cell gets
        // two equal bounds.
        row.bounds[c] = quint32(text_.size());
        const QString& text = cells[c];
        text_.insert(text_.end(), text.utf16(), text.utf16() + text.size());
    }
    row.bounds[10] = quint32(text_.size());
}

int RecordListModel::appendRow(ListRow row) {
    const int index = int(rows_.size());
    StoredRow stored;
    stored.recordId = row.recordId;
    // Inside a Refill the reset already makes the view read everything again, so row signals are
    // left out.
    if (refillDepth_ == 0)
        beginInsertRows({}, index, index);
    store(stored, row.cells);
    rows_.push_back(stored);
    if (refillDepth_ == 0)
        endInsertRows();
    return index;
}

QString RecordListModel::cell(int row, int column) const {
    if (row < 0 || row >= count() || column < 0 || column >= 10)
        return {};
    const StoredRow& r = rows_[size_t(row)];
    const quint32 from = r.bounds[size_t(column)];
    // Copies the characters, so the result outlives later changes to the buffer.
    return QString(reinterpret_cast<const QChar*>(text_.data() + from),
                   qsizetype(r.bounds[size_t(column) + 1] - from));
}

void RecordListModel::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= count() || column < 0 || column >= 10)
        return;
    // Rare: the row is written anew at the end of the buffer.
    std::array<QString, 10> cells;
    for (int c = 0; c < 10; ++c)
        cells[size_t(c)] = c == column ? text : cell(row, c);
    StoredRow& r = rows_[size_t(row)];
    if (row == count() - 1)
        text_.resize(r.bounds[0]);
    store(r, cells);
    if (refillDepth_ == 0) {
        const QModelIndex i = index(row, column);
        emit dataChanged(i, i);
    }
}

std::uint64_t RecordListModel::recordIdOf(int row) const {
    // 0 is also ListRow's default, so it does not by itself prove that the row is out of range.
    if (row < 0 || row >= count())
        return 0;
    return rows_[size_t(row)].recordId;
}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row, and rows have no children: the tree view shows a flat list.
    return parent.isValid() ? 0 : count();
}

int RecordListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 10;
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return cell(index.row(), index.column());
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 10)
        return {};
    return ColumnTitles()[size_t(section)];
}

} // namespace tallow
