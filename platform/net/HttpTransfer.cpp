/*
 * Carries one HTTP request to its final answer by driving libevent's evhttp client on the calling
 * thread. Run loops over hops; a hop checks the URL, resolves the host, connects, sends, and turns
 * the event loop until done_ is set. Callbacks fill response_ and pass body bytes through an
 * optional decoder to memory or a file. Trouble inside a callback is only recorded, by Abort or
 * NoteFailure; ReportOutcome makes it the response's error once the connection is gone. While the
 * loop turns, a timer calls Watch to enforce cancellation and the time limits.
 */
#include "platform/net/HttpTransfer.h"

#include "platform/net/HostLookup.h"
#include "platform/net/HttpMethods.h"
#include "platform/net/TlsContext.h"
#include "platform/net/Url.h"
#include "platform/net/UrlPolicy.h"

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/bufferevent_ssl.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/keyvalq_struct.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>

namespace net {

namespace {

using std::chrono::milliseconds;

// How often a running exchange looks at its cancel flags and its time limits.
constexpr milliseconds kWatchPeriod { 20 };
constexpr timeval kWatchInterval { 0, kWatchPeriod.count() * 1000 };
// libevent's own time-outs stay out of the way: the transfer keeps its limits itself.
constexpr timeval kPatient { 24 * 60 * 60, 0 };
constexpr size_t kFileBufferSize = 1 << 18;

bool IsFollowedStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Gives nothing for a missing field, for text that does not start with a digit, and for a number
// beyond 64 bits; progress is then reported without a total.
std::optional<uint64_t> ParseLength(const std::optional<std::string>& text)
{
    uint64_t length = 0;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), length).ec != std::errc()) return {};
    return length;
}

std::string Milliseconds(milliseconds duration)
{
    return std::to_string(duration.count()) + " ms";
}

} // namespace

// The limits are read from request_, not from the parameter, which has already been moved from;
// this relies on request_ being declared before them in the class. tls, settings and
// clientStopping are kept as references and must outlive the transfer.
HttpTransfer::HttpTransfer(event_base* base, const TlsSource& tls, const HttpClientSettings& settings,
    HttpRequest request, const std::atomic<bool>& clientStopping)
    : base_(base),
      tls_(tls),
      settings_(settings),
      request_(std::move(request)),
      clientStopping_(clientStopping),
      follow_(request_.followRedirects.value_or(settings.followRedirects)),
      maxRedirects_(request_.maxRedirects.value_or(settings.maxRedirects)),
      connectLimit_(request_.connectTimeout.value_or(settings.connectTimeout)),
      totalLimit_(request_.totalTimeout.value_or(settings.totalTimeout)),
      inactivityLimit_(request_.inactivityTimeout.value_or(settings.inactivityTimeout))
{
}

HttpTransfer::~HttpTransfer()
{
    Disconnect();
    if (file_) std::fclose(file_);
}

HttpResponse HttpTransfer::Run()
{
    if (totalLimit_.count() > 0) deadline_ = Clock::now() + totalLimit_;

    std::string url = request_.url;
    // With a limit of 10, up to eleven requests go out: ten redirects are followed, and the
    // eleventh answer fails if it redirects again. A limit of 0 fails on the first redirect.
    for (int redirects = 0; PerformHop(url); ++redirects) {
        if (!WillFollow(response_.status, response_.redirectLocation)) {
            FinishBodyFile();
            break;
        }
        if (redirects == maxRedirects_) {
            Fail(TransportError::Other, "Stopped after " + std::to_string(maxRedirects_) + " redirects");
            break;
        }
        std::string next = response_.redirectLocation;
        PrepareNextHop(url, next);
        url = std::move(next);
    }
    // Comes after FinishBodyFile, so a file that could not be written to its end is removed as
    // well.
    if (response_.error != TransportError::None) DiscardBodyFile();
    return std::move(response_);
}

