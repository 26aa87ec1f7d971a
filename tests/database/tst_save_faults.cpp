// A save that cannot be written: the n-th file operation of the save fails, for every n. The
// change reports failure, the working copy and the file keep exactly the old records, and no
// temporary file is left behind.
#include "DatabaseFixture.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {

// Each looping test builds a fresh folder and database per round, arms one numbered file operation
// to fail, makes its change and then inspects the database, the folder and the file. MakeChange
// turns a data row into database calls, while calls and failedOperation on the shared
// FailingFileOperations tell the test how far the save got. The loops have no fixed end: they stop
// at the first number that the change does not reach. A further test checks that one failed save
// does not spoil the next.
enum class Change { Add, Modify, Remove, Purge, Batch, SetPassword };

// Prepares what the change needs (untimed, unfailed), then makes the change.
bool MakeChange(RecordDatabase& db, Change change, FailingFileOperations& ops, int failAt) {
    // Only the last entry holds a value; the entries before it are empty optionals.
    QList<std::optional<FieldValue>> amount(gift::Amount + 1);
    amount[gift::Amount] = qint32(0);
    if (change == Change::Purge) { // the mark is saved before the purge is made to fail
        db.goTo(2);
        if (!db.remove())
            return false;
    }
    // Counting restarts here, so failAt = 1 means the first operation of the change itself and not
    // one made while opening or while saving the purge mark.
    ops.failAt = failAt;
    ops.calls = 0;
    switch (change) {
    case Change::Add:
        return db.add(Gift(4, "SKIN"));
    case Change::Modify:
        // A goTo that fails also returns false, and the caller then stops the test unless a file
        // operation failed as planned.
        return db.goTo(2) && db.modify(amount);
    case Change::Remove:
        return db.goTo(3) && db.remove();
    case Change::Purge:
        return db.purge();
    case Change::Batch:
        db.beginBatch();
        // The results of the single steps are dropped; commitBatch alone decides what is reported.
        // With three seeded records the loop changes 1, 2 and 3, and the add after it makes a
        // fourth.
        for (int i = 1; i <= db.recordCount(); ++i) {
            db.goTo(i);
            db.modify(amount);
        }
        db.add(Gift(5));
        return db.commitBatch();
    case Change::SetPassword:
        return db.setPassword("000000000");
    }
    return false;
}

} // namespace

class SaveFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void everyFailingFileOperationKeepsTheOldLedger_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("add") << Change::Add;
        QTest::newRow("modify") << Change::Modify;
        QTest::newRow("remove") << Change::Remove;
        QTest::newRow("purge") << Change::Purge;
        QTest::newRow("batch") << Change::Batch;
        QTest::newRow("set password") << Change::SetPassword;
    }
    void everyFailingFileOperationKeepsTheOldLedger() {
        QFETCH(Change, change);
        // Gathers the name of each operation that was made to fail, over all rounds; names that
        // come up twice count once.
        QSet<QString> failed;
        for (int n = 1;; ++n) {
            LedgerFolder folder;
            QVERIFY(folder.seed({Gift(1), Gift(2), Gift(3)}));
            // Declared before db, so it is destroyed after the database that holds its address.
            FailingFileOperations ops;
            RecordDatabase db;
            db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
            db.setFileOperations(&ops);
            QVERIFY(db.open(folder.path(), kLedgerAlias, kPassword));
            const bool done = MakeChange(db, change, ops, n);
            // If a save makes 7 operations, rounds 1 to 7 each hit one, and round 8 ends with
            // calls = 7 < 8. That last round must succeed, which shows that the change works when
            // nothing fails.
            if (ops.calls < n) { // every operation of the save ran: nothing failed
                QVERIFY(done);
                break;
            }
            failed << ops.failedOperation;
            const QString at = QString("%1 (operation %2)").arg(ops.failedOperation).arg(n);
            QVERIFY2(!done, qPrintable(at));
            QCOMPARE(db.lastError(), DatabaseError::Io);
            // What the working copy holds is what the file holds: the old records.
            Records before;
            {
                // The expected records come from a second ledger with the same seeds, in its own
                // folder and without failing operations. The block closes it before the
                // comparison.
                LedgerFolder reference;
                QVERIFY(reference.seed({Gift(1), Gift(2), Gift(3)}));
                RecordDatabase ref;
                QVERIFY(ref.open(reference.path(), kLedgerAlias, kPassword));
                // The purge's mark on record 2 was saved before the fault, so the old state to
                // compare with already has it.
                if (change == Change::Purge) {
                    ref.goTo(2);
                    QVERIFY(ref.remove());
                }
                before = ReadAll(ref);
            }
            QVERIFY2(ReadAll(db) == before, qPrintable(at + " " + Describe(ReadAll(db))));
            // The mark is checked in both directions: after a failed purge record 2 is still
            // marked, after a failed remove record 3 is not.
            if (change == Change::Purge || change == Change::Remove) {
                db.goTo(change == Change::Purge ? 2 : 3);
                QVERIFY2(db.isDeleted() == (change == Change::Purge), qPrintable(at));
            }
            QVERIFY(db.close());
            // The exact listing is what catches a leftover temporary file; the lock file is
            // expected to stay after closing.
            QCOMPARE(FolderEntries(folder.dir.path()), (QStringList{".Data.edb.lock", "Data.edb"}));
            Records onDisk;
            // Opening with the old password also proves that a failed password change did not
            // reseal the file.
            QVERIFY2(ReadFile(folder.path(), kPassword, onDisk), qPrintable(at));
            QVERIFY2(onDisk == before, qPrintable(at + " " + Describe(onDisk)));
        }
        // Each kind of change has to pass through all seven kinds of operation. A save that
        // skipped one, such as the folder flush, would fail here even if every round had passed.
        QCOMPARE(failed, (QSet<QString>{"create", "write", "keep access", "flush", "close",
                                        "rename", "folder flush"}));
    }

    void theLedgerWorksOnAfterAFailedSave() {
        LedgerFolder folder;
        QVERIFY(folder.seed({Gift(1)}));
        FailingFileOperations ops;
        RecordDatabase db;
        db.setFileOperations(&ops);
        QVERIFY(db.open(folder.path(), kLedgerAlias, kPassword));
        ops.failAt = 2; // the write
        QVERIFY(!db.add(Gift(2)));
        QCOMPARE(db.recordCount(), 1);
        // failAt is still 2, but the count has moved past it, so this save goes through. The file
        // must then hold 1 and 3: the refused record 2 may not slip in with the next save.
        QVERIFY(db.add(Gift(3)));
        QCOMPARE(db.recordCount(), 2);
        QVERIFY(db.close());
        Records onDisk;
        QVERIFY(ReadFile(folder.path(), kPassword, onDisk));
        QVERIFY(onDisk == (Records{Gift(1), Gift(3)}));
    }

    void aFailedCreateLeavesNothing_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("without a password") << QString();
        QTest::newRow("sealed with a password") << kPassword;
    }
    void aFailedCreateLeavesNothing() {
        QFETCH(QString, password);
        for (int n = 1;; ++n) {
            LedgerFolder folder;
            FailingFileOperations ops;
            // Set before create, as there is no seeding or opening to leave out of the count.
            ops.failAt = n;
            RecordDatabase db;
            db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
            db.setFileOperations(&ops);
            const bool created = db.create(folder.path(), GiftRecordFields(), password);
            if (ops.calls < n) {
                QVERIFY(created);
                break;
            }
            QVERIFY(!created);
            QCOMPARE(db.lastError(), DatabaseError::Io);
            // Only the folder flush comes after the file is in place.
            const QStringList expected = ops.failedOperation == "folder flush"
                                             ? QStringList{".Data.edb.lock", "Data.edb"}
                                             : QStringList{".Data.edb.lock"};
            QCOMPARE(FolderEntries(folder.dir.path()), expected);
            // What stands there is a whole ledger, sealed when a password was given.
            if (QFile::exists(folder.path())) {
                Records r;
                QVERIFY(ReadFile(folder.path(), password, r));
                QVERIFY(r.isEmpty());
            }
        }
    }
};

QTEST_GUILESS_MAIN(SaveFaultsTest)
#include "tst_save_faults.moc"
