/*
 * Holds key, header and check as one set: derive() builds new ones aside and installs them only
 * after both the digest and the key succeed, and serves() compares a password with that set
 * without running the slow derivation.
 */
#include "ledger/database/DerivedKey.h"

#include <sodium.h>

namespace tallow {

bool DerivedKey::derive(const QByteArray& password, const EnvelopeHeader& forHeader) {
    reset();
    auto fresh = std::make_unique<SecretKey>();
    PasswordCheck freshCheck = CheckOfPassword(password, forHeader);
    if (freshCheck.isEmpty() || !DeriveKey(password, forHeader, *fresh))
        return false;
    key = std::move(fresh);
    header = forHeader;
    check = std::move(freshCheck);
    return true;
}

bool DerivedKey::serves(const QByteArray& password, const EnvelopeHeader& other) const {
    if (!valid() || !SameDerivation(header, other))
        return false;
    const PasswordCheck given = CheckOfPassword(password, other);
    // sodium_memcmp reads one length from both buffers, so the sizes must be equal first.
    return given.size() == check.size() && !given.isEmpty() &&
           sodium_memcmp(given.constData(), check.constData(), std::size_t(check.size())) == 0;
}

void DerivedKey::reset() {
    key.reset();
    check.clear();
    header = EnvelopeHeader();
}

} // namespace tallow