// Returns true when an answer arrived whole, whatever its status; false leaves the reason in
// response_. The checks run before the reset, so a redirect refused here still reports the status
// and headers of the answer that sent it.
bool HttpTransfer::PerformHop(const std::string& url)
{
    if (const UrlVerdict verdict = CheckUrl(url, settings_.allowPlainHttp); verdict.error != TransportError::None) {
        Fail(verdict.error, verdict.message);
        return false;
    }
    if (!CommandOf(request_.method)) {
        Fail(TransportError::Other, "Unsupported HTTP method " + request_.method);
        return false;
    }
    if (Stopped()) {
        Fail(TransportError::Cancelled, "Request cancelled");
        return false;
    }
    if (const auto remaining = RemainingTime(); remaining && remaining->count() <= 0) {
        Fail(TransportError::Timeout, "Request timed out");
        return false;
    }

    response_.status = 0;
    response_.headers.Clear();
    response_.redirectLocation.clear();
    response_.finalUrl = url;
    connected_ = false;
    done_ = false;
    failure_.reset();
    tlsFailure_.clear();
    announcedLength_.reset();
    decoder_.reset();
    received_ = 0;
    sink_ = BodySink::Memory;

    // CheckUrl read it, so it parses.
    const Url target = *Url::Parse(url);
    Exchange(target);
    return response_.error == TransportError::None;
}

void HttpTransfer::Exchange(const Url& target)
{
    target_ = &target;
    // The connect and inactivity limits start afresh with each hop, while deadline_ from Run spans
    // them all.
    connectDeadline_ = connectLimit_.count() > 0 ? Clock::now() + connectLimit_ : Clock::time_point::max();
    lastActivity_ = Clock::now();
    const std::unique_ptr<event, decltype(&event_free)> watch(
        event_new(
            base_, -1, EV_PERSIST,
            [](evutil_socket_t, short, void* self) { static_cast<HttpTransfer*>(self)->Watch(); }, this),
        &event_free);
    // The repeating timer also bounds each turn of the loop below: without it, EVLOOP_ONCE would
    // keep waiting on a silent peer.
    event_add(watch.get(), &kWatchInterval);
    if (const std::optional<std::string> address = Resolve(target.ConnectHost());
        address && Connect(target, *address) && SendRequest(target)) {
        while (!done_)
            event_base_loop(base_, EVLOOP_ONCE);
    }
    Disconnect();
    ReportOutcome(target);
}

std::optional<std::string> HttpTransfer::Resolve(const std::string& host)
{
    // Resolved before anything else, so that a host that does not exist fails without a TLS
    // session ever being set up; the watch's limits and cancellation hold meanwhile.
    HostLookup lookup(host);
    // The event loop does not turn here, so the timer cannot fire; Watch is called by hand about
    // every 20 ms.
    for (;;) {
        if (const std::optional<HostLookup::Answer> answer = lookup.Wait(kWatchPeriod)) {
            if (!answer->address.empty()) return answer->address;
            Fail(TransportError::Refused, "Cannot resolve host " + host + ": " + answer->error);
            return std::nullopt;
        }
        Watch();
        if (abortError_ != TransportError::None) return std::nullopt;
    }
}

// Sets up the stream and its connection; the dialling itself starts with evhttp_make_request. The
// socket goes to the resolved address, but the TLS session is made for the host, which the
// certificate has to match.
bool HttpTransfer::Connect(const Url& target, const std::string& address)
{
    const std::string host = target.ConnectHost();
    if (target.Scheme() == "https") {
        const TlsContext& tls = tls_();
        if (!tls.Error().empty()) {
            Fail(TransportError::TlsFailure, tls.Error());
            return false;
        }
        session_ = tls.NewSession(host);
        if (!session_) {
            Fail(TransportError::TlsFailure, "Cannot start a TLS session for " + host);
            return false;
        }
        stream_ =
            bufferevent_openssl_socket_new(base_, -1, session_, BUFFEREVENT_SSL_CONNECTING, BEV_OPT_CLOSE_ON_FREE);
        // Many servers close without TLS's goodbye once the answer is out; the HTTP framing
        // still tells a whole answer from a cut one.
        if (stream_) bufferevent_openssl_set_allow_dirty_shutdown(stream_, 1);
    } else {
        stream_ = bufferevent_socket_new(base_, -1, BEV_OPT_CLOSE_ON_FREE);
    }
    if (stream_)
        connection_ = evhttp_connection_base_bufferevent_new(
            base_, nullptr, stream_, address.c_str(), static_cast<unsigned short>(target.Port()));
    // No connection owns the stream yet, so it is freed by hand; for https that frees the session
    // too, through BEV_OPT_CLOSE_ON_FREE.
    if (!connection_) {
        if (stream_) bufferevent_free(stream_);
        stream_ = nullptr;
        session_ = nullptr;
        Fail(TransportError::Other, "Cannot open a connection to " + target.HostField());
        return false;
    }
    evhttp_connection_set_retries(connection_, 0);
    evhttp_connection_set_timeout_tv(connection_, &kPatient);
    // Bytes leaving the output buffer show that the request is going out. Over TLS that happens
    // only after the handshake, so the connect limit covers the handshake as well.
    evbuffer_add_cb(
        bufferevent_get_output(stream_),
        [](evbuffer*, const evbuffer_cb_info* info, void* self) {
            if (info->n_deleted > 0) static_cast<HttpTransfer*>(self)->NoteSent();
        },
        this);
    return true;
}

