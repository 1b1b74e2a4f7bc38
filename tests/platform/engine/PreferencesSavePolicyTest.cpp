#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/platform/engine/TestComponents.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

// The engine writes changed preferences at the end of a frame, at most once a second of real
// time, so a killed process loses at most that second; pause and quit write at once.
class PreferencesSavePolicyTest : public EngineTest {
protected:
    std::ostringstream trace;

    void SetUp() override
    {
        EngineTest::SetUp();
        Engine().GetTrace().SetOutput(&trace);
    }
    void TearDown() override
    {
        Engine().GetTrace().SetOutput(nullptr);
        EngineTest::TearDown();
    }

    // What a new process would read from the file now.
    bool OnDisk(const std::string& key) const
    {
        engine::Preferences reread(Paths().persistentDataPath / engine::Preferences::FileName, [](std::string_view) {});
        return reread.HasKey(key);
    }

    std::vector<std::vector<std::string>> SavedKeys() const
    {
        std::vector<std::vector<std::string>> saves;
        std::istringstream lines(trace.str());
        for (std::string line; std::getline(lines, line);) {
            auto json = nlohmann::json::parse(line);
            if (json["kind"] == "prefs.save") saves.push_back(json["keys"].get<std::vector<std::string>>());
        }
        return saves;
    }
};

TEST_F(PreferencesSavePolicyTest, ChangesReachTheFileAtTheEndOfTheFrameAtMostOnceASecond)
{
    RunFrames(3);
    EXPECT_TRUE(SavedKeys().empty()) << "nothing changed, nothing written";

    engine::Prefs().SetInt("CurrentStep", 1);
    engine::Prefs().SetInt("Level", 0);
    RunFrames(1);
    EXPECT_TRUE(OnDisk("CurrentStep"));

    engine::Prefs().SetInt("CurrentStep", 2);
    engine::Prefs().DeleteKey("Level");
    RunFrames(1);
    EXPECT_TRUE(OnDisk("Level")) << "a second save within the second waits";
    RunSeconds(1.0);
    EXPECT_FALSE(OnDisk("Level"));
    EXPECT_THAT(SavedKeys(), ElementsAre(ElementsAre("CurrentStep", "Level"), ElementsAre("CurrentStep", "Level")));
}

TEST_F(PreferencesSavePolicyTest, PauseAndQuitWriteAtOnce)
{
    engine::Prefs().SetInt("a", 1);
    RunFrames(1);
    engine::Prefs().SetInt("b", 1);
    Engine().SendApplicationPause(true);
    EXPECT_TRUE(OnDisk("b"));
    engine::Prefs().SetInt("c", 1);
    Engine().Quit();
    EXPECT_TRUE(OnDisk("c"));
    EXPECT_THAT(SavedKeys(), ElementsAre(ElementsAre("a"), ElementsAre("b"), ElementsAre("c")));
}

} // namespace
} // namespace enginetest
