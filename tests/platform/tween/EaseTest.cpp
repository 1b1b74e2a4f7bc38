/*
 * Checks the ease functions, the reading of their names, and the Easing object, which follows
 * either an ease or a keyframe curve. The parameterised test samples the start, middle and end of
 * each ease in the table. Extreme scans a whole curve, to measure how far the Back eases leave the
 * range from 0 to 1 and to show that Flash stays inside it.
 */
#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tween::Ease;

struct EaseCase {
    Ease ease;
    // The ends are the same for the whole table, so this value tells the eases apart, except for
    // those that share 0.5.
    float half; // value at t = 0.5
};

class EaseValues : public testing::TestWithParam<EaseCase> { };

TEST_P(EaseValues, StartAtZeroEndAtOneAndPassTheKnownMiddle)
{
    EaseCase c = GetParam();
    EXPECT_NEAR(tween::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(tween::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(tween::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
}

// An In ease and its Out partner mirror each other, so their middles add up to 1: InQuad is 0.5 *
// 0.5 = 0.25 and OutQuad is 0.75. An ease missing from this list is not checked here.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseValues,
    testing::Values(EaseCase { Ease::Linear, 0.5f }, EaseCase { Ease::InSine, 0.2928932f },
        EaseCase { Ease::OutSine, 0.7071068f }, EaseCase { Ease::InOutSine, 0.5f }, EaseCase { Ease::InQuad, 0.25f },
        EaseCase { Ease::OutQuad, 0.75f }, EaseCase { Ease::InOutQuad, 0.5f }, EaseCase { Ease::InCubic, 0.125f },
        EaseCase { Ease::OutCubic, 0.875f }, EaseCase { Ease::InOutCubic, 0.5f },
        EaseCase { Ease::InBack, -0.0876975f }, EaseCase { Ease::OutBack, 1.0876975f },
        EaseCase { Ease::InOutBack, 0.5f }, EaseCase { Ease::InCirc, 0.1339746f },
        EaseCase { Ease::OutCirc, 0.8660254f }, EaseCase { Ease::InOutCirc, 0.5f }, EaseCase { Ease::Flash, 0.5f }));

// The scan takes steps of a thousandth, so it can fall slightly short of the true peak; callers
// need a tolerance.
float Extreme(Ease ease, float overshoot, bool highest)
{
    float best = tween::Evaluate(ease, 0.0f, overshoot);
    for (int i = 1; i <= 1000; ++i) {
        float v = tween::Evaluate(ease, static_cast<float>(i) / 1000.0f, overshoot);
        best = highest ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

TEST(EaseBack, OvershootsByAboutATenthAndMoreWithALargerOvershoot)
{
    EXPECT_NEAR(Extreme(Ease::OutBack, tween::kDefaultOvershoot, true), 1.1f, 0.002f);
    EXPECT_NEAR(Extreme(Ease::InBack, tween::kDefaultOvershoot, false), -0.1f, 0.002f);
    EXPECT_GT(Extreme(Ease::OutBack, 5.0f, true), 1.3f);
}

TEST(EaseFlash, BlinksToTheEndValueWithoutLeavingTheRange)
{
    // The curve is already at its end value a quarter of the way in, back at 0.5 in the middle,
    // and up again at three quarters.
    EXPECT_NEAR(tween::Evaluate(Ease::Flash, 0.25f), 1.0f, 1e-6f);
    EXPECT_NEAR(tween::Evaluate(Ease::Flash, 0.75f), 1.0f, 1e-6f);
    EXPECT_GE(Extreme(Ease::Flash, 0.0f, false), 0.0f);
    EXPECT_LE(Extreme(Ease::Flash, 0.0f, true), 1.0f + 1e-6f);
}

TEST(EaseNames, ReadAsTheyAreWrittenInTheEnumeration)
{
    EXPECT_EQ(tween::ParseEase("Linear"), Ease::Linear);
    EXPECT_EQ(tween::ParseEase("InOutCubic"), Ease::InOutCubic);
    EXPECT_EQ(tween::ParseEase("OutBack"), Ease::OutBack);
    EXPECT_EQ(tween::ParseEase("Flash"), Ease::Flash);
    // Case matters, and an unknown name gives no value instead of a fallback ease.
    EXPECT_EQ(tween::ParseEase("outback"), std::nullopt);
    EXPECT_EQ(tween::ParseEase(""), std::nullopt);
}

TEST(Easing, FollowsAKeyframeCurveWhenGivenOne)
{
    tween::Easing easing(engine::AnimationCurve({ { 0.0f, 0.0f }, { 0.5f, 1.0f }, { 1.0f, 0.0f } }));
    EXPECT_FLOAT_EQ(easing(0.5f), 1.0f);
    // The curve's own last key wins: an easing built from keys need not end at 1.
    EXPECT_FLOAT_EQ(easing(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(tween::Easing()(0.5f), 0.75f); // the default ease
}

} // namespace
