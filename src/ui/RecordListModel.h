#pragma once
// The rows of the report list view: ten texts per row, and, out of sight, the identity of the
// record each row was made from.
#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace tallow {

struct ListRow {
    std::array<QString, 10> cells;
    std::uint64_t recordId = 0;
};

class RecordListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordListModel(QObject* parent = nullptr);

    static const std::array<QString, 10>& ColumnTitles();
    static const std::array<int, 10>& ColumnWidths();

    // List-view operations the handlers use.
    void deleteAllRows();
    int appendRow(ListRow row); // answers the new row's 0-based index
    void reserve(int rows) { rows_.reserve(size_t(rows)); }
    int count() const { return int(rows_.size()); }
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    std::uint64_t recordIdOf(int row) const;

    // A scan wraps its rebuild in a Refill so the view sees one model reset.
    class Refill {
    public:
        explicit Refill(RecordListModel& model);
        ~Refill();
        Refill(const Refill&) = delete;
        Refill& operator=(const Refill&) = delete;

    private:
        RecordListModel& model_;
    };

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The texts of every row lie one after another in one buffer, so that emptying the list
    // frees one block instead of a million strings. A row's cell c is [bounds[c], bounds[c + 1]).
    struct StoredRow {
        std::array<quint32, 11> bounds;
        std::uint64_t recordId;
    };
    void store(StoredRow& row, const std::array<QString, 10>& cells);
    std::vector<char16_t> text_;
    std::vector<StoredRow> rows_;
    int refillDepth_ = 0;
};

} // namespace tallow
