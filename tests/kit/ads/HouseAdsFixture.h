#pragma once

#include "tests/kit/ads/AdsFixture.h"
#include "tests/kit/ads/TestHouseAd.h"

#include <map>
#include <string>

namespace ads_test {

// The SDK with the test's house ads, started over the given remote values.
class HouseAdsFixture : public AdsFixture {
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        houseAds.Install();
    }
    void TearDown() override
    {
        TestHouseAdSource::Uninstall();
        AdsFixture::TearDown();
    }

    void StartWithRemote(std::map<std::string, std::string> remote)
    {
        remote["CORE_CONFIG_DIFF"] = "";
        fakes.remoteConfig->SetEntries(std::move(remote));
        Start();
        ASSERT_TRUE(RunUntilAdsStart());
        Settle();
    }

    TestHouseAdSource houseAds;
};

} // namespace ads_test
