/*
 * Checks decoding and encoding of UTF-8 on whole characters of two to four bytes, then on
 * malformed bytes, where decoding never fails but puts U+FFFD in place of what it cannot read.
 */
#include "engine/display/Utf8.hpp"

#include <gtest/gtest.h>

namespace {

using engine::decodeUtf8;
using engine::encodeUtf8;

TEST(Utf8Test, DecodesTheLettersOfFrenchAndSpanishTexts) {
    const struct {
        const char* text;
        char32_t code;
    } letters[] = {
        {"é", 0xE9}, {"è", 0xE8}, {"à", 0xE0},   {"ç", 0xE7},   {"ñ", 0xF1},   {"á", 0xE1},
        {"í", 0xED}, {"ó", 0xF3}, {"ú", 0xFA},   {"ü", 0xFC},   {"¿", 0xBF},   {"¡", 0xA1},
        {"«", 0xAB}, {"»", 0xBB}, {"’", 0x2019}, {"…", 0x2026}, {"€", 0x20AC}, {"🎯", 0x1F3AF},
    };
    for (const auto& l : letters) {
        EXPECT_EQ(decodeUtf8(l.text), std::u32string(1, l.code)) << l.text;
        EXPECT_EQ(encodeUtf8(l.code), l.text);
    }
    EXPECT_EQ(decodeUtf8("¿Qué tal?"), U"¿Qué tal?");
    EXPECT_EQ(decodeUtf8(""), U"");
}

// The count matters: a bad lead byte does not swallow what follows. In C3 7A, C3 gives one U+FFFD
// and 7A is still read as 'z'; ED A0 80 gives three, one for each byte.
TEST(Utf8Test, EachBadByteGivesOneReplacementAndDecodingGoesOn) {
    const struct {
        std::string bytes;
        std::u32string codes;
    } cases[] = {
        {"a\x80z", U"a\uFFFDz"},                            // stray continuation byte
        {"a\xC3", U"a\uFFFD"},                              // sequence cut by the end
        {"\xC3z", U"\uFFFDz"},                              // sequence cut by an ASCII byte
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xFF", U"\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.codes) << testing::PrintToString(c.bytes);
    // A surrogate has no UTF-8 form, so encoding gives the three bytes of U+FFFD.
    EXPECT_EQ(encodeUtf8(0xD800), "\xEF\xBF\xBD");
}

}  // namespace
