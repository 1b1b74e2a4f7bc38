/*
 * Checks case conversion, right-to-left detection and MD5 hashing against fixed expected values.
 * The calls are static and keep nothing between tests, apart from the process-wide throw switch in
 * Exceptions, which the broken-text test turns off and must turn on again. Non-ASCII strings here
 * are UTF-8, so the source file has to stay in that encoding.
 */
#include "KitTestSupport.h"

#include "kit/core/logging/Exceptions.h"
#include "kit/core/utility/CryptographyUtility.h"
#include "kit/core/utility/TextUtility.h"

#include <gtest/gtest.h>

namespace kit_test {
namespace {

using Tavelund::Utility::CryptographyUtility;
using Tavelund::Utility::TextCaseFormat;
using Tavelund::Utility::TextUtility;

TEST(TextUtilityTest, SentenceCase)
{
    // The first row shows three steps at once: outer spaces go, the rest is lowered, and the first
    // letter after a period is raised. In "one..two" the empty sentence between the periods adds
    // nothing and both periods stay. The last row needs case mapping beyond ASCII.
    const std::vector<std::pair<std::string, std::string>> cases {
        { "  hello WORLD. this is. ", "Hello world. This is." },
        { "one..two", "One..Two" },
        { "   ", "" },
        { "", "" },
        { "ÉCOLE. über", "École. Über" },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TextUtility::ToSentenceCase(text), expected) << text;
    // A caller's own separator takes the place of the period, so the b after "! " starts a
    // sentence.
    EXPECT_EQ(TextUtility::ToSentenceCase("a! b", '!'), "A! B");
}

TEST(TextUtilityTest, CaseFormatsFollowTheCulture)
{
    EXPECT_EQ(TextUtility::ToCase("MiXed", TextCaseFormat::Raw), "MiXed");
    // Turkish pairs i with dotted İ and ı with I, so the same input gives a different result under
    // en-US.
    EXPECT_EQ(TextUtility::ToCase("istanbul", TextCaseFormat::UpperCase, "tr-TR"), "İSTANBUL");
    EXPECT_EQ(TextUtility::ToCase("istanbul", TextCaseFormat::UpperCase, "en-US"), "ISTANBUL");
    EXPECT_EQ(TextUtility::ToCase("ISTANBUL", TextCaseFormat::LowerCase, "tr-TR"), "ıstanbul");
    EXPECT_EQ(TextUtility::ToCase("hello wORLD", TextCaseFormat::TitleCase), "Hello World");
    EXPECT_EQ(TextUtility::ToCase("a. b", TextCaseFormat::SentenceCase), "A. B");
    EXPECT_EQ(TextUtility::GetNonWrappedVisualStringFromBdiString("abc", true, TextCaseFormat::UpperCase), "ABC");
    try {
        // The value 9 matches no enumerator. FAIL is reached only if the call returns, which keeps
        // a silent fallback from passing.
        TextUtility::ToCase("x", static_cast<TextCaseFormat>(9));
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Unsupported TextCaseFormat");
    }
}

TEST(TextUtilityTest, RightToLeftTest)
{
    EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("abc \u05D0 def"));
    EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("\u0627\u0644"));
    // U+200F is the invisible right-to-left mark, so a string without visible letters can still
    // count.
    EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("\u200F"));
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft(""));
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft("0123 Latin \U0001F600"));
    // U+05BD is a Hebrew combining point: it sits in the Hebrew block but has no right-to-left
    // class of its own, so a test by block range would get it wrong.
    EXPECT_FALSE(TextUtility::IsCharacterRAndAlCat(U'\u05BD'));
}

TEST(TextUtilityTest, BrokenTextGoesToTheExceptionsSwitch)
{
    // The byte C3 opens a two-byte UTF-8 sequence and the string ends before the second byte.
    EXPECT_THROW(TextUtility::IsAnyCharacterRightToLeft("ab\xC3"), std::runtime_error);
    LogCapture log;
    Tavelund::Exceptions::SetThrowExceptions(false);
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft("ab\xC3"));
    Tavelund::Exceptions::SetThrowExceptions(true);
}

TEST(CryptographyUtilityTest, Rfc1321Vectors)
{
    // The 62-byte row fits one 64-byte block only without its padding, and the 80-byte row needs
    // two blocks for the text alone, so both exercise the step across blocks.
    const std::vector<std::pair<std::string, std::string>> vectors {
        { "", "d41d8cd98f00b204e9800998ecf8427e" },
        { "a", "0cc175b9c0f1b6a831c399e269772661" },
        { "abc", "900150983cd24fb0d6963f7d28e17f72" },
        { "message digest", "f96b697d7cb7938d525a2f31aaf161d0" },
        { "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b" },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f" },
        { "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "57edf4a22be3c955ac49da2e2107b67a" },
    };
    for (const auto& [text, digest] : vectors)
        EXPECT_EQ(CryptographyUtility::MD5(text), digest) << text;
    // The array has no terminating zero, so the digest matches "abc" only if the span's length is
    // used.
    const uint8_t bytes[] = { 'a', 'b', 'c' };
    EXPECT_EQ(CryptographyUtility::MD5(std::span(bytes)), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace kit_test
