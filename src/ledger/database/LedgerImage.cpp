/*
 * Keeps a ledger as an SQLite database in memory that can be handed out as one block of bytes.
 * Create builds an empty one and Load takes over bytes read from a file; both end in prepare,
 * which makes the statements that later changes run on. The first change after a commit opens a
 * transaction and the following ones join it. Equal field updates of neighbouring records are held
 * back in run_ and written by flushRun before any other change. After a failure, rebuild throws
 * the open transaction away and fills the records table anew from the caller's list.
 */
#include "ledger/database/LedgerImage.h"

#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace tallow {

namespace {

// Create writes both numbers into the database header, and Load refuses an image in which either
// differs.
constexpr int kApplicationId = 0x544C4D31; // "TLM1"
constexpr int kSchemaVersion = 1;
// One connection per ledger, used by one thread: no locking on every call.
constexpr int kNoMutex = SQLITE_OPEN_NOMUTEX;
// Far beyond any ledger, and far enough from the end of the 64-bit range that ids never wrap.
constexpr sqlite3_int64 kMaxNextId = sqlite3_int64(1) << 53;

// The wording counts to the letter: SQLite keeps a table's CREATE text in sqlite_schema, and
// SchemaIsOurs compares it with these strings. Rewording or respacing one makes ledgers already
// saved fail to load.
const char* const kMetaSql =
    "CREATE TABLE meta(id INTEGER PRIMARY KEY CHECK(id = 1), next_id INTEGER NOT NULL)";
const char* const kFieldsSql = "CREATE TABLE fields(position INTEGER PRIMARY KEY, name TEXT NOT "
                               "NULL, type_code INTEGER NOT NULL, max_length INTEGER NOT NULL)";

// SQLite treats a column's type as a preference, not a rule, so ReadValue still checks the kind of
// each value.
const char* ColumnType(int typeCode) {
    switch (typeCode) {
    case FieldInt32:
        return "INTEGER";
    case FieldBytes:
        return "BLOB";
    default:
        return "TEXT";
    }
}

std::vector<int> TypeCodes(const QList<FieldSpec>& fields) {
    std::vector<int> types;
    for (const FieldSpec& f : fields)
        types.push_back(f.typeCode);
    return types;
}

// The records column of a field, numbered from 1: names are data in the fields table, never SQL.
QByteArray ColumnName(size_t position) {
    // Position 1 gives f1, so the value at index 0 of a record lives in column f1.
    return "f" + QByteArray::number(qulonglong(position));
}

// A text field followed by an integer field gives "CREATE TABLE records(id INTEGER PRIMARY KEY,
// deleted INTEGER NOT NULL, f1 TEXT, f2 INTEGER)". Create runs this text and SchemaIsOurs expects
// the same one, so both must take it from here.
QByteArray RecordsSql(const std::vector<int>& types) {
    QByteArray sql = "CREATE TABLE records(id INTEGER PRIMARY KEY, deleted INTEGER NOT NULL";
    for (size_t i = 0; i < types.size(); ++i)
        sql += ", " + ColumnName(i + 1) + " " + ColumnType(types[i]);
    return sql + ")";
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A statement that finalises itself. A failed prepare leaves st null, for which row() and done()
// answer false, so callers need no separate check. Columns may be read only after row() returned
// true.
struct Statement {
    sqlite3_stmt* st = nullptr;
    Statement(sqlite3* db, const QByteArray& sql) {
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
            st = nullptr;
    }
    ~Statement() { sqlite3_finalize(st); }
    // Starts as an error, so that finished() is false for a statement that was never prepared or
    // stepped.
    int rc = SQLITE_ERROR;
    bool row() { return st && (rc = sqlite3_step(st)) == SQLITE_ROW; }
    bool done() { return st && (rc = sqlite3_step(st)) == SQLITE_DONE; }
    // After the last row(): every row was read without error.
    bool finished() const { return rc == SQLITE_DONE; }
    // Copies the bytes, because SQLite's own buffer lasts only until the next step.
    QByteArray text(int col) const {
        return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                          sqlite3_column_bytes(st, col));
    }
};

// Runs a one-value pragma or query and answers its integer.
bool QueryInt(sqlite3* db, const char* sql, sqlite3_int64& value) {
    Statement s(db, sql);
    if (!s.row() || sqlite3_column_type(s.st, 0) != SQLITE_INTEGER)
        return false;
    value = sqlite3_column_int64(s.st, 0);
    // One more step must reach the end: a second row or an error makes the answer false, although
    // value has already been written.
    return !s.row() && s.finished();
}

// Reads a column strictly by the field's type, without SQLite's silent conversions: text in an
// integer field is refused, not read as 0. The kind is asked for before the value, since reading a
// value may convert it. A NULL is accepted for every type and becomes the blank value.
bool ReadValue(sqlite3_stmt* st, int col, int typeCode, FieldValue& out) {
    const int kind = sqlite3_column_type(st, col);
    if (kind == SQLITE_NULL) {
        out = BlankValue(typeCode);
        return true;
    }
    switch (typeCode) {
    case FieldInt32: {
        if (kind != SQLITE_INTEGER)
            return false;
        const sqlite3_int64 v = sqlite3_column_int64(st, col);
        // The column holds 64 bits and the field 32: 2147483648 is refused here instead of
        // wrapping to -2147483648 in the cast.
        if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
            return false;
        out = qint32(v);
        return true;
    }
    case FieldBytes: {
        if (kind != SQLITE_BLOB)
            return false;
        const void* p = sqlite3_column_blob(st, col);
        // For a blob of length zero SQLite returns a null pointer, from which QByteArray makes an
        // empty array.
        out = QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st, col));
        return true;
    }
    default: {
        if (kind != SQLITE_TEXT)
            return false;
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        out = QString::fromUtf8(p, sqlite3_column_bytes(st, col));
        return true;
    }
    }
}

