/*
 * Runs a table of byte strings through decoding, validation and counting, and encodes the valid
 * ones back. Invalid input decodes to U+FFFD, and the count must match the decoded length with
 * those replacements included.
 */
#include "base/Utf8.h"

#include <gtest/gtest.h>

namespace {

using namespace base;

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string decoded;
    bool valid;
};

// A sequence that is valid so far but cut short gives one U+FFFD, while a byte that cannot
// continue it is judged afresh. So E2 82 at the end gives one, but E0 80 AF gives three, as 80 may
// not follow E0.
const Utf8Case kCases[] = {
    { "empty", "", U"", true },
    { "ascii", "Ab1", U"Ab1", true },
    { "two bytes", "\xC3\xA9", U"\u00E9", true },
    { "three bytes", "\xE2\x82\xAC", U"\u20AC", true },
    { "four bytes", "\xF0\x9F\x8F\xA0", U"\U0001F3E0", true },
    { "largest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", true },
    { "embedded nul", std::string("a\0b", 3), std::u32string(U"a\0b", 3), true },
    { "lone continuation", "a\x80z", U"a\uFFFDz", false },
    { "overlong two", "\xC0\xAF", U"\uFFFD\uFFFD", false },
    { "overlong three", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", false },
    { "overlong four", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD", false },
    { "surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false },
    { "past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false },
    { "invalid lead", "\xF5\xFF", U"\uFFFD\uFFFD", false },
    { "cut short at end", "ok\xE2\x82", U"ok\uFFFD", false },
    { "cut short before ascii", "\xF0\x9F\x8Fx", U"\uFFFDx", false },
};

TEST(Utf8Test, DecodesValidAndReplacesInvalidSequences)
{
    for (const Utf8Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded);
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
        EXPECT_EQ(CodePointCount(c.bytes), c.decoded.size());
        // Broken input cannot return to its own bytes, since U+FFFD encodes as EF BF BD.
        if (c.valid) {
            EXPECT_EQ(EncodeUtf8(c.decoded), c.bytes);
        }
    }
}

TEST(Utf8Test, EncodingReplacesUnencodableCodePoints)
{
    EXPECT_EQ(EncodeUtf8(std::u32string { 0xD800, U'a', 0x110000 }),
        "\xEF\xBF\xBD"
        "a"
        "\xEF\xBF\xBD");
    std::string out = "x";
    AppendUtf8(out, U'\u00E9');
    EXPECT_EQ(out, "x\xC3\xA9");
}

} // namespace