bool HttpTransfer::SendRequest(const Url& target)
{
    // libevent takes the request over and frees it even when the call fails, so nothing is
    // released here. CommandOf has a value because PerformHop checked it.
    if (evhttp_make_request(connection_, BuildRequest(target), *CommandOf(request_.method), target.Target().c_str()) ==
        0)
        return true;
    Fail(TransportError::Other, "Cannot send the request to " + target.HostField());
    return false;
}

evhttp_request* HttpTransfer::BuildRequest(const Url& target)
{
    evhttp_request* request = evhttp_request_new(
        [](evhttp_request* answer, void* self) { static_cast<HttpTransfer*>(self)->Complete(answer); }, this);
    evhttp_request_set_header_cb(request, [](evhttp_request* answer, void* self) {
        static_cast<HttpTransfer*>(self)->ReceiveHeaders(answer);
        return 0;
    });
    evhttp_request_set_chunked_cb(
        request, [](evhttp_request* answer, void* self) { static_cast<HttpTransfer*>(self)->ReceiveBody(answer); });
    evhttp_request_set_error_cb(
        request, [](evhttp_request_error error, void* self) { static_cast<HttpTransfer*>(self)->NoteFailure(error); });

    evkeyvalq* fields = evhttp_request_get_output_headers(request);
    if (!request_.headers.Get("Host")) evhttp_add_header(fields, "Host", target.HostField().c_str());
    for (const auto& [name, value] : request_.headers.Fields())
        evhttp_add_header(fields, name.c_str(), value.c_str());
    // Decoding depends on acceptCompressed alone: a caller who sets only the Accept-Encoding
    // header gets the body as it was sent.
    if (request_.acceptCompressed && !request_.headers.Get("Accept-Encoding"))
        evhttp_add_header(fields, "Accept-Encoding", "gzip, deflate");
    const std::string& method = request_.method;
    // A POST or PUT announces its length even when empty, as Content-Length: 0. The body is copied
    // and stays in request_, since a 307 or 308 has to send it again.
    if (method == "POST" || method == "PUT" || !request_.body.empty()) {
        if (!request_.headers.Get("Content-Length"))
            evhttp_add_header(fields, "Content-Length", std::to_string(request_.body.size()).c_str());
        evbuffer_add(evhttp_request_get_output_buffer(request), request_.body.data(), request_.body.size());
    }
    return request;
}

void HttpTransfer::Disconnect()
{
    if (!connection_) return;
    // Takes its stream, the TLS session and a request still running with it.
    evhttp_connection_free(connection_);
    connection_ = nullptr;
    stream_ = nullptr;
    session_ = nullptr;
}

// Picks one cause, in order of precedence: an abort, an error recorded before sending, then
// libevent's failure. Without failure_ the exchange counts as complete, but a compressed body may
// still have ended too early.
void HttpTransfer::ReportOutcome(const Url& target)
{
    if (abortError_ != TransportError::None) {
        Fail(abortError_, abortMessage_);
        return;
    }
    // Failed before the request went out.
    if (response_.error != TransportError::None) return;
    if (!failure_) {
        if (decoder_ && decoder_->CutShort()) Fail(TransportError::Other, "The compressed body was cut short");
        return;
    }
    if (!connected_) {
        if (!tlsFailure_.empty())
            Fail(TransportError::TlsFailure, tlsFailure_);
        else
            Fail(TransportError::Refused,
                "Cannot connect to " + target.ConnectHost() + " port " + std::to_string(target.Port()));
        return;
    }
    switch (*failure_) {
    case EVREQ_HTTP_TIMEOUT:
        Fail(TransportError::Timeout, "The server did not answer in time");
        return;
    case EVREQ_HTTP_INVALID_HEADER:
        Fail(TransportError::Other, "Malformed answer from " + target.HostField());
        return;
    default:
        Fail(TransportError::Other, "The connection to " + target.HostField() + " ended before the answer did");
        return;
    }
}

