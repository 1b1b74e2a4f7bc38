/*
 * Backs a hidden tester panel that a series of corner touches opens and whose buttons run SDK
 * actions by label. Start checks the series and hooks a logger to each listed facade event, and
 * OnDestroy unhooks them. Touch compares the latest corners with the series and toggles the panel;
 * Buttons and Press answer only while it is visible. Apart from the exit button, each label in
 * Buttons needs an equal key in Actions.
 */
#include "kit/ads/analytics/TesterGUI.h"
#include "kit/ads/sdk/KitServices.h"

#include "kit/ads/sdk/LMSDK.h"
#include "kit/core/container/Core.h"
#include "kit/core/services/IFirebaseRemoteConfigService.h"
#include "kit/core/services/IFirebaseService.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/ui/Screen.h"
#include "platform/sdk/MediationSdk.h"

#include <functional>
#include <map>
#include <regex>

using Pellora::LM::KitService;
using Pellora::LM::LMSDK;
using Tavelund::Core;

namespace {

// Name points to a string literal and event to a static member, so loggers may keep using both.
struct EventLog {
    const char* name;
    base::ThreadSafeEvent<>* event;
};

const std::vector<EventLog>& FacadeEvents()
{
    static const std::vector<EventLog> events {
        { "VideoSuccessEvent", &LMSDK::VideoSuccessEvent },
        { "VideoFailEvent", &LMSDK::VideoFailEvent },
        { "VideoCancelEvent", &LMSDK::VideoCancelEvent },
        { "VideoDisplayEvent", &LMSDK::VideoDisplayEvent },
        { "VideoClickEvent", &LMSDK::VideoClickEvent },
        { "InterstitialCloseEvent", &LMSDK::InterstitialCloseEvent },
        { "InterstitialDisplayEvent", &LMSDK::InterstitialDisplayEvent },
        { "InterstitialClickEvent", &LMSDK::InterstitialClickEvent },
        { "InterstitialFailEvent", &LMSDK::InterstitialFailEvent },
        { "InitializationStartEvent", &LMSDK::InitializationStartEvent },
        { "BannerDisplayEvent", &LMSDK::BannerDisplayEvent },
        { "BackFromBackgroundEvent", &LMSDK::BackFromBackgroundEvent },
        { "FbInitComplete", &LMSDK::FbInitComplete },
    };
    return events;
}

// Needs a semicolon after the last code, which the pattern in Start guarantees: without it find
// returns npos, and npos + 1 wraps start to 0, so the loop would not end. "TL;BR;" is cut at 2 and
// 5, and start then reaches 6, the size.
std::vector<std::string> SplitSequence(const std::string& sequence)
{
    std::vector<std::string> codes;
    for (size_t start = 0; start < sequence.size();) {
        size_t end = sequence.find(';', start);
        codes.push_back(sequence.substr(start, end - start));
        start = end + 1;
    }
    return codes;
}

// The exit button has no entry, because it changes visible_ of one panel and these shared lambdas
// capture no object.
const std::map<std::string, std::function<void()>>& Actions()
{
    static const std::map<std::string, std::function<void()>> actions {
        { "Show Video", [] { LMSDK::ShowRewarded("DefaultRewardedVideo"); } },
        { "Show Interstitial", [] { LMSDK::ShowInterstitial("DefaultInterstitial"); } },
        { "Show Banner", [] { LMSDK::ShowBanner(); } },
        { "Hide Banner", [] { LMSDK::HideBanner(); } },
        { "Show FPS", [] { LMSDK::ShowFPSCounter(0.4f, 0.0f); } },
        { "Hide FPS", [] { LMSDK::HideFPSCounter(); } },
        { "Firebase Log Event",
            [] {
                // Without the service the press does nothing, yet Press still returns true.
                if (auto analytics = KitService<Tavelund::Firebase::IFirebaseService>())
                    analytics->LogEvent(
                        "testEvent", { { "keyA", 1.0 }, { "keyB", std::string("val2") }, { "keyC", 15 } });
            } },
        { "Firebase Fetch RemoteConfig",
            [] {
                if (auto remote = KitService<Tavelund::Firebase::IFirebaseRemoteConfigService>())
                    remote->FetchRemoteConfig();
            } },
        { "IronSource integration test", [] { sdk::MediationSdk::Agent().validateIntegration(); } },
        { "IronSource Testu Suite", [] { sdk::MediationSdk::Agent().launchTestSuite(); } },
    };
    return actions;
}

} // namespace

