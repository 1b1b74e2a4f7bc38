/*
 * Answers a consent request without a screen, by pairing each type asked for with one preset
 * status.
 */
#include "kit/privacy/ScriptedConsentView.h"

#include <atomic>

namespace Tavelund::Privacy {

namespace {

// Shared by all instances, and atomic so that the host may set it from a thread other than the one
// showing the view.
std::atomic<ConsentStatus> answer { ConsentStatus::Granted };

} // namespace

void ScriptedConsentView::SetAnswer(ConsentStatus status)
{
    answer = status;
}

ConsentStatus ScriptedConsentView::Answer()
{
    return answer;
}

base::Task<ConsentViewResult> ScriptedConsentView::Show(std::vector<ConsentState> states)
{
    std::vector<ConsentState> answered;
    for (const auto& state : states)
        answered.emplace_back(state.ConsentType(), answer.load());
    return base::Task<ConsentViewResult>::FromResult(ConsentViewResult(std::move(answered)));
}

} // namespace Tavelund::Privacy
