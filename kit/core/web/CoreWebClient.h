#pragma once

#include "platform/net/CancelToken.h"
#include "platform/net/HttpResponse.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Tavelund::Web {

// The kit's download client on the shared HTTP client: one file at a time, with its time-out
// as both the connect and the read/write limit, and the status of the last answer.
class CoreWebClient : public std::enable_shared_from_this<CoreWebClient> {
public:
    using ProgressHandler = std::function<void(int percentage)>;
    // The answer without its body; an error or cancellation is in its transport error.
    using CompletedHandler = std::function<void(const net::HttpResponse& answer)>;

    int Timeout() const { return timeout.load(); }
    // Values below 1 are ignored.
    void SetTimeout(int milliseconds);

    // The HTTP status of the last answer; 400 when none came.
    int StatusCode() const;
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    bool IsBusy() const { return busy.load(); }

    // Handlers run on an HTTP worker thread.
    void DownloadFileAsync(
        const std::string& url, const std::string& file, ProgressHandler progress, CompletedHandler completed);
    void CancelAsync() { cancel.Cancel(); }

private:
    void Complete(net::HttpResponse answer, const CompletedHandler& completed);

    std::atomic<int> timeout { 60000 };
    std::atomic<bool> busy { false };
    net::CancelToken cancel;
    mutable std::mutex mutex;
    std::optional<net::HttpResponse> lastResponse;
};

} // namespace Tavelund::Web
