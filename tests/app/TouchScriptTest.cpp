/*
 * Checks how app::TouchScript reads timed touches from text with Parse and from a path with Load,
 * and that a refusal comes with an error saying why.
 */
#include "app/TouchScript.h"
#include "base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace {

using Kind = app::TouchScript::Touch::Kind;

TEST(TouchScriptTest, ReadsTimedTouchesSkippingCommentsAndBlankLines)
{
    std::string error;
    auto script = app::TouchScript::Parse("# warm up\n\n1.5 press\n4 release\n5 tap 100 200\n", error);
    ASSERT_TRUE(script) << error;
    const auto& touches = script->Touches();
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].time, 1.5);
    EXPECT_EQ(touches[0].kind, Kind::Press);
    // A touch written without coordinates has no point, which differs from a point at 0, 0.
    EXPECT_FALSE(touches[0].point);
    EXPECT_EQ(touches[1].kind, Kind::Release);
    EXPECT_EQ(touches[2].kind, Kind::Tap);
    ASSERT_TRUE(touches[2].point);
    EXPECT_EQ(*touches[2].point, glm::vec2(100, 200));
}

TEST(TouchScriptTest, NamesTheLineItCannotRead)
{
    // In turn: an unknown kind, a time that is no number, a negative time and a tap with one
    // coordinate.
    for (const char* text : { "1 jump\n", "soon press\n", "-1 press\n", "1 tap 5\n" }) {
        std::string error;
        EXPECT_FALSE(app::TouchScript::Parse(text, error)) << text;
        EXPECT_NE(error.find("line"), std::string::npos) << error;
    }
}

TEST(TouchScriptTest, AFolderIsNoScript)
{
    base::TemporaryFolder dir;
    std::string error;
    EXPECT_FALSE(app::TouchScript::Load(dir.Path(), error));
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
}

TEST(TouchScriptTest, AScriptCanComeThroughAPipe)
{
    base::TemporaryFolder dir;
    const auto pipe = dir.Path() / "script";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe waits for its other end, so writing on the test's own thread would block
    // before Load is reached.
    std::thread writer([&] { std::ofstream(pipe) << "1 press\n2 release\n"; });
    std::string error;
    auto script = app::TouchScript::Load(pipe, error);
    // Joined before the assert, since leaving the test with a joinable thread would end the
    // program.
    writer.join();
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->Touches().size(), 2u);
}

} // namespace
