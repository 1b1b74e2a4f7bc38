#include "platform/net/HttpClient.h"

#include "base/TaskCompletionSource.h"
#include "platform/net/HttpTransfer.h"

#include <curl/curl.h>
#include <pthread.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>

namespace net {

namespace {

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

HttpResponse CancelledResponse(const HttpRequest& request)
{
    HttpResponse response;
    response.error = TransportError::Cancelled;
    response.errorMessage = "HTTP client shut down before the request ran";
    response.finalUrl = request.url;
    return response;
}

} // namespace

HttpClient::HttpClient(HttpClientSettings settings) : settings_(std::move(settings))
{
    InitCurlOnce();
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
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
    // Named so that a look at the process shows whose thread it is.
    pthread_setname_np(pthread_self(), "lark-http");
    // Each worker keeps its handles, so connections to a host are reused between its requests.
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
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
        HttpTransfer transfer(multi.get(), easy.get(), settings_, std::move(job.request), stopping_);
        Complete(job, transfer.Run());
    }
}

void HttpClient::Complete(Job& job, HttpResponse response)
{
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
