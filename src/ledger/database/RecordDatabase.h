#pragma once
// The record database: a file of records with a fixed field list, opened under an alias,
// navigated by a current record. The working copy lives in memory; every change is durable
// (the file atomically replaced) when the call, or an enclosing batch, returns.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tallow {

class FileOperations;

// Type codes of the field list.
enum FieldTypeCode : int { FieldInt32 = 3, FieldText = 10, FieldBytes = 11 };

struct FieldSpec {
    QString name;
    int typeCode = FieldText;
    int maxLength = 0; // advisory: texts are stored whole
};

using FieldValue = std::variant<QString, qint32, QByteArray>;

enum class DatabaseError {
    None,
    NotOpen,           // no current database
    NoRecord,          // no current record / out of range
    BadArgument,       // wrong value count or type, unknown field
    Locked,            // another program holds the ledger's lock
    WrongPassword,     // authentication failed (wrong password or damaged file)
    BadFormat,         // not a ledger file, or damaged inside
    Io,                // a file operation failed
    Exists,            // create: something already stands at the path
    KeyDerivation,     // the key could not be derived (out of memory)
    FolderNotWritable, // the lock beside the ledger cannot be made: its folder cannot be written
};

// Cost of the key derivation (Argon2id) of new keys. Tests may use a cheap one; the program keeps
// the default. A file sealed at another cost still opens, and is sealed at this one from its next
// save on.
struct KeyDerivationCost {
    std::uint64_t opsLimit;
    std::size_t memLimit;
    static KeyDerivationCost Default(); // 64 MiB and 3 passes
    static KeyDerivationCost CheapForTests();
};

class RecordDatabase {
public:
    RecordDatabase();
    ~RecordDatabase();
    RecordDatabase(const RecordDatabase&) = delete;
    RecordDatabase& operator=(const RecordDatabase&) = delete;

    void setKeyDerivationCost(KeyDerivationCost cost);
    // The file operations of every save (tests make them fail); not owned. Null: the system's.
    void setFileOperations(FileOperations* operations);

    // Creates an empty file with the field list; fails if something stands at the path. With a
    // password the file is sealed before it is first put in place, and the key derived here
    // serves the next open of it with that password.
    bool create(const QString& path, const QList<FieldSpec>& fields,
                const QString& password = QString());
    // Opens a file and makes it current. An empty alias and password are for a file that has
    // no password yet. Opening a file that this object already has open reuses it.
    bool open(const QString& path, const QString& alias = QString(),
              const QString& password = QString());
    // From now on the current database's file is encrypted under this password.
    bool setPassword(const QString& password);
    // Closes the current database and releases its lock.
    bool close();
    bool select(const QString& alias);

    int recordCount() const; // 0 when no database is current
    bool goFirst();
    bool goTo(int number);     // numbered from 1
    int currentNumber() const; // 0 when there is no current record
    // Tests records from the current one on, making each current; stops at the first for which
    // the condition holds (true) or after the last (false).
    bool find(const std::function<bool()>& condition);

    // Field reads of the current record; an absent value reads as empty / 0.
    int fieldIndex(const QString& name) const; // -1 when unknown
    QString readText(const QString& field) const;
    QString readText(int fieldIndex) const;
    qint32 readInt(const QString& field) const;
    qint32 readInt(int fieldIndex) const;
    QByteArray readBytes(const QString& field) const;

    // A stable identity of the current record (never reused within one file); 0 when none.
    std::uint64_t currentRecordId() const;
    bool goToRecordId(std::uint64_t id);

    // Values in field order; fewer values than fields leave the rest empty.
    bool add(const QList<FieldValue>& values);
    // A value not given (nullopt, or past the end of the list) leaves its field unchanged.
    bool modify(const QList<std::optional<FieldValue>>& values);
    // Marks the current record deleted; purge removes marked records and renumbers from 1.
    bool remove();
    bool purge();
    bool isDeleted() const;

    // Changes between begin and commit are saved once, at commit. Nested batches join.
    void beginBatch();
    bool commitBatch();

    // The error of the last open, create, setPassword, close, change or commit that failed;
    // None after one that succeeded. A second program on the ledger: open() is false and
    // lastError() is Locked.
    DatabaseError lastError() const;
    // How many keys this object has derived from a password (each costs the key derivation).
    int keysDerived() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace tallow
