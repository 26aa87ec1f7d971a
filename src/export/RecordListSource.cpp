/*
 * Answers the table writer from the live view, copying nothing: the header gives the column count,
 * the model the rows and texts.
 */
#include "export/RecordListSource.h"

#include "ui/Controls.h"
#include "ui/RecordListModel.h"

#include <QHeaderView>

namespace tallow {

int RecordListSource::columnCount() const {
    return view_.header()->count();
}

int RecordListSource::rowCount() const {
    return view_.rows().count();
}

std::optional<QString> RecordListSource::columnTitle(int column) const {
    if (column < 0 || column >= columnCount())
        return std::nullopt;
    return view_.rows().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

std::optional<QString> RecordListSource::cellText(int row, int column) const {
    // Columns are bounded by the model here, so a header section without a model column gives no
    // value.
    if (row < 0 || row >= rowCount() || column < 0 || column >= view_.rows().columnCount())
        return std::nullopt;
    return view_.rows().cell(row, column);
}

} // namespace tallow
