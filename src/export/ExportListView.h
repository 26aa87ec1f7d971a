#pragma once
// The export of what a list shows into the day's export folder, with the save dialog as the
// fallback.
namespace tallow {

class ListViewSource;
class MainWindow;

// The click handler of "导出": exports the record list.
void ExportRecordList(MainWindow& window);
// Shows the path, writes the table and tells the outcome; when the day folder cannot be had
// or the write fails, lets the user choose the file in the save dialog.
void ExportListView(MainWindow& window, const ListViewSource& list);

} // namespace tallow
