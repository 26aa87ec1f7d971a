/*
 * Fills, reads back and disturbs ledgers for the database tests. Records go in as lists of values
 * through one batch of adds and come back as lists in the same field order, so a test can compare
 * the two directly. Seeding and reading a file each use a database object of their own and close
 * it, which frees the ledger for the next one. The file operation classes put errors between the
 * database and the system, setting errno as a failed system call does.
 */
#include "DatabaseFixture.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <unistd.h>

namespace tallow::test {

QList<FieldValue> Gift(int i, const QByteArray& skin) {
    const QString n = QString::number(i);
    return {QStringLiteral("婚礼"),
            QStringLiteral("客人") + n,
            qint32(i * 100),
            QStringLiteral("朋友帮"),
            QStringLiteral("必来"),
            "1380000" + n,
            "2026年12月" + n + "日",
            QStringLiteral("李四"),
            QStringLiteral("备注") + n,
            skin};
}

// Walks the record numbers from 1 to recordCount() and so moves the database's current record; an
// empty ledger gives an empty list.
Records ReadAll(RecordDatabase& db) {
    Records all;
    for (int i = 1; i <= db.recordCount(); ++i) {
        db.goTo(i);
        QList<FieldValue> r;
        for (int f = 0; f < gift::Skin; ++f) {
            // The amount must come back as a qint32, because a variant holding the text "100" does
            // not equal one holding the number 100.
            if (f == gift::Amount)
                r << db.readInt(f);
            else
                r << db.readText(f);
        }
        r << db.readBytes(GiftFieldName(gift::Skin));
        all << r;
    }
    return all;
}

QString Describe(const Records& records) {
    QStringList lines;
    for (const auto& r : records) {
        QStringList cells;
        for (const FieldValue& v : r) {
            if (const auto* s = std::get_if<QString>(&v))
                cells << '"' + *s + '"';
            else if (const auto* i = std::get_if<qint32>(&v))
                cells << QString::number(*i);
            else
                cells << QString("<%1 bytes>").arg(std::get<QByteArray>(v).size());
        }
        lines << cells.join(", ");
    }
    return "[" + lines.join(" | ") + "]";
}

bool ReadFile(const QString& path, const QString& password, Records& out, DatabaseError* error) {
    RecordDatabase db;
    db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
    const bool opened = db.open(path, QString(), password);
    // Taken right after the open, so a later failure of close() shows only in the return value.
    if (error)
        *error = db.lastError();
    if (!opened)
        return false;
    out = ReadAll(db);
    return db.close();
}

QByteArray FileContent(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList FolderEntries(const QString& folder) {
    // Hidden is needed because the lock and temporary files start with a dot.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool LedgerFolder::seed(const Records& records, const QString& password) {
    RecordDatabase db;
    db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
    if (!db.create(path(), GiftRecordFields(), password) || !db.open(path(), QString(), password))
        return false;
    db.beginBatch();
    for (const auto& r : records)
        if (!db.add(r))
            return false;
    return db.commitBatch() && db.close();
}

bool FailingFileOperations::fails(const char* operation) {
    // The count rises before the comparison, so failAt 0 matches no call, and the calls after the
    // failed one pass again.
    if (++calls != failAt)
        return false;
    failedOperation = QString::fromLatin1(operation);
    // Set last, so that building the name cannot overwrite it.
    errno = EIO;
    return true;
}

int FailingFileOperations::createTemporary(QByteArray& pathTemplate) {
    return fails("create") ? -1 : FileOperations::createTemporary(pathTemplate);
}
bool FailingFileOperations::writeAll(int fd, const unsigned char* data, std::size_t size) {
    // Kept before the failure is decided, so a buffer whose write fails is listed too.
    written.append(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return !fails("write") && FileOperations::writeAll(fd, data, size);
}
bool FailingFileOperations::keepAccess(int fd, const QByteArray& replaced) {
    return !fails("keep access") && FileOperations::keepAccess(fd, replaced);
}
bool FailingFileOperations::flush(int fd) {
    return !fails("flush") && FileOperations::flush(fd);
}
bool FailingFileOperations::close(int fd) {
    if (fails("close")) {
        ::close(fd); // the descriptor goes all the same, as with a real failed close
        return false;
    }
    return FileOperations::close(fd);
}
bool FailingFileOperations::rename(const QByteArray& from, const QByteArray& to, bool replace) {
    return !fails("rename") && FileOperations::rename(from, to, replace);
}
bool FailingFileOperations::flushFolder(const QByteArray& folder) {
    return !fails("folder flush") && FileOperations::flushFolder(folder);
}

int RefusingLockOperations::openLockFile(const QByteArray&) {
    errno = error_;
    return -1;
}

} // namespace tallow::test
