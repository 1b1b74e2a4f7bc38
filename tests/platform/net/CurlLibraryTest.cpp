#include "platform/net/CurlLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

// An install without a usable libcurl must leave transfers failing with a reason, not crashing.
TEST(CurlLibraryTest, AnUnusableLibrarySaysWhy)
{
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        { "libcurl-absent.so.4", "libcurl-absent.so.4" },
        { "libc.so.6", "libc.so.6 lacks curl_" },
    };
    for (const Case& c : cases) {
        const net::CurlLibrary library(c.file);
        EXPECT_FALSE(library.Loaded()) << c.file;
        EXPECT_THAT(library.Error(), HasSubstr(c.reason));
    }
}

} // namespace
