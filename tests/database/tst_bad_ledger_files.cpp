// Files that are not a good ledger: the open fails cleanly, nothing crashes, and the file stays
// exactly as it was.
#include "DatabaseFixture.h"

#include "ledger/database/Envelope.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <sqlite3.h>

using namespace tallow;
using namespace tallow::test;

namespace {

// The checks return from this helper only: a failed write marks the test as failed, but the caller
// runs on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The fixed seed gives the same bytes on every run, so a failing row can be repeated.
QByteArray RandomBytes(int size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray b(size, '\0');
    for (char& c : b)
        c = char(random.bounded(256));
    return b;
}

// A plain SQLite file made with SQLite itself.
QByteArray SqliteFile(const QString& folder, const char* sql) {
    const QByteArray path = QFile::encodeName(folder + "/made.sqlite");
    sqlite3* db = nullptr;
    sqlite3_open(path.constData(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const QByteArray bytes = FileContent(QString::fromLocal8Bit(path));
    // Removed so that the next call with the same folder starts from a new database instead of
    // adding to this one.
    QFile::remove(QString::fromLocal8Bit(path));
    return bytes;
}

// Seals any image under the password, as a save would, to show that the loader checks what it
// decrypted.
QByteArray Sealed(const QByteArray& image, const QString& password) {
    // The same header goes into the key derivation and into the seal, because the open has nothing
    // but the file and the password from which to derive the key again.
    EnvelopeHeader header = NewEnvelopeHeader(
        {KeyDerivationCost::CheapForTests().opsLimit, KeyDerivationCost::CheapForTests().memLimit});
    SecretKey key;
    if (!DeriveKey(password.toUtf8(), header, key))
        return {};
    return SealEnvelope(header, key, reinterpret_cast<const unsigned char*>(image.constData()),
                        std::size_t(image.size()));
}

} // namespace

class BadLedgerFilesTest : public QObject {
    Q_OBJECT

    LedgerFolder* folder_ = nullptr;
    QByteArray good_;      // a sealed ledger of three records
    QByteArray goodPlain_; // the same, before a password was set

    // The open fails, the file is unchanged and nothing but the lock file came beside it.
    void expectRefused(const QString& password, DatabaseError expected) {
        const QByteArray before = FileContent(folder_->path());
        QStringList entries = FolderEntries(folder_->dir.path());
        // The lock file is expected after the open even if it was not there before. Sorting
        // matches the order of FolderEntries, and removing duplicates covers a second call in the
        // same test, when the lock file is already listed: one bad file gives ".Data.edb.lock",
        // "Data.edb" both times.
        entries << ".Data.edb.lock";
        entries.sort();
        entries.removeDuplicates();
        RecordDatabase db;
        db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        QVERIFY(!db.open(folder_->path(), kLedgerAlias, password));
        QCOMPARE(db.lastError(), expected);
        QCOMPARE(db.recordCount(), 0);
        // A refused open must not leave the alias behind, or later calls would work on a ledger
        // that was never accepted.
        QVERIFY(!db.select(kLedgerAlias));
        QVERIFY(!db.add(Gift(9))); // nothing is open to write to
        QCOMPARE(FileContent(folder_->path()), before);
        QCOMPARE(FolderEntries(folder_->dir.path()), entries);
    }

private slots:
    // Both ledgers are made once and kept as bytes, since their folders vanish at the end of this
    // function. Tests write altered copies and leave the two members as they are.
    void initTestCase() {
        LedgerFolder seeded;
        QVERIFY(seeded.seed({Gift(1), Gift(2), Gift(3)}));
        good_ = FileContent(seeded.path());
        LedgerFolder plain;
        QVERIFY(plain.seed({Gift(1), Gift(2), Gift(3)}, QString()));
        goodPlain_ = FileContent(plain.path());
    }
    // Runs before every data row too, so no row sees the file or lock of the one before.
    void init() { folder_ = new LedgerFolder; }
    void cleanup() { delete folder_; }

    void aBadFileIsRefused_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("password");
        QTest::addColumn<DatabaseError>("error");
        QTest::newRow("wrong password") << good_ << "123456780" << DatabaseError::WrongPassword;
        QTest::newRow("password with a blank")
            << good_ << kPassword + " " << DatabaseError::WrongPassword;
        QTest::newRow("no password for a sealed file")
            << good_ << QString() << DatabaseError::WrongPassword;
        QTest::newRow("zero length") << QByteArray() << kPassword << DatabaseError::BadFormat;
        QTest::newRow("zero length, no password")
            << QByteArray() << QString() << DatabaseError::BadFormat;
        QTest::newRow("header only")
            << good_.left(int(EnvelopeHeader::kSize)) << kPassword << DatabaseError::BadFormat;
        // From here the damage lies in the sealed part. Decryption cannot tell altered bytes from
        // a wrong key, so the expected error is WrongPassword, whereas a file that ends with its
        // header is BadFormat.
        QTest::newRow("truncated to half")
            << good_.left(good_.size() / 2) << kPassword << DatabaseError::WrongPassword;
        QTest::newRow("one byte short")
            << good_.left(good_.size() - 1) << kPassword << DatabaseError::WrongPassword;
        QTest::newRow("one byte more") << good_ + 'x' << kPassword << DatabaseError::WrongPassword;
        QTest::newRow("random bytes")
            << RandomBytes(20000, 1) << kPassword << DatabaseError::BadFormat;
        QTest::newRow("random bytes, no password")
            << RandomBytes(20000, 2) << QString() << DatabaseError::BadFormat;
        // The right first bytes take the file for a sealed one, so this row tests the header
        // values behind them; they have to be refused as a format, not as a failed decryption.
        QTest::newRow("random bytes behind our magic")
            << "TALLOWDB" + RandomBytes(20000, 3) << kPassword << DatabaseError::BadFormat;
        QTest::newRow("plain ledger truncated")
            << goodPlain_.left(goodPlain_.size() / 2) << QString() << DatabaseError::BadFormat;
        QByteArray readOnly = goodPlain_;
        readOnly[18] = 3; // a format version this program does not write: would load read-only
        QTest::newRow("plain ledger of another write version")
            << readOnly << QString() << DatabaseError::BadFormat;
        // A password given for an unprotected ledger is an error as well, not something to ignore.
        QTest::newRow("plain ledger with a password")
            << goodPlain_ << kPassword << DatabaseError::WrongPassword;
        // The folder is deleted when this function returns; the rows hold the bytes themselves and
        // do not need it.
        QTemporaryDir scratch;
        const QByteArray other =
            SqliteFile(scratch.path(), "CREATE TABLE people(name TEXT); INSERT INTO people "
                                       "VALUES('x');");
        QTest::newRow("SQLite file of another schema")
            << other << QString() << DatabaseError::BadFormat;
        // Merely opening a database would leave a file of zero bytes, which the zero length rows
        // already cover. The statements make SQLite write a real file without any table.
        QTest::newRow("empty SQLite file")
            << SqliteFile(scratch.path(), "PRAGMA user_version = 1; VACUUM;") << QString()
            << DatabaseError::BadFormat;
        // In the sealed rows the password is right and decryption succeeds, so BadFormat shows
        // that the image itself was checked.
        QTest::newRow("sealed empty image")
            << Sealed(QByteArray(), kPassword) << kPassword << DatabaseError::BadFormat;
        QTest::newRow("sealed image of another schema")
            << Sealed(other, kPassword) << kPassword << DatabaseError::BadFormat;
        QTest::newRow("sealed random image")
            << Sealed(RandomBytes(8192, 4), kPassword) << kPassword << DatabaseError::BadFormat;
    }
    void aBadFileIsRefused() {
        QFETCH(QByteArray, file);
        QFETCH(QString, password);
        QFETCH(DatabaseError, error);
        WriteFile(folder_->path(), file);
        expectRefused(password, error);
    }

    // Each row is one SQL change to an otherwise good ledger of three records. The statement must
    // succeed in SQLite itself, so the refusal has to come from the ledger's own checks.
    void aLedgerWithAForeignObjectIsRefused_data() {
        QTest::addColumn<QByteArray>("sql");
        QTest::newRow("extra table") << QByteArray("CREATE TABLE extra(x)");
        QTest::newRow("index") << QByteArray("CREATE INDEX names ON records(f2)");
        QTest::newRow("view") << QByteArray("CREATE VIEW v AS SELECT * FROM records");
        // If accepted, this one would empty the table at the first modify of a record.
        QTest::newRow("trigger") << QByteArray(
            "CREATE TRIGGER t AFTER UPDATE ON records BEGIN DELETE FROM records; END");
        QTest::newRow("text in the amount")
            << QByteArray("UPDATE records SET f3 = 'many' WHERE id = 1");
        // The value is 2 to the power of 32, whose low 32 bits are all zero: cut to qint32 without
        // a range check, it would read as an amount of 0.
        QTest::newRow("amount beyond 32 bits")
            << QByteArray("UPDATE records SET f3 = 4294967296 WHERE id = 1");
        QTest::newRow("bytes in a text")
            << QByteArray("UPDATE records SET f2 = x'00ff' WHERE id = 1");
        QTest::newRow("a deletion mark of 2")
            << QByteArray("UPDATE records SET deleted = 2 WHERE id = 1");
        QTest::newRow("next id behind the records") << QByteArray("UPDATE meta SET next_id = 2");
        // The largest signed 64-bit value: the id after it would overflow.
        QTest::newRow("next id at the end of the range")
            << QByteArray("UPDATE meta SET next_id = 9223372036854775807");
        QTest::newRow("unknown type code")
            << QByteArray("UPDATE fields SET type_code = 4 WHERE position = 0");
        // Positions count from 0 and a record has ten fields, so 9 is the last one, the skin.
        QTest::newRow("a field missing") << QByteArray("DELETE FROM fields WHERE position = 9");
        QTest::newRow("another application id") << QByteArray("PRAGMA application_id = 7");
        QTest::newRow("another schema version") << QByteArray("PRAGMA user_version = 2");
    }
    void aLedgerWithAForeignObjectIsRefused() {
        QFETCH(QByteArray, sql);
        WriteFile(folder_->path(), goodPlain_);
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(folder_->path()).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // Read only after SQLite has closed the file, and kept because the sealed copy below
        // replaces the plain file at the same path.
        const QByteArray changed = FileContent(folder_->path());
        // Plain, and sealed under the right password: both are checked after decryption.
        expectRefused(QString(), DatabaseError::BadFormat);
        WriteFile(folder_->path(), Sealed(changed, kPassword));
        expectRefused(kPassword, DatabaseError::BadFormat);
    }

    // The control for the two tests above: a ledger changed or sealed by the test's own means
    // opens when nothing foreign is in it.
    void anUntouchedLedgerSealedByTheTestOpens() {
        WriteFile(folder_->path(), goodPlain_);
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(folder_->path()).constData(), &db), SQLITE_OK);
        QCOMPARE(
            sqlite3_exec(db, "UPDATE records SET f3 = 77 WHERE id = 1", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
        // The argument is evaluated first, so the plain content is in memory before WriteFile
        // truncates that same file.
        WriteFile(folder_->path(), Sealed(FileContent(folder_->path()), kPassword));
        Records r;
        QVERIFY(ReadFile(folder_->path(), kPassword, r));
        // Comparing all three records shows that the edit reached the amount of the first and
        // nothing else.
        QList<FieldValue> changed = Gift(1);
        changed[gift::Amount] = qint32(77);
        QVERIFY(r == (Records{changed, Gift(2), Gift(3)}));
    }

    // Flips one bit in each byte, with the bit moving along: byte 10 has bit 2 flipped, a mask of
    // 4. The loop begins at byte 0, so the header has to be protected like the sealed data. Which
    // error comes back is left open; the refusal and the unchanged file are what count.
    void oneByteFlippedAnywhereIsRefused() {
        for (int at = 0; at < good_.size(); ++at) {
            QByteArray file = good_;
            file[at] = char(file[at] ^ (1 << (at % 8)));
            WriteFile(folder_->path(), file);
            RecordDatabase db;
            if (db.open(folder_->path(), kLedgerAlias, kPassword))
                QFAIL(qPrintable(QString("the file opened with byte %1 flipped").arg(at)));
            if (FileContent(folder_->path()) != file)
                QFAIL(qPrintable(QString("the file changed with byte %1 flipped").arg(at)));
        }
    }

    // The folder must survive as an empty folder, neither replaced by a file nor given a lock file
    // inside.
    void aFolderWhereTheFileShouldBe() {
        QVERIFY(QDir().mkdir(folder_->path()));
        RecordDatabase db;
        QVERIFY(!db.open(folder_->path(), kLedgerAlias, kPassword));
        QCOMPARE(db.lastError(), DatabaseError::BadFormat);
        QVERIFY(QFileInfo(folder_->path()).isDir());
        QVERIFY(
            QDir(folder_->path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void aMissingFileIsNotCreatedByTheOpen() {
        RecordDatabase db;
        QVERIFY(!db.open(folder_->path(), kLedgerAlias, kPassword));
        // Io sets a missing file apart from one that is present but unusable, which gives
        // BadFormat or WrongPassword in the tests above.
        QCOMPARE(db.lastError(), DatabaseError::Io);
        QVERIFY(!QFile::exists(folder_->path()));
    }
};

QTEST_GUILESS_MAIN(BadLedgerFilesTest)
#include "tst_bad_ledger_files.moc"
