// The ledger file itself: plain until a password is set, sealed as a whole afterwards, replaced
// atomically at every save, and held under a lock while open.
#include "DatabaseFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sodium.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tallow;
using namespace tallow::test;

namespace {
// Header layout: magic 8, version 2, algorithm 2, opslimit 8, memlimit 8, salt 16, nonce 24.
constexpr int kOpsAt = 12, kMemAt = 20, kSaltAt = 28, kNonceAt = 44, kHeaderSize = 68;

// Reads a little-endian number, highest byte first: the bytes 03 00 00 00 00 00 00 00 give 3. The
// cast to an unsigned byte keeps a byte of 0x80 or more from being sign-extended over the bits
// already gathered.
std::uint64_t Get64(const QByteArray& b, int at) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | std::uint8_t(b[at + i]);
    return v;
}
// The inverse of Get64, in place: 1024 is 0x400, so byte at + 1 becomes 4 and the other seven
// become 0. The array must already reach to at + 8.
void Put64(QByteArray& b, int at, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        b[at + i] = char(v >> (8 * i));
}
// The file is closed, and so flushed to the system, when f goes out of scope. A failed check marks
// the test as failed but returns only from this helper, not from the test that called it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}
// Follows links, so for a linked ledger this describes the target. If stat fails, the zeroed
// structure comes back.
struct stat StatOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}
// Keeps the set-user, set-group and sticky bits besides the nine permission bits, so that a
// set-group bit carried over by a save would show.
mode_t ModeOf(const QString& path) {
    return StatOf(path).st_mode & 07777;
}
bool InGroups(gid_t gid) {
    gid_t groups[256];
    const int n = ::getgroups(256, groups);
    // getgroups returns -1 on failure; the max turns that into an empty range, and the answer is
    // then false.
    return std::find(groups, groups + std::max(n, 0), gid) != groups + std::max(n, 0);
}
// A group other than this user's own that this user may give a file: any for root (users, as a
// shared ledger would have), else a supplementary group. -1 when there is none.
gid_t AnotherGroup() {
    // Root may give a file any group number, even one without an entry in the group database, so a
    // fixed number serves where there is no group called users.
    if (::geteuid() == 0) {
        const struct group* users = ::getgrnam("users");
        return users ? users->gr_gid : gid_t(4242);
    }
    gid_t groups[256];
    const int n = ::getgroups(256, groups);
    for (int i = 0; i < n; ++i)
        if (groups[i] != ::getegid())
            return groups[i];
    // To chown this value means "leave the group alone", so callers must test for it before they
    // expect a group to have changed.
    return gid_t(-1);
}
// Root acting as another user, who is in none of root's groups, while this lives.
struct ActingAsNobody {
    static constexpr uid_t kNobody = 65534;
    // The group goes first: once the effective user is no longer root, the process may not switch
    // to a foreign group. The destructor goes the other way round and regains the user first.
    // Supplementary groups stay as they were, which is why the test using this picks a group
    // outside them.
    bool ok = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    ~ActingAsNobody() {
        ::seteuid(0);
        ::setegid(0);
    }
};
} // namespace

// Each test works on the ledger path in folder_ and mostly checks the bytes or the directory on
// disk, not just what the database object reports. Reading back goes through ReadFile, which opens
// the ledger with a separate object, so any object holding the lock must have closed first.
class LedgerFileTest : public QObject {
    Q_OBJECT

    LedgerFolder* folder_ = nullptr;

private slots:
    // Qt Test calls init and cleanup around every test function and every data row, so no row sees
    // the files of another. Deleting the folder object also removes the temporary directory, after
    // a failed test as well.
    void init() { folder_ = new LedgerFolder; }
    void cleanup() { delete folder_; }

