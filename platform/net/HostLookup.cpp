#include "platform/net/HostLookup.h"

#include "platform/net/UrlPolicy.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace net {

struct HostLookup::Shared {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<Answer> answer;
};

namespace {

HostLookup::Answer Resolve(const std::string& host)
{
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = AI_ADDRCONFIG;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &hints, &found); error != 0 || !found)
        return { {}, error != 0 ? gai_strerror(error) : "no address" };
    char text[INET6_ADDRSTRLEN] = {};
    const void* address = found->ai_family == AF_INET6
        ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(found->ai_addr)->sin6_addr)
        : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr);
    const bool written = inet_ntop(found->ai_family, address, text, sizeof text) != nullptr;
    freeaddrinfo(found);
    if (!written) return { {}, "an address that cannot be written out" };
    return { text, {} };
}

} // namespace

HostLookup::HostLookup(const std::string& host) : shared_(std::make_shared<Shared>())
{
    if (IsAddressLiteral(host)) {
        shared_->answer = Answer { host, {} };
        return;
    }
    std::thread([shared = shared_, host] {
        Answer answer = Resolve(host);
        std::lock_guard lock(shared->mutex);
        shared->answer = std::move(answer);
        shared->answered.notify_all();
    }).detach();
}

std::optional<HostLookup::Answer> HostLookup::Wait(std::chrono::milliseconds limit)
{
    std::unique_lock lock(shared_->mutex);
    shared_->answered.wait_for(lock, limit, [this] { return shared_->answer.has_value(); });
    return shared_->answer;
}

} // namespace net