// Occasions, relations, dates and recorders repeat from record to record: such texts are read
// once and shared by every record that holds them. A field whose texts do not repeat (names,
// phones) soon holds more distinct texts than are shared and is read plainly from then on.
class SharedTexts {
public:
    // Replaces the text by an equal one read earlier, so that both use one buffer; what it says
    // does not change. Empty texts and values of other types pass through untouched.
    void share(FieldValue& value) {
        auto* text = std::get_if<QString>(&value);
        if (!text || text->isEmpty() || gaveUp_)
            return;
        // A text equal to the one just before it is settled by one comparison, without a search in
        // the hash.
        if (*text == last_) {
            *text = last_;
            return;
        }
        const auto it = seen_.constFind(*text);
        if (it != seen_.constEnd()) {
            *text = *it;
        } else if (seen_.size() < kMostShared) {
            seen_.insert(*text, *text);
        } else {
            // The 257th distinct text ends the sharing in this column for good. Records already
            // read keep their buffers when the hash is cleared, since QString counts its
            // references.
            gaveUp_ = true;
            seen_.clear();
            return;
        }
        last_ = *text;
    }

private:
    static constexpr qsizetype kMostShared = 256;
    QHash<QString, QString> seen_;
    QString last_;
    bool gaveUp_ = false;
};

