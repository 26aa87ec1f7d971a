// Writes the seed corpus of both fuzz targets: ledgers as the program writes them.
#include "FuzzLedger.h"
#include "ledger/GiftRecord.h"
#include "ledger/database/RecordDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tallow;

namespace {

// Builds a ledger in a temporary folder that vanishes on return, so the finished file is handed
// back as bytes. A failure at any step gives an empty array, which Write turns into a failed run.
QByteArray Ledger(const QList<FieldSpec>& fields, int records, bool sealed) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Data.edb";
    RecordDatabase db;
    // The envelope target drops every header with another cost, so a seed sealed at the normal
    // cost would never reach decryption.
    db.setKeyDerivationCost(KeyDerivationCost::CheapForTests());
    if (!db.create(path, fields) || !db.open(path) ||
        (sealed && !db.setPassword(fuzz::kCorpusPassword)))
        return {};
    for (int i = 1; i <= records; ++i) {
        QList<FieldValue> values;
        // Values follow the record number: record 2 gets 200 in an integer field, 20 bytes of
        // value 2 in a byte field, and the field name followed by 2 in a text field.
        for (const FieldSpec& f : fields)
            values << (f.typeCode == FieldInt32   ? FieldValue(qint32(i * 100))
                       : f.typeCode == FieldBytes ? FieldValue(QByteArray(i * 10, char(i)))
                                                  : FieldValue(f.name + QString::number(i)));
        if (!db.add(values))
            return {};
    }
    // One record marked deleted.
    if (records > 1 && (!db.goTo(2) || !db.remove()))
        return {};
    if (!db.close())
        return {};
    // Read only after a successful close, so the seed is the file as the database left it.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An empty seed is a ledger that could not be made.
bool Write(const QString& folder, const QString& name, const QByteArray& bytes) {
    if (bytes.isEmpty())
        return false;
    // The result is not checked here, since a folder that could not be made shows as a failed open
    // below.
    QDir().mkpath(folder);
    QFile f(folder + "/" + name);
    // A short write counts as a failure too.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, 1 a seed that could not be made or written.
    if (argc != 2)
        return 2;
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QList<FieldSpec> one = {{"名", FieldText, 10}};
    const QByteArray sealed = Ledger(GiftRecordFields(), 3, true);
    // The chain stops at the first seed that fails, leaving those already written in place.
    bool ok = Write(root + "/envelope", "sealed-3-records", sealed) &&
              Write(root + "/envelope", "sealed-empty", Ledger(GiftRecordFields(), 0, true)) &&
              Write(root + "/envelope", "header-only", sealed.left(68)) &&
              Write(root + "/loader", "plain-3-records", Ledger(GiftRecordFields(), 3, false)) &&
              Write(root + "/loader", "plain-empty", Ledger(GiftRecordFields(), 0, false)) &&
              Write(root + "/loader", "plain-one-field", Ledger(one, 2, false));
    return ok ? 0 : 1;
}
