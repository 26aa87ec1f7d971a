/*
 * Puts a loaded ledger image and its content through the same edits, then proves that the
 * committed bytes load back to equal records. The content is changed in step with the image, so it
 * serves as the expected result of the reload. A broken expectation aborts the process, which is
 * how a fuzzer notices it.
 */
#include "FuzzLedger.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tallow::fuzz {

namespace {
// Unlike assert, this still checks in builds that define NDEBUG.
void Check(bool condition, int line) {
    if (!condition) {
        std::fprintf(stderr, "FuzzLedger.cpp:%d: check failed\n", line);
        std::abort();
    }
}
} // namespace
#define Require(condition) Check(condition, __LINE__)

void Exercise(LedgerImage& image, LedgerContent& content) {
    Require(FieldListValid(content.fields));
    std::uint64_t lastId = 0;
    for (const StoredRecord& r : content.records) {
        // Ids must rise strictly from above 0 and stay below nextId: 1, 3 with nextId 4 passes,
        // while 3, 3 or a nextId of 3 fails.
        Require(r.id > lastId && r.id < content.nextId);
        lastId = r.id;
        Require(r.values.size() == size_t(content.fields.size()));
        for (int i = 0; i < content.fields.size(); ++i)
            Require(ValueFits(r.values[size_t(i)], content.fields[i].typeCode));
    }
    // The changes a program makes: add, modify the first, mark and purge, then save.
    StoredRecord added;
    added.id = content.nextId;
    for (const FieldSpec& f : content.fields)
        added.values.push_back(BlankValue(f.typeCode));
    Require(image.insert(added, added.id + 1));
    content.records.push_back(added);
    content.nextId = added.id + 1;
    // The record just added guarantees a front; in an empty ledger it is the one marked and
    // purged.
    content.records.front().deleted = true;
    Require(image.update(content.records.front()));
    Require(image.purge());
    std::erase_if(content.records, [](const StoredRecord& r) { return r.deleted; });
    Require(image.commit());

    std::size_t size = 0;
    const unsigned char* bytes = image.bytes(size);
    Require(bytes != nullptr);
    // The reload gets its own buffer from SQLite's allocator, because the bytes belong to the
    // image, which is still alive.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(size));
    Require(copy != nullptr);
    std::memcpy(copy, bytes, size);
    LedgerContent again;
    Require(LedgerImage::Load(copy, size, again) != nullptr);
    // Purging must not lower nextId: records 1 to 3 gain 4 and lose 1, and nextId stays 5.
    Require(again.nextId == content.nextId && again.records.size() == content.records.size() &&
            again.fields.size() == content.fields.size());
    for (size_t i = 0; i < again.records.size(); ++i)
        Require(again.records[i].id == content.records[i].id &&
                again.records[i].values == content.records[i].values);
}

} // namespace tallow::fuzz
