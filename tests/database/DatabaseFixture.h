#pragma once
// A ledger in a temporary folder, written and read back through the real record database.
#include "ledger/GiftRecord.h"
#include "ledger/database/FileOperations.h"
#include "ledger/database/RecordDatabase.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tallow::test {

using Records = QList<QList<FieldValue>>;

inline const QString kPassword = QStringLiteral("123456789");

// A record with values that differ from record to record, in field order.
QList<FieldValue> Gift(int i, const QByteArray& skin = QByteArray());
// Every record of the current database, every field, in record order.
Records ReadAll(RecordDatabase& db);
QString Describe(const Records& records);

// Opens the file with a fresh object, reads every record and closes it again.
bool ReadFile(const QString& path, const QString& password, Records& out,
              DatabaseError* error = nullptr);
QByteArray FileContent(const QString& path);
// The folder's entries, hidden ones included, sorted.
QStringList FolderEntries(const QString& folder);

struct LedgerFolder {
    QTemporaryDir dir;
    QString path() const { return dir.path() + "/Data.edb"; }
    // Creates the ledger with the password and these records, as the program's first start
    // does; false when any step fails.
    bool seed(const Records& records, const QString& password = kPassword);
};

// Passes every call on to the system, except that call number failAt (from 1, counting every
// faultable operation) fails with EIO.
class FailingFileOperations : public FileOperations {
public:
    int failAt = 0;
    int calls = 0;
    QString failedOperation; // the name of the operation that was made to fail

    int createTemporary(QByteArray& pathTemplate) override;
    bool writeAll(int fd, const unsigned char* data, std::size_t size) override;
    bool keepAccess(int fd, const QByteArray& replaced) override;
    bool flush(int fd) override;
    bool close(int fd) override;
    bool rename(const QByteArray& from, const QByteArray& to, bool replace) override;
    bool flushFolder(const QByteArray& folder) override;

    QList<QByteArray> written; // every buffer that reached writeAll, in order

private:
    bool fails(const char* operation);
};

// The lock file beside the ledger cannot be made, with this error, as in a folder that cannot be
// written; every other operation is the system's.
class RefusingLockOperations : public FileOperations {
public:
    explicit RefusingLockOperations(int error) : error_(error) {}
    int openLockFile(const QByteArray& path) override;

private:
    int error_;
};

} // namespace tallow::test
