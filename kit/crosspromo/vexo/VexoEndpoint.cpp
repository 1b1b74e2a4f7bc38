#include "kit/crosspromo/vexo/VexoEndpoint.h"

#include "kit/core/container/Core.h"
#include "kit/core/logging/Log.h"
#include "kit/core/services/IAdvertisingIdService.h"

#include "platform/android/IdentifierMask.h"
#include "platform/net/UrlPolicy.h"

#include <exception>
#include <regex>

namespace Tavelund::CrossPromo::Vexo {

using Logging::Log;

std::optional<std::string> VexoEndpoint::Address(const std::string& serviceUrl, std::string_view path)
{
    static const std::regex origin(R"(^([A-Za-z][A-Za-z0-9+.-]*)://([^/?#]+))");
    std::smatch match;
    if (!std::regex_search(serviceUrl, match, origin)) {
        Log::ErrorFormat("[vexo] The service address `{0}` is not a valid address.", serviceUrl);
        return std::nullopt;
    }
    std::string address = match[0].str() + "/" + std::string(path);
    const auto verdict = net::CheckUrl(address, false);
    if (verdict.error != net::TransportError::None) {
        // The advice only where https is the cure: not for a missing HTTP library or a bad scheme.
        const char* advice = verdict.error == net::TransportError::InsecureUrl ? " Use an https address." : "";
        Log::ErrorFormat("[vexo] Refusing to send requests to `{0}`: {1}.{2}", match[0].str(), verdict.message, advice);
        return std::nullopt;
    }
    return address;
}

std::string VexoEndpoint::Masked(std::string body, const std::string& identifier)
{
    if (identifier.empty() || identifier == ZeroIdentifier) return body;
    const std::string masked = android::MaskIdentifier(identifier);
    // The search goes on behind the inserted mask, so it ends even if the mask should contain the
    // identifier.
    for (size_t at = body.find(identifier); at != std::string::npos; at = body.find(identifier, at + masked.size()))
        body.replace(at, identifier.size(), masked);
    return body;
}

base::Task<std::string> VexoEndpoint::FetchAdvertisingId(bool warnWithoutService)
{
    auto service = Core::GetService<AdvertisingId::IAdvertisingIdService>();
    if (!service) {
        // The waterfall source asks for this warning and the impression target doesn't, so one
        // missing service isn't reported by both.
        if (warnWithoutService)
            Log::Warning("[vexo] Advertisements service is not available in the project, and the advertising "
                         "identifier can't be fetched");
        co_return std::string(ZeroIdentifier);
    }
    const auto info = co_await service->GetAdvertisingIdInfoAsync();
    if (!info.IsSupported) {
        Log::Info("[vexo] This platform does not support advertising identifier.");
        co_return std::string(ZeroIdentifier);
    }
    if (!info.ErrorMessage.empty()) {
        Log::Error("[vexo] There was an error fetching advertising identifier " + info.ErrorMessage);
        co_return std::string(ZeroIdentifier);
    }
    co_return info.Id;
}

} // namespace Tavelund::CrossPromo::Vexo
