/*
 * Checks that haptic plays are recorded in the order they were made, and that a restarted engine
 * begins with an empty record instead of inheriting the old one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/input/Haptics.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::HapticPreset;
using engine::Haptics;

using HapticsTest = support::EngineFixture;

TEST_F(HapticsTest, PlaysAreRecordedPerEngine)
{
    Haptics::Play(HapticPreset::LightImpact);
    Haptics::Play(HapticPreset::Selection);
    EXPECT_THAT(Haptics::Played(), ::testing::ElementsAre(HapticPreset::LightImpact, HapticPreset::Selection));
    RestartEngine();
    EXPECT_TRUE(Haptics::Played().empty());
}

} // namespace
