/*
 * Keeps the open ledgers, one of them current, and carries out reads and changes on the current
 * one's records. Opening takes the lock, then Impl::load reads the file, finds the key if the file
 * is sealed and passes the plain bytes to the image. A change goes into both the image and the
 * working copy, leaves a function that undoes it, and ends in settle, which saves at once or
 * leaves that to commitBatch. Failed changes put their reason in lastError, while moves and reads
 * that find nothing just return false or a blank value.
 */
#include "ledger/database/RecordDatabase.h"

#include "ledger/database/FileOperations.h"
#include "ledger/database/Ledger.h"
#include "ledger/database/ReadFile.h"

#include <QHash>

#include <sodium.h>

#include <algorithm>

#include <sys/stat.h>

namespace tallow {

KeyDerivationCost KeyDerivationCost::Default() {
    return {3, std::size_t(64) << 20}; // 64 MiB, 3 passes
}
KeyDerivationCost KeyDerivationCost::CheapForTests() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

namespace {

bool Fits(const FieldValue& value, int typeCode) {
    return ValueFits(value, typeCode);
}
// A value not given leaves its field as it is, so it always fits.
bool Fits(const std::optional<FieldValue>& value, int typeCode) {
    return !value || ValueFits(*value, typeCode);
}

// The overloads of Fits let this serve add, which passes plain values, and modify, which passes
// optional ones. Values are matched to fields by index and may be fewer: with three fields, two
// fitting values pass and four values do not.
template <typename Value>
bool ValuesFit(const QList<FieldSpec>& fields, const QList<Value>& values) {
    if (values.size() > fields.size())
        return false;
    for (int i = 0; i < values.size(); ++i)
        if (!Fits(values[i], fields[i].typeCode))
            return false;
    return true;
}

// Puts the given fields' values in place of the record's (and the record's into the list).
void SwapValues(StoredRecord& record, std::vector<std::pair<size_t, FieldValue>>& fields) {
    // A swap is its own reverse, so a second call with the same list restores the first state.
    for (auto& [i, value] : fields)
        std::swap(record.values[i], value);
}

// The password's bytes, wiped when they go.
struct PasswordBytes {
    QByteArray bytes;
    explicit PasswordBytes(const QString& password) : bytes(password.toUtf8()) {}
    // sodium_memzero is not optimised away, as a plain memset just before the memory is freed may
    // be.
    ~PasswordBytes() { sodium_memzero(bytes.data(), std::size_t(bytes.size())); }
};

} // namespace

// The ledgers named by byAlias and current are in open as well, so commitBatch, which walks open,
// reaches each one with unsaved changes.
struct RecordDatabase::Impl {
    std::vector<std::shared_ptr<Ledger>> open;
    QHash<QString, std::shared_ptr<Ledger>> byAlias;
    std::shared_ptr<Ledger> current;
    DatabaseError error = DatabaseError::None;
    KeyDerivationCost cost = KeyDerivationCost::Default();
    FileOperations* ops = &FileOperations::System();
    // Nested batches are counted; while this is above 0, settle saves nothing.
    int batchDepth = 0;
    // The key of the ledger closed last, so that opening it again derives nothing.
    DerivedKey remembered;
    QByteArray rememberedPath;
    int keysDerived = 0;

