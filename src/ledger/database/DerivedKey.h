#pragma once
// A key derived from a password for one salt and cost, with the check that tells whether the
// same password is given again, so that a key is derived once and serves every later open.
#include "ledger/database/Envelope.h"

#include <memory>

namespace tallow {

struct DerivedKey {
    std::unique_ptr<SecretKey> key;
    EnvelopeHeader header;
    PasswordCheck check;

    bool valid() const { return key && key->valid(); }
    // Derives under the header's salt and cost; on failure this key is left empty.
    bool derive(const QByteArray& password, const EnvelopeHeader& forHeader);
    // True when this key came from `password` under `header`'s salt and cost.
    bool serves(const QByteArray& password, const EnvelopeHeader& header) const;
    void reset();
};

} // namespace tallow
