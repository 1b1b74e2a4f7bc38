#include "app/PlaySession.h"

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
std::string Play(const std::filesystem::path& dataDir, int frames, std::string language = {}) {
    app::PlayOptions options;
    options.language = std::move(language);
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

TEST(PlaySessionTest, StepLinesAreShownInTheDeviceLanguage) {
    struct Case {
        std::string language;
        std::string firstStep;
    };
    // Arabic in display order: shaped letters right to left, the leading direction mark last.
    const std::vector<Case> cases = {
        {"English", "\"Clear the ground\""},
        {"ChineseSimplified", "\"清理地面\""},
        {"Arabic", "\"\uFEBD\uFEAD\uFEF7\uFE8D \uFEAA\uFEF4\uFEEC\uFEE4\uFE97\u200F\""},
        {"Klingon", "\"Clear the ground\""},
    };
    for (const auto& c : cases) {
        support::TempDir data;
        std::string out = Play(data.Path(), 400, c.language);
        EXPECT_NE(out.find("step 1.1 " + c.firstStep), std::string::npos) << c.language << "\n" << out;
    }
}

} // namespace
