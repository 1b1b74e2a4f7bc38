/*
 * Checks on which scene starts the rating prompt is raised and what rating does to later prompts.
 * Each call to Initialize plays one scene start, and the prompt follows a second later as a bus
 * event that Prompts counts. Tests therefore run the clock past that second before they read the
 * count.
 */
#include <gtest/gtest.h>

#include "framework/rate/AndroidRatePanel.h"
#include "framework/rate/AppReview.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

using KV::Managers::Events::BusCallback;
using KV::Managers::Events::EventArgs;

struct Prompts {
    int count = 0;
    void Open(EventArgs*) { ++count; }
};

class RatePromptTest : public FrameworkFixture {
protected:
    KV::AppReview& Review(int showRate)
    {
        Hub();
        KV::MainManager::Instance().EventManager().Register(
            EventTypes::AndroidRatePanelOpen, BusCallback::Bind<&Prompts::Open>(&prompts), false);
        auto& review = Engine().GetScenes().CreateObject("Review").AddComponent<KV::AppReview>();
        review.showRate = showRate;
        return review;
    }

    // Which of `starts` scene starts asked, one second after each.
    std::vector<int> AskingStarts(KV::AppReview& review, int starts)
    {
        std::vector<int> asked;
        for (int start = 1; start <= starts; ++start) {
            int before = prompts.count;
            review.Initialize();
            // Longer than the one-second delay, so a prompt is counted for its own start before
            // the next begins.
            RunSeconds(1.1);
            if (prompts.count > before) asked.push_back(start);
        }
        return asked;
    }

    Prompts prompts;
};

TEST_F(RatePromptTest, TheFirstStartAndEveryShowRatePlusOnethAfterAsk)
{
    auto& review = Review(3);
    // With showRate 3 the period is 3 + 1 = 4 starts: 1, then 5, then 9.
    EXPECT_EQ(AskingStarts(review, 10), (std::vector<int> { 1, 5, 9 }));
}

TEST_F(RatePromptTest, DisablingWithinTheSecondCancelsThePrompt)
{
    auto& review = Review(3);
    review.Initialize();
    RunSeconds(0.5);
    review.SetEnabled(false);
    // Ends 1.5 s after the start, well past the moment the prompt was due.
    RunSeconds(1.0);
    EXPECT_EQ(prompts.count, 0);
}

TEST_F(RatePromptTest, RatingOpensTheStorePageAndNoPromptFollowsThoughTheCounterGoesOn)
{
    // A showRate of 0 asks at each start, so the empty list after rating can only come from the
    // rating.
    auto& review = Review(0);
    engine::Object& object = Engine().GetScenes().CreateObject("RatePanel");
    object.AddComponent<engine::CanvasGroup>();
    auto& panel = object.AddComponent<KV::AndroidRatePanel>();
    panel.appearTime = 0.1f;
    panel.Initialize();

    review.Initialize();
    // Covers the one-second delay and the panel's 0.1 s fade; the panel is opened by the event,
    // not by this test.
    RunSeconds(1.2);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FLOAT_EQ(panel.CanvasGroup->Alpha(), 1.0f);
    panel.RateButtonClick();
    EXPECT_EQ(engine::App().OpenedUrls().back(), "market://details?id=" + engine::App().Identifier());
    EXPECT_EQ(engine::Prefs().GetInt("AndroidRate"), 1);

    int before = prompts.count;
    EXPECT_TRUE(AskingStarts(review, 4).empty());
    EXPECT_EQ(prompts.count, before);
    EXPECT_TRUE(engine::Prefs().HasKey("RateMe"));
}

} // namespace
} // namespace frameworktest