    void beforeAPasswordTheFileIsAPlainContainer() {
        QVERIFY(folder_->seed({Gift(1)}, QString()));
        // The explicit length of 16 takes in the zero byte that ends SQLite's file signature;
        // without it the array would stop after 15 bytes.
        QVERIFY(FileContent(folder_->path()).startsWith(QByteArray("SQLite format 3\0", 16)));
        Records r;
        QVERIFY(ReadFile(folder_->path(), QString(), r));
        QVERIFY(r == Records{Gift(1)});
        DatabaseError error;
        // A plain file never passes for the protected ledger.
        QVERIFY(!ReadFile(folder_->path(), kPassword, r, &error));
        QCOMPARE(error, DatabaseError::WrongPassword);
    }

    void onceAPasswordIsSetTheWholeFileIsSealed() {
        // The skin and the name are markers that can be searched for: were any part of the
        // container written in clear, the raw bytes of the file would show them.
        QList<FieldValue> secret = Gift(1, "SKIN-BYTES-IN-CLEAR");
        secret[gift::Name] = QStringLiteral("保密的名字");
        QVERIFY(folder_->seed({secret}));
        const QByteArray file = FileContent(folder_->path());
        QVERIFY(file.startsWith("TALLOWDB"));
        QVERIFY(!file.contains(QStringLiteral("保密的名字").toUtf8()));
        QVERIFY(!file.contains("SKIN-BYTES-IN-CLEAR"));
        QVERIFY(!file.contains("SQLite format"));
        QVERIFY(!file.contains("records"));
        DatabaseError error;
        Records r;
        QVERIFY(!ReadFile(folder_->path(), QString(), r, &error));
        QCOMPARE(error, DatabaseError::WrongPassword);
        // Differs from the right password in its last digit only.
        QVERIFY(!ReadFile(folder_->path(), "123456780", r, &error));
        QCOMPARE(error, DatabaseError::WrongPassword);
        QVERIFY(ReadFile(folder_->path(), kPassword, r));
        QVERIFY(r == Records{secret});
    }

