// The record operations, each checked in the working copy and again in the file on disk.
#include "DatabaseFixture.h"

#include <QFile>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {
// The second argument is a count, not an end position: Values(7, 3) gives the first three values
// of Gift(7).
QList<FieldValue> Values(int from, int to) {
    QList<FieldValue> v = Gift(from);
    return v.mid(0, to);
}

// The records as the database should hold them, with their deletion marks.
struct Model {
    // The two lists run in parallel: record number N has its values and its mark at index N - 1,
    // so whatever adds or removes a record must change both.
    Records records;
    QList<bool> marked;
};

// Runs a script of changes on the database and on the model alike. Steps, separated by blanks:
// "aN=V" amount of record N := V, "nN=T" note of record N := T, "oN=T" occasion of record N := T
// (a text that every record shares when loaded), "rN" mark record N deleted,
// "p" purge, "+K" add Gift(K).
bool RunScript(RecordDatabase& db, Model& model, const QString& script) {
    // A failed database call ends the script with false before the model is touched, so the model
    // holds just the changes that the database accepted.
    for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
        const QChar op = step[0];
        if (op == 'p') {
            if (!db.purge())
                return false;
            // Counting down keeps the indices still to be visited valid. With marks at 1 and 2,
            // removing 1 on the way up would move 2 into its place and skip it.
            for (int i = int(model.records.size()) - 1; i >= 0; --i)
                if (model.marked[i]) {
                    model.records.removeAt(i);
                    model.marked.removeAt(i);
                }
            continue;
        }
        if (op == '+') {
            const int k = step.mid(1).toInt();
            if (!db.add(Gift(k)))
                return false;
            model.records << Gift(k);
            model.marked << false;
            continue;
        }
        // In "a12=0" the '=' is at 3, so mid(1, 2) gives "12". "r2" has none, and a length of -1
        // takes the rest of the step.
        const qsizetype eq = step.indexOf('=');
        const int n = step.mid(1, eq < 0 ? -1 : eq - 1).toInt();
        const QString value = eq < 0 ? QString() : step.mid(eq + 1);
        // modify() and remove() act on the current record, so the move has to come first. A number
        // outside the ledger stops the script here, which also keeps the index n - 1 into the
        // model in range.
        if (!db.goTo(n))
            return false;
        // Every entry starts without a value, which modify() takes as "leave this field alone"; a
        // step then fills one of them.
        QList<std::optional<FieldValue>> values(gift::FieldCount);
        if (op == 'a')
            values[gift::Amount] = FieldValue(qint32(value.toInt()));
        else if (op == 'n')
            values[gift::Note] = FieldValue(value);
        else if (op == 'o')
            values[gift::Occasion] = FieldValue(value);
        if (op == 'r') {
            if (!db.remove())
                return false;
            // The record stays in both lists until a "p" step, so numbers do not shift yet: in "r2
            // a3=0" the 3 still means the third record.
            model.marked[n - 1] = true;
            continue;
        }
        if (!db.modify(values))
            return false;
        const int field = op == 'a' ? gift::Amount : op == 'o' ? gift::Occasion : gift::Note;
        model.records[n - 1][field] = *values[field];
    }
    return true;
}

