/*
 * Carries one request to its final response, following redirects itself instead of leaving them to
 * libcurl. Run repeats PerformHop, which checks the URL, configures the easy handle, drives it on
 * the multi handle and reads the answer; PrepareNextHop adapts the request in between. While Drive
 * runs, libcurl's callbacks fill the headers, send the body to memory or a file, and refresh the
 * activity time. Trouble met during a transfer is noted with Abort and becomes the response's
 * error through Fail once the hop is over. An object serves a single Run, which moves the response
 * out.
 */
#include "platform/net/HttpTransfer.h"

#include "platform/net/UrlPolicy.h"

#include <cerrno>
#include <cstring>
#include <exception>

namespace net {

namespace {

using std::chrono::milliseconds;

// Upper bound of a wait in the transfer loop, so a cancel or a stall is seen this soon.
constexpr int kPollMilliseconds = 20;
constexpr size_t kFileBufferSize = 1 << 16;
// Proxies never see loopback traffic.
constexpr const char* kNoProxyHosts = "localhost,127.0.0.0/8,::1";

// Other 3xx answers, such as 304, are final and go to the caller.
bool IsFollowedStatus(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

TransportError MapCurlCode(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return TransportError::Refused;
    case CURLE_OPERATION_TIMEDOUT:
        return TransportError::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
        return TransportError::TlsFailure;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return TransportError::InvalidUrl;
    case CURLE_WRITE_ERROR:
        return TransportError::WriteFailed;
    default:
        return TransportError::Other;
    }
}

} // namespace

// The optional settings are read from request_, as the parameter has been moved from by then, so
// request_ must be declared ahead of the members that use it. The curl handles stay the caller's;
// the destructor does not free them.
HttpTransfer::HttpTransfer(const CurlLibrary& curl, CURLM* multi, CURL* easy, const HttpClientSettings& settings,
    HttpRequest request, const std::atomic<bool>& clientStopping)
    : curl_(curl),
      multi_(multi),
      easy_(easy),
      settings_(settings),
      request_(std::move(request)),
      clientStopping_(clientStopping),
      follow_(request_.followRedirects.value_or(settings.followRedirects)),
      maxRedirects_(request_.maxRedirects.value_or(settings.maxRedirects)),
      inactivityLimit_(request_.inactivityTimeout.value_or(settings.inactivityTimeout))
{
}

HttpTransfer::~HttpTransfer()
{
    // Run closes the file on its normal paths; this covers leaving it by an exception.
    if (file_) std::fclose(file_);
}

HttpResponse HttpTransfer::Run()
{
    // One deadline spans all hops, so a chain of redirects cannot extend the total time.
    if (const milliseconds total = request_.totalTimeout.value_or(settings_.totalTimeout); total.count() > 0)
        deadline_ = Clock::now() + total;

    std::string url = request_.url;
    for (int redirects = 0; PerformHop(url); ++redirects) {
        if (!WillFollow(response_.status, response_.redirectLocation)) {
            FinishBodyFile();
            break;
        }
        // With a maximum of 2, two redirects are followed and a third redirect answer fails here.
        // A maximum of 0 fails on the first one.
        if (redirects == maxRedirects_) {
            Fail(TransportError::Other, "Stopped after " + std::to_string(maxRedirects_) + " redirects");
            break;
        }
        std::string next = response_.redirectLocation;
        PrepareNextHop(url, next);
        url = std::move(next);
    }
    // Checked after the loop because FinishBodyFile may itself have set an error.
    if (response_.error != TransportError::None) DiscardBodyFile();
    return std::move(response_);
}

bool HttpTransfer::PerformHop(const std::string& url)
{
    // These three checks come before the reset below, so a hop refused after a redirect still
    // reports that redirect's status and headers.
    if (const UrlVerdict verdict = CheckUrl(url, settings_.allowPlainHttp); verdict.error != TransportError::None) {
        Fail(verdict.error, verdict.message);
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

    // Clears what the previous hop left. The body needs no clearing, because the bytes of a
    // followed redirect were discarded.
    response_.status = 0;
    response_.headers.Clear();
    response_.redirectLocation.clear();
    response_.finalUrl = url;
    sink_ = BodySink::Undecided;
    received_ = 0;
    uploaded_ = 0;
    lastActivity_ = Clock::now();
    // libcurl does not fill the buffer for every error; FailFromCurl takes an empty one as a sign
    // to use the generic text.
    errorBuffer_[0] = '\0';

    // Must live until Drive returns, since libcurl keeps a pointer to the list rather than a copy.
    const HeaderList headers = Configure(url);
    const CURLcode result = Drive();
    // Read even after a failure, so the response carries the status if one had arrived.
    ReadAnswer();
    // An abort takes precedence: curl's own code is then just a write error caused by the
    // callback, or still CURLE_OK because the loop was left early.
    if (abortError_ != TransportError::None) {
        Fail(abortError_, abortMessage_);
        return false;
    }
    if (result != CURLE_OK) {
        FailFromCurl(result);
        return false;
    }
    return true;
}

HttpTransfer::HeaderList HttpTransfer::Configure(const std::string& url)
{
    // Drops the options of the previous hop or request but keeps open connections, so they can be
    // reused.
    curl_.easyReset(easy_);
    curl_.easySetopt(easy_, CURLOPT_URL, url.c_str());
    curl_.easySetopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which would be unsound in a program with
    // several threads.
    curl_.easySetopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_.easySetopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_.easySetopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host being contacted.
    curl_.easySetopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty()) curl_.easySetopt(easy_, CURLOPT_CAINFO, settings_.caFile.c_str());
    curl_.easySetopt(easy_, CURLOPT_NOPROXY, kNoProxyHosts);

    const milliseconds connect = request_.connectTimeout.value_or(settings_.connectTimeout);
    curl_.easySetopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect.count()));
    // Each hop gets what is left: with a total of 30000 ms and 12000 ms used, the next may take
    // 18000 ms.
    if (const auto remaining = RemainingTime())
        curl_.easySetopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(remaining->count()));

    curl_.easySetopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::HeaderCallback);
    curl_.easySetopt(easy_, CURLOPT_HEADERDATA, this);
    curl_.easySetopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::BodyCallback);
    curl_.easySetopt(easy_, CURLOPT_WRITEDATA, this);
    curl_.easySetopt(easy_, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::TransferInfoCallback);
    curl_.easySetopt(easy_, CURLOPT_XFERINFODATA, this);
    // Without this libcurl never calls the transfer info callback, and uploads would not count as
    // activity.
    curl_.easySetopt(easy_, CURLOPT_NOPROGRESS, 0L);
    if (request_.acceptCompressed) curl_.easySetopt(easy_, CURLOPT_ACCEPT_ENCODING, "");

    ConfigureMethod();
    HeaderList headers = BuildHeaderList();
    curl_.easySetopt(easy_, CURLOPT_HTTPHEADER, headers.get());
    return headers;
}

