/*
 * Checks app::ParseCommandLine from both sides: a full play command has to fill the fields read
 * here, and a malformed one has to leave play empty and give an exact error text. The refusals are
 * rows of one table run through one loop, so a new case is one more row.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct BadArguments {
    std::vector<std::string> arguments;
    std::string error;
};

TEST(CommandLineTest, ReadsEveryOption)
{
    auto command = app::ParseCommandLine({ "play", "--content", "c", "--data-dir", "d", "--frames", "12", "--seed", "7",
        "--consent", "deny", "--script", "s.txt", "--trace", "--language", "Arabic" });
    // Has to stop the test on a refusal, since the lines below dereference play.
    ASSERT_TRUE(command.play) << command.error;
    EXPECT_EQ(command.play->contentDir, "c");
    EXPECT_EQ(command.play->dataDir, "d");
    EXPECT_EQ(command.play->frames, 12);
    EXPECT_EQ(command.play->seed, 7u);
    EXPECT_FALSE(command.play->grantConsent);
    EXPECT_EQ(command.play->script, "s.txt");
    EXPECT_TRUE(command.play->trace);
    EXPECT_EQ(command.play->language, "Arabic");
}

TEST(CommandLineTest, RefusesWhatItCannotUse)
{
    // The number rows sit at the edges of the ranges: 2147483648 is one past the largest int, and
    // 4294967296 would turn into 0 if it were cut to 32 bits. The --language row shows that an
    // option's name is not taken as the value of the option before it.
    const std::vector<BadArguments> cases = {
        { {}, "no command given" },
        { { "build" }, "unknown command \"build\"" },
        { { "play", "--frames" }, "--frames needs a value" },
        { { "play", "--frames", "-3" }, "--frames needs a whole number from 1 to 2147483647, not \"-3\"" },
        { { "play", "--frames", "0" }, "--frames needs a whole number from 1 to 2147483647, not \"0\"" },
        { { "play", "--frames", "4294967296" },
            "--frames needs a whole number from 1 to 2147483647, not \"4294967296\"" },
        { { "play", "--frames", "2147483648" },
            "--frames needs a whole number from 1 to 2147483647, not \"2147483648\"" },
        { { "play", "--seed", "1e3" }, "--seed needs a whole number from 0 to 9223372036854775807, not \"1e3\"" },
        { { "play", "--seed", "99999999999999999999" },
            "--seed needs a whole number from 0 to 9223372036854775807, not \"99999999999999999999\"" },
        { { "play", "--consent", "maybe" }, "--consent needs grant or deny, not \"maybe\"" },
        { { "play", "--language", "--trace" }, "--language needs a language name, not \"--trace\"" },
        { { "play", "--fast", "1" }, "unknown option --fast" },
        { { "play", "stray" }, "unexpected argument \"stray\"" },
    };
    for (const auto& c : cases) {
        auto command = app::ParseCommandLine(c.arguments);
        EXPECT_FALSE(command.play);
        EXPECT_EQ(command.error, c.error);
    }
}

} // namespace
