/*
 * Converts between UTF-8 and code points. Decoding does not fail: a byte that starts no valid
 * sequence becomes U+FFFD and reading goes on with the next byte. Encoding puts the same character
 * in place of a code that UTF-8 cannot hold.
 */
#include "engine/display/Utf8.hpp"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    decodeUtf8(text, codes);
    return codes;
}

void decodeUtf8(std::string_view text, std::u32string& codes) {
    codes.clear();
    // A code takes at least one byte, so this is enough room, and a caller that passes the same
    // string again can reuse its memory.
    codes.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            codes.push_back(lead);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t code = 0;
        char32_t smallest = 0;  // below it the sequence is overlong
        if ((lead & 0xE0) == 0xC0)
            extra = 1, code = lead & 0x1F, smallest = 0x80;
        else if ((lead & 0xF0) == 0xE0)
            extra = 2, code = lead & 0x0F, smallest = 0x800;
        else if ((lead & 0xF8) == 0xF0)
            extra = 3, code = lead & 0x07, smallest = 0x10000;
        // No extra bytes means a stray continuation byte or a lead of 0xF8 and above.
        bool valid = extra > 0;
        for (int k = 1; valid && k <= extra; ++k) {
            if (i + k >= text.size() || !isContinuation(static_cast<unsigned char>(text[i + k]))) {
                valid = false;
                break;
            }
            // Each further byte adds 6 bits: C3 A9 starts with 3 and gives 3 * 64 + 0x29 = 0xE9.
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        // Overlong forms, codes past the end of Unicode and surrogates are well formed bytes but
        // not valid UTF-8.
        if (valid && (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) valid = false;
        if (!valid) {
            codes.push_back(kReplacement);
            // One byte is skipped, not the whole claimed length, so a cut sequence does not
            // swallow what follows: E2 82 41 gives two replacements and then "A".
            ++i;
            continue;
        }
        codes.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

std::string encodeUtf8(char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // U+20AC splits into 2, 2 and 0x2C and comes out as E2 82 AC.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

}  // namespace engine
