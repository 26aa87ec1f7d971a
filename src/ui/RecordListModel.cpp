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

RecordListModel::Refill::Refill(RecordListModel& model) : model_(model) {
    if (model_.refillDepth_++ == 0)
        model_.beginResetModel();
}

RecordListModel::Refill::~Refill() {
    if (--model_.refillDepth_ == 0)
        model_.endResetModel();
}

void RecordListModel::deleteAllRows() {
    if (refillDepth_ > 0) {
        rows_.clear();
        return;
    }
    Refill refill(*this);
    rows_.clear();
}

int RecordListModel::appendRow(ListRow row) {
    const int index = int(rows_.size());
    if (refillDepth_ > 0) {
        rows_.push_back(std::move(row));
    } else {
        beginInsertRows({}, index, index);
        rows_.push_back(std::move(row));
        endInsertRows();
    }
    return index;
}

const QString& RecordListModel::cell(int row, int column) const {
    static const QString empty;
    if (row < 0 || row >= count() || column < 0 || column >= 10)
        return empty;
    return rows_[size_t(row)].cells[size_t(column)];
}

void RecordListModel::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= count() || column < 0 || column >= 10)
        return;
    rows_[size_t(row)].cells[size_t(column)] = text;
    if (refillDepth_ == 0) {
        const QModelIndex i = index(row, column);
        emit dataChanged(i, i);
    }
}

std::uint64_t RecordListModel::recordIdOf(int row) const {
    if (row < 0 || row >= count())
        return 0;
    return rows_[size_t(row)].recordId;
}

int RecordListModel::rowCount(const QModelIndex& parent) const {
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
