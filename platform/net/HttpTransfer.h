/*
 * Declares an object that takes one request through one or more hops and returns a response, with
 * the body going to memory, a file or nowhere. The curl function table, the settings and the stop
 * flag are held by reference, so they must outlive the object. While a hop runs, curl's C
 * callbacks reach the object through a void pointer.
 */
#pragma once

#include "platform/net/CurlLibrary.h"
#include "platform/net/HttpClientSettings.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// One request carried through its redirects on a worker's curl handles. Redirects are
// followed here rather than by curl so that every hop passes CheckUrl before it connects:
// curl's own protocol filter can only tell schemes apart, not loopback hosts from others.
class HttpTransfer {
public:
    HttpTransfer(const CurlLibrary& curl, CURLM* multi, CURL* easy, const HttpClientSettings& settings,
        HttpRequest request, const std::atomic<bool>& clientStopping);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    HttpResponse Run();

private:
    using Clock = std::chrono::steady_clock;
    enum class BodySink { Undecided, Discard, Memory, File };

    using HeaderList = std::unique_ptr<curl_slist, decltype(CurlLibrary::slistFreeAll)>;

    bool PerformHop(const std::string& url);
    // Curl stores the pointer to a header list without copying it, so a list set on the handle has
    // to live until the hop is over.
    HeaderList Configure(const std::string& url);
    void ConfigureMethod();
    HeaderList BuildHeaderList() const;
    CURLcode Drive();
    void ReadAnswer();
    void PrepareNextHop(const std::string& from, const std::string& to);

    bool Stopped() const;
    bool IdleTooLong() const;
    std::optional<std::chrono::milliseconds> RemainingTime() const;
    long ResponseCode() const;
    std::string RedirectUrl() const;
    bool WillFollow(long status, const std::string& location) const;

    size_t ReceiveHeader(std::string_view line);
    size_t ReceiveBody(const char* data, size_t size);
    bool WriteToSink(const char* data, size_t size);
    void ReportProgress();
    void NoteUpload(curl_off_t uploaded);
    void Abort(TransportError error, std::string message);
    void Fail(TransportError error, std::string message);
    void FailFromCurl(CURLcode code);

    bool OpenBodyFile();
    void FinishBodyFile();
    void DiscardBodyFile();

    // Static because curl takes plain C function pointers. The data has no terminating null, and
    // returning anything but size * count makes curl end the transfer with a write error.
    static size_t HeaderCallback(char* data, size_t size, size_t count, void* self);
    static size_t BodyCallback(char* data, size_t size, size_t count, void* self);
    // A non-zero return makes curl abort the transfer.
    static int TransferInfoCallback(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded);

    const CurlLibrary& curl_;
    CURLM* multi_;
    CURL* easy_;
    const HttpClientSettings& settings_;
    HttpRequest request_;
    const std::atomic<bool>& clientStopping_;
    // Members are initialised in declaration order, so this one and the two below can be computed
    // from settings_ and request_ above.
    const bool follow_;
    const int maxRedirects_;
    const std::chrono::milliseconds inactivityLimit_;
    HttpResponse response_;

    std::optional<Clock::time_point> deadline_;
    Clock::time_point lastActivity_;
    curl_off_t uploaded_ = 0;
    uint64_t received_ = 0;
    BodySink sink_ = BodySink::Undecided;
    std::FILE* file_ = nullptr;
    bool fileOpened_ = false;
    TransportError abortError_ = TransportError::None;
    std::string abortMessage_;
    // Zeroed so that it reads as an empty string until something is written.
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

} // namespace net