// Positions must run 0, 1, 2 and so on without a gap: each row's position is compared with the
// number of fields read so far. When the answer is false, fields may be partly filled.
bool ReadFields(sqlite3* db, QList<FieldSpec>& fields) {
    Statement s(db, "SELECT position, name, type_code, max_length FROM fields ORDER BY position");
    while (s.row()) {
        if (sqlite3_column_type(s.st, 0) != SQLITE_INTEGER ||
            sqlite3_column_int64(s.st, 0) != fields.size() ||
            sqlite3_column_type(s.st, 1) != SQLITE_TEXT ||
            sqlite3_column_type(s.st, 2) != SQLITE_INTEGER ||
            sqlite3_column_type(s.st, 3) != SQLITE_INTEGER)
            return false;
        const sqlite3_int64 type = sqlite3_column_int64(s.st, 2);
        const sqlite3_int64 maxLength = sqlite3_column_int64(s.st, 3);
        // Both values are 64 bits wide in SQLite, so they are bounded before the casts to int.
        if (maxLength < 0 || maxLength > std::numeric_limits<int>::max() || type < 0 || type > 255)
            return false;
        fields.append({QString::fromUtf8(s.text(1)), int(type), int(maxLength)});
        // Checked inside the loop, so that an overlong table is not read to its end first.
        if (fields.size() > kMaxFieldCount)
            return false;
    }
    return s.finished() && FieldListValid(fields);
}

// The schema must be exactly ours: three tables, no index, view or trigger besides.
bool SchemaIsOurs(sqlite3* db, const std::vector<int>& types) {
    // The rows arrive as fields, meta, records, and expected is walked in step with them, so it
    // has to stay sorted by name.
    Statement s(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name");
    const QByteArray expected[3][2] = {
        {"fields", kFieldsSql}, {"meta", kMetaSql}, {"records", RecordsSql(types)}};
    for (const auto& e : expected) {
        if (!s.row() || s.text(0) != "table" || s.text(1) != e[0] || s.text(2) != e[0] ||
            s.text(3) != e[1])
            return false;
    }
    // A fourth entry, such as an index, would show up here as one more row.
    return !s.row() && s.finished();
}

// A sound database answers with the single row "ok"; otherwise the row describes a problem, and
// the argument 1 stops the check at the first.
bool QuickCheckPasses(sqlite3* db) {
    Statement s(db, "PRAGMA quick_check(1)");
    return s.row() && s.text(0) == "ok" && !s.row() && s.finished();
}

} // namespace

// The statements go before the connection: sqlite3_close refuses while one is left, and then
// neither the connection nor the buffer it frees on closing would be released. These calls accept
// null, so an image that was only half built can be destroyed too.
LedgerImage::~LedgerImage() {
    for (const auto& [fields, st] : fieldsUpdates_)
        sqlite3_finalize(st);
    sqlite3_finalize(insert_);
    sqlite3_finalize(update_);
    sqlite3_finalize(nextId_);
    sqlite3_close(db_);
}

// Called by attach ahead of the first query, so that these settings already hold while Load
// examines the image.
bool LedgerImage::configure() {
    // Nothing in the image may run code or rewrite the schema behind our back.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    // A journal in memory still allows the ROLLBACK that rebuild relies on, and temporary tables
    // stay out of files.
    return Exec(db_, "PRAGMA cell_size_check = ON") && Exec(db_, "PRAGMA journal_mode = MEMORY") &&
           Exec(db_, "PRAGMA temp_store = MEMORY");
}

// Needs the tables in place, as SQLite resolves the column names here. Also sets types_, the list
// that later bindings are measured against.
bool LedgerImage::prepare(const QList<FieldSpec>& fields) {
    types_ = TypeCodes(fields);
    QByteArray columns, marks, sets;
    for (size_t i = 1; i <= types_.size(); ++i) {
        const QByteArray col = ColumnName(i);
        columns += ", " + col;
        marks += ", ?";
        sets += ", " + col + " = ?";
    }
    // These texts fix the parameter numbers used when binding. With two fields, insert takes id,
    // deleted, f1, f2 as 1 to 4, while update takes deleted, f1, f2, id.
    const QByteArray insert =
        "INSERT INTO records(id, deleted" + columns + ") VALUES(?, ?" + marks + ")";
    const QByteArray update = "UPDATE records SET deleted = ?" + sets + " WHERE id = ?";
    return sqlite3_prepare_v2(db_, insert.constData(), -1, &insert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, update.constData(), -1, &update_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "UPDATE meta SET next_id = ? WHERE id = 1", -1, &nextId_,
                              nullptr) == SQLITE_OK;
}

