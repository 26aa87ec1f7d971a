#pragma once

namespace tallow {

class MainWindow;
class PasswordWindow;

// Binds the record form's, the list's and the clear button's events to their handlers.
void BindLedgerEvents(MainWindow& window);
void BindPasswordWindowEvents(PasswordWindow& window);

} // namespace tallow
