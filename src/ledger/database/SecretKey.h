#pragma once
// A 32-byte key in guarded memory (sodium_malloc: guard pages, no swap), read-only once set.
#include <cstddef>

namespace tallow {

class SecretKey {
public:
    static constexpr std::size_t kSize = 32;
    SecretKey();
    ~SecretKey();
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;

    bool valid() const { return bytes_ != nullptr; }
    const unsigned char* data() const { return bytes_; }
    // Fills the key with the fill function, then makes it read-only.
    template <typename Fill> bool set(Fill fill) {
        if (!writable())
            return false;
        const bool ok = fill(bytes_);
        seal();
        return ok;
    }

private:
    bool writable();
    void seal();
    unsigned char* bytes_ = nullptr;
};

} // namespace tallow