    bool fail(DatabaseError e) {
        error = e;
        return false;
    }
    bool succeed() {
        error = DatabaseError::None;
        return true;
    }
    // When this is false the reason is already in error, so callers simply return.
    bool take(LedgerLock& lock, const QByteArray& file) {
        switch (lock.acquire(*ops, file)) {
        case LedgerLock::Result::Held:
            return true;
        case LedgerLock::Result::Busy:
            return fail(DatabaseError::Locked);
        case LedgerLock::Result::NotWritable:
            return fail(DatabaseError::FolderNotWritable);
        default:
            return fail(DatabaseError::Io);
        }
    }
    // A change the image could not take: back in step with the unchanged working copy.
    bool imageFailed(Ledger& l) {
        // resync copies whatever the working copy holds, so a caller that has already altered it
        // must put it back first, as modify does.
        l.resync();
        return fail(DatabaseError::Io);
    }
    // Null without a current ledger or when it has no current record. The pointer leads into the
    // records vector and must not be used once records are added or purged.
    StoredRecord* rec() const {
        Ledger* l = current.get();
        return l && l->current >= 0 ? &l->records[size_t(l->current)] : nullptr;
    }
    // A change is made: saved now, or at the end of the enclosing batch.
    bool settle(Ledger& l) {
        // In a batch the change counts as done although nothing is on disk yet; a failed save then
        // shows at commitBatch.
        if (batchDepth > 0 || l.saveChanges(*ops))
            return succeed();
        return fail(DatabaseError::Io);
    }
    // Saves what an unfinished batch left and lets the ledger go.
    bool closeLedger(const std::shared_ptr<Ledger>& l) {
        const bool saved = !l->hasUnsavedChanges() || l->saveChanges(*ops);
        // Comes after the save, which still needs the key to seal the file.
        remember(l->path, l->sealing);
        std::erase(open, l);
        for (auto it = byAlias.begin(); it != byAlias.end();)
            it = *it == l ? byAlias.erase(it) : std::next(it);
        if (current == l)
            current.reset();
        return saved;
    }
    // Counts attempts, failed ones included, but not the times the remembered key was used.
    bool derive(DerivedKey& key, const QByteArray& password, const EnvelopeHeader& header) {
        ++keysDerived;
        return key.derive(password, header);
    }
    // Takes the key away from the caller's object. Only one is kept: a new one replaces it, and a
    // ledger without a password leaves it as it was.
    void remember(const QByteArray& path, DerivedKey& key) {
        if (!key.valid())
            return;
        remembered = std::move(key);
        rememberedPath = path;
    }
    // The key of the file's header: the remembered one when it serves, else derived now.
    bool keyFor(Ledger& l, const QByteArray& password, const EnvelopeHeader& header) {
        // The key is moved, not copied, so it is in one place only: here while the ledger is
        // closed, in the ledger while it is open.
        if (rememberedPath == l.path && remembered.serves(password, header)) {
            l.sealing = std::move(remembered);
            l.sealing.header = header;
            remembered.reset();
            return true;
        }
        // A wrong password derives a key as well; load notices it only when the envelope does not
        // open.
        return derive(l.sealing, password, header);
    }
    KdfParams ownCost() const { return {cost.opsLimit, cost.memLimit}; }
    // Reads, opens and checks the ledger's file into its image.
    DatabaseError load(Ledger& l, const QString& password, LedgerContent& content);
};

// Tells a sealed file from a plain one by its first bytes and brings both to the same end, an
// image and its content. After a failure the ledger may already hold a key but has no image, and
// open discards it whole.
DatabaseError RecordDatabase::Impl::load(Ledger& l, const QString& password,
                                         LedgerContent& content) {
    FileBytes file;
    switch (ReadWholeFile(l.path, file)) {
    case ReadResult::Ok:
        break;
    case ReadResult::NotAFile:
    case ReadResult::TooLarge:
        return DatabaseError::BadFormat;
    default:
        return DatabaseError::Io;
    }
    if (!LooksLikeEnvelope(file.data, file.size)) {
        if (!LedgerImage::LooksLikeImage(file.data, file.size))
            return DatabaseError::BadFormat;
        // A file with no password yet; with a password given it is refused, so that nobody
        // can pass off an unprotected file as the protected ledger.
        if (!password.isEmpty())
            return DatabaseError::WrongPassword;
        // C++ does not fix the order in which arguments are evaluated, so the size is read before
        // release gives the buffer away.
        const std::size_t size = file.size;
        l.image = LedgerImage::Load(file.release(), size, content);
        return l.image ? DatabaseError::None : DatabaseError::BadFormat;
    }
    if (password.isEmpty())
        return DatabaseError::WrongPassword;
    EnvelopeHeader header;
    if (!ParseEnvelopeHeader(file.data, file.size, header))
        return DatabaseError::BadFormat;
    const PasswordBytes secret(password);
    if (!keyFor(l, secret.bytes, header))
        return DatabaseError::KeyDerivation;
    unsigned char* plain = nullptr;
    std::size_t plainSize = 0;
    // OpenEnvelope answers only yes or no, so each failure is reported as a wrong password.
    if (!OpenEnvelope(file.data, file.size, *l.sealing.key, plain, plainSize)) {
        l.sealing.reset();
        return DatabaseError::WrongPassword;
    }
    file.reset(); // the sealed form is not needed while the records load
    // A file sealed at another cost moves to the program's own at its next save. Derived
    // before the records load, so that the two never take memory at once.
    const KdfParams own = ownCost();
    // For a file sealed with 2 passes and a program cost of 3, a second key is derived under a new
    // header. Its result is ignored on purpose: the ledger can be opened without it.
    if ((header.kdf.opsLimit != own.opsLimit || header.kdf.memLimit != own.memLimit) &&
        KdfParamsAllowed(own))
        derive(l.resealing, secret.bytes, NewEnvelopeHeader(own));
    // Load owns plain from here on, even if it refuses the image.
    l.image = LedgerImage::Load(plain, plainSize, content);
    return l.image ? DatabaseError::None : DatabaseError::BadFormat;
}

RecordDatabase::RecordDatabase() : d(std::make_unique<Impl>()) {}

RecordDatabase::~RecordDatabase() {
    while (!d->open.empty())
        d->closeLedger(d->open.back());
}

void RecordDatabase::setKeyDerivationCost(KeyDerivationCost cost) {
    d->cost = cost;
}

// Null brings back the system's operations. The object is not owned and must outlive this one,
// whose destructor may still save through it.
void RecordDatabase::setFileOperations(FileOperations* operations) {
    d->ops = operations ? operations : &FileOperations::System();
}

// Makes the file but does not open it as a ledger. An existing file is looked for twice: here
// early, to avoid deriving a key for nothing, and again by ReplaceFile, in case one has appeared
// since.
bool RecordDatabase::create(const QString& path, const QList<FieldSpec>& fields,
                            const QString& password) {
    if (!FieldListValid(fields))
        return d->fail(DatabaseError::BadArgument);
    const QByteArray file = LedgerPath(path);
    struct stat st;
    // lstat does not follow a link, so a link whose target is missing counts as existing too.
    if (::lstat(file.constData(), &st) == 0)
        return d->fail(DatabaseError::Exists);
    // Held while the file comes into being, so that two programs starting at once do not
    // both create it.
    LedgerLock lock;
    if (!d->take(lock, file))
        return false;
    const auto image = LedgerImage::Create(fields);
    std::size_t size = 0;
    // plain points into the image's own buffer, so the image has to live until the bytes are
    // sealed or written.
    const unsigned char* plain = image ? image->bytes(size) : nullptr;
    if (!plain)
        return d->fail(DatabaseError::Io);
    DerivedKey key;
    QByteArray sealed;
    if (!password.isEmpty()) {
        const KdfParams kdf = d->ownCost();
        if (!KdfParamsAllowed(kdf))
            return d->fail(DatabaseError::BadArgument);
        // The temporary PasswordBytes lasts until the end of this condition, so the bytes exist
        // throughout the derivation and are wiped right after it.
        if (!d->derive(key, PasswordBytes(password).bytes, NewEnvelopeHeader(kdf)))
            return d->fail(DatabaseError::KeyDerivation);
        // Sealed before it is first put in place: no unprotected form ever reaches the disk.
        sealed = SealEnvelope(key.header, *key.key, plain, size);
        if (sealed.isEmpty())
            return d->fail(DatabaseError::Io);
        plain = reinterpret_cast<const unsigned char*>(sealed.constData());
        size = std::size_t(sealed.size());
    }
    switch (ReplaceFile(*d->ops, file, plain, size, false)) {
    case ReplaceResult::Done:
        // Opening the new ledger next can then use this key instead of deriving it again.
        d->remember(file, key);
        return d->succeed();
    case ReplaceResult::AlreadyExists:
        return d->fail(DatabaseError::Exists);
    default:
        return d->fail(DatabaseError::Io);
    }
}

// A path that is already open yields the same Ledger, so several aliases can share one set of
// records and unsaved changes.
bool RecordDatabase::open(const QString& path, const QString& alias, const QString& password) {
    const QByteArray file = LedgerPath(path);
    auto it = std::find_if(d->open.begin(), d->open.end(),
                           [&](const auto& l) { return l->path == file; });
    std::shared_ptr<Ledger> ledger = it != d->open.end() ? *it : nullptr;
    if (!ledger) {
        ledger = std::make_shared<Ledger>();
        ledger->path = file;
        if (!d->take(ledger->lock, file))
            return false;
        // Done only with the lock held, since the temporaries could otherwise belong to a save
        // that another copy of the program has under way.
        RemoveTemporaries(file);
        LedgerContent content;
        if (const DatabaseError e = d->load(*ledger, password, content); e != DatabaseError::None)
            return d->fail(e);
        ledger->fields = std::move(content.fields);
        ledger->records = std::move(content.records);
        ledger->nextId = content.nextId;
        ledger->current = ledger->records.empty() ? -1 : 0;
        // Joins the list only when fully loaded. On an earlier return the ledger is destroyed, and
        // its lock is released with it.
        d->open.push_back(ledger);
    }
    // An alias already in use moves to this ledger; the ledger it named before stays open.
    if (!alias.isEmpty())
        d->byAlias.insert(alias, ledger);
    d->current = ledger;
    return d->succeed();
}

// Saves the whole file under the new key and goes back to the old keys if that fails. An empty
// password is refused, so this can set or change a password but not take it away.
bool RecordDatabase::setPassword(const QString& password) {
    Ledger* l = d->current.get();
    if (!l)
        return d->fail(DatabaseError::NotOpen);
    const KdfParams kdf = d->ownCost();
    if (password.isEmpty() || !KdfParamsAllowed(kdf))
        return d->fail(DatabaseError::BadArgument);
    DerivedKey key;
    if (!d->derive(key, PasswordBytes(password).bytes, NewEnvelopeHeader(kdf)))
        return d->fail(DatabaseError::KeyDerivation);
    // key now holds the former sealing key, so the same swap in the restore function puts it back.
    std::swap(l->sealing, key);
    // A key waiting to reseal the file was derived from the old password; left in place, it would
    // take over at a later save.
    DerivedKey resealing = std::move(l->resealing);
    l->resealing.reset();
    const bool saved = l->save(*d->ops, [&] {
        std::swap(l->sealing, key);
        l->resealing = std::move(resealing);
    });
    return saved ? d->succeed() : d->fail(DatabaseError::Io);
}

bool RecordDatabase::close() {
    if (!d->current)
        return d->fail(DatabaseError::NotOpen);
    return d->closeLedger(d->current) ? d->succeed() : d->fail(DatabaseError::Io);
}

bool RecordDatabase::select(const QString& alias) {
    auto it = d->byAlias.find(alias);
    if (it == d->byAlias.end())
        return d->fail(DatabaseError::NotOpen);
    d->current = *it;
    return true;
}

int RecordDatabase::recordCount() const {
    return d->current ? int(d->current->records.size()) : 0;
}

bool RecordDatabase::goFirst() {
    return goTo(1);
}

// Numbers count from 1 and include records marked as deleted. A number out of range leaves the
// current record as it was.
bool RecordDatabase::goTo(int number) {
    Ledger* l = d->current.get();
    if (!l || number < 1 || number > int(l->records.size()))
        return false;
    l->current = number - 1;
    return true;
}

// 0 means that there is no current record.
int RecordDatabase::currentNumber() const {
    return d->rec() ? d->current->current + 1 : 0;
}

// The condition reads the record through this object, so current moves along with the search. It
// starts at the current record, not after it: to go on from a match, the caller must step forward
// first. Without a match the last record stays current.
bool RecordDatabase::find(const std::function<bool()>& condition) {
    Ledger* l = d->current.get();
    if (!d->rec())
        return false;
    for (int i = l->current; i < int(l->records.size()); ++i) {
        l->current = i;
        if (condition())
            return true;
    }
    return false;
}

int RecordDatabase::fieldIndex(const QString& name) const {
    if (!d->current)
        return -1;
    const QList<FieldSpec>& fields = d->current->fields;
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name == name)
            return i;
    return -1;
}

