#include "ledger/database/RecordDatabase.h"

#include <QFile>
#include <QHash>

#include <sodium.h>

#include <vector>

// Scaffolding: the records live in memory only; the file, its password and its lock come with
// the ledger file work.
namespace tallow {

KeyDerivationCost KeyDerivationCost::Default() {
    return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};
}
KeyDerivationCost KeyDerivationCost::CheapForTests() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

namespace {
struct Record {
    std::uint64_t id = 0;
    bool deleted = false;
    std::vector<FieldValue> values;
};
struct OpenFile {
    QString path;
    QList<FieldSpec> fields;
    std::vector<Record> records;
    int current = -1;
    std::uint64_t nextId = 1;
};
} // namespace

// Shared by every instance in the process until the file format lands.
QHash<QString, std::shared_ptr<OpenFile>>& Files() {
    static QHash<QString, std::shared_ptr<OpenFile>> files;
    return files;
}

struct RecordDatabase::Impl {
    QHash<QString, std::shared_ptr<OpenFile>> byAlias;
    std::shared_ptr<OpenFile> current;
    DatabaseError error = DatabaseError::None;
    KeyDerivationCost cost = KeyDerivationCost::Default();

    const Record* rec() const {
        if (!current || current->current < 0 || current->current >= int(current->records.size()))
            return nullptr;
        return &current->records[size_t(current->current)];
    }
    FieldValue blank(int i) const {
        switch (current->fields[i].typeCode) {
        case FieldInt32: return qint32(0);
        case FieldBytes: return QByteArray();
        default: return QString();
        }
    }
};

RecordDatabase::RecordDatabase() : d(std::make_unique<Impl>()) {}
RecordDatabase::~RecordDatabase() = default;

void RecordDatabase::setKeyDerivationCost(KeyDerivationCost cost) { d->cost = cost; }

bool RecordDatabase::create(const QString& path, const QList<FieldSpec>& fields) {
    QFile f(path);
    if (f.exists() || !f.open(QIODevice::WriteOnly))
        return false;
    auto file = std::make_shared<OpenFile>();
    file->path = path;
    file->fields = fields;
    Files().insert(path, file);
    return true;
}

bool RecordDatabase::open(const QString& path, const QString& alias, const QString&) {
    auto file = Files().value(path);
    if (!file || !QFile::exists(path))
        return false;
    d->byAlias.insert(alias, file);
    d->current = file;
    return true;
}

bool RecordDatabase::setPassword(const QString&) { return bool(d->current); }

bool RecordDatabase::close() {
    if (!d->current)
        return false;
    for (auto it = d->byAlias.begin(); it != d->byAlias.end();)
        it = (*it == d->current) ? d->byAlias.erase(it) : std::next(it);
    d->current.reset();
    return true;
}

bool RecordDatabase::select(const QString& alias) {
    auto it = d->byAlias.find(alias);
    if (it == d->byAlias.end())
        return false;
    d->current = *it;
    return true;
}

int RecordDatabase::recordCount() const { return d->current ? int(d->current->records.size()) : 0; }

bool RecordDatabase::goFirst() { return goTo(1); }

bool RecordDatabase::goTo(int number) {
    if (!d->current || number < 1 || number > recordCount())
        return false;
    d->current->current = number - 1;
    return true;
}

int RecordDatabase::currentNumber() const { return d->rec() ? d->current->current + 1 : 0; }

bool RecordDatabase::find(const std::function<bool()>& condition) {
    if (!d->rec())
        return false;
    for (int i = d->current->current; i < recordCount(); ++i) {
        d->current->current = i;
        if (condition())
            return true;
    }
    return false;
}

int RecordDatabase::fieldIndex(const QString& name) const {
    if (!d->current)
        return -1;
    for (int i = 0; i < d->current->fields.size(); ++i)
        if (d->current->fields[i].name == name)
            return i;
    return -1;
}

QString RecordDatabase::readText(int i) const {
    const Record* r = d->rec();
    if (!r || i < 0 || size_t(i) >= r->values.size())
        return {};
    const auto* s = std::get_if<QString>(&r->values[size_t(i)]);
    return s ? *s : QString();
}
QString RecordDatabase::readText(const QString& field) const { return readText(fieldIndex(field)); }

qint32 RecordDatabase::readInt(int i) const {
    const Record* r = d->rec();
    if (!r || i < 0 || size_t(i) >= r->values.size())
        return 0;
    const auto* v = std::get_if<qint32>(&r->values[size_t(i)]);
    return v ? *v : 0;
}
qint32 RecordDatabase::readInt(const QString& field) const { return readInt(fieldIndex(field)); }

QByteArray RecordDatabase::readBytes(const QString& field) const {
    const Record* r = d->rec();
    const int i = fieldIndex(field);
    if (!r || i < 0)
        return {};
    const auto* v = std::get_if<QByteArray>(&r->values[size_t(i)]);
    return v ? *v : QByteArray();
}

std::uint64_t RecordDatabase::currentRecordId() const { return d->rec() ? d->rec()->id : 0; }

bool RecordDatabase::goToRecordId(std::uint64_t id) {
    if (!d->current)
        return false;
    for (size_t i = 0; i < d->current->records.size(); ++i)
        if (d->current->records[i].id == id) {
            d->current->current = int(i);
            return true;
        }
    return false;
}

bool RecordDatabase::add(const QList<FieldValue>& values) {
    if (!d->current)
        return false;
    Record r;
    r.id = d->current->nextId++;
    for (int i = 0; i < d->current->fields.size(); ++i)
        r.values.push_back(i < values.size() ? values[i] : d->blank(i));
    d->current->records.push_back(std::move(r));
    d->current->current = int(d->current->records.size()) - 1;
    return true;
}

bool RecordDatabase::modify(const QList<std::optional<FieldValue>>& values) {
    if (!d->rec())
        return false;
    Record& r = d->current->records[size_t(d->current->current)];
    for (int i = 0; i < values.size() && size_t(i) < r.values.size(); ++i)
        if (values[i])
            r.values[size_t(i)] = *values[i];
    return true;
}

bool RecordDatabase::remove() {
    if (!d->rec())
        return false;
    d->current->records[size_t(d->current->current)].deleted = true;
    return true;
}

bool RecordDatabase::purge() {
    if (!d->current)
        return false;
    std::erase_if(d->current->records, [](const Record& r) { return r.deleted; });
    d->current->current = d->current->records.empty() ? -1 : 0;
    return true;
}

bool RecordDatabase::isDeleted() const { return d->rec() && d->rec()->deleted; }

void RecordDatabase::beginBatch() {}
bool RecordDatabase::commitBatch() { return true; }

DatabaseError RecordDatabase::lastError() const { return d->error; }

} // namespace tallow
