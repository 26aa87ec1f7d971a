#pragma once
// The record form: its nine values in field order, and the boxes a stored record empties.
#include "ledger/database/RecordDatabase.h"

namespace tallow {

class MainWindow;

// "礼由" to "备注" as the form holds them, the amount converted; "皮肤" is not among them.
QList<FieldValue> RecordFormValues(const MainWindow& window);
// Name, amount, phone and note, in this order; the other five boxes keep their texts.
void EmptyEntryBoxes(MainWindow& window);

} // namespace tallow
