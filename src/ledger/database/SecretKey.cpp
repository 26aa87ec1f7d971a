/*
 * Allocates, unlocks and frees the key's guarded memory; when libsodium cannot start or allocate,
 * the pointer stays null and writable() refuses, so set() returns before filling or sealing.
 */
#include "ledger/database/SecretKey.h"

#include <sodium.h>

namespace tallow {

SecretKey::SecretKey() {
    if (sodium_init() >= 0)
        bytes_ = static_cast<unsigned char*>(sodium_malloc(kSize));
}

SecretKey::~SecretKey() {
    if (bytes_)
        sodium_free(bytes_); // zeroes the memory first
}

bool SecretKey::writable() {
    return bytes_ && sodium_mprotect_readwrite(bytes_) == 0;
}

void SecretKey::seal() {
    sodium_mprotect_readonly(bytes_);
}

} // namespace tallow
