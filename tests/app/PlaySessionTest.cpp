#include "app/PlaySession.h"
#include "kit/core/container/Core.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "tests/support/TempDir.h"

namespace {

std::filesystem::path ShippedContent() {
    const char* content = std::getenv("LARK_CONTENT_DIR");
    return content ? content : "content";
}

// One run of the command over `dataDir`; what it printed.
std::string Play(const std::filesystem::path& dataDir, int frames) {
    app::PlayOptions options;
    options.contentDir = ShippedContent();
    options.dataDir = dataDir;
    options.frames = frames;
    std::ostringstream out;
    app::PlaySession session(options, out);
    EXPECT_EQ(session.Run(), 0);
    return out.str();
}

TEST(PlaySessionTest, TheAutopilotBuildsTheHouseAndASecondRunResumesWhereTheFirstStopped) {
    support::TempDir data;
    std::string first = Play(data.Path(), 1000);
    EXPECT_NE(first.find("steps 3,"), std::string::npos) << first;
    EXPECT_EQ(first.find("house finished"), std::string::npos) << first;

    std::string second = Play(data.Path(), 6000);
    EXPECT_NE(second.find("step 1.4 "), std::string::npos) << second;
    EXPECT_EQ(second.find("step 1.1 "), std::string::npos) << second;
    EXPECT_NE(second.find("steps 5, house finished"), std::string::npos) << second;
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