// SQLite may reallocate the buffer as the image grows and frees it when the connection closes,
// which is why it must come from SQLite's own allocator.
bool LedgerImage::attach(unsigned char* data, std::size_t size) {
    // Even a failed open usually leaves a connection in db_; the destructor closes it.
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kNoMutex,
                        nullptr) != SQLITE_OK) {
        sqlite3_free(data);
        return false;
    }
    // Growable, so that serialising it later needs no copy. On failure sqlite3_deserialize
    // frees the buffer itself.
    return sqlite3_deserialize(db_, "main", data, sqlite3_int64(size), sqlite3_int64(size),
                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) ==
               SQLITE_OK &&
           configure();
}

// Builds the tables in one transaction and commits it, so bytes may be called right after. On a
// failure null is returned, and the half-built image goes with its open transaction.
std::unique_ptr<LedgerImage> LedgerImage::Create(const QList<FieldSpec>& fields) {
    if (!FieldListValid(fields))
        return nullptr;
    std::unique_ptr<LedgerImage> image(new LedgerImage);
    if (!image->attach(nullptr, 0))
        return nullptr;
    const QByteArray pragmas = "PRAGMA application_id = " + QByteArray::number(kApplicationId) +
                               "; PRAGMA user_version = " + QByteArray::number(kSchemaVersion);
    if (!Exec(image->db_, pragmas.constData()) || !Exec(image->db_, "BEGIN") ||
        !Exec(image->db_, kMetaSql) || !Exec(image->db_, kFieldsSql) ||
        !Exec(image->db_, RecordsSql(TypeCodes(fields)).constData()) ||
        !Exec(image->db_, "INSERT INTO meta(id, next_id) VALUES(1, 1)"))
        return nullptr;
    Statement add(image->db_,
                  "INSERT INTO fields(position, name, type_code, max_length) VALUES(?, ?, ?, ?)");
    for (int i = 0; i < fields.size(); ++i) {
        const QByteArray name = fields[i].name.toUtf8();
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        sqlite3_reset(add.st);
        sqlite3_bind_int(add.st, 1, i);
        // SQLITE_TRANSIENT has SQLite copy the text, because name ends with this turn of the loop.
        sqlite3_bind_text(add.st, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(add.st, 3, fields[i].typeCode);
        sqlite3_bind_int(add.st, 4, fields[i].maxLength);
        if (!add.done())
            return nullptr;
    }
    if (!Exec(image->db_, "COMMIT") || !image->prepare(fields))
        return nullptr;
    return image;
}

bool LedgerImage::LooksLikeImage(const unsigned char* data, std::size_t size) {
    static const char kSqliteMagic[] = "SQLite format 3"; // with its closing zero: 16 bytes
    // 512 is SQLite's smallest page, so nothing shorter can be a database. The length is tested
    // first to keep memcmp, and Load's look at bytes 18 and 19, inside the buffer.
    return size >= 512 && std::memcmp(data, kSqliteMagic, 16) == 0;
}

// Checks from the outside in: header bytes, identity, integrity, field list, schema, then each
// record. The schema has to wait for the field list, because the expected text of the records
// table is built from it. When the answer is null, content may be partly filled and must not be
// used.
std::unique_ptr<LedgerImage> LedgerImage::Load(unsigned char* data, std::size_t size,
                                               LedgerContent& content) {
    std::unique_ptr<LedgerImage> image(new LedgerImage);
    // Bytes 18 and 19 are the format's write and read versions: 1, as SQLite writes an image
    // with a rollback journal. Anything else would load read-only, and every save would fail.
    const bool plausible = LooksLikeImage(data, size) && data[18] == 1 && data[19] == 1 &&
                           size <= std::size_t(std::numeric_limits<sqlite3_int64>::max());
    if (!plausible) {
        // attach has not taken the buffer yet, so it is freed here; after attach the image's
        // destructor does it.
        sqlite3_free(data);
        return nullptr;
    }
    if (!image->attach(data, size) || sqlite3_db_readonly(image->db_, "main") != 0)
        return nullptr;
    sqlite3_int64 appId = 0, version = 0;
    if (!QueryInt(image->db_, "PRAGMA application_id", appId) || appId != kApplicationId ||
        !QueryInt(image->db_, "PRAGMA user_version", version) || version != kSchemaVersion ||
        !QuickCheckPasses(image->db_) || !ReadFields(image->db_, content.fields))
        return nullptr;
    const std::vector<int> types = TypeCodes(content.fields);
    sqlite3_int64 nextId = 0;
    if (!SchemaIsOurs(image->db_, types) ||
        !QueryInt(image->db_, "SELECT next_id FROM meta WHERE id = 1", nextId) || nextId < 1 ||
        nextId > kMaxNextId)
        return nullptr;
    content.nextId = std::uint64_t(nextId);

    QByteArray select = "SELECT id, deleted";
    for (size_t i = 1; i <= types.size(); ++i)
        select += ", " + ColumnName(i);
    Statement rows(image->db_, select + " FROM records ORDER BY id");
    sqlite3_int64 lastId = 0;
    // One for each column, so that a column of distinct names gives up alone and the others go on
    // sharing.
    std::vector<SharedTexts> shared(types.size());
    while (rows.row()) {
        StoredRecord r;
        if (sqlite3_column_type(rows.st, 1) != SQLITE_INTEGER)
            return nullptr;
        const sqlite3_int64 id = sqlite3_column_int64(rows.st, 0);
        const sqlite3_int64 deleted = sqlite3_column_int64(rows.st, 1);
        // lastId starts at 0, so ids below 1 are refused too. With next_id 8 the highest id
        // accepted is 7; the next record added can therefore take next_id without meeting an
        // existing row.
        if (id <= lastId || id >= nextId || (deleted != 0 && deleted != 1))
            return nullptr;
        lastId = id;
        r.id = std::uint64_t(id);
        r.deleted = deleted == 1;
        r.values.resize(types.size());
        for (size_t i = 0; i < types.size(); ++i) {
            // Columns 0 and 1 are id and deleted, so the fields start at 2.
            if (!ReadValue(rows.st, int(i) + 2, types[i], r.values[i]))
                return nullptr;
            shared[i].share(r.values[i]);
        }
        content.records.push_back(std::move(r));
    }
    // The loop ends on a read error as well as after the last row; finished() tells the two apart.
    if (!rows.finished() || !image->prepare(content.fields))
        return nullptr;
    return image;
}

bool LedgerImage::begin() {
    // Autocommit is off exactly while a transaction is open, so BEGIN runs only for the first
    // change after a commit.
    return !sqlite3_get_autocommit(db_) || Exec(db_, "BEGIN");
}

// The held-back run is written before the next change so that changes reach the table in the order
// they were made; otherwise an older value could overwrite a newer one.
bool LedgerImage::ready() {
    return begin() && flushRun();
}

namespace {
// Binds by the kind the value holds, not by the field's type code. SQLite copies texts and blobs,
// since utf8 ends with its block and the record may change while the statement is still bound.
bool BindValue(sqlite3_stmt* st, int at, const FieldValue& v) {
    int rc = SQLITE_OK;
    if (const auto* s = std::get_if<QString>(&v)) {
        const QByteArray utf8 = s->toUtf8();
        rc = sqlite3_bind_text64(st, at, utf8.constData(), sqlite3_uint64(utf8.size()),
                                 SQLITE_TRANSIENT, SQLITE_UTF8);
    } else if (const auto* n = std::get_if<qint32>(&v)) {
        rc = sqlite3_bind_int(st, at, *n);
    } else {
        const QByteArray& b = std::get<QByteArray>(v);
        rc = sqlite3_bind_blob64(st, at, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
    }
    return rc == SQLITE_OK;
}
} // namespace

// first is the parameter of the first field: 3 in the insert statement and 2 in the update.
bool LedgerImage::bindValues(sqlite3_stmt* st, const StoredRecord& record, int first) {
    if (record.values.size() != types_.size())
        return false;
    for (size_t i = 0; i < types_.size(); ++i)
        if (!BindValue(st, first + int(i), record.values[i]))
            return false;
    return true;
}

// Begins no transaction: insert and rebuild have opened one, without which each row would be
// committed by itself.
bool LedgerImage::insertRow(const StoredRecord& record) {
    sqlite3_reset(insert_);
    sqlite3_bind_int64(insert_, 1, sqlite3_int64(record.id));
    sqlite3_bind_int(insert_, 2, record.deleted ? 1 : 0);
    return bindValues(insert_, record, 3) && sqlite3_step(insert_) == SQLITE_DONE;
}

// Stored apart from the records, so that the id of a purged last record is not given out again
// after loading.
bool LedgerImage::storeNextId(std::uint64_t nextId) {
    sqlite3_reset(nextId_);
    sqlite3_bind_int64(nextId_, 1, sqlite3_int64(nextId));
    return sqlite3_step(nextId_) == SQLITE_DONE;
}

// The row and next_id share a transaction, because Load refuses an image holding a record at or
// above next_id.
bool LedgerImage::insert(const StoredRecord& record, std::uint64_t nextId) {
    return ready() && insertRow(record) && storeNextId(nextId);
}

bool LedgerImage::update(const StoredRecord& record) {
    if (!ready())
        return false;
    sqlite3_reset(update_);
    sqlite3_bind_int(update_, 1, record.deleted ? 1 : 0);
    // With three fields, deleted is parameter 1, the fields are 2 to 4 and the id is 5.
    const int idAt = int(types_.size()) + 2;
    sqlite3_bind_int64(update_, idAt, sqlite3_int64(record.id));
    // An UPDATE that matches no row also ends in SQLITE_DONE; the count of 1 proves that the
    // record was there.
    return bindValues(update_, record, 2) && sqlite3_step(update_) == SQLITE_DONE &&
           sqlite3_changes(db_) == 1;
}

// With the first and third fields in the set the text is "UPDATE records SET f1 = ?, f3 = ? WHERE
// id BETWEEN ? AND ?". The map owns the statement until the destructor; a failed prepare is not
// stored.
sqlite3_stmt* LedgerImage::fieldsUpdate(FieldSet fields) {
    auto it = fieldsUpdates_.find(fields);
    if (it != fieldsUpdates_.end())
        return it->second;
    QByteArray sets;
    for (size_t i = 0; i < types_.size(); ++i)
        if (fields & FieldBit(i))
            sets += (sets.isEmpty() ? "" : ", ") + ColumnName(i + 1) + " = ?";
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = "UPDATE records SET " + sets + " WHERE id BETWEEN ? AND ?";
    if (sets.isEmpty() || sqlite3_prepare_v2(db_, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        return nullptr;
    fieldsUpdates_.emplace(fields, st);
    return st;
}

namespace {
// Fields outside the set may differ between the records, as the run's statement leaves them alone.
bool SameGivenValues(const std::vector<FieldValue>& values, FieldSet fields,
                     const std::vector<FieldValue>& run) {
    for (size_t i = 0; i < values.size(); ++i)
        if ((fields & FieldBit(i)) && !(values[i] == run[i]))
            return false;
    return true;
}
} // namespace

// Extends the pending run or starts a new one without touching the rows, so a failed write shows
// only at a later change or the commit. Say records 4, 7 and 9 follow each other and each gets 0
// in the same field: the run starts as 4 to 4, grows to 7 when idBefore is 4, then to 9 when
// idBefore is 7, and its count is 3.
bool LedgerImage::updateFields(const StoredRecord& record, FieldSet fields,
                               std::uint64_t idBefore) {
    // Shifting a 64-bit value by 64 is undefined in C++, so the shift is made only for fewer
    // fields.
    const bool withinFields = types_.size() >= 64 || (fields >> types_.size()) == 0;
    if (record.values.size() != types_.size() || fields == 0 || !withinFields)
        return false;
    // idBefore equal to the run's last id shows that no record lies between the two, so the range
    // from first to last id covers just the run's own records.
    if (run_ && run_->fields == fields && idBefore != 0 && idBefore == run_->lastId &&
        SameGivenValues(record.values, fields, run_->values)) {
        run_->lastId = record.id;
        run_->count++;
        return true;
    }
    // Writes the previous run, which the assignment below would otherwise lose.
    if (!ready())
        return false;
    run_ = Run{fields, record.values, record.id, record.id, 1};
    return true;
}

bool LedgerImage::flushRun() {
    if (!run_)
        return true;
    // Taken out before the write, so that a run that fails is not tried again at the next change;
    // rebuild is the way back.
    const Run run = std::move(*run_);
    run_.reset();
    sqlite3_stmt* st = fieldsUpdate(run.fields);
    if (!st || !begin())
        return false;
    sqlite3_reset(st);
    // Only the given fields have parameters, followed by the two ids: with two fields given, the
    // ids are 3 and 4.
    int at = 1;
    for (size_t i = 0; i < types_.size(); ++i)
        if ((run.fields & FieldBit(i)) && !BindValue(st, at++, run.values[i]))
            return false;
    sqlite3_bind_int64(st, at++, sqlite3_int64(run.firstId));
    sqlite3_bind_int64(st, at, sqlite3_int64(run.lastId));
    // The rows changed must match the records counted. A run over 4, 7 and 9 must change 3 rows,
    // although the range spans six ids; another number means that the image and the records
    // differ.
    return sqlite3_step(st) == SQLITE_DONE && sqlite3_changes64(db_) == run.count;
}

// The pending run has to go first here also because its count would no longer match once marked
// rows are gone.
bool LedgerImage::purge() {
    return ready() && Exec(db_, "DELETE FROM records WHERE deleted <> 0");
}

// With no transaction open there is nothing to commit and the answer is true; a COMMIT would be an
// error then.
bool LedgerImage::commit() {
    return flushRun() && (sqlite3_get_autocommit(db_) || Exec(db_, "COMMIT"));
}

bool LedgerImage::rebuild(const std::vector<StoredRecord>& records, std::uint64_t nextId) {
    run_.reset(); // the records hold what it would have written
    if (!sqlite3_get_autocommit(db_))
        Exec(db_, "ROLLBACK");
    if (!Exec(db_, "BEGIN"))
        return false;
    // The old rows are deleted in the same transaction, so a failure halfway returns to the rows
    // committed last.
    const bool filled = Exec(db_, "DELETE FROM records") &&
                        std::all_of(records.begin(), records.end(),
                                    [this](const StoredRecord& r) { return insertRow(r); }) &&
                        storeNextId(nextId);
    if (!filled) {
        Exec(db_, "ROLLBACK");
        return false;
    }
    return commit();
}

// The buffer still belongs to SQLite and must not be freed. If there is no single block to point
// to, the result is null and size is 0.
const unsigned char* LedgerImage::bytes(std::size_t& size) const {
    sqlite3_int64 n = 0;
    const unsigned char* p = sqlite3_serialize(db_, "main", &n, SQLITE_SERIALIZE_NOCOPY);
    size = p ? std::size_t(n) : 0;
    return p;
}

} // namespace tallow