void TesterGUI::Start()
{
    // After either error expected_ stays empty, so touches cannot open the panel, but the events
    // below are still logged.
    if (sequence.empty()) {
        engine::Console::Error("Sequence is empty! You must enter a sequence!");
    } else if (!std::regex_match(sequence, std::regex("(TL;|TR;|BL;|BR;)+"))) {
        engine::Console::Error("Sequence is invalid. Not possible to unlock screen with this sequence.");
    } else {
        // The pattern has to match the whole text: "TL;BR" fails for its missing semicolon and
        // "TL;XX;" for its unknown corner.
        expected_ = SplitSequence(sequence);
    }
    for (const auto& [name, event] : FacadeEvents()) {
        // The init-capture copies the name, as C++17 does not let a lambda capture a structured
        // binding directly.
        auto logger = base::Delegate<void()>::From([this, name = name] { LogEvent(name); });
        event->Add(logger);
        loggers_.push_back(logger);
    }
}

void TesterGUI::OnDestroy()
{
    // Logger i belongs to event i, because Start walks the same fixed list in the same order. The
    // loggers capture this, so one left hooked would call into a destroyed object.
    for (size_t i = 0; i < loggers_.size(); ++i)
        FacadeEvents()[i].event->Remove(loggers_[i]);
    loggers_.clear();
}

void TesterGUI::LogEvent(const char* name)
{
    engine::Console::Info(std::string("TestLMSDK :: ") + name);
}

// Corners are the outer fifths of the screen, with y growing upwards. On 1000 by 2000 pixels,
// (100, 1900) is "TL", while (500, 1900) is in no corner and gives an empty string.
std::string TesterGUI::CornerOf(float x, float y)
{
    float width = static_cast<float>(engine::Screen::Width());
    float height = static_cast<float>(engine::Screen::Height());
    bool left = x < 0.2f * width;
    bool right = x > 0.8f * width;
    bool top = y > 0.8f * height;
    bool bottom = y < 0.2f * height;
    if (top && left) return "TL";
    if (top && right) return "TR";
    if (bottom && left) return "BL";
    if (bottom && right) return "BR";
    return {};
}

void TesterGUI::Touch(float x, float y)
{
    if (expected_.empty()) return;
    // A touch outside the corners is stored as an empty string, which equals no code and so breaks
    // the series.
    touches_.push_back(CornerOf(x, y));
    // Keeps a sliding window of the latest touches, so a wrong start needs no reset: for "TL;BR;",
    // the touches TR, TL, BR drop TR and match.
    if (touches_.size() > expected_.size()) touches_.erase(touches_.begin());
    if (touches_ == expected_) {
        // Each toggle needs the full series again; otherwise, with "TL;TL;", a third TL would
        // toggle at once.
        touches_.clear();
        // The same series also closes the panel.
        visible_ = !visible_;
    }
}

std::vector<std::string> TesterGUI::Buttons() const
{
    if (!visible_) return {};
    std::vector<std::string> labels { "Show Video", "Show Interstitial", "Show Banner", "Hide Banner", "Show FPS",
        "Hide FPS", "Firebase Log Event", "Firebase Fetch RemoteConfig", "IronSource integration test",
        "IronSource Testu Suite", "Exit Tester Mode" };
    return labels;
}

bool TesterGUI::Press(const std::string& label)
{
    // While hidden, even a known label is refused.
    if (!visible_) return false;
    if (label == "Exit Tester Mode") {
        visible_ = false;
        return true;
    }
    auto found = Actions().find(label);
    // False tells the caller that no action has this label.
    if (found == Actions().end()) return false;
    found->second();
    return true;
}
