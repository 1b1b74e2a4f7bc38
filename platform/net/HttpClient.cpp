#include "platform/net/HttpClient.h"

#include "base/SocketThread.h"
#include "base/TaskCompletionSource.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/TlsContext.h"

#include <event2/event.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>

namespace net {

namespace {

std::atomic<size_t> inFlight { 0 };

// How answers are handed on: `landed` is told when the count reaches zero, so that a waiting host
// wakes as the last answer is handed on; `released` when held answers may go on.
struct Handover {
    std::mutex mutex;
    std::condition_variable landed;
    std::condition_variable released;
    bool held = false;
};

// Never destroyed: a worker of a client that outlives the program's statics may still tell it.
Handover& TheHandover()
{
    static auto* handover = new Handover;
    return *handover;
}

HttpResponse FailedResponse(const HttpRequest& request, TransportError error, std::string message)
{
    HttpResponse response;
    response.error = error;
    response.errorMessage = std::move(message);
    response.finalUrl = request.url;
    return response;
}

HttpResponse CancelledResponse(const HttpRequest& request)
{
    return FailedResponse(request, TransportError::Cancelled, "HTTP client shut down before the request ran");
}

} // namespace

HttpClient::HttpClient(HttpClientSettings settings) : settings_(std::move(settings))
{
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    {
        // Taken so that a worker between its test and its wait cannot miss this.
        std::lock_guard lock(TheHandover().mutex);
    }
    TheHandover().released.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    std::deque<Job> unstarted;
    {
        std::lock_guard lock(mutex_);
        unstarted.swap(queue_);
    }
    for (Job& job : unstarted)
        Complete(job, CancelledResponse(job.request));
}

base::Task<HttpResponse> HttpClient::Send(HttpRequest request)
{
    base::TaskCompletionSource<HttpResponse> completion;
    Send(std::move(request),
        [completion](HttpResponse response) mutable { completion.TrySetResult(std::move(response)); });
    return completion.GetTask();
}

void HttpClient::Send(HttpRequest request, CompletionHandler onCompleted)
{
    ++inFlight;
    Job job { std::move(request), std::move(onCompleted) };
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            queue_.push_back(std::move(job));
            // Workers start as requests need them: most clients send little or nothing.
            if (queue_.size() > idle_ && workers_.size() < static_cast<size_t>(std::max(1, settings_.workerCount)))
                workers_.emplace_back([this] { RunWorker(); });
            else
                wake_.notify_one();
            return;
        }
    }
    // A handler run during shutdown may send again; that request ends at once.
    Complete(job, CancelledResponse(job.request));
}

void HttpClient::RunWorker()
{
    base::BecomeSocketThread("lark-http");
    // Each worker runs its transfers on a loop of its own.
    const std::unique_ptr<event_base, decltype(&event_base_free)> loop(event_base_new(), &event_base_free);
    const HttpTransfer::TlsSource tls = [this]() -> const TlsContext& { return Tls(); };
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            --idle_;
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        if (!loop) {
            Complete(job, FailedResponse(job.request, TransportError::Other, "Cannot start an event loop"));
            continue;
        }
        HttpTransfer transfer(loop.get(), tls, settings_, std::move(job.request), stopping_);
        HttpResponse response = transfer.Run();
        AwaitRelease();
        Complete(job, std::move(response));
    }
}

const TlsContext& HttpClient::Tls()
{
    // Made by the first https request: a client that only speaks plain http never reads the trust store.
    std::call_once(tlsMade_, [this] { tls_ = std::make_unique<TlsContext>(settings_.caFile); });
    return *tls_;
}

void HttpClient::HoldAnswers(bool held)
{
    Handover& handover = TheHandover();
    {
        std::lock_guard lock(handover.mutex);
        handover.held = held;
    }
    handover.released.notify_all();
}

void HttpClient::AwaitRelease() const
{
    Handover& handover = TheHandover();
    std::unique_lock lock(handover.mutex);
    handover.released.wait(lock, [this, &handover] { return !handover.held || stopping_; });
}

size_t HttpClient::InFlight()
{
    return inFlight.load();
}

bool HttpClient::AwaitNoneInFlight(std::chrono::milliseconds limit)
{
    Handover& handover = TheHandover();
    std::unique_lock lock(handover.mutex);
    return handover.landed.wait_for(lock, limit, [] { return inFlight.load() == 0; });
}

// Every job sent ends here exactly once.
void HttpClient::Complete(Job& job, HttpResponse response)
{
    // Counted down once the answer is handed on, also when the handler throws.
    struct Landed {
        ~Landed()
        {
            if (--inFlight != 0) return;
            // Taken so that a waiter between its test and its wait cannot miss this.
            Handover& handover = TheHandover();
            std::lock_guard lock(handover.mutex);
            handover.landed.notify_all();
        }
    } landed;
    if (!job.onCompleted) return;
    // A throwing handler must not take the worker thread down with it.
    try {
        job.onCompleted(std::move(response));
    } catch (const std::exception& error) {
        std::cerr << "HttpClient: completion handler failed: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "HttpClient: completion handler failed\n";
    }
}

} // namespace net
