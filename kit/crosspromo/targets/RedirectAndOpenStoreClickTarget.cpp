/*
 * Requests the click link without following redirects, works out where it leads and opens that,
 * turning a store web page into a store app link. A false result leaves the click to the rest of
 * the chain, as when an alternative link is set.
 */
#include "kit/crosspromo/targets/RedirectAndOpenStoreClickTarget.h"
#include "kit/core/reflection/TypeRegistry.h"

#include "kit/crosspromo/targets/LinkOpener.h"

namespace Tavelund::CrossPromo {

void RedirectAndOpenStoreClickTarget::Initialize()
{
    net::HttpClientSettings settings;
    settings.followRedirects = false;
    httpClient_ = std::make_unique<net::HttpClient>(settings);
}

base::Task<bool> RedirectAndOpenStoreClickTarget::ExecuteClick(AdUnit, DisplayedAdInfo info)
{
    if (!info.alternativeClickUrl.empty() || info.clickTrackingUrl.empty() || !httpClient_) co_return false;
    net::HttpRequest request;
    request.url = info.clickTrackingUrl;
    // Redirects stay off so that the 302 and its address reach the code below.
    request.followRedirects = false;
    const auto answer = co_await httpClient_->Send(std::move(request));
    if (answer.error != net::TransportError::None) co_return false;
    std::string target = info.clickTrackingUrl;
    // With any other status the click link itself stays the target.
    if (answer.status == 302) {
        target =
            !answer.redirectLocation.empty() ? answer.redirectLocation : answer.headers.Get("Location").value_or("");
        if (target.empty()) co_return false;
    }
    // A relative redirect address has no scheme and ends here.
    auto parts = LinkOpener::Parse(target);
    if (!parts) co_return false;
    if (LinkOpener::IsStoreHost(parts->host))
        target = std::string(LinkOpener::StoreScheme) + "://details" + parts->query;
    co_return LinkOpener::Open(target);
}

void RedirectAndOpenStoreClickTarget::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<RedirectAndOpenStoreClickTarget>(
            "Tavelund.CrossPromo.RedirectAndOpenStoreClickTarget", "Tavelund.CrossPromo")
        .Base<IClickTarget>();
}

} // namespace Tavelund::CrossPromo