namespace {
// Null when there is no record, when the index is out of range, as fieldIndex's -1 is, or when the
// value is of another type. The readers then return 0 or an empty value and never convert.
template <typename T> const T* ValueAt(const StoredRecord* r, int i) {
    if (!r || i < 0 || size_t(i) >= r->values.size())
        return nullptr;
    return std::get_if<T>(&r->values[size_t(i)]);
}
} // namespace

QString RecordDatabase::readText(int i) const {
    const auto* s = ValueAt<QString>(d->rec(), i);
    return s ? *s : QString();
}
QString RecordDatabase::readText(const QString& field) const {
    return readText(fieldIndex(field));
}

qint32 RecordDatabase::readInt(int i) const {
    const auto* v = ValueAt<qint32>(d->rec(), i);
    return v ? *v : 0;
}
qint32 RecordDatabase::readInt(const QString& field) const {
    return readInt(fieldIndex(field));
}

QByteArray RecordDatabase::readBytes(const QString& field) const {
    const auto* v = ValueAt<QByteArray>(d->rec(), fieldIndex(field));
    return v ? *v : QByteArray();
}

// 0 cannot be a record's id, as ids start at 1, so it stands for no record.
std::uint64_t RecordDatabase::currentRecordId() const {
    return d->rec() ? d->rec()->id : 0;
}

