#pragma once
// The encrypted form of the ledger file: a fixed header, then the SQLite image sealed with
// XChaCha20-Poly1305 under a key that Argon2id derives from the password. The whole header is
// the additional data, so no byte of it can be changed unnoticed.
#include "ledger/database/SecretKey.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

namespace tallow {

struct KdfParams {
    std::uint64_t opsLimit = 0;
    std::uint64_t memLimit = 0;
};

struct EnvelopeHeader {
    static constexpr std::size_t kSaltSize = 16;
    static constexpr std::size_t kNonceSize = 24;
    static constexpr std::size_t kSize = 8 + 2 + 2 + 8 + 8 + kSaltSize + kNonceSize;
    KdfParams kdf;
    unsigned char salt[kSaltSize] = {};
    unsigned char nonce[kNonceSize] = {};
};

constexpr std::size_t kEnvelopeTagSize = 16;

// What a header may demand: bounds that keep a crafted file from asking for unbounded memory
// or time.
bool KdfParamsAllowed(const KdfParams& kdf);

bool LooksLikeEnvelope(const unsigned char* data, std::size_t size);
// Reads and checks the header (magic, version, algorithm, bounded parameters).
bool ParseEnvelopeHeader(const unsigned char* data, std::size_t size, EnvelopeHeader& header);

// A fresh random salt and the given cost.
EnvelopeHeader NewEnvelopeHeader(const KdfParams& kdf);
bool DeriveKey(const QByteArray& password, const EnvelopeHeader& header, SecretKey& key);

// A fast digest of the password under the header's salt: it tells whether a key derived before
// came from the same password, without keeping the password.
using PasswordCheck = QByteArray;
PasswordCheck CheckOfPassword(const QByteArray& password, const EnvelopeHeader& header);
// The same salt and cost: a key derived for one header serves the other.
bool SameDerivation(const EnvelopeHeader& a, const EnvelopeHeader& b);

// Header (with a fresh nonce) + ciphertext + tag; empty on failure.
QByteArray SealEnvelope(EnvelopeHeader& header, const SecretKey& key, const unsigned char* plain,
                        std::size_t size);
// Authenticates and decrypts into a buffer from sqlite3_malloc64 (the caller owns it).
// False when the tag does not match: a wrong password or a damaged file.
bool OpenEnvelope(const unsigned char* file, std::size_t size, const SecretKey& key,
                  unsigned char*& plain, std::size_t& plainSize);

} // namespace tallow
