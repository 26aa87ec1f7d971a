#pragma once
// Writes what a report list view shows, its column titles and every cell, as an HTML table
// with one element per line, in GB18030 bytes with LF line breaks and no byte-order mark.
#include <QString>

namespace tallow {

class ListViewSource;
class WriteTarget;

// headerFlag 1 writes the header row; any other value leaves it out. True when the whole
// table was written and the target closed. A list with neither rows nor columns opens
// nothing and answers false; a failed query or write closes the target and answers false.
bool WriteListViewTable(const ListViewSource& list, WriteTarget& target, int headerFlag);
bool WriteListViewTable(const ListViewSource& list, const QString& fileName, int headerFlag);

} // namespace tallow
