#pragma once
#include <QString>

namespace tallow {

class MainWindow;

// How the start found the ledger.
enum class LedgerAtStart {
    Open,              // opened under "记录" (created first when it was missing)
    NotCreated,        // missing, and it could not be created: the list stays empty
    CannotOpen,        // a file stands there that cannot be opened: nothing entered will be kept
    FolderNotWritable, // a file stands there, but its folder or lock cannot be written: the same
    HeldElsewhere,     // another copy of the program holds it: nothing further was done
};

// The main window's created event: runs at every load of the main window. When another copy of
// the program holds the ledger, nothing further is done.
LedgerAtStart PrepareMainWindow(MainWindow& window);
// Creates (only when missing, sealed and hidden) and opens the ledger under "记录". A failure to
// create is not reported here: every change that cannot be saved says so itself.
LedgerAtStart OpenLedgerDatabase(MainWindow& window);

// The message of a start whose ledger exists but cannot be opened.
inline const QString kLedgerUnusableMessage =
    QStringLiteral("记录文件无法打开（密码不符或文件已损坏），本次所记内容不会保存。");
// The same, when the ledger stands in a folder that this user cannot write.
inline const QString kLedgerFolderNotWritableMessage =
    QStringLiteral("记录文件所在的文件夹无法写入，本次所记内容不会保存。");

} // namespace tallow
