#pragma once

#include <string>
#include <string_view>

namespace engine {

// Code points of a UTF-8 text. A byte that does not start a valid sequence (a stray continuation
// byte, a cut or overlong sequence, a surrogate, a value past U+10FFFF) gives one U+FFFD and
// decoding goes on with the next byte.
std::u32string decodeUtf8(std::string_view text);
// The same into codes, replacing what they held and keeping their room: a text changed at every
// frame (a clock, a score) then allocates nothing.
void decodeUtf8(std::string_view text, std::u32string& codes);

// The UTF-8 form of a code point; invalid code points give U+FFFD's.
std::string encodeUtf8(char32_t code);

}  // namespace engine
