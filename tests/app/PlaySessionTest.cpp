/*
 * Plays the shipped content from end to end through app::PlaySession and judges each run by the
 * text it prints: readable progress lines or, with tracing on, one JSON object per line. The
 * helpers fill the options, run a session over a data folder and cut the totals out of the text.
 * Progress is carried between runs by the data folder alone, so a test that needs a fresh start
 * makes its own TemporaryFolder and the resuming test passes the same folder twice. The last two
 * tests also reset the kit's facade before a session is made.
 */
#include "app/PlaySession.h"
#include "kit/core/container/Core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/TemporaryFolder.h"
#include "tests/support/ShippedContent.h"

namespace {

using support::ShippedContent;

// A run of the shipped game over `dataDir` for `frames`.
app::PlayOptions ShippedRun(const std::filesystem::path& dataDir, int frames)
{
    app::PlayOptions options;
    options.contentDir = ShippedContent();
    options.dataDir = dataDir;
    // Zero, the default in Play, sets no early end: the three-house runs below rely on it to
    // finish. A positive count, such as 2000, stops the run part-way.
    options.frames = frames;
    return options;
}

// One run of the command over `dataDir`; what it printed.
std::string Play(
    const std::filesystem::path& dataDir, int levels, int frames = 0, bool trace = false, std::string language = {})
{
    app::PlayOptions options = ShippedRun(dataDir, frames);
    options.language = std::move(language);
    options.levels = levels;
    options.trace = trace;
    std::ostringstream out;
    app::PlaySession session(options, out);
    // This must be EXPECT, since a fatal ASSERT cannot be used in a function that returns a value.
    // After a failing run the text printed so far is still returned, so the caller's own checks
    // can show it.
    EXPECT_EQ(session.Run(), 0);
    return out.str();
}

// The totals of the summary line, without the run's own clock.
std::string Totals(const std::string& output)
{
    // Cuts from "summary: money" up to, but without, ", virtual time", so two runs that took
    // different times can be compared. A text without a summary gives the marker, as substr from
    // npos would throw.
    size_t start = output.find("summary: money");
    size_t end = output.find(", virtual time", start);
    return start == std::string::npos ? "<no summary>" : output.substr(start, end - start);
}

TEST(PlaySessionTest, ThreeHousesInARowThroughTheCityMapWithRewardsUpgradesAndSales)
{
    base::TemporaryFolder data;
    std::string run = Play(data.Path(), 3);
    // The comma and space after the number matter: without them "houses 30" would match too.
    EXPECT_NE(run.find("houses 3, "), std::string::npos) << run;
    EXPECT_NE(run.find("level 3, neighbourhood 0"), std::string::npos) << run;
    EXPECT_NE(run.find("by video for step"), std::string::npos) << run;
    EXPECT_NE(run.find("plain for step"), std::string::npos) << run;
    EXPECT_NE(run.find("upgrade Speed to level 1 for 100"), std::string::npos) << run;
    EXPECT_NE(run.find("thief caught: "), std::string::npos) << run;
    EXPECT_NE(run.find("safe opened: "), std::string::npos) << run;
    // Counts the sale lines by searching again one character past each hit; searching from the hit
    // itself would find the same line for ever.
    int sales = 0;
    for (size_t at = run.find("house sold for "); at != std::string::npos; at = run.find("house sold for ", at + 1))
        ++sales;
    EXPECT_EQ(sales, 3);
}

TEST(PlaySessionTest, AStoppedRunResumesAndEndsWithTheTotalsOfAnUninterruptedOne)
{
    base::TemporaryFolder whole;
    std::string uninterrupted = Totals(Play(whole.Path(), 3));

    base::TemporaryFolder split;
    // 2000 frames must end the run before the third house, which the next check confirms. If the
    // game gets faster and finishes within them, nothing is left to resume and this number has to
    // shrink.
    std::string first = Play(split.Path(), 3, 2000);
    EXPECT_EQ(first.find("houses 3"), std::string::npos) << first;
    std::string resumed = Play(split.Path(), 3);
    // The first step's line may not appear again with "at 0": that would mean the second run
    // ignored what the first one left in the folder.
    EXPECT_EQ(resumed.find("step 1.1 \"Clear the ground\" built at 0"), std::string::npos)
        << "started over: " << resumed;
    // The resumed run prints totals for the whole game, not just for its own part, so they can
    // equal those of the single run.
    EXPECT_EQ(Totals(resumed), uninterrupted);
}

TEST(PlaySessionTest, TheTraceIsOnlyJsonLinesAndShowsEverySaveAndTouchesAfterTheLoadingScreen)
{
    base::TemporaryFolder data;
    std::istringstream out(Play(data.Path(), 1, 1000, true));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(out, line);) {
        // With exceptions off, a line that is not JSON gives a discarded value. That is no object,
        // so the assertion below fails and prints the offending line.
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << line;
        lines.push_back(std::move(parsed));
    }
    // Gives the frame of the first line that matches, or -1 when none does. The word `template` is
    // needed because the type of `found` depends on the lambda's own parameter.
    auto frameOf = [&](auto&& matches) {
        auto found = std::find_if(lines.begin(), lines.end(), matches);
        return found == lines.end() ? -1 : found->at("frame").template get<int>();
    };
    // Reading a const object with [] requires the key to exist, so each line must have a "kind".
    // "scene" is read through value() with a default instead.
    int loadingGone = frameOf([](const nlohmann::json& line) {
        return line["kind"] == "scene_unloaded" && line.value("scene", "").find("Loading") != std::string::npos;
    });
    int firstPress = frameOf([](const nlohmann::json& line) { return line["kind"] == "touch"; });
    ASSERT_GE(loadingGone, 0);
    // This also fails when there was no touch at all: firstPress is then -1, while loadingGone is
    // at least 0.
    EXPECT_GT(firstPress, loadingGone);
    // The kind is tested first because "keys" is read without a default and is expected on save
    // lines only.
    int stepSaved = frameOf([](const nlohmann::json& line) {
        if (line["kind"] != "prefs.save") return false;
        auto keys = line["keys"].get<std::vector<std::string>>();
        return std::find(keys.begin(), keys.end(), "CurrentStep") != keys.end();
    });
    EXPECT_GT(stepSaved, firstPress) << "a built step is written while the game runs";
}

