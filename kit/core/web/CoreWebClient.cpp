/*
 * Sends file downloads through the shared HTTP client and remembers the last answer.
 * DownloadFileAsync fills in the request and hands it over; Complete ends it by storing the
 * answer, clearing the busy flag and then calling the handler. That order lets the handler read
 * the new status and find the client no longer busy.
 */
#include "kit/core/web/CoreWebClient.h"

#include "kit/core/web/RequestProcessor.h"

#include <chrono>

namespace Tavelund::Web {

void CoreWebClient::SetTimeout(int milliseconds)
{
    if (milliseconds >= 1) timeout = milliseconds;
}

int CoreWebClient::StatusCode() const
{
    std::lock_guard lock(mutex);
    return lastResponse && lastResponse->status != 0 ? lastResponse->status : 400;
}

std::optional<std::string> CoreWebClient::GetResponseHeader(std::string_view name) const
{
    std::lock_guard lock(mutex);
    return lastResponse ? lastResponse->headers.Get(name) : std::nullopt;
}

void CoreWebClient::DownloadFileAsync(
    const std::string& url, const std::string& file, ProgressHandler progress, CompletedHandler completed)
{
    net::HttpRequest request;
    request.url = url;
    request.bodyFile = file;
    request.cancel = cancel;
    request.connectTimeout = std::chrono::milliseconds(Timeout());
    request.inactivityTimeout = std::chrono::milliseconds(Timeout());
    request.onProgress = [progress = std::move(progress)](uint64_t received, std::optional<uint64_t> total) {
        // 450 of 1000 bytes reports 45. An unknown or zero total reports 0, which also avoids a
        // division by zero.
        if (progress) progress(total && *total > 0 ? static_cast<int>(received * 100 / *total) : 0);
    };
    busy = true;
    // The captured self keeps this object alive until the answer comes, so it must be owned by a
    // shared_ptr; otherwise shared_from_this throws.
    RequestProcessor::Client()->Send(
        std::move(request), [self = shared_from_this(), completed = std::move(completed)](net::HttpResponse answer) {
            self->Complete(std::move(answer), completed);
        });
}

void CoreWebClient::Complete(net::HttpResponse answer, const CompletedHandler& completed)
{
    answer.body.clear();
    {
        // The lock ends before the handler runs, because a handler calling StatusCode would lock
        // the same mutex again.
        std::lock_guard lock(mutex);
        lastResponse = answer;
    }
    busy = false;
    if (completed) completed(answer);
}

} // namespace Tavelund::Web
