/*
 * Handles a click with one or two links: alone, the click link is opened; with an alternative
 * link, that one is opened and the click link just gets a request. The result is what
 * LinkOpener::Open says, or false when both links are empty.
 */
#include "kit/crosspromo/targets/DefaultClickTarget.h"
#include "kit/core/reflection/TypeRegistry.h"

#include "kit/crosspromo/targets/LinkOpener.h"

#include <stdexcept>

namespace Tavelund::CrossPromo {

void DefaultClickTarget::Initialize()
{
    net::HttpClientSettings settings;
    settings.followRedirects = true;
    httpClient_ = std::make_unique<net::HttpClient>(settings);
}

base::Task<bool> DefaultClickTarget::ExecuteClick(AdUnit, DisplayedAdInfo info)
{
    if (info.alternativeClickUrl.empty()) {
        if (info.clickTrackingUrl.empty()) co_return false;
        co_return LinkOpener::Open(info.clickTrackingUrl);
    }
    // Without a click link there is nothing to ping; the alternative link still opens.
    if (info.clickTrackingUrl.empty() || !httpClient_) co_return LinkOpener::Open(info.alternativeClickUrl);
    net::HttpRequest request;
    request.url = info.clickTrackingUrl;
    // The answer is awaited after the opening, so a slow ping does not delay the link.
    auto ping = httpClient_->Send(std::move(request));
    const bool opened = LinkOpener::Open(info.alternativeClickUrl);
    const auto answer = co_await ping;
    // A transport error throws even with the link already opened; the HTTP status is not looked
    // at.
    if (answer.error != net::TransportError::None)
        throw std::runtime_error("The click ping to " + info.clickTrackingUrl + " failed: " + answer.errorMessage);
    co_return opened;
}

void DefaultClickTarget::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<DefaultClickTarget>("Tavelund.CrossPromo.DefaultClickTarget", "Tavelund.CrossPromo")
        .Base<IClickTarget>();
}

} // namespace Tavelund::CrossPromo
