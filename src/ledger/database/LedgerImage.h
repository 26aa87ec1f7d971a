#pragma once
// The ledger as an SQLite database in memory: kept in step with the working copy, so that a
// save is one serialisation of it, and checked through and through when loaded from a file.
#include "ledger/database/StoredRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tallow {

struct LedgerContent {
    QList<FieldSpec> fields;
    std::vector<StoredRecord> records; // in record order (increasing id)
    std::uint64_t nextId = 1;
};

class LedgerImage {
public:
    ~LedgerImage();
    LedgerImage(const LedgerImage&) = delete;
    LedgerImage& operator=(const LedgerImage&) = delete;

    // Begins as an SQLite image does (a first look, not a check).
    static bool LooksLikeImage(const unsigned char* data, std::size_t size);
    // An empty ledger with this (valid) field list.
    static std::unique_ptr<LedgerImage> Create(const QList<FieldSpec>& fields);
    // Takes the buffer (from sqlite3_malloc64) in every case. Null unless the image is a
    // ledger: its identity, schema and integrity checked, every value of the expected kind.
    static std::unique_ptr<LedgerImage> Load(unsigned char* image, std::size_t size,
                                             LedgerContent& content);

    // Changes join one transaction until commit.
    bool insert(const StoredRecord& record, std::uint64_t nextId);
    bool update(const StoredRecord& record);
    // Writes only the record's fields in the set. idBefore is the id of the record just before
    // it in record order (0 for the first): a run of neighbours given the same values (every
    // amount set to 0) is written as one statement, at the next other change or the commit.
    bool updateFields(const StoredRecord& record, FieldSet fields, std::uint64_t idBefore);
    bool purge();
    bool commit();
    // Puts the image back in step with the working copy (after a failed save).
    bool rebuild(const std::vector<StoredRecord>& records, std::uint64_t nextId);

    // The committed image, not copied; valid until the next change.
    const unsigned char* bytes(std::size_t& size) const;

private:
    LedgerImage() = default;
    // An in-memory connection on the image (null for an empty one); takes the buffer in every
    // case.
    bool attach(unsigned char* data, std::size_t size);
    bool configure();
    bool prepare(const QList<FieldSpec>& fields);
    bool begin();
    // begin(), with the pending run written.
    bool ready();
    bool flushRun();
    bool bindValues(sqlite3_stmt* st, const StoredRecord& record, int first);
    bool insertRow(const StoredRecord& record);
    bool storeNextId(std::uint64_t nextId);
    // The prepared update of these fields, made at its first use.
    sqlite3_stmt* fieldsUpdate(FieldSet fields);

    sqlite3* db_ = nullptr;
    std::vector<int> types_;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
    sqlite3_stmt* nextId_ = nullptr;
    std::unordered_map<FieldSet, sqlite3_stmt*> fieldsUpdates_;
    // Neighbouring records, firstId to lastId, whose given fields take the same values.
    struct Run {
        FieldSet fields = 0;
        std::vector<FieldValue> values; // the first record's; only the given fields count
        std::uint64_t firstId = 0, lastId = 0;
        long long count = 0;
    };
    std::optional<Run> run_;
};

} // namespace tallow
