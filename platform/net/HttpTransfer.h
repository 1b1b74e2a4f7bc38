#pragma once

#include "platform/net/BodyDecoder.h"
#include "platform/net/HttpClientSettings.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct bufferevent;
struct event_base;
struct evhttp_connection;
struct evhttp_request;
struct ssl_st;

namespace net {

class TlsContext;
class Url;

// One request carried through its redirects on a worker's event loop, a fresh connection for each
// hop. Every hop passes CheckUrl before it connects, so a redirect cannot lead anywhere a request
// could not go directly.
class HttpTransfer {
public:
    using TlsSource = std::function<const TlsContext&()>;

    HttpTransfer(event_base* base, const TlsSource& tls, const HttpClientSettings& settings, HttpRequest request,
        const std::atomic<bool>& clientStopping);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    HttpResponse Run();

private:
    using Clock = std::chrono::steady_clock;
    enum class BodySink { Discard, Memory, File };

    bool PerformHop(const std::string& url);
    void Exchange(const Url& target);
    std::optional<std::string> Resolve(const std::string& host);
    bool Connect(const Url& target, const std::string& address);
    bool SendRequest(const Url& target);
    evhttp_request* BuildRequest(const Url& target);
    void Disconnect();
    void ReportOutcome(const Url& target);
    void PrepareNextHop(const std::string& from, const std::string& to);

    void Watch();
    bool Stopped() const;
    bool IdleTooLong() const;
    std::optional<std::chrono::milliseconds> RemainingTime() const;
    bool WillFollow(int status, const std::string& location) const;

    void ReceiveHeaders(evhttp_request* request);
    void ReceiveBody(evhttp_request* request);
    void Deliver(const char* data, size_t size);
    void Complete(evhttp_request* request);
    void NoteFailure(int error);
    void NoteSent();
    bool WriteToSink(const char* data, size_t size);
    void ReportProgress();
    void Abort(TransportError error, std::string message);
    void Fail(TransportError error, std::string message);

    bool OpenBodyFile();
    void FinishBodyFile();
    void DiscardBodyFile();

    event_base* base_;
    const TlsSource& tls_;
    const HttpClientSettings& settings_;
    HttpRequest request_;
    const std::atomic<bool>& clientStopping_;
    const bool follow_;
    const int maxRedirects_;
    const std::chrono::milliseconds connectLimit_;
    const std::chrono::milliseconds totalLimit_;
    const std::chrono::milliseconds inactivityLimit_;
    HttpResponse response_;
    std::optional<Clock::time_point> deadline_;

    // One hop's exchange, reset by PerformHop.
    const Url* target_ = nullptr;
    evhttp_connection* connection_ = nullptr;
    bufferevent* stream_ = nullptr;
    ssl_st* session_ = nullptr;
    Clock::time_point connectDeadline_;
    Clock::time_point lastActivity_;
    // The request went out: a failure before it is a failure to connect.
    bool connected_ = false;
    bool done_ = false;
    // libevent's reason, when the exchange failed.
    std::optional<int> failure_;
    std::string tlsFailure_;
    std::optional<uint64_t> announcedLength_;
    std::unique_ptr<BodyDecoder> decoder_;
    uint64_t received_ = 0;
    BodySink sink_ = BodySink::Memory;
    TransportError abortError_ = TransportError::None;
    std::string abortMessage_;

    std::FILE* file_ = nullptr;
    // The body file's stdio buffer: the file is always closed before it goes.
    std::unique_ptr<char[]> fileBuffer_;
    bool fileOpened_ = false;
};

} // namespace net
