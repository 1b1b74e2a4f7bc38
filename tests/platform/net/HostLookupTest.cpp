#include "platform/net/HostLookup.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using net::HostLookup;

TEST(HostLookupTest, AddressesAnswerAtOnceAndNamesThroughTheResolver)
{
    for (const char* address : { "127.0.0.1", "::1" }) {
        const auto answer = HostLookup(address).Wait(0ms);
        ASSERT_TRUE(answer) << address << " needs no lookup";
        EXPECT_EQ(answer->address, address);
    }

    const auto local = HostLookup("localhost").Wait(10s);
    ASSERT_TRUE(local);
    EXPECT_TRUE(local->address == "127.0.0.1" || local->address == "::1") << local->address;

    // ".invalid" never resolves.
    const auto missing = HostLookup("no-such-host.invalid").Wait(10s);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->address, "");
    EXPECT_FALSE(missing->error.empty());
}

TEST(HostLookupTest, ALookupGivenUpOnFinishesOnItsOwn)
{
    // Each is dropped before its thread answers: the sanitizer builds see a write to what was freed.
    for (int i = 0; i < 20; ++i)
        HostLookup("localhost").Wait(0ms);
}

} // namespace
