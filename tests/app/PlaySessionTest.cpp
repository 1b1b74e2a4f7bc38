#include "app/PlaySession.h"
#include "kit/core/container/Core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"

namespace {

std::filesystem::path ShippedContent() {
    const char* content = std::getenv("LARK_CONTENT_DIR");
    return content ? content : "content";
}

// One run of the command over `dataDir`; what it printed.
std::string Play(const std::filesystem::path& dataDir, int levels, int frames = 0, bool trace = false) {
    app::PlayOptions options;
    options.contentDir = ShippedContent();
    options.dataDir = dataDir;
    options.levels = levels;
    options.frames = frames;
    options.trace = trace;
    std::ostringstream out;
    app::PlaySession session(options, out);
    EXPECT_EQ(session.Run(), 0);
    return out.str();
}

// The totals of the summary line, without the run's own clock.
std::string Totals(const std::string& output) {
    size_t start = output.find("summary: money");
    size_t end = output.find(", virtual time", start);
    return start == std::string::npos ? "<no summary>" : output.substr(start, end - start);
}

TEST(PlaySessionTest, ThreeHousesInARowThroughTheCityMapWithRewardsUpgradesAndSales) {
    support::TempDir data;
    std::string run = Play(data.Path(), 3);
    EXPECT_NE(run.find("houses 3, "), std::string::npos) << run;
    EXPECT_NE(run.find("level 3, neighbourhood 0"), std::string::npos) << run;
    EXPECT_NE(run.find("by video for step"), std::string::npos) << run;
    EXPECT_NE(run.find("plain for step"), std::string::npos) << run;
    EXPECT_NE(run.find("upgrade Speed to level 1 for 100"), std::string::npos) << run;
    int sales = 0;
    for (size_t at = run.find("house sold for "); at != std::string::npos; at = run.find("house sold for ", at + 1)) ++sales;
    EXPECT_EQ(sales, 3);
}

TEST(PlaySessionTest, AStoppedRunResumesAndEndsWithTheTotalsOfAnUninterruptedOne) {
    support::TempDir whole;
    std::string uninterrupted = Totals(Play(whole.Path(), 3));

    support::TempDir split;
    std::string first = Play(split.Path(), 3, 2000);
    EXPECT_EQ(first.find("houses 3"), std::string::npos) << first;
    std::string resumed = Play(split.Path(), 3);
    EXPECT_EQ(resumed.find("step 1.1 \"Clear the ground\" built at 0"), std::string::npos) << "started over: " << resumed;
    EXPECT_EQ(Totals(resumed), uninterrupted);
}

TEST(PlaySessionTest, TheTraceIsOnlyJsonLinesAndShowsEverySaveAndTouchesAfterTheLoadingScreen) {
    support::TempDir data;
    std::istringstream out(Play(data.Path(), 1, 1000, true));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(out, line);) {
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << line;
        lines.push_back(std::move(parsed));
    }
    auto frameOf = [&](auto&& matches) {
        auto found = std::find_if(lines.begin(), lines.end(), matches);
        return found == lines.end() ? -1 : found->at("frame").template get<int>();
    };
    int loadingGone = frameOf([](const nlohmann::json& line) {
        return line["kind"] == "scene_unloaded" && line.value("scene", "").find("Loading") != std::string::npos;
    });
    int firstPress = frameOf([](const nlohmann::json& line) { return line["kind"] == "touch"; });
    ASSERT_GE(loadingGone, 0);
    EXPECT_GT(firstPress, loadingGone);
    int stepSaved = frameOf([](const nlohmann::json& line) {
        if (line["kind"] != "prefs.save") return false;
        auto keys = line["keys"].get<std::vector<std::string>>();
        return std::find(keys.begin(), keys.end(), "CurrentStep") != keys.end();
    });
    EXPECT_GT(stepSaved, firstPress) << "a built step is written while the game runs";
}

// The consent screen is the Java one, answering from its own thread as the command was told.
TEST(PlaySessionTest, ConsentIsAnsweredThroughTheJavaScreenAndTheTraceRepeats) {
    for (bool grant : {true, false}) {
        SCOPED_TRACE(grant);
        std::string traces[2];
        for (auto& trace : traces) {
            // Each run as a fresh process would start the kit.
            Tavelund::Core::ResetFacade();
            support::TempDir data;
            app::PlayOptions options;
            options.contentDir = ShippedContent();
            options.dataDir = data.Path();
            options.frames = 30;
            options.grantConsent = grant;
            options.trace = true;
            std::ostringstream out;
            app::PlaySession session(options, out);
            ASSERT_EQ(session.Run(), 0);
            trace = out.str();
        }
        EXPECT_EQ(traces[0], traces[1]);
        EXPECT_NE(traces[0].find(R"("method":"requestDisplay")"), std::string::npos);
        std::string status = grant ? "Granted" : "Denied";
        EXPECT_NE(traces[0].find(R"("kind":"consent.answer","states":[{"status":")" + status + R"(","type":"PrivacyPolicy"})"),
                  std::string::npos)
            << traces[0];
        EXPECT_EQ(traces[0].find(grant ? R"("status":"Denied")" : R"("status":"Granted","type":"Analytics")"), std::string::npos);
    }
}

} // namespace