void HttpTransfer::PrepareNextHop(const std::string& from, const std::string& to)
{
    // As browsers do: 303 turns into GET, and so do 301 and 302 after a POST.
    const int status = response_.status;
    // Other cases keep method and body: a 307 after a POST posts again, a 301 after a PUT puts
    // again, and a 303 after a HEAD stays HEAD.
    const bool toGet =
        (status == 303 && request_.method != "HEAD") || ((status == 301 || status == 302) && request_.method == "POST");
    if (toGet) {
        request_.method = "GET";
        request_.body.clear();
        request_.headers.Remove("Content-Type");
        request_.headers.Remove("Content-Length");
    }
    // Credentials meant for one origin must not reach another. They leave request_ itself, so they
    // stay gone even if a later hop returns to the first origin.
    if (!IsSameOrigin(from, to)) {
        for (const char* name : { "Authorization", "Proxy-Authorization", "Cookie" })
            request_.headers.Remove(name);
    }
}

// Cancellation is tested first, so it is the reason given even when a limit has run out too. The
// connect limit counts only until NoteSent sets connected_.
void HttpTransfer::Watch()
{
    const auto remaining = RemainingTime();
    if (Stopped())
        Abort(TransportError::Cancelled, "Request cancelled");
    else if (!connected_ && Clock::now() >= connectDeadline_)
        Abort(TransportError::Timeout, "No connection within " + Milliseconds(connectLimit_));
    else if (remaining && remaining->count() <= 0)
        Abort(TransportError::Timeout, "Request timed out after " + Milliseconds(totalLimit_));
    else if (IdleTooLong())
        Abort(TransportError::Inactivity, "No data received for " + Milliseconds(inactivityLimit_));
}

bool HttpTransfer::Stopped() const
{
    return request_.cancel.IsCancelled() || clientStopping_.load();
}

bool HttpTransfer::IdleTooLong() const
{
    return inactivityLimit_.count() > 0 && Clock::now() - lastActivity_ > inactivityLimit_;
}

// Rounded up, so that 0.4 ms left counts as 1 ms and the result reaches zero only once the
// deadline has come. Empty means no total limit.
std::optional<milliseconds> HttpTransfer::RemainingTime() const
{
    if (!deadline_) return std::nullopt;
    return std::chrono::ceil<milliseconds>(*deadline_ - Clock::now());
}

// Asked by ReceiveHeaders to choose the sink and by Run to act. Both must agree, or a final body
// would be discarded or a redirect's body kept.
bool HttpTransfer::WillFollow(int status, const std::string& location) const
{
    return follow_ && IsFollowedStatus(status) && !location.empty();
}

void HttpTransfer::ReceiveHeaders(evhttp_request* answer)
{
    lastActivity_ = Clock::now();
    response_.status = evhttp_request_get_response_code(answer);
    response_.headers.Clear();
    const evkeyvalq* fields = evhttp_request_get_input_headers(answer);
    for (const evkeyval* field = fields->tqh_first; field; field = field->next.tqe_next)
        response_.headers.Add(field->key, field->value);
    if (const auto location = response_.headers.Get("Location"); location && response_.status / 100 == 3)
        response_.redirectLocation = target_->Resolve(*location);
    announcedLength_ = ParseLength(response_.headers.Get("Content-Length"));
    if (request_.acceptCompressed) decoder_ = BodyDecoder::For(response_.headers.Get("Content-Encoding").value_or(""));
    sink_ = WillFollow(response_.status, response_.redirectLocation) ? BodySink::Discard
        : request_.bodyFile.empty()                                  ? BodySink::Memory
                                                                     : BodySink::File;
}

void HttpTransfer::ReceiveBody(evhttp_request* answer)
{
    lastActivity_ = Clock::now();
    if (abortError_ != TransportError::None || sink_ == BodySink::Discard) return;
    evbuffer* input = evhttp_request_get_input_buffer(answer);
    while (evbuffer_get_length(input) > 0 && abortError_ == TransportError::None) {
        evbuffer_iovec pieces[8];
        // Reads libevent's chunks in place, up to eight at a time, instead of joining them into
        // one block; eleven chunks take two rounds, 8 and then 3.
        const int count = std::min(evbuffer_peek(input, -1, nullptr, pieces, 8), 8);
        size_t taken = 0;
        for (int i = 0; i < count && abortError_ == TransportError::None; ++i) {
            Deliver(static_cast<const char*>(pieces[i].iov_base), pieces[i].iov_len);
            taken += pieces[i].iov_len;
        }
        evbuffer_drain(input, taken);
    }
    if (abortError_ != TransportError::None) return;
    // The handler is the caller's code, and an exception must not unwind through libevent's C
    // frames.
    try {
        ReportProgress();
    } catch (const std::exception& error) {
        Abort(TransportError::Other, std::string("Progress handler failed: ") + error.what());
    }
}

