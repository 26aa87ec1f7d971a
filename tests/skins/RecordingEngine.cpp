// A stand-in engine that keeps every call it is given and answers as told.
#include <vector>

namespace {
struct Call {
    std::vector<unsigned char> bytes;
    bool nullBytes;
    int count;
    bool nullText;
    int first, second, third;
};
std::vector<Call> calls;
int answer = 1;
} // namespace

#define EXPORTED extern "C" __attribute__((visibility("default")))

EXPORTED int SkinH_AttachRes(const unsigned char* bytes, int count, const char* text, int first,
                             int second, int third) {
    Call c{{}, bytes == nullptr, count, text == nullptr, first, second, third};
    if (bytes && count > 0)
        c.bytes.assign(bytes, bytes + count);
    calls.push_back(std::move(c));
    return answer;
}

EXPORTED void RecordingEngineAnswer(int result) {
    answer = result;
}
EXPORTED int RecordingEngineCallCount() {
    return int(calls.size());
}
// Fills in call i; false when there is no such call.
EXPORTED bool RecordingEngineCall(int i, const unsigned char** bytes, int* size, int* count,
                                  int* flags, int* numbers) {
    if (i < 0 || i >= int(calls.size()))
        return false;
    const Call& c = calls[std::size_t(i)];
    *bytes = c.bytes.data();
    *size = int(c.bytes.size());
    *count = c.count;
    *flags = (c.nullBytes ? 1 : 0) | (c.nullText ? 2 : 0);
    numbers[0] = c.first;
    numbers[1] = c.second;
    numbers[2] = c.third;
    return true;
}
