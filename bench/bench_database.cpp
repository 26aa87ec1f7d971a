// The record database on a real ledger file: create, open with the password, a full scan,
// durable changes and the peak memory; and the same operations by the sqlite3 command-line
// program on a plain SQLite file of the same records, measured in the same run.
#include "Bench.h"
#include "BenchProgram.h"

#include "ledger/GiftRecord.h"
#include "ledger/database/RecordDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tallow::bench {

namespace {

constexpr int kRuns = 5;
const QString kPassword = QStringLiteral("123456789");

QList<FieldValue> BenchRecord(int i) {
    // The first record carries a whole skin file, as the program stores it.
    const QByteArray skin = i == 1 ? QByteArray(45197, 'S') : QByteArray();
    return {QStringLiteral("婚礼"),           QStringLiteral("客人%1").arg(i),
            qint32(100 + i % 50 * 10),        QStringLiteral("朋友帮"),
            QStringLiteral("一呼必应"),       QStringLiteral("138%1").arg(i, 8, 10, QChar('0')),
            QStringLiteral("2026年12月21日"), QStringLiteral("李四"),
            QStringLiteral("随礼%1").arg(i),  skin};
}

// One ledger per size, written with the program's own cost, shared by the cases that only read.
const QString& SharedLedger(int n) {
    static QTemporaryDir dir;
    static QHash<int, QString> made;
    if (!made.contains(n)) {
        const QString path = dir.path() + QString("/Data%1.edb").arg(n);
        SeedLedger(path, n, BenchRecord, kPassword);
        made.insert(n, path);
    }
    return made[n];
}

// A private copy of the shared ledger, for the cases that change it.
struct LedgerCopy {
    QTemporaryDir dir;
    QString path;
    RecordDatabase db;
    explicit LedgerCopy(int n) : path(dir.path() + "/Data.edb") {
        QFile::copy(SharedLedger(n), path);
        db.open(path, kLedgerAlias, kPassword);
    }
};

double ScanEveryField(RecordDatabase& db) {
    qint64 sink = 0;
    const int count = db.recordCount();
    for (int i = 1; i <= count; ++i) {
        db.goTo(i);
        for (int f = 0; f < gift::Skin; ++f)
            sink += f == gift::Amount ? db.readInt(f) : db.readText(f).size();
        sink += db.readBytes(GiftFieldName(gift::Skin)).size();
    }
    return double(sink);
}

// The process's peak resident memory in MB.
double PeakMb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression hwm("VmHWM:\\s+(\\d+) kB");
    const auto m = hwm.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : -1;
}

// Our figures, kept for the ratio rows at the end.
QHash<QString, double>& Ours() {
    static QHash<QString, double> figures;
    return figures;
}
Result Keep(const char* what, int n, double ms) {
    Ours().insert(QString("%1/%2").arg(what).arg(n), ms);
    return Result{"ms", ms};
}

Register create("file: create N records (own key: 64 MiB, 3 passes)", [](int n) {
    return Keep("create", n, MedianMs(3, nullptr, [n] {
                    QTemporaryDir dir;
                    SeedLedger(dir.path() + "/Data.edb", n, BenchRecord, kPassword);
                }));
});

Register open("file: open with the password (key incl.)", [](int n) {
    const QString& path = SharedLedger(n);
    std::unique_ptr<RecordDatabase> db;
    // The previous run's ledger is let go untimed.
    return Result{"ms", MedianMs(
                            kRuns, [&] { db = std::make_unique<RecordDatabase>(); },
                            [&] { db->open(path, kLedgerAlias, kPassword); })};
});

// A ledger of an earlier build, sealed at 256 MiB and 3 passes: its open derives that key and the
// program's own, until its next save moves it to the own cost.
Register openOlder("file: open a ledger sealed at 256 MiB (older cost)", [](int n) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Data.edb";
    SeedLedger(path, n, BenchRecord, kPassword, {3, std::size_t(256) << 20});
    std::unique_ptr<RecordDatabase> db;
    return Result{"ms", MedianMs(
                            3, [&] { db = std::make_unique<RecordDatabase>(); },
                            [&] { db->open(path, kLedgerAlias, kPassword); })};
});