// Walks through the ledger by number and so leaves the last record current; a test that cares
// about its position must move again afterwards.
QList<bool> Marks(RecordDatabase& db) {
    QList<bool> marks;
    for (int i = 1; i <= db.recordCount(); ++i) {
        db.goTo(i);
        marks << db.isDeleted();
    }
    return marks;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one named like it. Tests check the working copy through db_ first and the file last, because
// onDisk() closes the database.
class RecordDatabaseTest : public QObject {
    Q_OBJECT

    LedgerFolder* folder_ = nullptr;
    // Both objects are made by init() and deleted by cleanup() around each test and each data row,
    // so no ledger or current record carries over.
    RecordDatabase* db_ = nullptr;

    // A fresh ledger with n records, open in db_ under "记录".
    void openWith(int n) {
        // With n = 0 the list stays empty and the ledger is seeded without records, which leaves
        // no current record after opening.
        Records records;
        for (int i = 1; i <= n; ++i)
            records << Gift(i);
        QVERIFY(folder_->seed(records));
        QVERIFY(db_->open(folder_->path(), kLedgerAlias, kPassword));
    }
    // Closes the current database and reads the file afresh, so the result cannot come from the
    // working copy. Anything still to be asked of db_ must be asked before this call.
    Records onDisk() {
        db_->close();
        Records r;
        // A failed read yields a list that is not empty, so a test expecting an empty ledger fails
        // instead of taking an unreadable file for one.
        if (!ReadFile(folder_->path(), kPassword, r))
            r = {{QStringLiteral("the ledger did not open")}};
        return r;
    }

private slots:
    void init() {
        folder_ = new LedgerFolder;
        db_ = new RecordDatabase;
        // Set before any ledger is created or opened, since each test goes through key derivation
        // again and the normal cost would add up.
        db_->setKeyDerivationCost(KeyDerivationCost::CheapForTests());
    }
    void cleanup() {
        // The database goes before the folder that its files lie in.
        delete db_;
        delete folder_;
    }

    void createGivesAnEmptyLedgerWithTheFieldList() {
        QVERIFY(db_->create(folder_->path(), GiftRecordFields()));
        QVERIFY(db_->open(folder_->path()));
        QCOMPARE(db_->recordCount(), 0);
        // Record numbers start at 1, so 0 stands for "no current record".
        QCOMPARE(db_->currentNumber(), 0);
        QVERIFY(!db_->goFirst());
        for (int i = 0; i < gift::FieldCount; ++i)
            QCOMPARE(db_->fieldIndex(GiftRecordFields()[i].name), i);
        QCOMPARE(db_->fieldIndex("没有"), -1);
        // Reading without a current record is not an error to the caller: a text comes back empty
        // and a number as 0.
        QCOMPARE(db_->readText(gift::Name), QString());
        QCOMPARE(db_->readInt(GiftFieldName(gift::Amount)), 0);
    }

    void createRefusesWhereSomethingStands_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("a file") << "file";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a ledger") << "ledger";
    }
    void createRefusesWhereSomethingStands() {
        QFETCH(QString, what);
        if (what == "file") {
            QFile f(folder_->path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not mine");
        } else if (what == "folder") {
            QVERIFY(QDir().mkdir(folder_->path()));
        } else {
            QVERIFY(folder_->seed({Gift(1)}));
        }
        // Taken just before the attempt, so the comparison at the end shows that the refusal left
        // the content alone.
        const QByteArray before = FileContent(folder_->path());
        QVERIFY(!db_->create(folder_->path(), GiftRecordFields()));
        QCOMPARE(db_->lastError(), DatabaseError::Exists);
        QCOMPARE(FileContent(folder_->path()), before);
    }

    void createRefusesABadFieldList_data() {
        QTest::addColumn<QList<FieldSpec>>("fields");
        QTest::newRow("no fields") << QList<FieldSpec>{};
        QTest::newRow("unknown type code") << QList<FieldSpec>{{"a", 7, 10}};
        // The two fields differ in type, so it is the name alone that makes them clash.
        QTest::newRow("twice the same name")
            << QList<FieldSpec>{{"a", FieldText, 10}, {"a", FieldInt32, 10}};
        QTest::newRow("empty name") << QList<FieldSpec>{{"", FieldText, 10}};
    }
    void createRefusesABadFieldList() {
        QFETCH(QList<FieldSpec>, fields);
        QVERIFY(!db_->create(folder_->path(), fields));
        QCOMPARE(db_->lastError(), DatabaseError::BadArgument);
        // A refused list must not leave a file behind, or a second try with a good list would fail
        // with Exists.
        QVERIFY(!QFile::exists(folder_->path()));
    }

    void addAppendsValuesInFieldOrder() {
        openWith(0);
        const QByteArray skin(50000, 'S');
        QVERIFY(db_->add(Gift(1)));
        QVERIFY(db_->add(Gift(2, skin)));
        QCOMPARE(db_->recordCount(), 2);
        QCOMPARE(db_->currentNumber(), 2); // the new record is current
        QCOMPARE(db_->readText(gift::Name), QStringLiteral("客人2"));
        const Records expected = {Gift(1), Gift(2, skin)};
        // Comparing the descriptions first prints both sides when they differ; the check after it
        // compares the values themselves.
        QCOMPARE(Describe(ReadAll(*db_)), Describe(expected));
        QVERIFY(ReadAll(*db_) == expected);
        QVERIFY(onDisk() == expected);
    }

    void addWithFewerValuesLeavesTheRestEmpty() {
        openWith(0);
        QVERIFY(db_->add(Values(7, 3)));
        QList<FieldValue> expected = Values(7, 3);
        // Amount has index 2 and is among the three given values, so the rest needs no number:
        // empty bytes for the skin, empty texts for the others.
        for (int f = 3; f < gift::FieldCount; ++f)
            expected << (f == gift::Skin ? FieldValue(QByteArray()) : FieldValue(QString()));
        QVERIFY(onDisk() == Records{expected});
    }

    void addRefusesValuesThatDoNotFit_data() {
        QTest::addColumn<QList<FieldValue>>("values");
        // Gift() fills all ten fields, so one more value has no field to go to. The other two rows
        // keep the count right and break one type each.
        QList<FieldValue> tooMany = Gift(1);
        tooMany << QString("eleventh");
        QList<FieldValue> textForAmount = Gift(1);
        textForAmount[gift::Amount] = QString("100");
        QList<FieldValue> numberForName = Gift(1);
        numberForName[gift::Name] = qint32(5);
        QTest::newRow("eleven values") << tooMany;
        QTest::newRow("a text for the amount") << textForAmount;
        QTest::newRow("a number for the name") << numberForName;
    }
    void addRefusesValuesThatDoNotFit() {
        QFETCH(QList<FieldValue>, values);
        openWith(2);
        const QByteArray before = FileContent(folder_->path());
        QVERIFY(!db_->add(values));
        QCOMPARE(db_->lastError(), DatabaseError::BadArgument);
        // The count and the file together show that no part of the refused record stayed, neither
        // in the working copy nor on disk.
        QCOMPARE(db_->recordCount(), 2);
        QCOMPARE(FileContent(folder_->path()), before);
    }

    void textsAndBytesAreKeptWhole() {
        openWith(0);
        QList<FieldValue> r = Gift(1);
        // The character 𠀀 takes two UTF-16 units and four UTF-8 bytes, so a length counted in the
        // wrong unit would cut or garble this text.
        QString longNote;
        for (int i = 0; i < 5000; ++i)
            longNote += QStringLiteral("长备注𠀀é");
        QByteArray skin(45197 * 3, '\0');
        // As 31 is odd, each run of 256 positions goes through all byte values, starting 7, 38,
        // 69. That includes zero bytes, at which a store that treats the data as a C string would
        // stop.
        for (int i = 0; i < skin.size(); ++i)
            skin[i] = char(i * 31 + 7);
        r[gift::Note] = longNote;
        r[gift::Name] = QString(); // empty
        // The blanks at both ends must survive; trimming would change the value.
        r[gift::Occasion] = QStringLiteral("  空格  ");
        // The lowest qint32, written as a subtraction because 2147483648 does not fit an int and
        // its negation would have a wider type.
        r[gift::Amount] = qint32(-2147483647 - 1);
        r[gift::Skin] = skin;
        QVERIFY(db_->add(r));
        QVERIFY(onDisk() == Records{r});
    }

    void goToMovesByNumberFromOne() {
        openWith(3);
        // Opening a ledger that has records makes the first one current.
        QCOMPARE(db_->currentNumber(), 1);
        QVERIFY(db_->goTo(3));
        QCOMPARE(db_->readText(gift::Name), QStringLiteral("客人3"));
        QVERIFY(!db_->goTo(0));
        QVERIFY(!db_->goTo(4));
        QCOMPARE(db_->currentNumber(), 3); // a failed move keeps the record
        QVERIFY(db_->goFirst());
        QCOMPARE(db_->readText(gift::Name), QStringLiteral("客人1"));
    }

    void findTestsFromTheCurrentRecordOn() {
        openWith(5);
        QList<int> visited;
        // Builds a condition for find(). It takes no argument: find() moves the current record and
        // the condition reads it through db_, noting each number it is asked about. The name is
        // copied into the condition, while the list is shared by reference.
        auto nameIs = [&](const QString& name) {
            return [&, name] {
                visited << db_->currentNumber();
                return db_->readText(gift::Name) == name;
            };
        };
        QVERIFY(db_->goTo(2));
        QVERIFY(db_->find(nameIs("客人4")));
        // The search starts with the current record itself, not the one after it, hence 2 comes
        // before 3 and 4.
        QCOMPARE(visited, (QList<int>{2, 3, 4}));
        QCOMPARE(db_->currentNumber(), 4);
        visited.clear();
        QVERIFY(!db_->find(nameIs("客人1"))); // behind the current record
        // From record 4 the search runs to the end and does not wrap round, so record 1 is never
        // tried.
        QCOMPARE(visited, (QList<int>{4, 5}));
        QVERIFY(db_->goFirst());
        QVERIFY(db_->find(nameIs("客人1")));
        QCOMPARE(db_->currentNumber(), 1);
    }

    void findInAnEmptyLedgerIsFalse() {
        openWith(0);
        int calls = 0;
        // The condition would be true at its first call, so false together with a count of 0 shows
        // that it was not called at all.
        QVERIFY(!db_->find([&] { return ++calls > 0; }));
        QCOMPARE(calls, 0);
    }

    void modifyChangesOnlyTheGivenValues() {
        openWith(3);
        const QByteArray skin("SKIN");
        QVERIFY(db_->goTo(2));
        // Nine empty entries put the skin at index 9, the last field.
        QVERIFY(db_->modify({std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                             std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                             FieldValue(skin)}));
        // The list may be shorter than the field list: it ends after the amount, and the fields
        // beyond it keep their values, among them the skin set just before.
        QList<std::optional<FieldValue>> nameAndAmount(gift::Amount + 1);
        nameAndAmount[gift::Name] = QStringLiteral("新名字");
        // Zero is a value to be written, unlike an entry without a value.
        nameAndAmount[gift::Amount] = qint32(0);
        QVERIFY(db_->modify(nameAndAmount));
        QList<FieldValue> changed = Gift(2, skin);
        changed[gift::Name] = QStringLiteral("新名字");
        changed[gift::Amount] = qint32(0);
        QVERIFY(onDisk() == (Records{Gift(1), changed, Gift(3)}));
    }

    void modifyRefuses_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("wrongType");
        QTest::newRow("no current record") << 0 << false;
        QTest::newRow("a text for the amount") << 2 << true;
    }
    void modifyRefuses() {
        QFETCH(int, records);
        QFETCH(bool, wrongType);
        openWith(records);
        QList<std::optional<FieldValue>> values(gift::Amount + 1);
        // Each row has one reason to fail: a proper number with no record to change, or a text for
        // the amount with a record present.
        values[gift::Amount] = wrongType ? FieldValue(QString("1")) : FieldValue(qint32(1));
        const QByteArray before = FileContent(folder_->path());
        QVERIFY(!db_->modify(values));
        QCOMPARE(db_->lastError(),
                 wrongType ? DatabaseError::BadArgument : DatabaseError::NoRecord);
        QCOMPARE(FileContent(folder_->path()), before);
    }

    void removeMarksAndPurgeRenumbersInOrder() {
        openWith(5);
        QVERIFY(db_->goTo(4));
        // The id is noted before the purge because the number changes: with 2 and 5 gone, record 4
        // becomes number 3 but keeps its id.
        const std::uint64_t fourth = db_->currentRecordId();
        QVERIFY(db_->goTo(2));
        QVERIFY(db_->remove());
        QVERIFY(db_->isDeleted());
        QCOMPARE(db_->recordCount(), 5); // marked, still there
        QVERIFY(db_->goTo(5));
        QVERIFY(db_->remove());
        QVERIFY(db_->purge());
        QCOMPARE(db_->recordCount(), 3);
        QVERIFY(ReadAll(*db_) == (Records{Gift(1), Gift(3), Gift(4)}));
        QVERIFY(db_->goToRecordId(fourth));
        QCOMPARE(db_->currentNumber(), 3);
        QCOMPARE(db_->readText(gift::Name), QStringLiteral("客人4"));
        QVERIFY(onDisk() == (Records{Gift(1), Gift(3), Gift(4)}));
    }

    void aMarkIsDurableBeforeThePurge() {
        openWith(2);
        QVERIFY(db_->goTo(1));
        QVERIFY(db_->remove());
        // Closing and opening again makes the mark come from the file, not from the working copy.
        db_->close();
        QVERIFY(db_->open(folder_->path(), kLedgerAlias, kPassword));
        QVERIFY(db_->goTo(1));
        QVERIFY(db_->isDeleted());
        QVERIFY(db_->purge());
        QVERIFY(onDisk() == Records{Gift(2)});
    }

    void deletingTheOnlyRecordLeavesAnEmptyLedger() {
        openWith(1);
        QVERIFY(db_->remove());
        QVERIFY(db_->purge());
        QCOMPARE(db_->recordCount(), 0);
        QCOMPARE(db_->currentNumber(), 0);
        QVERIFY(onDisk().isEmpty());
    }

    void recordIdsAreStableAndNeverReused() {
        openWith(3);
        QList<std::uint64_t> ids;
        for (int i = 1; i <= 3; ++i) {
            db_->goTo(i);
            ids << db_->currentRecordId();
        }
        // Ids start above 0, the value that currentRecordId() gives when no database is open.
        QVERIFY(ids[0] > 0 && ids[0] < ids[1] && ids[1] < ids[2]);
        // Removes the record with the highest id. If the next id were worked out from the records
        // left, it could be ids[2] again after reopening; the checks below demand a greater one
        // and that the old id finds nothing.
        db_->goTo(3);
        QVERIFY(db_->remove() && db_->purge());
        db_->close();
        QVERIFY(db_->open(folder_->path(), kLedgerAlias, kPassword));
        QVERIFY(db_->add(Gift(9)));
        QVERIFY(db_->currentRecordId() > ids[2]);
        QVERIFY(!db_->goToRecordId(ids[2]));
        QVERIFY(db_->goToRecordId(ids[1]));
        QCOMPARE(db_->readText(gift::Name), QStringLiteral("客人2"));
    }

    void aliasesSelectTheirOwnLedger() {
        openWith(2);
        LedgerFolder other;
        QVERIFY(other.seed({Gift(7), Gift(8), Gift(9)}));
        // Opening a second ledger makes it the current one, while the first stays open under its
        // own alias.
        QVERIFY(db_->open(other.path(), "其它", kPassword));
        QCOMPARE(db_->recordCount(), 3);
        QVERIFY(db_->goTo(3));
        QVERIFY(db_->select(kLedgerAlias));
        QCOMPARE(db_->recordCount(), 2);
        QCOMPARE(db_->currentNumber(), 1); // each ledger keeps its own current record
        // An unknown alias fails and leaves the selection as it was, as the unchanged count of 2
        // shows.
        QVERIFY(!db_->select("没有"));
        QCOMPARE(db_->recordCount(), 2);
        QVERIFY(db_->select("其它"));
        QCOMPARE(db_->readText(gift::Name), QStringLiteral("客人9"));
    }

    void aSecondOpenOfTheSameFileReusesIt() {
        openWith(3);
        QVERIFY(db_->goTo(2));
        QVERIFY(db_->add(Gift(4)));
        // Another spelling of the same path, as a second load of the main window may give.
        QVERIFY(db_->open(folder_->dir.path() + "/./Data.edb", kLedgerAlias, kPassword));
        QCOMPARE(db_->lastError(), DatabaseError::None);
        QCOMPARE(db_->recordCount(), 4);
        QVERIFY(db_->select(kLedgerAlias));
        QVERIFY(db_->add(Gift(5)));
        QVERIFY(onDisk() == (Records{Gift(1), Gift(2), Gift(3), Gift(4), Gift(5)}));
    }

    void withNoCurrentDatabaseEverythingFails() {
        QCOMPARE(db_->recordCount(), 0);
        QVERIFY(!db_->goFirst());
        QVERIFY(!db_->add(Gift(1)));
        QCOMPARE(db_->lastError(), DatabaseError::NotOpen);
        QVERIFY(!db_->remove());
        QVERIFY(!db_->purge());
        QVERIFY(!db_->setPassword(kPassword));
        QVERIFY(!db_->close());
        QCOMPARE(db_->readText(gift::Name), QString());
        QCOMPARE(db_->currentRecordId(), std::uint64_t(0));
    }

    void aBatchIsSavedOnceAtItsEnd() {
        openWith(1);
        FailingFileOperations ops; // fails nothing, counts
        // Set after opening, so the count begins with the batch and holds no calls from the
        // preparation.
        db_->setFileOperations(&ops);
        db_->beginBatch();
        db_->beginBatch(); // nested batches join
        QVERIFY(db_->add(Gift(2)));
        QVERIFY(db_->goFirst());
        QVERIFY(db_->modify({std::nullopt, std::nullopt, FieldValue(qint32(0))}));
        // The inner commit succeeds but writes nothing; the file waits for the commit that matches
        // the first beginBatch().
        QVERIFY(db_->commitBatch());
        QCOMPARE(ops.calls, 0);
        QVERIFY(db_->add(Gift(3)));
        QCOMPARE(ops.calls, 0);
        QVERIFY(db_->commitBatch());
        // One save: create, write, keep access, flush, close, rename, folder flush.
        QCOMPARE(ops.calls, 7);
        QList<FieldValue> cleared = Gift(1);
        cleared[gift::Amount] = qint32(0);
        QVERIFY(onDisk() == (Records{cleared, Gift(2), Gift(3)}));
    }

    // Neighbouring records given the same values are written together; whatever the order and
    // mix of changes, the file holds exactly what was made.
    void changesAreSavedAsMade_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("batch");
        // Numbers count the records as they stand at that step. In "r2 a3=0 p +7 a6=0" the purge
        // leaves five records and the addition makes six, so a6 changes the new Gift(7).
        const QStringList scripts = {
            "a1=0 a2=0 a3=0 a4=0 a5=0 a6=0",
            "a1=0 a3=0 a5=0",
            "a1=0 a2=0 a3=0 a4=5 a5=5 a6=5",
            "a2=0 a2=7",
            "a2=7 a2=7 a3=7",
            "a1=0 a2=0 a3=0 n2=改 a4=0",
            "a3=0 a2=0 a1=0",
            "a1=0 a2=0 r2 a3=0 p +7 a6=0",
            "r3 p a1=0 a2=0 a3=0 a4=0 a5=0",
            "a1=0 a2=0 +7 a7=0 a6=0",
            "a4=0 a5=0 a6=0 r5 a1=9",
            "o2=喜面 o3=喜面 o5=丧礼",
        };
        for (const QString& script : scripts) {
            QTest::addRow("%s, in a batch", qPrintable(script)) << script << true;
            QTest::addRow("%s, one by one", qPrintable(script)) << script << false;
        }
    }
    void changesAreSavedAsMade() {
        QFETCH(QString, script);
        QFETCH(bool, batch);
        openWith(6);
        // Starts with the same six records that openWith(6) put into the ledger; from here
        // RunScript() keeps both in step.
        Model model;
        for (int i = 1; i <= 6; ++i) {
            model.records << Gift(i);
            model.marked << false;
        }
        if (batch)
            db_->beginBatch();
        QVERIFY(RunScript(*db_, model, script));
        if (batch)
            QVERIFY(db_->commitBatch());
        // The working copy and its marks are compared while db_ is still open, before onDisk()
        // closes it.
        QVERIFY2(ReadAll(*db_) == model.records, qPrintable(Describe(ReadAll(*db_))));
        QCOMPARE(Marks(*db_), model.marked);
        const Records saved = onDisk();
        QVERIFY2(saved == model.records, qPrintable(Describe(saved)));
        // onDisk() returns values without deletion marks, so a second database opens the saved
        // file to read those.
        RecordDatabase again;
        again.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
        QVERIFY(again.open(folder_->path(), kLedgerAlias, kPassword));
        QCOMPARE(Marks(again), model.marked);
    }

    void aBatchWhoseSaveFailsLeavesTheFileAndTheRecordsAsBefore() {
        openWith(6);
        const Records before = ReadAll(*db_);
        // RunScript() needs a model to work on, but this one is not compared afterwards: the
        // failed save is expected to undo all it records.
        Model model{before, QList<bool>(6, false)};
        FailingFileOperations ops;
        ops.failAt = 2; // the write
        db_->setFileOperations(&ops);
        db_->beginBatch();
        // The steps succeed because nothing is written inside the batch; the failure shows first
        // at the commit.
        QVERIFY(RunScript(*db_, model, "a1=0 a2=0 a3=0 a4=0 a5=0 a6=0"));
        QVERIFY(!db_->commitBatch());
        QVERIFY(ReadAll(*db_) == before);
        // The next change saves only itself.
        db_->setFileOperations(nullptr);
        QVERIFY(db_->goTo(2));
        QVERIFY(db_->modify({std::nullopt, std::nullopt, FieldValue(qint32(0))}));
        // Only record 2 may differ. Had the six failed changes stayed pending, this save would
        // carry them along and the other amounts would be 0 as well.
        Records expected = before;
        expected[1][gift::Amount] = qint32(0);
        const Records saved = onDisk();
        QVERIFY2(saved == expected, qPrintable(Describe(saved)));
    }

    void closingInsideABatchSavesIt() {
        openWith(0);
        db_->beginBatch();
        QVERIFY(db_->add(Gift(1)));
        QVERIFY(db_->close());
        // The batch outlives the ledger it was begun on: its commit must still succeed with
        // nothing left to save.
        QVERIFY(db_->commitBatch());
        Records r;
        // Reads the file directly, as db_ has already been closed.
        QVERIFY(ReadFile(folder_->path(), kPassword, r));
        QVERIFY(r == Records{Gift(1)});
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include has to follow
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(RecordDatabaseTest)
#include "tst_record_database.moc"