TEST(PlaySessionTest, StepLinesAreShownInTheDeviceLanguage)
{
    struct Case {
        std::string language;
        std::string firstStep;
    };
    // Arabic in display order: shaped letters right to left, the leading direction mark last.
    const std::vector<Case> cases = {
        { "English", "\"Clear the ground\"" },
        { "ChineseSimplified", "\"清理地面\"" },
        { "Arabic", "\"\uFEBD\uFEAD\uFEF7\uFE8D \uFEAA\uFEF4\uFEEC\uFEE4\uFE97\u200F\"" },
        { "Klingon", "\"Clear the ground\"" },
    };
    // Each language gets its own folder so that the first step is built and announced anew;
    // resuming would skip its line. The last case shows that an unknown language falls back to the
    // English text.
    for (const auto& c : cases) {
        base::TemporaryFolder data;
        std::string out = Play(data.Path(), 1, 400, false, c.language);
        EXPECT_NE(out.find("step 1.1 " + c.firstStep), std::string::npos) << c.language << "\n" << out;
    }
}

// The consent screen is the Java one, answering from its own thread as the command was told.
TEST(PlaySessionTest, ConsentIsAnsweredThroughTheJavaScreenAndTheTraceRepeats)
{
    for (bool grant : { true, false }) {
        SCOPED_TRACE(grant);
        // The same answer is played twice with equal options, and the two traces must match byte
        // for byte. Anything in a trace that depends on real time or thread timing would break
        // this.
        std::string traces[2];
        for (auto& trace : traces) {
            // Each run as a fresh process would start the kit.
            Tavelund::Core::ResetFacade();
            base::TemporaryFolder data;
            app::PlayOptions options = ShippedRun(data.Path(), 30);
            options.grantConsent = grant;
            options.trace = true;
            // House ads come from a real loopback server whose answer times no trace repeats.
            options.adServer = "none";
            std::ostringstream out;
            app::PlaySession session(options, out);
            ASSERT_EQ(session.Run(), 0);
            trace = out.str();
        }
        EXPECT_EQ(traces[0], traces[1]);
        EXPECT_NE(traces[0].find(R"("method":"requestDisplay")"), std::string::npos);
        std::string status = grant ? "Granted" : "Denied";
        EXPECT_NE(traces[0].find(
                      R"("kind":"consent.answer","states":[{"status":")" + status + R"(","type":"PrivacyPolicy"})"),
            std::string::npos)
            << traces[0];
        // The negative check differs by case. After a grant no state at all may be "Denied"; after
        // a refusal only Analytics is checked for not being granted.
        EXPECT_EQ(traces[0].find(grant ? R"("status":"Denied")" : R"("status":"Granted","type":"Analytics")"),
            std::string::npos);
    }
}

// The ads start in their order: the consent answer, attribution, then mediation, whose stand-in
// fills on its own; the demo's collector is started in-process.
TEST(PlaySessionTest, AttributionStartsAfterConsentAndMediationAfterIt)
{
    Tavelund::Core::ResetFacade();
    base::TemporaryFolder data;
    app::PlayOptions options = ShippedRun(data.Path(), 600);
    options.trace = true;
    std::ostringstream out;
    app::PlaySession session(options, out);
    ASSERT_EQ(session.Run(), 0);
    std::string trace = out.str();
    // Each find gives the first place of its line in the trace. The trace is written as the run
    // goes on, so a smaller offset means an earlier event.
    size_t consent = trace.find(R"("kind":"consent.answer")");
    size_t attribution = trace.find(R"("method":"initSDK","sdk":"attribution")");
    size_t mediation = trace.find(R"("method":"init","sdk":"mediation")");
    size_t filled = trace.find(R"("callback":"interstitialReady")");
    ASSERT_NE(consent, std::string::npos);
    ASSERT_NE(mediation, std::string::npos) << trace;
    // npos is the largest size_t, so a missing attribution line passes here but fails the next
    // comparison, where it stands on the left. A missing fill line is caught the same way by the
    // last check.
    EXPECT_LT(consent, attribution);
    EXPECT_LT(attribution, mediation);
    EXPECT_LT(mediation, filled);
    // The game's ads glue asks the SDK for ads, and the autopilot serves them.
    EXPECT_LT(filled, trace.find(R"("kind":"lmsdk.show")"));
}

} // namespace
