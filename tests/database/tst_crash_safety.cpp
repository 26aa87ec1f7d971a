// A child process changes the ledger in a loop and is killed with SIGKILL at random moments;
// after every kill the ledger opens and holds every change the child reported durable.
#include "CrashSteps.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <csignal>

using namespace tallow;
using namespace tallow::test;

class CrashSafetyTest : public QObject {
    Q_OBJECT

    static constexpr int kRounds = 150;

    // Starts the child at `step` and waits until it has reported its first durable change.
    static bool StartChild(QProcess& child, const QString& path, int step) {
        child.start(CRASH_CHILD, {path, QString::number(step)});
        return child.waitForStarted() && child.waitForReadyRead(10000);
    }

private slots:
    void everyReportedChangeSurvivesAKill() {
        LedgerFolder folder;
        QVERIFY(folder.seed({}));
        Records model;
        int next = 1, roundsWithChanges = 0, roundsWithAStepInFlight = 0;
        QRandomGenerator random(20261221);
        // How long the child takes to its first durable change on this machine (on a ledger of
        // its own), so that the kills fall before, during and after the open and among changes.
        int firstChangeUs = 0;
        {
            LedgerFolder scratch;
            QVERIFY(scratch.seed({}));
            QElapsedTimer startup;
            startup.start();
            QProcess child;
            QVERIFY(StartChild(child, scratch.path(), 1));
            firstChangeUs = int(startup.nsecsElapsed() / 1000);
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
        }
        // A busy machine slows the child after the measurement: rounds that saw no change
        // stretch the kill times, and the test goes on (up to a bound) until enough rounds
        // have killed the child among its changes.
        int round = 0;
        for (; round < kRounds || (roundsWithChanges <= kRounds / 4 && round < 4 * kRounds);
             ++round) {
            QProcess child;
            child.start(CRASH_CHILD, {folder.path(), QString::number(next)});
            QVERIFY(child.waitForStarted());
            QThread::usleep(random.bounded(firstChangeUs / 4, firstChangeUs * 3));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit); // killed, not given up
            const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
            for (const QByteArray& line : lines) {
                if (line.isEmpty())
                    continue;
                QCOMPARE(line.toInt(), next);
                ApplyStep(model, next++);
            }
            if (lines.size() > 1)
                ++roundsWithChanges;
            else
                firstChangeUs += firstChangeUs / 10;
            Records onDisk;
            DatabaseError error = DatabaseError::None;
            QVERIFY2(ReadFile(folder.path(), kPassword, onDisk, &error),
                     qPrintable(QString("round %1: error %2").arg(round).arg(int(error))));
            if (onDisk != model) {
                // The step in flight may have become durable before its report was written.
                ApplyStep(model, next++);
                ++roundsWithAStepInFlight;
            }
            QVERIFY2(onDisk == model, qPrintable(QString("round %1: %2 instead of %3")
                                                     .arg(round)
                                                     .arg(Describe(onDisk), Describe(model))));
        }
        QVERIFY(roundsWithChanges > kRounds / 4);
        qInfo("%d steps over %d kills; %d rounds with reported changes; %d where the step in "
              "flight was on disk",
              next - 1, round, roundsWithChanges, roundsWithAStepInFlight);
    }

    void anotherProgramIsLockedOutWhileTheChildHoldsTheLedger() {
        LedgerFolder folder;
        QVERIFY(folder.seed({Gift(1)}));
        QProcess child;
        QVERIFY(StartChild(child, folder.path(), 2));
        RecordDatabase db;
        QVERIFY(!db.open(folder.path(), kLedgerAlias, kPassword));
        QCOMPARE(db.lastError(), DatabaseError::Locked);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        QVERIFY(db.open(folder.path(), kLedgerAlias, kPassword)); // the lock died with it
        QVERIFY(db.recordCount() >= 1);
    }
};

QTEST_GUILESS_MAIN(CrashSafetyTest)
#include "tst_crash_safety.moc"
