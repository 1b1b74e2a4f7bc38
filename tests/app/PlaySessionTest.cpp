#include "app/PlaySession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "base/TemporaryFolder.h"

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
    base::TemporaryFolder data;
    std::string first = Play(data.Path(), 1000);
    EXPECT_NE(first.find("steps 3,"), std::string::npos) << first;
    EXPECT_EQ(first.find("house finished"), std::string::npos) << first;

    std::string second = Play(data.Path(), 6000);
    EXPECT_NE(second.find("step 1.4 "), std::string::npos) << second;
    EXPECT_EQ(second.find("step 1.1 "), std::string::npos) << second;
    EXPECT_NE(second.find("steps 5, house finished"), std::string::npos) << second;
}

} // namespace
