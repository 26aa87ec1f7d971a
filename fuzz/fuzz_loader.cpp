// The loader after decryption: any bytes as the SQLite image of a ledger.
#include "FuzzLedger.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>

using namespace tallow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(size ? size : 1));
    if (!image)
        return 0;
    std::memcpy(image, data, size);
    LedgerContent content;
    if (auto loaded = LedgerImage::Load(image, size, content))
        fuzz::Exercise(*loaded, content);
    return 0;
}
