#pragma once

#include "kit/core/web/IWebRequestPayload.h"
#include "kit/core/web/WebResponse.h"

#include "base/Event.h"
#include "platform/net/CancelToken.h"
#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpRequest.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Tavelund::Web {

// A callback-style HTTP request run on the kit's HTTP workers. Held by shared pointer: the
// request stays alive until its events have run.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Callback = std::function<void(WebRequest&)>;

    // Headers the HTTP request sets through typed properties rather than its header list.
    static constexpr std::array<std::string_view, 14> RestrictedHeaders { "Accept", "Connection", "Content-Length",
        "Content-Type", "Date", "Expect", "Host", "If-Modified-Since", "Keep-Alive", "Proxy-Connection", "Range",
        "Referer", "Transfer-Encoding", "User-Agent" };

    static bool DispatchEventsToMainThreadByDefault;

    static std::shared_ptr<WebRequest> Create(std::string url);
    static std::shared_ptr<WebRequest> Create(std::string url, std::shared_ptr<IWebRequestPayload> payload);

    // The property a restricted header sets (the header without '-'); none for other headers.
    static std::optional<std::string> HeaderProperty(std::string_view header);

    std::string Url;
    std::string ContentType;
    std::string Method;
    int32_t Timeout = 10000;
    std::string Authorization;
    bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault;
    bool AutomaticDecompression = false;
    std::shared_ptr<IWebRequestPayload> Payload;

    base::Event<> Succeeded;
    base::Event<> Failed;
    base::Event<> Executed;

    bool Sent() const { return sent; }
    bool HasResponse() const;
    std::optional<WebResponse> Response() const;
    std::string FullUrl() const;

    void SetRequestHeader(const std::string& name, std::string value);
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    void Send(Callback callback = {});
    void Abort();

private:
    friend class RequestProcessor;

    WebRequest(std::string url, std::shared_ptr<IWebRequestPayload> payload);

    net::HttpRequest BuildHttpRequest() const;
    void ApplyCustomHeaders(net::HttpRequest& request) const;
    void FinalizeRequest(WebResponse response, net::HttpHeaders headers);
    void RaiseCompletion();

    std::map<std::string, std::string> customHeaders;
    bool sent = false;
    Callback callback;
    net::CancelToken cancel;

    mutable std::mutex mutex;
    std::optional<WebResponse> response;
    net::HttpHeaders responseHeaders;
};

} // namespace Tavelund::Web
