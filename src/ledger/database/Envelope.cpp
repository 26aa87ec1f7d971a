/*
 * Converts between a plain SQLite image and its sealed file form. A header from NewEnvelopeHeader
 * or ParseEnvelopeHeader supplies salt and cost to DeriveKey, and the resulting key then seals or
 * opens the image. SealEnvelope and OpenEnvelope both authenticate the 68 header bytes along with
 * the ciphertext, so writing and parsing must agree on each offset.
 */
#include "ledger/database/Envelope.h"

#include <sodium.h>
#include <sqlite3.h>

#include <cstring>

namespace tallow {

namespace {
constexpr unsigned char kMagic[8] = {'T', 'A', 'L', 'L', 'O', 'W', 'D', 'B'};
constexpr std::uint16_t kVersion = 1;
constexpr std::uint16_t kAlgArgon2id = 2;
// Raising or lowering these limits also decides which existing files still open, because
// ParseEnvelopeHeader applies them to stored costs.
constexpr std::uint64_t kMaxOps = crypto_pwhash_OPSLIMIT_SENSITIVE;
constexpr std::uint64_t kMaxMem = 2ull * crypto_pwhash_MEMLIMIT_MODERATE;

// Numbers are stored lowest byte first whatever the machine's own order: 2 becomes the bytes 02
// 00.
void Put16(unsigned char* p, std::uint16_t v) {
    for (int i = 0; i < 2; ++i)
        p[i] = (unsigned char)(v >> (8 * i));
}
void Put64(unsigned char* p, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        p[i] = (unsigned char)(v >> (8 * i));
}
std::uint16_t Get16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}
std::uint64_t Get64(const unsigned char* p) {
    std::uint64_t v = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one.
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// Offsets: magic 0, version 8, algorithm 10, operations 12, memory 20, salt 28, nonce 44, end 68.
// ParseEnvelopeHeader reads the same places.
void WriteHeader(const EnvelopeHeader& h, unsigned char* out) {
    std::memcpy(out, kMagic, 8);
    Put16(out + 8, kVersion);
    Put16(out + 10, kAlgArgon2id);
    Put64(out + 12, h.kdf.opsLimit);
    Put64(out + 20, h.kdf.memLimit);
    std::memcpy(out + 28, h.salt, EnvelopeHeader::kSaltSize);
    std::memcpy(out + 28 + EnvelopeHeader::kSaltSize, h.nonce, EnvelopeHeader::kNonceSize);
}
} // namespace

bool KdfParamsAllowed(const KdfParams& kdf) {
    return kdf.opsLimit >= crypto_pwhash_OPSLIMIT_MIN && kdf.opsLimit <= kMaxOps &&
           kdf.memLimit >= crypto_pwhash_MEMLIMIT_MIN && kdf.memLimit <= kMaxMem;
}

bool LooksLikeEnvelope(const unsigned char* data, std::size_t size) {
    return size >= sizeof kMagic && std::memcmp(data, kMagic, sizeof kMagic) == 0;
}

bool ParseEnvelopeHeader(const unsigned char* data, std::size_t size, EnvelopeHeader& header) {
    // The shortest accepted file has 84 bytes, 68 of header and 16 of tag; this also keeps the
    // fixed-offset reads below inside the buffer.
    if (size < EnvelopeHeader::kSize + kEnvelopeTagSize || !LooksLikeEnvelope(data, size))
        return false;
    if (Get16(data + 8) != kVersion || Get16(data + 10) != kAlgArgon2id)
        return false;
    // The header is filled before its cost is judged, so a caller must not use it after a false
    // result.
    header.kdf = {Get64(data + 12), Get64(data + 20)};
    std::memcpy(header.salt, data + 28, EnvelopeHeader::kSaltSize);
    std::memcpy(header.nonce, data + 28 + EnvelopeHeader::kSaltSize, EnvelopeHeader::kNonceSize);
    return KdfParamsAllowed(header.kdf);
}

EnvelopeHeader NewEnvelopeHeader(const KdfParams& kdf) {
    EnvelopeHeader h;
    if (sodium_init() < 0)
        return h; // the key derivation fails next, so nothing is sealed
    h.kdf = kdf;
    randombytes_buf(h.salt, sizeof h.salt);
    return h;
}

bool DeriveKey(const QByteArray& password, const EnvelopeHeader& header, SecretKey& key) {
    // Also stops the all-zero cost that NewEnvelopeHeader returns when sodium_init fails.
    if (!KdfParamsAllowed(header.kdf))
        return false;
    return key.set([&](unsigned char* out) {
        // Argon2id allocates memLimit bytes while it runs, so this can fail for lack of memory
        // even with an allowed cost.
        return crypto_pwhash(out, SecretKey::kSize, password.constData(),
                             (unsigned long long)password.size(), header.salt, header.kdf.opsLimit,
                             std::size_t(header.kdf.memLimit), crypto_pwhash_ALG_ARGON2ID13) == 0;
    });
}

PasswordCheck CheckOfPassword(const QByteArray& password, const EnvelopeHeader& header) {
    static_assert(EnvelopeHeader::kSaltSize >= crypto_generichash_KEYBYTES_MIN);
    PasswordCheck check(crypto_generichash_BYTES, Qt::Uninitialized);
    if (sodium_init() < 0 ||
        crypto_generichash(
            reinterpret_cast<unsigned char*>(check.data()), std::size_t(check.size()),
            reinterpret_cast<const unsigned char*>(password.constData()),
            (unsigned long long)password.size(), header.salt, EnvelopeHeader::kSaltSize) != 0)
        return {};
    return check;
}

// The nonce is left out on purpose: it changes with each seal but plays no part in deriving the
// key.
bool SameDerivation(const EnvelopeHeader& a, const EnvelopeHeader& b) {
    return a.kdf.opsLimit == b.kdf.opsLimit && a.kdf.memLimit == b.kdf.memLimit &&
           sodium_memcmp(a.salt, b.salt, EnvelopeHeader::kSaltSize) == 0;
}

QByteArray SealEnvelope(EnvelopeHeader& header, const SecretKey& key, const unsigned char* plain,
                        std::size_t size) {
    if (!key.valid() || sodium_init() < 0)
        return {};
    // A nonce must not repeat under one key. It is drawn anew for each seal and left in the
    // caller's header, while salt and cost stay, so the same key serves many saves.
    randombytes_buf(header.nonce, sizeof header.nonce);
    QByteArray out(qsizetype(EnvelopeHeader::kSize + size + kEnvelopeTagSize), Qt::Uninitialized);
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    // The header must be complete before encryption, which reads it as additional data. A
    // 1000-byte image gives 68 + 1000 + 16 = 1084 bytes.
    WriteHeader(header, p);
    unsigned long long cipherSize = 0;
    if (crypto_aead_xchacha20poly1305_ietf_encrypt(p + EnvelopeHeader::kSize, &cipherSize, plain,
                                                   size, p, EnvelopeHeader::kSize, nullptr,
                                                   header.nonce, key.data()) != 0)
        return {};
    return out;
}

bool OpenEnvelope(const unsigned char* file, std::size_t size, const SecretKey& key,
                  unsigned char*& plain, std::size_t& plainSize) {
    EnvelopeHeader header;
    if (!key.valid() || !ParseEnvelopeHeader(file, size, header))
        return false;
    // Neither subtraction can wrap, since the parse has already required header and tag.
    const std::size_t cipherSize = size - EnvelopeHeader::kSize;
    plainSize = cipherSize - kEnvelopeTagSize;
    // sqlite3_malloc64(0) returns null, which would pass for a failed allocation, so an empty
    // image still gets one byte.
    plain = static_cast<unsigned char*>(sqlite3_malloc64(plainSize ? plainSize : 1));
    if (!plain)
        return false;
    unsigned long long n = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain, &n, nullptr, file + EnvelopeHeader::kSize,
                                                   cipherSize, file, EnvelopeHeader::kSize,
                                                   header.nonce, key.data()) != 0) {
        sodium_memzero(plain, plainSize);
        sqlite3_free(plain);
        // Nulled so that the caller is not left holding a freed pointer; plainSize keeps its value
        // and means nothing after a failure.
        plain = nullptr;
        return false;
    }
    return true;
}

} // namespace tallow
