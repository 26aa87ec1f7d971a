#pragma once
// The way from a list row to its record, and the conditions that confirm it.
namespace tallow {

class MainWindow;

// A condition is tested while the record under test is the ledger's current record.
using RowCondition = bool (*)(MainWindow& window);

// Makes the record behind the list's current row the current record when the condition holds
// for it. The row's hidden record id decides which record that is, so two guests of one name
// each keep their own row; a row whose record is gone, or no current row, finds nothing.
bool FindRecordByName(MainWindow& window, RowCondition condition);

// "姓名" of the record under test equals the "姓名" cell of the list's current row.
bool MatchRowToModify(MainWindow& window);
bool MatchRowToDelete(MainWindow& window);
// "姓名" of the record under test equals the text of the name box.
bool MatchRowToShow(MainWindow& window);

} // namespace tallow
