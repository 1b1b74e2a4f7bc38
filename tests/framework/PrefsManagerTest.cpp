/*
 * Checks that a preference registry and the saved preferences stay in step: Initialize loads
 * stored values and stores missing defaults, and SetInt writes through. Registry only builds the
 * asset, so a test can save values before it initialises.
 */
#include <gtest/gtest.h>

#include "framework/boot/PrefsManager.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

class PrefsManagerTest : public FrameworkFixture {
protected:
    KV::PrefsManager& Registry(const std::string& name)
    {
        auto& registry =
            static_cast<KV::PrefsManager&>(Engine().GetAssets().Add(name, std::make_unique<KV::PrefsManager>()));
        // Names must match the enumerators, as "int1" does PrefIntID::int1. No float record is
        // added, which the test of a missing record depends on.
        registry.intPrefs.push_back({});
        registry.intPrefs.back().PrefName = "int1";
        registry.intPrefs.back().DefaultValue = 5;
        registry.stringPrefs.push_back({});
        registry.stringPrefs.back().PrefName = "string1";
        registry.stringPrefs.back().DefaultValue = "none";
        return registry;
    }
};

TEST_F(PrefsManagerTest, LoadsSavedValuesWritesMissingDefaultsAndFindsRecordsByIdentifier)
{
    engine::Prefs().SetString("string1", "saved");
    KV::PrefsManager& first = Registry("Prefs");
    first.Initialize();
    EXPECT_EQ(KV::PrefsManager::Instance(), &first);
    EXPECT_EQ(first.GetString(KV::PrefStringID::string1), "saved");
    EXPECT_EQ(first.GetInt(KV::PrefIntID::int1), 5);
    // The fallback of -1 differs from the default of 5, so only a stored value can pass.
    EXPECT_EQ(engine::Prefs().GetInt("int1", -1), 5) << "the default is written back";

    first.SetInt(KV::PrefIntID::int1, 9);
    EXPECT_EQ(engine::Prefs().GetInt("int1"), 9);
    KV::PrefsManager& second = Registry("MorePrefs");
    second.Initialize();
    EXPECT_EQ(KV::PrefsManager::Instance(), &first) << "the first initialised stays the shared one";
    // Its own default is 5, so 9 shows that the second registry loaded what the first one saved.
    EXPECT_EQ(second.GetInt(KV::PrefIntID::int1), 9);
}

TEST_F(PrefsManagerTest, AnIdentifierWithoutRecordIsLoggedAndReadsEmpty)
{
    KV::PrefsManager& registry = Registry("Prefs");
    registry.Initialize();
    // Without a record the value is dropped: the getter gives 0 and no key is written.
    registry.SetFloat(KV::PrefFloatID::float1, 2.0f);
    EXPECT_EQ(registry.GetFloat(KV::PrefFloatID::float1), 0.0f);
    EXPECT_FALSE(engine::Prefs().HasKey("float1"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "no preference record is named 'float1'"));
}

} // namespace
} // namespace frameworktest