bool RecordDatabase::goToRecordId(std::uint64_t id) {
    Ledger* l = d->current.get();
    if (!l)
        return false;
    // Ids grow with record order, so the records are sorted by id.
    auto it = std::lower_bound(l->records.begin(), l->records.end(), id,
                               [](const StoredRecord& r, std::uint64_t v) { return r.id < v; });
    // lower_bound stops at the first id that is not smaller: among 3, 5 and 9 a search for 6 stops
    // at 9, which this comparison turns down.
    if (it == l->records.end() || it->id != id)
        return false;
    l->current = int(it - l->records.begin());
    return true;
}

bool RecordDatabase::add(const QList<FieldValue>& values) {
    Ledger* l = d->current.get();
    if (!l)
        return d->fail(DatabaseError::NotOpen);
    if (!ValuesFit(l->fields, values))
        return d->fail(DatabaseError::BadArgument);
    StoredRecord r;
    r.id = l->nextId;
    // Fields past the end of the given values get the blank value of their type.
    for (int i = 0; i < l->fields.size(); ++i)
        r.values.push_back(i < values.size() ? values[i] : BlankValue(l->fields[i].typeCode));
    // The image goes first, so that the working copy is still unchanged if it fails. It also
    // stores the following id: record 7 leaves next_id at 8.
    if (!l->image->insert(r, r.id + 1))
        return d->imageFailed(*l);
    const int before = l->current;
    l->records.push_back(std::move(r));
    l->nextId++;
    l->current = int(l->records.size()) - 1;
    // pop_back takes away the right record only if later changes have been undone before this one.
    // The ledger is captured as a plain pointer because it owns this function; a shared pointer
    // would keep it alive for ever.
    l->changed([l, before] {
        l->records.pop_back();
        l->nextId--;
        l->current = before;
    });
    return d->settle(*l);
}