void HttpTransfer::ConfigureMethod()
{
    const std::string& method = request_.method;
    // GET is the default of a reset handle. A body set on a GET request is not sent.
    if (method == "GET") return;
    if (method == "HEAD") {
        // Tells libcurl not to wait for a body, which merely renaming the method would not do.
        curl_.easySetopt(easy_, CURLOPT_NOBODY, 1L);
        return;
    }
    // This replaces just the verb; the POST fields below still supply the body of a PUT, for
    // example. A POST sets them even when empty, other methods only with a body.
    if (method != "POST") curl_.easySetopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (method == "POST" || !request_.body.empty()) {
        // libcurl does not copy these bytes, so request_.body must not change until the transfer
        // ends. The explicit size lets the body contain zero bytes.
        curl_.easySetopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        curl_.easySetopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    }
}

HttpTransfer::HeaderList HttpTransfer::BuildHeaderList() const
{
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request_.headers.Fields()) {
        // curl drops "Name:" but sends "Name;" as a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // A failed append returns null and leaves the old list intact, so the old head is kept to
        // be freed later.
        if (curl_slist* grown = curl_.slistAppend(list, line.c_str())) list = grown;
    }
    return HeaderList(list, curl_.slistFreeAll);
}

// Each round performs the pending work, collects results, then checks for cancellation and silence
// before waiting. A transfer that has finished therefore keeps its result even if a cancel arrives
// in the same round.
CURLcode HttpTransfer::Drive()
{
    curl_.multiAddHandle(multi_, easy_);
    CURLcode result = CURLE_OK;
    for (bool done = false; !done;) {
        int running = 0;
        if (curl_.multiPerform(multi_, &running) != CURLM_OK) {
            Abort(TransportError::Other, "curl multi interface failed");
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_.multiInfoRead(multi_, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy_) {
                // Copied at once, because the message does not outlive the handle's removal from
                // the multi handle.
                result = message->data.result;
                done = true;
            }
        }
        if (done) break;
        if (Stopped()) {
            Abort(TransportError::Cancelled, "Request cancelled");
            break;
        }
        if (IdleTooLong()) {
            Abort(
                TransportError::Inactivity, "No data received for " + std::to_string(inactivityLimit_.count()) + " ms");
            break;
        }
        // Returns early when a socket becomes ready, so the bound delays the checks above, not the
        // data.
        curl_.multiPoll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // All exits of the loop come through here: the easy handle must be detached before the next
    // hop can reset and add it again.
    curl_.multiRemoveHandle(multi_, easy_);
    return result;
}

void HttpTransfer::ReadAnswer()
{
    response_.status = static_cast<int>(ResponseCode());
    // Filled for every 3xx answer, followed or not; it stays empty when the server named no
    // target.
    if (response_.status / 100 == 3) response_.redirectLocation = RedirectUrl();
}

void HttpTransfer::PrepareNextHop(const std::string& from, const std::string& to)
{
    // As browsers do: 303 turns into GET, and so do 301 and 302 after a POST.
    const int status = response_.status;
    // Everything else is repeated unchanged: a PUT answered with 302 stays a PUT with its body,
    // and 307 or 308 keep even a POST.
    const bool toGet =
        (status == 303 && request_.method != "HEAD") || ((status == 301 || status == 302) && request_.method == "POST");
    if (toGet) {
        request_.method = "GET";
        request_.body.clear();
        // These described the body that was just dropped.
        request_.headers.Remove("Content-Type");
        request_.headers.Remove("Content-Length");
    }
    // Credentials meant for one origin must not reach another. They are removed from the request
    // itself, so they do not return if a later hop leads back.
    if (!IsSameOrigin(from, to)) {
        for (const char* name : { "Authorization", "Proxy-Authorization", "Cookie" })
            request_.headers.Remove(name);
    }
}

bool HttpTransfer::Stopped() const
{
    return request_.cancel.IsCancelled() || clientStopping_.load();
}

bool HttpTransfer::IdleTooLong() const
{
    return inactivityLimit_.count() > 0 && Clock::now() - lastActivity_ > inactivityLimit_;
}

std::optional<milliseconds> HttpTransfer::RemainingTime() const
{
    if (!deadline_) return std::nullopt;
    // Rounded up, so 0.4 ms left counts as 1 and not as an expired deadline.
    return std::chrono::ceil<milliseconds>(*deadline_ - Clock::now());
}

long HttpTransfer::ResponseCode() const
{
    long status = 0;
    curl_.easyGetinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

std::string HttpTransfer::RedirectUrl() const
{
    char* location = nullptr;
    curl_.easyGetinfo(easy_, CURLINFO_REDIRECT_URL, &location);
    // The string belongs to the handle, so it is copied; null means the answer is no redirect.
    return location ? location : "";
}

// Asked by ReceiveBody to discard a body and by Run to go on. Both must agree, or the body of a
// final answer would be lost.
bool HttpTransfer::WillFollow(long status, const std::string& location) const
{
    return follow_ && IsFollowedStatus(status) && !location.empty();
}

size_t HttpTransfer::ReceiveHeader(std::string_view line)
{
    lastActivity_ = Clock::now();
    // Each status line (interim 1xx answers included) starts a fresh header block.
    if (line.starts_with("HTTP/")) {
        response_.headers.Clear();
        return line.size();
    }
    // Splits at the first colon, so "Host: a:80" gives "Host" and "a:80". The blank line ending
    // the block has no colon and is skipped.
    if (const auto colon = line.find(':'); colon != std::string_view::npos)
        response_.headers.Add(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    // libcurl takes any other count as a failure and ends the transfer.
    return line.size();
}

size_t HttpTransfer::ReceiveBody(const char* data, size_t size)
{
    lastActivity_ = Clock::now();
    // Chosen at the first body bytes, when the status and headers of this hop are known, and kept
    // for the rest of it.
    if (sink_ == BodySink::Undecided) {
        sink_ = WillFollow(ResponseCode(), RedirectUrl()) ? BodySink::Discard
            : request_.bodyFile.empty()                   ? BodySink::Memory
                                                          : BodySink::File;
    }
    if (sink_ == BodySink::Discard) return size;
    if (!WriteToSink(data, size)) return 0;
    received_ += size;
    // A standard exception is turned into an abort here instead of unwinding through libcurl's C
    // code. Returning 0 for bytes received makes libcurl stop.
    try {
        ReportProgress();
    } catch (const std::exception& error) {
        Abort(TransportError::Other, std::string("Progress handler failed: ") + error.what());
        return 0;
    }
    return size;
}

bool HttpTransfer::WriteToSink(const char* data, size_t size)
{
    if (sink_ == BodySink::Memory) {
        response_.body.append(data, size);
        return true;
    }
    // Opened at the first byte to be stored, so a request that fails earlier leaves an existing
    // file of that name untouched.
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
    if (!request_.onProgress) return;
    // Stays at -1 when the length is unknown, and the handler then gets no total.
    curl_off_t length = -1;
    curl_.easyGetinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    std::optional<uint64_t> total;
    if (length >= 0) total = static_cast<uint64_t>(length);
    request_.onProgress(received_, total);
}

// libcurl reports the running total again and again, so only growth counts; otherwise a stalled
// transfer would never seem idle.
void HttpTransfer::NoteUpload(curl_off_t uploaded)
{
    // A long upload is activity too, though nothing comes back yet.
    if (uploaded > uploaded_) {
        uploaded_ = uploaded;
        lastActivity_ = Clock::now();
    }
}

// Only takes a note, as the transfer may still be inside a callback; PerformHop hands it to Fail
// afterwards.
void HttpTransfer::Abort(TransportError error, std::string message)
{
    abortError_ = error;
    abortMessage_ = std::move(message);
}

void HttpTransfer::Fail(TransportError error, std::string message)
{
    response_.error = error;
    response_.errorMessage = std::move(message);
}

void HttpTransfer::FailFromCurl(CURLcode code)
{
    // The buffer holds the more specific message when libcurl wrote one.
    Fail(MapCurlCode(code), errorBuffer_[0] != '\0' ? errorBuffer_ : curl_.easyStrerror(code));
}

bool HttpTransfer::OpenBodyFile()
{
    file_ = std::fopen(request_.bodyFile.c_str(), "wb");
    if (!file_) return false;
    // Stays true after closing, so that DiscardBodyFile still removes a file whose final flush
    // failed.
    fileOpened_ = true;
    // Has to come before the first write. The buffer is 1 << 16 = 65536 bytes.
    std::setvbuf(file_, nullptr, _IOFBF, kFileBufferSize);
    return true;
}

void HttpTransfer::FinishBodyFile()
{
    if (request_.bodyFile.empty()) return;
    // No body byte arrived, so the file is created here and an empty answer still yields an empty
    // file.
    if (!file_ && !OpenBodyFile()) {
        Fail(TransportError::WriteFailed, "Cannot open " + request_.bodyFile + ": " + std::strerror(errno));
        return;
    }
    // Closing flushes the last buffered bytes, so a full disk may show up only now.
    const bool closed = std::fclose(file_) == 0;
    // Cleared even on failure, or DiscardBodyFile would close the stream a second time.
    file_ = nullptr;
    if (!closed)
        Fail(TransportError::WriteFailed, "Cannot finish writing " + request_.bodyFile + ": " + std::strerror(errno));
}

void HttpTransfer::DiscardBodyFile()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    // A file this transfer could not open is not its own to delete.
    if (fileOpened_) std::remove(request_.bodyFile.c_str());
}

size_t HttpTransfer::HeaderCallback(char* data, size_t size, size_t count, void* self)
{
    // The data has no terminating zero; its length is size times count.
    return static_cast<HttpTransfer*>(self)->ReceiveHeader(std::string_view(data, size * count));
}

size_t HttpTransfer::BodyCallback(char* data, size_t size, size_t count, void* self)
{
    return static_cast<HttpTransfer*>(self)->ReceiveBody(data, size * count);
}

int HttpTransfer::TransferInfoCallback(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    static_cast<HttpTransfer*>(self)->NoteUpload(uploaded);
    // A nonzero result would abort the transfer; cancelling is left to the loop in Drive.
    return 0;
}

} // namespace net
