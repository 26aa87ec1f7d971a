#pragma once
// The four combo boxes of the query row, as the queries and filters see them.
class QComboBox;

namespace tallow {

class MainWindow;
class RecordMatcher;

// Blank is the empty text (the blank item chosen, or no current item); a text of blanks is set.
bool IsBlank(const QComboBox* box);
// All four query boxes blank.
bool AllQueryBoxesBlank(const MainWindow& window);
// Leaves a box with no current item, so its text is empty. A handler's own change raises no
// event of the box (activated comes only from the user).
void MakeBlank(QComboBox* box);
// Adds the test of a set box to the matcher: the field ("金额" as decimal text) equals the box's
// text. A blank box is never compared.
void CompareIfSet(RecordMatcher& matcher, const QComboBox* box, int field);

} // namespace tallow
