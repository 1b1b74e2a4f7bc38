/*
 * Carries one HTTP exchange from its settings to its completion events. Create ties the address to
 * a payload, which supplies the initial method and content type, and Send passes the request to
 * RequestProcessor. BuildHttpRequest turns the fields into a transport request, and
 * FinalizeRequest stores the outcome before RaiseCompletion tells the listeners. The response and
 * its headers are shared between threads under the mutex; the settings are not locked, so finish
 * changing them before Send.
 */
#include "kit/core/web/WebRequest.h"

#include "kit/core/logging/Log.h"
#include "kit/core/threads/ThreadUtility.h"
#include "kit/core/web/RequestProcessor.h"
#include "kit/core/web/UrlEncodedPayload.h"

#include "base/NumberText.h"

#include <algorithm>
#include <ctime>

namespace Tavelund::Web {

using Logging::Log;

// Read when a request is constructed, so a change affects later requests and leaves existing ones
// as they are.
bool WebRequest::DispatchEventsToMainThreadByDefault = false;

namespace {

enum class PropertyKind { Text, DateTime, Boolean, Integer };

// Expects the dashless names that HeaderProperty returns, in their exact letter case.
PropertyKind KindOf(std::string_view property)
{
    if (property == "Date" || property == "IfModifiedSince") return PropertyKind::DateTime;
    if (property == "KeepAlive") return PropertyKind::Boolean;
    if (property == "ContentLength") return PropertyKind::Integer;
    return PropertyKind::Text;
}

bool IsDateTime(const std::string& text)
{
    std::tm parsed {};
    for (const char* format : { "%a, %d %b %Y %H:%M:%S", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%d" }) {
        parsed = {};
        // A non-null result means the format matched from the start; text after the match is not
        // examined. "Sun, 06 Nov 1994 08:49:37 GMT" passes on the first format with " GMT" left
        // over.
        if (strptime(text.c_str(), format, &parsed)) return true;
    }
    return false;
}

bool IsBoolean(const std::string& text)
{
    return net::EqualsIgnoreCase(text, "true") || net::EqualsIgnoreCase(text, "false");
}

bool FitsKind(PropertyKind kind, const std::string& value)
{
    switch (kind) {
    case PropertyKind::DateTime:
        return IsDateTime(value);
    case PropertyKind::Boolean:
        return IsBoolean(value);
    case PropertyKind::Integer:
        return base::ParseInt64(value).has_value();
    case PropertyKind::Text:
        return true;
    }
    return true;
}

} // namespace

// The payload must not be null. Members are initialised in declaration order, so the content type
// and method are read before the pointer is moved into Payload.
WebRequest::WebRequest(std::string url, std::shared_ptr<IWebRequestPayload> payload)
    : Url(std::move(url)),
      ContentType(payload->ContentType()),
      Method(payload->DefaultMethod()),
      Payload(std::move(payload))
{
}

std::shared_ptr<WebRequest> WebRequest::Create(std::string url)
{
    return Create(std::move(url), std::make_shared<UrlEncodedPayload>());
}

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::shared_ptr<IWebRequestPayload> payload)
{
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(payload)));
}

// Matching ignores case, but the result is built from the table's spelling: "if-modified-since"
// gives "IfModifiedSince", which KindOf can compare exactly.
std::optional<std::string> WebRequest::HeaderProperty(std::string_view header)
{
    auto found = std::find_if(RestrictedHeaders.begin(), RestrictedHeaders.end(),
        [&](std::string_view restricted) { return net::EqualsIgnoreCase(restricted, header); });
    if (found == RestrictedHeaders.end()) return std::nullopt;
    std::string property(*found);
    property.erase(std::remove(property.begin(), property.end(), '-'), property.end());
    return property;
}

bool WebRequest::HasResponse() const
{
    std::lock_guard lock(mutex);
    return response.has_value();
}

std::optional<WebResponse> WebRequest::Response() const
{
    std::lock_guard lock(mutex);
    return response;
}

std::string WebRequest::FullUrl() const
{
    // The two parts are joined without a separator, so a "?" has to be in one of them already:
    // "page" and "?a=1" give "page?a=1".
    return Payload && Payload->AttachToUri() ? Url + Payload->Payload() : Url;
}

void WebRequest::SetRequestHeader(const std::string& name, std::string value)
{
    customHeaders[name] = std::move(value);
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const
{
    std::lock_guard lock(mutex);
    return responseHeaders.Get(name);
}

void WebRequest::Send(Callback onSent)
{
    sent = true;
    // Stored before the hand-over, because the request may complete on another thread as soon as
    // the processor has it.
    callback = std::move(onSent);
    RequestProcessor::CreateRequest(shared_from_this());
}

void WebRequest::Abort()
{
    // Signals the token that BuildHttpRequest puts into the transport request; no event is raised
    // here.
    cancel.Cancel();
}

net::HttpRequest WebRequest::BuildHttpRequest() const
{
    net::HttpRequest request;
    request.url = FullUrl();
    request.method = Method;
    request.acceptCompressed = AutomaticDecompression;
    request.cancel = cancel;
    // Connecting and the whole exchange get the same limit, 10000 ms by default, so a slow
    // connection uses up the total time too.
    request.connectTimeout = std::chrono::milliseconds(Timeout);
    request.totalTimeout = std::chrono::milliseconds(Timeout);
    if (!ContentType.empty()) request.headers.Set("Content-Type", ContentType);
    // Custom headers come after the ContentType field and before Authorization, so the
    // Authorization field is applied last.
    ApplyCustomHeaders(request);
    if (!Authorization.empty()) request.headers.Set("Authorization", Authorization);
    if (Payload) {
        // A payload without binary data, such as a URL-encoded query, leaves the body empty.
        if (auto data = Payload->BinaryData()) request.body.assign(data->begin(), data->end());
    }
    return request;
}

// Content-Length always follows the body actually sent, so a custom one is left out.
void WebRequest::ApplyCustomHeaders(net::HttpRequest& request) const
{
    for (const auto& [name, value] : customHeaders) {
        const auto property = HeaderProperty(name);
        if (!property) {
            request.headers.Add(name, value);
            continue;
        }
        if (*property == "ContentLength") continue;
        // A mistyped value costs just that header: "Keep-Alive" with "yes" is logged and dropped,
        // and the request still goes out.
        if (!FitsKind(KindOf(*property), value)) {
            Log::ErrorFormat("Header {0} has a value of the wrong type: {1}", name, value);
            continue;
        }
        request.headers.Set(name, value);
    }
}

void WebRequest::FinalizeRequest(WebResponse result, net::HttpHeaders headers)
{
    {
        // The lock ends with this block, before any event runs: handlers may call Response or
        // GetResponseHeader, which take the same non-recursive mutex.
        std::lock_guard lock(mutex);
        response = std::move(result);
        responseHeaders = std::move(headers);
    }
    // The queued call holds a shared pointer, so the request outlives its other owners until the
    // main thread has raised the events.
    if (DispatchEventsInMainThread)
        Utility::ThreadUtility::ExecuteOnMainThread([self = shared_from_this()] { self->RaiseCompletion(); });
    else
        RaiseCompletion();
}

void WebRequest::RaiseCompletion()
{
    // Needs a stored response, which FinalizeRequest provides before calling this.
    if (Response()->success)
        Succeeded.Raise();
    else
        Failed.Raise();
    Executed.Raise();
    // The callback is emptied before it runs, so it fires once per Send and whatever it captured
    // is released afterwards.
    if (auto onSent = std::exchange(callback, {})) onSent(*this);
}

} // namespace Tavelund::Web
