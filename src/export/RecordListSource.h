#pragma once
// The record list as the table writer sees it: the header's sections and the rows shown.
#include "export/ListViewSource.h"

namespace tallow {

class RecordListView;

class RecordListSource : public ListViewSource {
public:
    explicit RecordListSource(const RecordListView& view) : view_(view) {}
    int columnCount() const override;
    int rowCount() const override;
    std::optional<QString> columnTitle(int column) const override;
    std::optional<QString> cellText(int row, int column) const override;

private:
    const RecordListView& view_;
};

} // namespace tallow
