// The file's envelope: header parsing and its bounds, authentication and decryption, and the
// loader behind them for what decrypts.
#include "FuzzLedger.h"
#include "ledger/database/Envelope.h"

#include <sodium.h>

#include <cstdint>

using namespace tallow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnvelopeHeader header;
    if (!ParseEnvelopeHeader(data, size, header))
        return 0;
    // Only the cheap cost is derived here; the bounds themselves are what the parse checks.
    const KeyDerivationCost cheap = KeyDerivationCost::CheapForTests();
    if (header.kdf.opsLimit != cheap.opsLimit || header.kdf.memLimit != cheap.memLimit)
        return 0;
    SecretKey key;
    if (!DeriveKey(QByteArray(fuzz::kCorpusPassword), header, key))
        return 0;
    unsigned char* plain = nullptr;
    std::size_t plainSize = 0;
    if (!OpenEnvelope(data, size, key, plain, plainSize))
        return 0;
    LedgerContent content;
    if (auto image = LedgerImage::Load(plain, plainSize, content))
        fuzz::Exercise(*image, content);
    return 0;
}
