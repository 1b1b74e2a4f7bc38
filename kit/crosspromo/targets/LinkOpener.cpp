/*
 * Splits a link into scheme, host and query, checks the scheme and host against what may be opened
 * and hands an accepted link to the application on the main thread. Parse lower-cases scheme and
 * host, so that the checks can compare plain strings.
 */
#include "kit/crosspromo/targets/LinkOpener.h"

#include "kit/core/logging/Log.h"
#include "kit/core/threads/ThreadUtility.h"

#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/Trace.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <regex>

namespace Tavelund::CrossPromo {

namespace {

std::string Lower(std::string text)
{
    // std::tolower needs a non-negative value here, which unsigned char ensures.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::optional<LinkOpener::Parts> LinkOpener::Parse(const std::string& url)
{
    static const std::regex absolute(R"(^([A-Za-z][A-Za-z0-9+.-]*):(//([^/?#]*))?([^?#]*)(\?[^#]*)?)");
    std::smatch match;
    if (!std::regex_search(url, match, absolute)) return std::nullopt;
    std::string authority = match[3].str();
    // An authority of "user@Host:443" loses "user@" here and ":443" below, and ends as "host".
    if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    // A bracketed IPv6 host has colons of its own, so it is left whole, port included.
    if (!authority.empty() && authority.front() != '[') {
        if (auto colon = authority.find(':'); colon != std::string::npos) authority.erase(colon);
    }
    return Parts { Lower(match[1].str()), Lower(authority), match[5].str() };
}

bool LinkOpener::IsStoreHost(std::string_view host)
{
    // The leading dot limits the match to subdomains; a name that just ends in the same letters
    // fails.
    const std::string suffix = "." + std::string(StoreWebHost);
    return host == StoreWebHost || (host.size() > suffix.size() && host.ends_with(suffix));
}

bool LinkOpener::IsAllowed(const std::string& url)
{
    auto parts = Parse(url);
    if (!parts) return false;
    if (parts->scheme == StoreScheme) return true;
    return (parts->scheme == "http" || parts->scheme == "https") && !parts->host.empty();
}

bool LinkOpener::Open(const std::string& url)
{
    if (!IsAllowed(url)) {
        Logging::Log::WarningFormat(
            "[cp] Refusing to open the link `{0}`: only http, https and store links are opened.", url);
        return false;
    }
    engine::Trace::Emit("crosspromo.open", { { "url", url } });
    Utility::ThreadUtility::ExecuteOnMainThread([url] {
        if (auto* engine = engine::Engine::TryCurrent()) engine->GetApplication().OpenURL(url);
    });
    // Says that the link was accepted and handed over, not that an application opened it.
    return true;
}

} // namespace Tavelund::CrossPromo