bool RecordDatabase::modify(const QList<std::optional<FieldValue>>& values) {
    StoredRecord* r = d->rec();
    if (!r)
        return d->fail(d->current ? DatabaseError::NoRecord : DatabaseError::NotOpen);
    Ledger* l = d->current.get();
    if (!ValuesFit(l->fields, values))
        return d->fail(DatabaseError::BadArgument);
    // Only the given fields change, in the image and in the working copy; their old values are
    // kept to undo it. A clear of every amount makes this change once per record.
    FieldSet given = 0;
    std::vector<std::pair<size_t, FieldValue>> old;
    for (int i = 0; i < values.size(); ++i) {
        if (!values[i])
            continue;
        given |= FieldBit(size_t(i));
        // exchange puts the new value into the record and returns the old one for the undo list.
        old.emplace_back(size_t(i), std::exchange(r->values[size_t(i)], *values[i]));
    }
    // Nothing to write or save, and updateFields would refuse an empty set.
    if (given == 0)
        return d->succeed();
    // Lets updateFields see that this record directly follows the one changed before it and join
    // both in one statement; 0 marks the first record.
    const std::uint64_t idBefore = l->current > 0 ? l->records[size_t(l->current) - 1].id : 0;
    // updateFields takes the new values from the record, so the working copy has already changed
    // here and is swapped back before the image is rebuilt from it.
    if (!l->image->updateFields(*r, given, idBefore)) {
        SwapValues(*r, old);
        return d->imageFailed(*l);
    }
    const size_t at = size_t(l->current);
    // Holds an index and not r, since the vector may move its records. The index fits again once
    // later changes, a purge included, have been undone. The lambda is mutable because the swap
    // writes into its list.
    l->changed([l, at, old = std::move(old)]() mutable { SwapValues(l->records[at], old); });
    return d->settle(*l);
}