    void everySaveHasAFreshNonceUnderTheSameKey() {
        QVERIFY(folder_->seed({Gift(1)}));
        // No cost is set here, while the seed used the cheap one, so the first save moves the
        // ledger to the program's cost and a new salt. The first copy is taken after that save, so
        // all three copies share one key.
        RecordDatabase db;
        QVERIFY(db.open(folder_->path(), kLedgerAlias, kPassword));
        QList<QByteArray> files;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(db.modify({FieldValue(QStringLiteral("婚礼"))})); // the same value again
            files << FileContent(folder_->path());
        }
        QCOMPARE(files[0].size(), files[1].size());
        // The first 44 bytes are everything before the nonce: magic, version, algorithm, both
        // limits and the salt.
        QCOMPARE(files[0].mid(0, kNonceAt), files[1].mid(0, kNonceAt)); // salt and cost kept
        QVERIFY(files[0].mid(kNonceAt, 24) != files[1].mid(kNonceAt, 24));
        QVERIFY(files[1].mid(kNonceAt, 24) != files[2].mid(kNonceAt, 24));
        // The same value is saved under the same key, so the sealed part must not repeat from one
        // save to the next.
        QVERIFY(files[0].mid(kHeaderSize) != files[1].mid(kHeaderSize));
    }

    void theProgramsCostIs64MiBAndThreePasses() {
        RecordDatabase db; // no cost set: the program's own
        QVERIFY(db.create(folder_->path(), GiftRecordFields()));
        QVERIFY(db.open(folder_->path()));
        QVERIFY(db.setPassword(kPassword));
        // Read while the database is still open: setPassword itself must have put the sealed file
        // in place, without waiting for another change or for the close.
        const QByteArray file = FileContent(folder_->path());
        QCOMPARE(Get64(file, kOpsAt), std::uint64_t(3));
        // The header holds the memory limit in bytes: 64 shifted left by 20 is 67108864.
        QCOMPARE(Get64(file, kMemAt), std::uint64_t(64) << 20);
    }

    void aLedgerCreatedWithAPasswordIsSealedBeforeItIsPutInPlace() {
        FailingFileOperations ops; // fails nothing; keeps what is written
        RecordDatabase db;
        db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        db.setFileOperations(&ops);
        QVERIFY(db.create(folder_->path(), GiftRecordFields(), kPassword));
        QVERIFY(!ops.written.isEmpty());
        // Looks at every buffer handed to the file layer, not just at the final file. A ledger
        // first written plain and then sealed would end up looking right but would fail here.
        for (const QByteArray& bytes : ops.written)
            QVERIFY(!bytes.contains(QByteArray("SQLite format 3")));
        QVERIFY(FileContent(folder_->path()).startsWith("TALLOWDB"));
        Records r;
        DatabaseError error;
        // ReadFile locks the ledger through its own object while db still lives, so these reads
        // also need create() to have let go of the lock.
        QVERIFY(!ReadFile(folder_->path(), QString(), r, &error));
        QCOMPARE(error, DatabaseError::WrongPassword);
        QVERIFY(ReadFile(folder_->path(), kPassword, r));
        QVERIFY(r.isEmpty());
        QCOMPARE(FolderEntries(folder_->dir.path()), (QStringList{".Data.edb.lock", "Data.edb"}));
    }

    // The key derived at the creation, or at an earlier open, serves the next open with the
    // same password; anything else derives anew.
    void aKeyIsDerivedOncePerPasswordAndSalt_data() {
        QTest::addColumn<QString>("between");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("opens");
        // The number of keys db itself derives from its creation to the end of the last open; the
        // work of another object is not in it.
        QTest::addColumn<int>("keys");
        QTest::newRow("created, then opened") << "" << kPassword << true << 1;
        QTest::newRow("created, then another password") << ""
                                                        << "987654321" << false << 2;
        QTest::newRow("opened, closed, opened again") << "reopen" << kPassword << true << 1;
        // The password is the same but the salt is not, so the key kept from the creation no
        // longer fits and a second one is derived.
        QTest::newRow("sealed anew by another program") << "resealed" << kPassword << true << 2;
    }
    void aKeyIsDerivedOncePerPasswordAndSalt() {
        QFETCH(QString, between);
        QFETCH(QString, password);
        QFETCH(bool, opens);
        QFETCH(int, keys);
        RecordDatabase db;
        db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        QVERIFY(db.create(folder_->path(), GiftRecordFields(), kPassword));
        if (between == "reopen") {
            QVERIFY(db.open(folder_->path(), kLedgerAlias, kPassword));
            QVERIFY(db.add(Gift(1)));
            QVERIFY(db.close());
        } else if (between == "resealed") {
            // Not closed by hand: the end of this block destroys the object and with it the lock,
            // which db needs for its open below.
            RecordDatabase other;
            other.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
            QVERIFY(other.open(folder_->path(), kLedgerAlias, kPassword));
            QVERIFY(other.setPassword(kPassword)); // a fresh salt
            QVERIFY(other.add(Gift(2)));
        }
        QCOMPARE(db.open(folder_->path(), kLedgerAlias, password), opens);
        QCOMPARE(db.keysDerived(), keys);
        // Both the reopened and the resealed ledger got exactly one record on the way; the ledger
        // that was only created has none.
        if (opens)
            QCOMPARE(db.recordCount(), between.isEmpty() ? 0 : 1);
        else
            QCOMPARE(db.lastError(), DatabaseError::WrongPassword);
    }

    void aFileSealedAtAnotherCostMovesToTheProgramsCostAtItsNextSaveOnce() {
        QVERIFY(folder_->seed({Gift(1)})); // at the cheapest cost
        const QByteArray seeded = FileContent(folder_->path());
        // Above libsodium's minimum in both limits, so either header field shows whether the
        // ledger has moved from the cost it was seeded with.
        const KeyDerivationCost own{crypto_pwhash_OPSLIMIT_MIN + 1,
                                    2 * std::size_t(crypto_pwhash_MEMLIMIT_MIN)};
        FailingFileOperations ops;
        RecordDatabase db;
        db.setKeyDerivationCost(own);
        db.setFileOperations(&ops);
        QVERIFY(db.open(folder_->path(), kLedgerAlias, kPassword));
        QCOMPARE(FileContent(folder_->path()), seeded); // opening changes nothing
        // A save that fails keeps the old file, at the old cost.
        ops.failAt = ops.calls + 2;
        QVERIFY(!db.add(Gift(2)));
        QCOMPARE(FileContent(folder_->path()), seeded);
        ops.failAt = 0;
        // The same record again. The list at the end holds it once, so the failed add must have
        // left nothing behind in memory.
        QVERIFY(db.add(Gift(2)));
        const QByteArray moved = FileContent(folder_->path());
        QCOMPARE(Get64(moved, kOpsAt), std::uint64_t(own.opsLimit));
        QCOMPARE(Get64(moved, kMemAt), std::uint64_t(own.memLimit));
        QVERIFY(moved.mid(kSaltAt, 16) != seeded.mid(kSaltAt, 16));
        QVERIFY(db.add(Gift(3)));
        QCOMPARE(FileContent(folder_->path()).mid(0, kNonceAt), moved.mid(0, kNonceAt)); // once
        // One key to open the ledger at its old cost and one for the new cost, although the move
        // was tried twice and three records were offered for saving after the open.
        QCOMPARE(db.keysDerived(), 2);
        QVERIFY(db.close());
        Records r;
        // ReadFile sets the cheap cost yet opens a ledger sealed at another one, so opening has to
        // go by the cost in the header.
        QVERIFY(ReadFile(folder_->path(), kPassword, r));
        QVERIFY(r == (Records{Gift(1), Gift(2), Gift(3)}));
    }

    void aLinkedLedgerIsWrittenThroughAndStaysALink_data() {
        QTest::addColumn<bool>("relative");
        QTest::newRow("absolute link") << false;
        QTest::newRow("relative link") << true;
    }
    void aLinkedLedgerIsWrittenThroughAndStaysALink() {
        QFETCH(bool, relative);
        LedgerFolder elsewhere;
        QVERIFY(elsewhere.seed({Gift(1)}));
        // A relative link is resolved from the folder that holds the link, not from the working
        // directory, so the path is worked out from there.
        const QString target = relative
                                   ? QDir(folder_->dir.path()).relativeFilePath(elsewhere.path())
                                   : elsewhere.path();
        QVERIFY(QFile::link(target, folder_->path()));
        RecordDatabase db;
        db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        QVERIFY(db.open(folder_->path(), kLedgerAlias, kPassword));
        QVERIFY(db.add(Gift(2)));
        QVERIFY(db.close());
        QVERIFY(QFileInfo(folder_->path()).isSymLink());
        // symLinkTarget gives an absolute path for both kinds of link, so one comparison serves
        // both rows.
        QCOMPARE(QFile::symLinkTarget(folder_->path()), elsewhere.path());
        // Saved, locked and cleaned up in the target's own folder; the link's holds the link.
        QCOMPARE(FolderEntries(folder_->dir.path()), QStringList{"Data.edb"});
        QCOMPARE(FolderEntries(elsewhere.dir.path()), (QStringList{".Data.edb.lock", "Data.edb"}));
        Records r;
        QVERIFY(ReadFile(elsewhere.path(), kPassword, r));
        QVERIFY(r == (Records{Gift(1), Gift(2)}));
    }

    // A new ledger is its owner's alone, whatever the umask says.
    void aNewLedgerIsTheOwnersAlone() {
        // With a mask of 0 the system strips no permission bits, so the 0600 below can come only
        // from the ledger's own code. The mask belongs to the whole process, so it is put back
        // before the first check, which would leave the function on failure.
        const mode_t umask = ::umask(0);
        RecordDatabase db;
        db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        const bool created = db.create(folder_->path(), GiftRecordFields(), kPassword);
        ::umask(umask);
        QVERIFY(created);
        QCOMPARE(ModeOf(folder_->path()), mode_t(0600));
        QVERIFY(db.open(folder_->path(), kLedgerAlias, kPassword));
        QVERIFY(db.add(Gift(1)));
        // Checked again because the add puts a new file in place of the created one, with a mode
        // of its own.
        QCOMPARE(ModeOf(folder_->path()), mode_t(0600));
    }

    // Another account that shares the ledger through its group keeps it after a save: the new
    // file gets the old one's permission bits and group (the owner is whoever saved).
    void aSaveKeepsTheLedgersModeAndGroup_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("shared with the group") << 0640 << 0640 << false;
        QTest::newRow("written by the group") << 0660 << 0660 << false;
        QTest::newRow("read by everyone") << 0644 << 0644 << false;
        // The save succeeds although the owner may not write the file: a rename over it needs
        // write permission on the folder, not on the file.
        QTest::newRow("read-only") << 0400 << 0400 << false;
        // Just the nine permission bits pass to the new file: 02660 & 0777 is 0660.
        QTest::newRow("set-group bit not carried over") << 02660 << 0660 << false;
        QTest::newRow("the file a link names") << 0640 << 0640 << true;
    }
    void aSaveKeepsTheLedgersModeAndGroup() {
        QFETCH(int, mode);
        QFETCH(int, kept);
        QFETCH(bool, throughLink);
        LedgerFolder elsewhere;
        QVERIFY(folder_->seed({Gift(1)}));
        // Names the real file throughout, while the database is opened through folder_'s path. In
        // the link row the two differ, and the checks on mode, group and inode must look at the
        // target.
        QString file = folder_->path();
        if (throughLink) {
            QVERIFY(QFile::rename(file, elsewhere.path()));
            QVERIFY(QFile::link(elsewhere.path(), file));
            file = elsewhere.path();
        }
        const QByteArray name = QFile::encodeName(file);
        const gid_t group = AnotherGroup();
        // The group comes before the mode, since a chown may clear the set-group bit that one row
        // sets. The user id of -1 leaves the owner as it is.
        if (group != gid_t(-1))
            QCOMPARE(::chown(name.constData(), uid_t(-1), group), 0);
        else
            qInfo("no group other than the user's own to give: the group is not looked at");
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        RecordDatabase db;
        db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        QVERIFY(db.open(folder_->path(), kLedgerAlias, kPassword));
        const ino_t before = StatOf(file).st_ino;
        QVERIFY(db.add(Gift(2)));
        // The old file still exists while its successor is written, so the two cannot share an
        // inode number; an equal number would mean the old file was written over.
        QVERIFY(StatOf(file).st_ino != before); // replaced, not rewritten in place
        QCOMPARE(ModeOf(file), mode_t(kept));
        if (group != gid_t(-1))
            QCOMPARE(StatOf(file).st_gid, group);
        QCOMPARE(StatOf(file).st_uid, ::geteuid());
        QVERIFY(db.close());
        QCOMPARE(QFileInfo(folder_->path()).isSymLink(), throughLink);
        Records r;
        QVERIFY(ReadFile(folder_->path(), kPassword, r));
        QVERIFY(r == (Records{Gift(1), Gift(2)}));
    }

    // Saved by a user who is not in the ledger's group: the group cannot be given, and the save
    // goes on with the mode kept.
    void aGroupThisUserMayNotGiveDoesNotStopTheSave() {
        if (::geteuid() != 0)
            QSKIP("only root can make a file of a group that the saving user is not in");
        gid_t group = 4242;
        // Steps past the groups root belongs to, since the acting user still carries root's
        // supplementary groups and could otherwise give the file that group after all. Its own
        // group is left out too, or the final check of the group would prove nothing.
        while (InGroups(group) || group == ActingAsNobody::kNobody)
            ++group;
        QVERIFY(folder_->seed({Gift(1)}));
        QVERIFY(QFile::remove(folder_->dir.path() + "/.Data.edb.lock")); // root's own
        const QByteArray name = QFile::encodeName(folder_->path());
        // The temporary folder belongs to root, and the acting user has to create the lock and the
        // new file in it and rename over root's ledger. Without a sticky bit, write permission on
        // the folder is enough for that.
        QCOMPARE(::chmod(QFile::encodeName(folder_->dir.path()).constData(), 0777), 0);
        QCOMPARE(::chown(name.constData(), 0, group), 0);
        // The acting user is neither the owner nor in the group, so the bits for others must let
        // it read the ledger.
        QCOMPARE(::chmod(name.constData(), 0666), 0);
        {
            ActingAsNobody nobody;
            QVERIFY(nobody.ok);
            // Declared after nobody and so destroyed before it: the ledger is closed while the
            // process still acts as the other user, and only then does root come back.
            RecordDatabase db;
            db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
            QVERIFY(db.open(folder_->path(), kLedgerAlias, kPassword));
            QVERIFY(db.add(Gift(2)));
        }
        const struct stat st = StatOf(folder_->path());
        QCOMPARE(st.st_mode & 07777, mode_t(0666));
        QCOMPARE(st.st_uid, ActingAsNobody::kNobody);
        // The new file keeps the group it was created with, the acting user's, while the mode is
        // carried over in full.
        QCOMPARE(st.st_gid, gid_t(ActingAsNobody::kNobody));
        Records r;
        QVERIFY(ReadFile(folder_->path(), kPassword, r));
        QVERIFY(r == (Records{Gift(1), Gift(2)}));
    }

    // A lock file that cannot be made beside the ledger is told apart from other faults.
    void aFolderThatCannotBeWrittenIsToldApart_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<DatabaseError>("expected");
        QTest::newRow("no permission") << EACCES << DatabaseError::FolderNotWritable;
        QTest::newRow("read-only medium") << EROFS << DatabaseError::FolderNotWritable;
        QTest::newRow("not permitted") << EPERM << DatabaseError::FolderNotWritable;
        QTest::newRow("a disk fault") << EIO << DatabaseError::Io;
    }
    void aFolderThatCannotBeWrittenIsToldApart() {
        QFETCH(int, error);
        QFETCH(DatabaseError, expected);
        QVERIFY(folder_->seed({Gift(1)}));
        // Must outlive the database's use of it, as db is given only its address.
        RefusingLockOperations refusing(error);
        RecordDatabase db;
        db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        db.setFileOperations(&refusing);
        QVERIFY(!db.open(folder_->path(), kLedgerAlias, kPassword));
        QCOMPARE(db.lastError(), expected);
        LedgerFolder fresh;
        QVERIFY(!db.create(fresh.path(), GiftRecordFields(), kPassword));
        QCOMPARE(db.lastError(), expected);
        // The folder is still empty, so a refused lock stops the creation before any ledger or
        // temporary file is left in it.
        QCOMPARE(FolderEntries(fresh.dir.path()), QStringList());
    }

    void aDanglingLinkIsNeitherCreatedThroughNorReplaced() {
        const QString missing = folder_->dir.path() + "/elsewhere.edb";
        QVERIFY(QFile::link(missing, folder_->path()));
        RecordDatabase db;
        db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        QVERIFY(!db.create(folder_->path(), GiftRecordFields(), kPassword));
        // The link itself counts as something already there, even though the file it names does
        // not exist.
        QCOMPARE(db.lastError(), DatabaseError::Exists);
        QVERIFY(!db.open(folder_->path(), kLedgerAlias, kPassword));
        QVERIFY(!db.add(Gift(1)));
        QCOMPARE(QFile::symLinkTarget(folder_->path()), missing);
        // QFile::exists follows links, so the check is made on the target's own path: neither call
        // may have created it.
        QVERIFY(!QFile::exists(missing));
    }

    void changingThePasswordSealsUnderANewSalt() {
        QVERIFY(folder_->seed({Gift(1)}));
        const QByteArray before = FileContent(folder_->path());
        RecordDatabase db;
        db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        QVERIFY(db.open(folder_->path(), kLedgerAlias, kPassword));
        QVERIFY(db.setPassword("987654321"));
        QVERIFY(db.close());
        QVERIFY(FileContent(folder_->path()).mid(kSaltAt, 16) != before.mid(kSaltAt, 16));
        Records r;
        // The old password has to fail on the file itself, which ReadFile opens with a fresh
        // object that holds no key from before.
        QVERIFY(!ReadFile(folder_->path(), kPassword, r));
        QVERIFY(ReadFile(folder_->path(), "987654321", r));
        QVERIFY(r == Records{Gift(1)});
    }

    void anEmptyPasswordOrAnUnboundedCostIsRefused_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<quint64>("ops");
        QTest::addColumn<quint64>("mem");
        // Each row has a single bad value. The limits here are acceptable ones, so only the empty
        // password can be the reason for the refusal.
        QTest::newRow("empty password") << QString() << quint64(1) << quint64(8192);
        QTest::newRow("too many passes") << kPassword << quint64(1000) << quint64(8192);
        QTest::newRow("too much memory") << kPassword << quint64(1) << (quint64(1) << 40);
    }
    void anEmptyPasswordOrAnUnboundedCostIsRefused() {
        QFETCH(QString, password);
        QFETCH(quint64, ops);
        QFETCH(quint64, mem);
        QVERIFY(folder_->seed({Gift(1)}, QString()));
        const QByteArray before = FileContent(folder_->path());
        RecordDatabase db;
        db.setKeyDerivationCost({ops, std::size_t(mem)});
        // Opening a plain ledger succeeds even with an unbounded cost set; it is setPassword that
        // refuses, and it must do so before touching the file.
        QVERIFY(db.open(folder_->path()));
        QVERIFY(!db.setPassword(password));
        QCOMPARE(db.lastError(), DatabaseError::BadArgument);
        QCOMPARE(FileContent(folder_->path()), before);
    }

    void aHeaderThatDemandsTooMuchIsRefusedUnread_data() {
        QTest::addColumn<int>("at");
        QTest::addColumn<quint64>("value");
        QTest::newRow("opslimit 2^40") << kOpsAt << (quint64(1) << 40);
        QTest::newRow("opslimit 0") << kOpsAt << quint64(0);
        QTest::newRow("memlimit 2^50") << kMemAt << (quint64(1) << 50);
        // Below the 8 KiB that libsodium demands at least, so the range is checked at its lower
        // end as well.
        QTest::newRow("memlimit 1 KiB") << kMemAt << quint64(1024);
    }
    void aHeaderThatDemandsTooMuchIsRefusedUnread() {
        QFETCH(int, at);
        QFETCH(quint64, value);
        QVERIFY(folder_->seed({Gift(1)}));
        QByteArray file = FileContent(folder_->path());
        // Only the one limit is changed and the password below is the right one. The error must be
        // BadFormat and not WrongPassword, so the limits are judged before the password is.
        Put64(file, at, value);
        WriteFile(folder_->path(), file);
        Records r;
        DatabaseError error;
        QVERIFY(!ReadFile(folder_->path(), kPassword, r, &error));
        QCOMPARE(error, DatabaseError::BadFormat);
        QCOMPARE(FileContent(folder_->path()), file);
    }

    void aSecondProgramIsLockedOut() {
        QVERIFY(folder_->seed({Gift(1)}));
        RecordDatabase first;
        first.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        QVERIFY(first.open(folder_->path(), kLedgerAlias, kPassword));
        const QByteArray before = FileContent(folder_->path());
        {
            RecordDatabase second;
            second.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
            QVERIFY(!second.open(folder_->path(), kLedgerAlias, kPassword));
            QCOMPARE(second.lastError(), DatabaseError::Locked);
            QVERIFY(!second.add(Gift(9)));
            // Creating a different ledger may succeed or fail here; if it succeeds, the right-hand
            // side removes the new file. What counts is that the first ledger's bytes stay the
            // same, as checked below.
            QVERIFY(!second.create(folder_->path() + ".new", GiftRecordFields()) ||
                    QFile::remove(folder_->path() + ".new"));
        }
        QCOMPARE(FileContent(folder_->path()), before);
        QVERIFY(first.add(Gift(2))); // the first goes on undisturbed
        QVERIFY(first.close());
        Records r;
        QVERIFY(ReadFile(folder_->path(), kPassword, r)); // the lock is gone with the close
        QVERIFY(r == (Records{Gift(1), Gift(2)}));
    }

    void theLockLiesOnAFileBesideTheLedger() {
        QVERIFY(folder_->seed({}));
        RecordDatabase db;
        QVERIFY(db.open(folder_->path(), kLedgerAlias, kPassword));
        const QString lockPath = folder_->dir.path() + "/.Data.edb.lock";
        // flock locks belong to the open file description, so a second open of the lock file
        // conflicts with the database's lock even within one process.
        const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR);
        QVERIFY(fd >= 0);
        // LOCK_NB makes the call fail at once; without it the test would wait forever for a lock
        // that its own process holds.
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), -1);
        QVERIFY(db.close());
        // The same descriptor gets the lock now, so close() has released it while the lock file
        // stayed where it was.
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);
    }

    void aSaveReplacesTheFileAndLeavesNothingElse() {
        QVERIFY(folder_->seed({Gift(1)}));
        RecordDatabase db;
        db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        QVERIFY(db.open(folder_->path(), kLedgerAlias, kPassword));
        struct stat before, after;
        QCOMPARE(::stat(QFile::encodeName(folder_->path()).constData(), &before), 0);
        QVERIFY(db.add(Gift(2)));
        QCOMPARE(::stat(QFile::encodeName(folder_->path()).constData(), &after), 0);
        QVERIFY(before.st_ino != after.st_ino); // a new file renamed over the old one
        QCOMPARE(after.st_mode & 0777, mode_t(0600));
        // The lock file stays on purpose of the comparison, but no temporary file of the save may
        // remain.
        QCOMPARE(FolderEntries(folder_->dir.path()), (QStringList{".Data.edb.lock", "Data.edb"}));
    }

    void leftoverTemporaryFilesGoAtTheNextOpen() {
        QVERIFY(folder_->seed({Gift(1)}));
        const QString dir = folder_->dir.path();
        // Has the ledger's name between the leading dot and a six-character suffix, which is the
        // form that gets removed. The next two differ in one respect each, another ledger's name
        // and a suffix of eight characters, and must stay.
        WriteFile(dir + "/.Data.edb.Ab3dE9.tmp", "half a save");
        WriteFile(dir + "/.Other.edb.Ab3dE9.tmp", "not ours");
        WriteFile(dir + "/.Data.edb.toolong1.tmp", "not ours either");
        RecordDatabase db;
        QVERIFY(db.open(folder_->path(), kLedgerAlias, kPassword));
        // No save happens before this check, so the open alone has done the cleaning.
        QCOMPARE(FolderEntries(dir), (QStringList{".Data.edb.lock", ".Data.edb.toolong1.tmp",
                                                  ".Other.edb.Ab3dE9.tmp", "Data.edb"}));
    }
};

// Runs the tests with a core application only, so no display is needed. The class is defined in a
// source file, which is why its moc output is included after it.
QTEST_GUILESS_MAIN(LedgerFileTest)
#include "tst_ledger_file.moc"