Register scan("file: full scan, every field", [](int n) {
    RecordDatabase db;
    db.open(SharedLedger(n), kLedgerAlias, kPassword);
    return Keep("scan", n, MedianMs(7, nullptr, [&] { ScanEveryField(db); }));
});

Register add("file: add one record, durable", [](int n) {
    LedgerCopy copy(n);
    int i = n;
    return Keep("add", n, MedianMs(7, nullptr, [&] { copy.db.add(BenchRecord(++i)); }));
});

Register modify("file: modify one record, durable", [](int n) {
    LedgerCopy copy(n);
    QList<std::optional<FieldValue>> amount(gift::Amount + 1);
    int i = 0;
    return Keep("modify", n,
                MedianMs(
                    7, [&] { copy.db.goTo(n / 2 + (i++)); },
                    [&] {
                        amount[gift::Amount] = qint32(i);
                        copy.db.modify(amount);
                    }));
});

Register removeOne("file: delete + purge one, durable", [](int n) {
    LedgerCopy copy(n);
    return Keep("delete", n,
                MedianMs(
                    7, [&] { copy.db.goTo(copy.db.recordCount() / 2); },
                    [&] {
                        copy.db.beginBatch();
                        copy.db.remove();
                        copy.db.purge();
                        copy.db.commitBatch();
                    }));
});

// The peak is measured in a fresh run of this program that does nothing but open the ledger,
// scan it and add one record, so that what earlier cases left in memory does not count.
const char* const kPeakChildVariable = "TALLOW_BENCH_PEAK_LEDGER";
const bool peakChild = [] {
    const QByteArray path = qgetenv(kPeakChildVariable);
    if (path.isEmpty())
        return false;
    RecordDatabase db;
    db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
    const bool opened = db.open(QString::fromLocal8Bit(path), kLedgerAlias, kPassword);
    ScanEveryField(db);
    const bool added = db.add(BenchRecord(db.recordCount() + 1));
    std::printf("%.2f\n", opened && added ? PeakMb() : -1.0);
    std::fflush(stdout);
    std::_Exit(0);
}();

double PeakOfChild(const QString& ledger) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kPeakChildVariable, ledger);
    child.setProcessEnvironment(env);
    child.start("/proc/self/exe", {});
    if (!child.waitForFinished(-1))
        return -1;
    bool ok = false;
    const double mb = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? mb : -1;
}

Register peakOwn("file: peak memory, open+scan+add, cheap key", [](int n) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Data.edb";
    SeedLedger(path, n, BenchRecord, kPassword, KeyDerivationCost::CheapForTests());
    return Result{"MB", PeakOfChild(path)};
});

Register peakAll("file: peak memory, the same, own key (64 MiB, t=3)", [](int n) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Data.edb";
    QFile::copy(SharedLedger(n), path);
    return Result{"MB", PeakOfChild(path)};
});

// --- the sqlite3 command-line program on a plain SQLite file of the same records ---

QString SqlText(const QString& s) {
    return "'" + QString(s).replace("'", "''") + "'";
}

QString InsertSql(int i) {
    const QList<FieldValue> r = BenchRecord(i);
    QStringList values;
    for (int f = 0; f < gift::Skin; ++f)
        values << (f == gift::Amount ? QString::number(std::get<qint32>(r[f]))
                                     : SqlText(std::get<QString>(r[f])));
    const QByteArray skin = std::get<QByteArray>(r[gift::Skin]);
    values << (skin.isEmpty() ? "NULL" : "x'" + QString::fromLatin1(skin.toHex()) + "'");
    return "INSERT INTO records(f1,f2,f3,f4,f5,f6,f7,f8,f9,f10) VALUES(" + values.join(',') +
           ");\n";
}

struct Cli {
    bool ok = false;
    QString output;
};
Cli RunSqlite(const QString& file, const QString& script) {
    QProcess p;
    p.start("sqlite3", {file});
    if (!p.waitForStarted())
        return {};
    p.write(script.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
            QString::fromUtf8(p.readAllStandardOutput())};
}