// Only marks the record, which keeps its number and can still be read until purge. Marking it a
// second time succeeds without a save.
bool RecordDatabase::remove() {
    StoredRecord* r = d->rec();
    if (!r)
        return d->fail(d->current ? DatabaseError::NoRecord : DatabaseError::NotOpen);
    if (r->deleted)
        return d->succeed();
    Ledger* l = d->current.get();
    // The image gets a marked copy, so that the record itself is untouched if the update fails.
    StoredRecord marked = *r;
    marked.deleted = true;
    if (!l->image->update(marked))
        return d->imageFailed(*l);
    r->deleted = true;
    const size_t at = size_t(l->current);
    l->changed([l, at] { l->records[at].deleted = false; });
    return d->settle(*l);
}

bool RecordDatabase::purge() {
    Ledger* l = d->current.get();
    if (!l)
        return d->fail(DatabaseError::NotOpen);
    if (std::none_of(l->records.begin(), l->records.end(),
                     [](const StoredRecord& r) { return r.deleted; }))
        return d->succeed();
    if (!l->image->purge())
        return d->imageFailed(*l);
    // The purged records, with the places they held, to put them back if the save fails.
    auto removed = std::make_shared<std::vector<std::pair<size_t, StoredRecord>>>();
    // The kept records stay in order, so they are still sorted by id as goToRecordId needs. nextId
    // does not go back.
    std::vector<StoredRecord> kept;
    kept.reserve(l->records.size());
    for (size_t i = 0; i < l->records.size(); ++i) {
        if (l->records[i].deleted)
            removed->emplace_back(i, std::move(l->records[i]));
        else
            kept.push_back(std::move(l->records[i]));
    }
    l->records = std::move(kept);
    // The old index may now lie past the end or on another record, so the first record becomes
    // current.
    l->current = l->records.empty() ? -1 : 0;
    // Putting records back from the lowest place up makes each place right when its turn comes. If
    // 1 and 3 of the indexes 0 to 4 were purged, 0, 2, 4 are left; inserting at 1 gives 0, 1, 2,
    // 4, and then at 3 gives all five in order.
    l->changed([l, removed] {
        for (auto& [at, record] : *removed)
            l->records.insert(l->records.begin() + std::ptrdiff_t(at), std::move(record));
    });
    return d->settle(*l);
}

bool RecordDatabase::isDeleted() const {
    return d->rec() && d->rec()->deleted;
}

void RecordDatabase::beginBatch() {
    d->batchDepth++;
}

// Only the outermost commit saves: after two calls of beginBatch the first commitBatch lowers the
// depth to 1 and returns true. Without a batch it does nothing.
bool RecordDatabase::commitBatch() {
    if (d->batchDepth == 0 || --d->batchDepth > 0)
        return true;
    bool saved = true;
    for (const auto& l : d->open)
        if (l->hasUnsavedChanges())
            saved = l->saveChanges(*d->ops) && saved;
    return saved ? d->succeed() : d->fail(DatabaseError::Io);
}

int RecordDatabase::keysDerived() const {
    return d->keysDerived;
}

DatabaseError RecordDatabase::lastError() const {
    return d->error;
}

} // namespace tallow
