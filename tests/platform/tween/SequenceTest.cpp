/*
 * Checks how a sequence schedules its child tweens, by stepping the shared runner by hand and
 * reading the plain floats that the tweens write. Completion callbacks append letters to one
 * string, so its final value shows which children finished, in what order, and whether the
 * sequence itself did. The runner outlives each test, so the fixture empties it before and after
 * to keep tweens from leaking between tests.
 */
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tween::Ease;
using tween::Sequence;
using tween::Tween;

class SequenceTest : public testing::Test {
protected:
    void SetUp() override { tween::Runner().KillAll(); }
    void TearDown() override { tween::Runner().KillAll(); }

    static void Advance(float seconds, float frame = 0.05f)
    {
        // The small margin keeps rounding in the summed time from adding an extra frame: 0.25 s at
        // 0.05 s per frame gives five steps.
        for (float t = 0.0f; t < seconds - 1e-4f; t += frame)
            tween::Runner().Step(frame, frame);
    }

    Tween Linear(float& target, float end, float duration, const char* name)
    {
        // The getter and setter hold the target by reference, so it must outlive the tween.
        return tween::To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { log += name; });
    }

    float a = 0.0f;
    float b = 0.0f;
    std::string log;
};

TEST_F(SequenceTest, JoinRunsTogetherAndIntervalPausesBeforeTheNextAppend)
{
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.0f, 1.0f, "A"))
        .Join(Linear(b, 1.0f, 0.5f, "B"))
        .AppendInterval(0.5f)
        .Append(Linear(a, 3.0f, 1.0f, "C"));
    s.OnComplete([this] { log += "S"; });
    // A and B share the first second, the interval lasts until 1.5 s and C until 2.5 s; B is
    // shorter than A and adds nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    Advance(0.25f);
    EXPECT_NEAR(a, 0.25f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Advance(1.0f); // 1.25 s: in the interval
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(log, "BA");
    Advance(1.0f); // 2.25 s: C started from where A left the value
    // C is 0.75 s into its second: 1 + (3 - 1) * 0.75 = 2.5.
    EXPECT_NEAR(a, 2.5f, 1e-3f);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(a, 3.0f);
    EXPECT_EQ(log, "BACS");
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneLongStepPlaysTheChildrenInOrder)
{
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.0f, 0.5f, "A")).Append(Linear(a, 5.0f, 0.5f, "C"));
    tween::Runner().Step(0.75f, 0.75f);
    // A uses 0.5 s of the step and the remaining 0.25 s carries over to C, which is then halfway
    // from 1 to 5.
    EXPECT_NEAR(a, 3.0f, 1e-4f);
    EXPECT_EQ(log, "A");
}

TEST_F(SequenceTest, InsertedAndDelayedChildrenStartLater)
{
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.0f, 1.0f, "A")).Join(Linear(b, 1.0f, 0.5f, "B").SetDelay(0.5f));
    s.Insert(2.0f, Linear(a, 0.0f, 1.0f, "C"));
    Advance(0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Advance(0.25f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Advance(1.5f);
    // At 2.25 s, C has run a quarter of its way from 1 down to 0.
    EXPECT_NEAR(a, 0.75f, 1e-3f);
    EXPECT_EQ(log, "AB");
}

TEST_F(SequenceTest, KillStopsEveryChildAndCompleteFinishesThemAll)
{
    Sequence killed = Sequence::Create();
    killed.Append(Linear(a, 1.0f, 1.0f, "A")).Append(Linear(b, 1.0f, 1.0f, "B"));
    Advance(0.5f);
    killed.Kill();
    Advance(2.0f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(log, "");

    Sequence completed = Sequence::Create();
    completed.Append(Linear(a, 2.0f, 1.0f, "A")).Append(Linear(b, 2.0f, 1.0f, "B"));
    completed.OnComplete([this] { log += "S"; });
    completed.Complete();
    EXPECT_FLOAT_EQ(a, 2.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(log, "ABS");
}

TEST_F(SequenceTest, LoopingSequenceReplaysItsChildren)
{
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.0f, 0.5f, "A")).Append(Linear(b, 1.0f, 0.5f, "B"));
    s.SetLoops(2);
    // This is 0.25 s into the second pass: A is halfway again, and b must be back at its starting
    // value.
    Advance(1.25f);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Advance(0.75f);
    EXPECT_EQ(log, "ABAB");
}

TEST_F(SequenceTest, AChildWhoseLinkIsGoneEndsTheWholeSequenceSilently)
{
    bool alive = true;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.0f, 1.0f, "A").SetAlive([&] { return alive; })).Append(Linear(b, 1.0f, 1.0f, "B"));
    s.OnComplete([this] { log += "S"; });
    Advance(0.5f);
    alive = false;
    Advance(2.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(log, "");
}

TEST_F(SequenceTest, IgnoresChildrenThatAreFinishedOrAlreadyPlaced)
{
    Tween done = Linear(a, 1.0f, 0.1f, "A");
    done.Complete();
    Tween child = Linear(b, 1.0f, 1.0f, "B");
    Sequence first = Sequence::Create();
    first.Append(child);
    Sequence second = Sequence::Create();
    // One child has completed, one already belongs to the first sequence and the last is the
    // sequence itself; none may add to the duration.
    second.Append(done).Append(child).Append(second);
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
}

} // namespace
