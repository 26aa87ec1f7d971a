#pragma once
// What the table writer asks of a report list view: the counts, a column's title and a cell's
// text. It knows nothing of records; any list that can answer these can be written.
#include <QString>

#include <optional>

namespace tallow {

class ListViewSource {
public:
    virtual ~ListViewSource() = default;
    // A list without a header answers a value below 1.
    virtual int columnCount() const = 0;
    virtual int rowCount() const = 0;
    // No value when the list cannot answer the query.
    virtual std::optional<QString> columnTitle(int column) const = 0;
    virtual std::optional<QString> cellText(int row, int column) const = 0;
};

} // namespace tallow