void HttpTransfer::Deliver(const char* data, size_t size)
{
    if (!decoder_) {
        if (WriteToSink(data, size)) received_ += size;
        return;
    }
    std::string decoded;
    if (!decoder_->Decode(std::string_view(data, size), decoded)) {
        Abort(TransportError::Other, "The compressed body cannot be decoded");
        return;
    }
    if (WriteToSink(decoded.data(), decoded.size())) received_ += decoded.size();
}

// A reason the error callback gave earlier is kept; EOF stands in only when there is none.
void HttpTransfer::Complete(evhttp_request* answer)
{
    done_ = true;
    // A connection that never came up ends its request with no answer and no error of its own.
    if (!answer || evhttp_request_get_response_code(answer) == 0) NoteFailure(failure_.value_or(EVREQ_HTTP_EOF));
}

// The TLS reason has to be read here, while session_ and stream_ exist: Disconnect clears both
// before ReportOutcome runs. The first text found is kept.
void HttpTransfer::NoteFailure(int error)
{
    failure_ = error;
    if (session_ && tlsFailure_.empty())
        tlsFailure_ = HandshakeFailure(session_, bufferevent_get_openssl_error(stream_));
}

void HttpTransfer::NoteSent()
{
    // A stream being reset after a failure drains too, with its socket already gone.
    if (bufferevent_getfd(stream_) < 0) return;
    connected_ = true;
    // A long upload is activity too, though nothing comes back yet.
    lastActivity_ = Clock::now();
}

// Discard never gets here, as ReceiveBody returns before delivering. The file is opened with the
// first bytes, so a request that fails earlier leaves an existing file untouched.
bool HttpTransfer::WriteToSink(const char* data, size_t size)
{
    if (sink_ == BodySink::Memory) {
        response_.body.append(data, size);
        return true;
    }
    if (!file_ && !OpenBodyFile()) {
        Abort(TransportError::WriteFailed, "Cannot open " + request_.bodyFile + ": " + std::strerror(errno));
        return false;
    }
    if (std::fwrite(data, 1, size, file_) != size) {
        Abort(TransportError::WriteFailed, "Cannot write " + request_.bodyFile + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

void HttpTransfer::ReportProgress()
{
    if (request_.onProgress) request_.onProgress(received_, announcedLength_);
}

// Only records the reason and ends the loop: it may run inside a libevent callback, where the
// connection is still in use and must not be freed.
void HttpTransfer::Abort(TransportError error, std::string message)
{
    abortError_ = error;
    abortMessage_ = std::move(message);
    done_ = true;
}

void HttpTransfer::Fail(TransportError error, std::string message)
{
    response_.error = error;
    response_.errorMessage = std::move(message);
}

bool HttpTransfer::OpenBodyFile()
{
    file_ = std::fopen(request_.bodyFile.c_str(), "wb");
    if (!file_) return false;
    // Stays set after the file is closed, so that DiscardBodyFile can still remove it.
    fileOpened_ = true;
    // glibc ignores the size of a buffer it is not given, and writes 4 KB at a time.
    fileBuffer_ = std::make_unique<char[]>(kFileBufferSize);
    std::setvbuf(file_, fileBuffer_.get(), _IOFBF, kFileBufferSize);
    return true;
}

// Runs only for the final answer. One without a body still creates an empty file, and a 404 keeps
// its body there, since a status is not a transport error.
void HttpTransfer::FinishBodyFile()
{
    if (request_.bodyFile.empty()) return;
    if (!file_ && !OpenBodyFile()) {
        Fail(TransportError::WriteFailed, "Cannot open " + request_.bodyFile + ": " + std::strerror(errno));
        return;
    }
    // Closing flushes up to 256 KB of buffered data, so a full disk may show only here. file_ is
    // cleared even on failure, as the stream must not be closed twice.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed)
        Fail(TransportError::WriteFailed, "Cannot finish writing " + request_.bodyFile + ": " + std::strerror(errno));
}

// Removes only a file this transfer opened, and closes it first, since some platforms refuse to
// remove an open file.
void HttpTransfer::DiscardBodyFile()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (fileOpened_) std::remove(request_.bodyFile.c_str());
}

} // namespace net
