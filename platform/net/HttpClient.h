#pragma once

#include "base/Task.h"
#include "platform/net/HttpClientSettings.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace net {

class TlsContext;

// Runs requests on a small pool of worker threads, one request per worker at a time; a worker
// starts when a request finds none free.
// A request always completes with a response: transport faults are reported in it, never
// thrown. Completions run on a worker thread; code that needs the main thread posts there.
// Destroying the client cancels what is running and completes what is queued as Cancelled.
class HttpClient {
public:
    using CompletionHandler = std::function<void(HttpResponse)>;

    explicit HttpClient(HttpClientSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    base::Task<HttpResponse> Send(HttpRequest request);
    void Send(HttpRequest request, CompletionHandler onCompleted);

    const HttpClientSettings& Settings() const { return settings_; }

    // Requests sent through any client of this process whose completion has not yet returned,
    // so that a host stepping frames itself can wait for every answer to be handed on.
    static size_t InFlight();
    // Waits until InFlight() is zero, for `limit` at most; true when it is.
    static bool AwaitNoneInFlight(std::chrono::milliseconds limit);
    // While held, a worker with an answer waits before handing it on, until released or its client
    // shuts down. A host stepping frames itself releases answers between frames only, so that none
    // lands in the frame that asked for it however fast it came back.
    static void HoldAnswers(bool held);

private:
    struct Job {
        HttpRequest request;
        CompletionHandler onCompleted;
    };

    void RunWorker();
    void AwaitRelease() const;
    const TlsContext& Tls();
    static void Complete(Job& job, HttpResponse response);

    const HttpClientSettings settings_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    // Workers waiting for a job; guarded by mutex_.
    size_t idle_ = 0;
    std::atomic<bool> stopping_ { false };
    std::vector<std::thread> workers_;
    std::once_flag tlsMade_;
    std::unique_ptr<TlsContext> tls_;
};

} // namespace net