// The sqlite3 figures of one size, measured once and shared by its rows.
struct CliFigures {
    double create = -1, scan = -1, add = -1, modify = -1, remove = -1;
};
const CliFigures& SqliteCli(int n) {
    static QHash<int, CliFigures> done;
    if (done.contains(n))
        return done[n];
    CliFigures& f = done[n];
    QTemporaryDir dir;
    const QString file = dir.path() + "/plain.sqlite";
    QString create = "CREATE TABLE records(id INTEGER PRIMARY KEY, f1 TEXT, f2 TEXT, f3 INTEGER, "
                     "f4 TEXT, f5 TEXT, f6 TEXT, f7 TEXT, f8 TEXT, f9 TEXT, f10 BLOB);\nBEGIN;\n";
    for (int i = 1; i <= n; ++i)
        create += InsertSql(i);
    create += "COMMIT;\n";
    QElapsedTimer t;
    t.start();
    if (!RunSqlite(file, create).ok)
        return f;
    f.create = double(t.nsecsElapsed()) / 1e6;
    // Each statement in its own transaction. The program's own timer counts whole
    // milliseconds only, so a run of K statements is timed from outside, less the time of a
    // run that starts the program and opens the file but does nothing.
    const QString quiet = ".output /dev/null\n";
    auto wallMs = [&](const QString& script) {
        QElapsedTimer t;
        t.start();
        return RunSqlite(file, quiet + script).ok ? double(t.nsecsElapsed()) / 1e6 : -1e9;
    };
    std::vector<double> idle;
    for (int r = 0; r < kRuns; ++r)
        idle.push_back(wallMs("SELECT 1;\n"));
    const double baseline = Median(std::move(idle));
    constexpr int k = 21;
    auto perStatement = [&](const std::function<QString(int)>& statement) {
        QString script;
        for (int r = 0; r < k; ++r)
            script += statement(r);
        return std::max(0.0, (wallMs(script) - baseline) / k);
    };
    f.scan = perStatement([](int) { return QString("SELECT * FROM records;\n"); });
    f.add = perStatement([n](int r) { return InsertSql(n + 1 + r); });
    f.modify = perStatement([n](int r) {
        return QString("UPDATE records SET f3 = %1 WHERE id = %2;\n").arg(r).arg(n / 2 + r);
    });
    f.remove = perStatement(
        [n](int r) { return QString("DELETE FROM records WHERE id = %1;\n").arg(n / 3 + r); });
    return f;
}

Register cliCreate("file/sqlite3 CLI: create N (one transaction)", [](int n) {
    return Result{"ms", SqliteCli(n).create};
});
Register cliScan("file/sqlite3 CLI: full scan (SELECT *), mean", [](int n) {
    return Result{"ms", SqliteCli(n).scan};
});
Register cliAdd("file/sqlite3 CLI: insert one (own txn), mean", [](int n) {
    return Result{"ms", SqliteCli(n).add};
});
Register cliModify("file/sqlite3 CLI: update one (own txn), mean", [](int n) {
    return Result{"ms", SqliteCli(n).modify};
});
Register cliDelete("file/sqlite3 CLI: delete one (own txn), mean", [](int n) {
    return Result{"ms", SqliteCli(n).remove};
});

// Ours divided by sqlite3's; below 1 means faster than the command-line program.
Result Ratio(const char* what, int n, double cli) {
    const QString key = QString("%1/%2").arg(what).arg(n);
    if (!Ours().contains(key) || cli <= 0)
        return Result{"x", -1};
    return Result{"x", Ours()[key] / cli};
}
Register ratioCreate("file/ratio ours:CLI create",
                     [](int n) { return Ratio("create", n, SqliteCli(n).create); });
Register ratioScan("file/ratio ours:CLI full scan",
                   [](int n) { return Ratio("scan", n, SqliteCli(n).scan); });
Register ratioAdd("file/ratio ours:CLI add one",
                  [](int n) { return Ratio("add", n, SqliteCli(n).add); });
Register ratioModify("file/ratio ours:CLI modify one",
                     [](int n) { return Ratio("modify", n, SqliteCli(n).modify); });
Register ratioDelete("file/ratio ours:CLI delete one",
                     [](int n) { return Ratio("delete", n, SqliteCli(n).remove); });

} // namespace

} // namespace tallow::bench
