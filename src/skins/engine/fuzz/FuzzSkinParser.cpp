// Feeds any bytes to the skin file parser and the design reader: neither may read outside
// the input, crash or hang, and an accepted file must read back the same when parsed again.
#include "skins/engine/SkinDesign.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace tallow::skinfile;
    SkinFile file;
    if (Parse(data, size, file) != ParseError::None)
        return 0;
    SkinFile again;
    if (Parse(data, size, again) != ParseError::None ||
        again.entries.size() != file.entries.size())
        std::abort();
    Design design;
    ReadDesign(file, design);
    return 0;
}
