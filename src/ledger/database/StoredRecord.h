#pragma once
// One record of the working copy: its stable identity, its deletion mark and its values in
// field order.
#include "ledger/database/RecordDatabase.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tallow {

struct StoredRecord {
    std::uint64_t id = 0;
    bool deleted = false;
    std::vector<FieldValue> values;
};

// More fields than any ledger needs; a file that claims more is not read further.
constexpr int kMaxFieldCount = 64;

// A set of fields as bits, bit i for field i (so at most kMaxFieldCount of them).
using FieldSet = std::uint64_t;
constexpr FieldSet FieldBit(std::size_t field) {
    return FieldSet(1) << field;
}

FieldValue BlankValue(int typeCode);
bool ValueFits(const FieldValue& value, int typeCode);
bool FieldListValid(const QList<FieldSpec>& fields);

} // namespace tallow
