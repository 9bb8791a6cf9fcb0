#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

// A running 64-bit hash of the values given, in their order: two parts of the display tree that
// draw the same give the same value, and any change of what they draw changes it (but for the
// odd collision). Never allocates.
class Fingerprint {
public:
    void add(std::uint64_t v) {
        h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 31;
    }
    void add(double v) {
        if (v == 0) v = 0;  // -0 draws as 0
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    void add(bool b) { add(std::uint64_t{b ? 1u : 0u}); }
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
    void add(unsigned v) { add(std::uint64_t{v}); }
    void add(long v) { add(static_cast<std::uint64_t>(v)); }
    void add(std::string_view text) {
        add(std::uint64_t{text.size()});
        std::uint64_t word = 0;
        std::size_t i = 0;
        for (; i + 8 <= text.size(); i += 8) {
            std::memcpy(&word, text.data() + i, 8);
            add(word);
        }
        word = 0;
        std::memcpy(&word, text.data() + i, text.size() - i);
        add(word);
    }

    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

}  // namespace engine
