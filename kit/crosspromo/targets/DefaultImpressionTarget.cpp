/*
 * Requests the impression link one attempt after another, without a pause, and stops at the first
 * successful answer; an empty link gives false without a request.
 */
#include "kit/crosspromo/targets/DefaultImpressionTarget.h"
#include "kit/core/reflection/TypeRegistry.h"

#include "kit/core/logging/Log.h"

#include <exception>

namespace Tavelund::CrossPromo {

base::Task<bool> DefaultImpressionTarget::ExecuteImpression(AdUnit, DisplayedAdInfo info)
{
    if (info.impressionTrackingUrl.empty()) co_return false;
    constexpr int attempts = 3;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        std::string unexpected;
        try {
            // Built anew on each attempt, because the request is moved into Send.
            net::HttpRequest request;
            request.url = info.impressionTrackingUrl;
            const auto answer = co_await httpClient_.Send(std::move(request));
            if (answer.IsSuccess()) co_return true;
        } catch (const std::exception& error) {
            unexpected = error.what();
        }
        if (!unexpected.empty())
            Logging::Log::WarningFormat("[cp] Unexpected exception when sending impression.\n{0}", unexpected);
        // If attempt 1 gets an unsuccessful answer, attempt 2 throws and attempt 3 succeeds, the
        // log holds three warnings and the result is true.
        Logging::Log::WarningFormat("[cp] Can't execute impression request on attempt {0} of 3.", attempt);
    }
    co_return false;
}

void DefaultImpressionTarget::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<DefaultImpressionTarget>("Tavelund.CrossPromo.DefaultImpressionTarget", "Tavelund.CrossPromo")
        .Base<IImpressionTarget>();
}

} // namespace Tavelund::CrossPromo
