// A clear killed at a random moment leaves every amount 0 or every amount as it was.
#include "ClearCrashLedger.h"
#include "LedgerFixture.h"

#include "ledger/GiftRecord.h"

#include <QProcess>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

namespace {
// Handed to the child on its command line, both to set as its access code and to type into the
// password window.
const QString kCode = QStringLiteral("24681357");
}

class ClearCrashTest : public QObject {
    Q_OBJECT
private slots:
    void killedMidClearLeavesAllOrNothing();
};

// The same ledger serves all ten kills, so each child starts from whatever the kill before it left
// behind.
void ClearCrashTest::killedMidClearLeavesAllOrNothing() {
    TestEnvironment env;
    Records seeded;
    // The amounts run from 8 for record 1 to 21001 for record 3000, so a record that missed the
    // clear shows.
    for (int n = 1; n <= kCrashRecords; ++n)
        seeded << Guest(QString("客%1").arg(n), CrashSeedAmount(n));
    env.seedLedger(seeded);
    Records cleared = seeded;
    for (auto& r : cleared)
        r[gift::Amount] = qint32(0);

    int sawCleared = 0, sawSeeded = 0;
    // The delays spread the kills over the work that follows a clear, the restore included.
    for (int delayMs : {0, 2, 5, 9, 14, 20, 27, 35, 44, 54}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(CLEAR_CRASH_CHILD, {env.runDirectory(), kCode});
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        // Wait until the child has been through one whole clear, then kill it a little later.
        QByteArray output;
        // Output can arrive in pieces, so it is collected until the whole line is there.
        while (!output.contains("cleared\n")) {
            if (!child.waitForReadyRead(60000))
                QFAIL(qPrintable("the child stopped: " + QString::fromUtf8(output)));
            output += child.readAllStandardOutput();
        }
        QTest::qSleep(delayMs);
        child.kill(); // SIGKILL
        QVERIFY(child.waitForFinished(10000));
        // A child that had ended on its own would report a normal exit, and the kill would have
        // tested nothing.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        RecordDatabase db;
        QVERIFY2(
            db.open(env.ledgerPath(), kLedgerAlias, env.settings.databasePassword()),
            qPrintable(QString("open failed after a kill, error %1").arg(int(db.lastError()))));
        const Records now = ReadAll(db);
        db.close();
        // Both states are allowed, because the kill may hit a clear or a restore. Anything else
        // means that a save was left half done.
        if (now == cleared)
            ++sawCleared;
        else if (now == seeded)
            ++sawSeeded;
        else
            QFAIL(qPrintable(QString("a mix after a kill %1 ms after a clear").arg(delayMs)));
    }
    // Timing decides how the kills fall, so the counts are only reported.
    qInfo("kills that found every amount 0: %d, every amount as seeded: %d", sawCleared, sawSeeded);
}

// The windows live in the child, so this process needs no GUI application.
QTEST_GUILESS_MAIN(ClearCrashTest)
#include "tst_clear_crash.moc"
