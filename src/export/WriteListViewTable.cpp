#include "export/WriteListViewTable.h"

#include "export/EscapeMarkup.h"
#include "export/ListViewSource.h"
#include "export/WriteTarget.h"
#include "platform/Text.h"

namespace tallow {

namespace {

// Spreadsheet programs on Linux read undeclared bytes as Western text; the declaration makes
// them read GB18030, and Windows programs read the same bytes as before.
constexpr QLatin1StringView
    kCharsetLine(R"(<meta http-equiv="Content-Type" content="text/html; charset=gb18030">)");
constexpr QLatin1StringView kTableOpen(R"(<table border="1">)");
constexpr QLatin1StringView kTableClose("</table>");
constexpr QLatin1StringView kRowOpen("  <tr>");
constexpr QLatin1StringView kRowClose("  </tr>");

// Collects lines and hands them to the target encoded, a chunk at a time: one encoder run per
// chunk instead of one per cell. Stops writing at the first failed write.
class TableLines {
public:
    explicit TableLines(WriteTarget& target) : target_(target) { pending_.reserve(kChunk + 256); }

    void line(QLatin1StringView text) {
        pending_ += text;
        endLine();
    }
    void element(QLatin1StringView open, QStringView text, QLatin1StringView close) {
        pending_ += open;
        AppendEscapedMarkup(pending_, text);
        pending_ += close;
        endLine();
    }
    bool ok() const { return ok_; }
    // Writes what is pending and closes the target; true when every write and the close worked.
    bool finish() {
        flush();
        const bool closed = target_.close();
        return ok_ && closed;
    }

private:
    static constexpr qsizetype kChunk = 32 * 1024;

    void endLine() {
        pending_ += u'\n';
        if (pending_.size() >= kChunk)
            flush();
    }
    void flush() {
        if (ok_ && !pending_.isEmpty())
            ok_ = target_.write(ToGb18030(pending_));
        pending_.clear();
    }

    WriteTarget& target_;
    QString pending_;
    bool ok_ = true;
};

} // namespace

bool WriteListViewTable(const ListViewSource& list, WriteTarget& target, int headerFlag) {
    const int cols = list.columnCount();
    const int rows = list.rowCount();
    if (rows < 1 && cols < 1)
        return false; // nothing to write: an existing file stays as it was
    if (!target.open())
        return false;

    TableLines out(target);
    out.line(kCharsetLine);
    out.line(kTableOpen);
    if (headerFlag == 1 && cols > 0) {
        out.line(kRowOpen);
        for (int c = 0; c < cols; ++c) {
            const std::optional<QString> title = list.columnTitle(c);
            if (!title) {
                out.finish();
                return false;
            }
            out.element(QLatin1StringView("    <th>"), *title, QLatin1StringView("</th>"));
        }
        out.line(kRowClose);
    }
    for (int r = 0; r < rows && out.ok(); ++r) {
        out.line(kRowOpen);
        for (int c = 0; c < cols; ++c) {
            const std::optional<QString> cell = list.cellText(r, c);
            if (!cell) {
                out.finish();
                return false;
            }
            out.element(QLatin1StringView("    <td>"), *cell, QLatin1StringView("</td>"));
        }
        out.line(kRowClose);
    }
    out.line(kTableClose);
    return out.finish();
}

bool WriteListViewTable(const ListViewSource& list, const QString& fileName, int headerFlag) {
    FileWriteTarget file(fileName);
    return WriteListViewTable(list, file, headerFlag);
}

} // namespace tallow
