// Feeds any bytes to the skin file parser and the design reader: neither may read outside
// the input, crash or hang, and an accepted file must be exactly the encoding of its entries.
// The input is tried as it is and, so that the fuzzer gets past the checksum, also as the
// payload of a file whose header is made to fit it.
#include "skins/engine/SkinDesign.h"

#include <cstdlib>
#include <vector>

namespace {

void Check(const unsigned char* data, std::size_t size) {
    using namespace tallow::skinfile;
    SkinFile file;
    if (Parse(data, size, file) != ParseError::None)
        return;
    if (Encode(file) != std::vector<unsigned char>(data, data + size))
        std::abort();
    Design design;
    ReadDesign(file, design);
}

std::vector<unsigned char> WithFittingHeader(const unsigned char* data, std::size_t size) {
    // The first byte gives the declared entry count; the rest is the payload.
    const std::size_t payload = size > 0 ? size - 1 : 0;
    std::vector<unsigned char> file = {'.', 'S', 'H', 'E', 1, 0};
    file.push_back(size > 0 ? data[0] : 0);
    file.push_back(0);
    const std::uint32_t crc = tallow::skinfile::Crc32(data + (size > 0 ? 1 : 0), payload);
    for (int shift = 0; shift < 32; shift += 8)
        file.push_back(static_cast<unsigned char>(payload >> shift));
    for (int shift = 0; shift < 32; shift += 8)
        file.push_back(static_cast<unsigned char>(crc >> shift));
    if (size > 0)
        file.insert(file.end(), data + 1, data + size);
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    Check(data, size);
    const std::vector<unsigned char> fitted = WithFittingHeader(data, size);
    Check(fitted.data(), fitted.size());
    return 0;
}
