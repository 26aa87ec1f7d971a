#pragma once
// The handlers of the record form, the record list and the clear buttons.
namespace tallow {

class MainWindow;
class PasswordWindow;

// "增加": stores the form as a new record when its seven required boxes are filled.
void AddRecord(MainWindow& window);
// "修改": overwrites the chosen row's record with the form, then re-runs the chosen filter.
void ModifyRecord(MainWindow& window);
// "删除": deletes the chosen row's record, asking nothing.
void DeleteRecord(MainWindow& window);
// A row made current by the user: copies it and its record into the form.
void ShowSelectedRecord(MainWindow& window);
// A likelihood picked by the user: today's date into the date box.
void StampTodayDate(MainWindow& window);
// The main window's "清零": asks, then hands over to the password window.
void ConfirmClearAmounts(MainWindow& window);
// The password window's "清零": asks, checks the access code, sets every amount to 0.
void ClearAllAmounts(PasswordWindow& window);

} // namespace tallow
