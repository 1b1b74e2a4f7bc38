/*
 * Gives tests a scripted HTTP or HTTPS server on a background thread, and two bare sockets that
 * refuse connections or leave them unanswered. Requests reach Handle, which records them, looks up
 * the route by path and either sets the whole body or leaves delivery to Provide. The test thread
 * and the server's threads share the routes, the request record and the stopping flag under one
 * mutex. Shutdown sets that flag and wakes the waiting deliveries before it joins the thread.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace support {

namespace {

constexpr const char* kLoopbackAddress = "127.0.0.1";

net::HttpHeaders ToHeaders(const httplib::Headers& headers)
{
    net::HttpHeaders result;
    for (const auto& [name, value] : headers)
        result.Add(name, value);
    return result;
}

// Binds `socket` to an ephemeral loopback port and returns the port.
int BindLoopback(int socket, const std::string& who)
{
    // The zeroed port asks the kernel to pick a free one; getsockname then overwrites the address
    // with the port chosen.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error(who + ": cannot bind a loopback port");
    return ntohs(address.sin_port);
}

} // namespace

LoopbackRoute& LoopbackRoute::Status(int value)
{
    status = value;
    return *this;
}

LoopbackRoute& LoopbackRoute::Header(std::string name, std::string value)
{
    // Appends, so a name given twice is sent twice.
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

LoopbackRoute& LoopbackRoute::Body(std::string value, std::string type)
{
    body = std::move(value);
    contentType = std::move(type);
    return *this;
}

LoopbackRoute& LoopbackRoute::StallAfter(size_t bytes)
{
    // Zero differs from unset: StallAfter(0) holds back the whole body.
    stallAfter = bytes;
    return *this;
}

LoopbackRoute& LoopbackRoute::Chunked(size_t size, std::chrono::milliseconds delay)
{
    chunkSize = size;
    chunkDelay = delay;
    return *this;
}

LoopbackServer::LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http")
{
}

LoopbackServer::LoopbackServer(const CertificateFiles& tls)
    : LoopbackServer(std::make_unique<httplib::SSLServer>(tls.certFile.c_str(), tls.keyFile.c_str()), "https")
{
}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme)
    : server_(std::move(server)), scheme_(std::move(scheme))
{
    // A certificate or key that cannot be loaded shows up here, not as an exception from the
    // server's constructor.
    if (!server_->is_valid()) throw std::runtime_error("Loopback server: invalid TLS set-up");
    auto handler = [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); };
    const std::string any = ".*";
    server_->Get(any, handler)
        .Post(any, handler)
        .Put(any, handler)
        .Patch(any, handler)
        .Delete(any, handler)
        .Options(any, handler);
    // Binding before the thread starts makes the port known to the caller, and a failure throws
    // while there is no thread to join.
    port_ = server_->bind_to_any_port(kLoopbackAddress);
    if (port_ <= 0) throw std::runtime_error("Loopback server: cannot bind a port");
    // Started in the constructor body because the handlers use mutex_ and routes_, which are
    // declared after thread_.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is ignored until the server runs.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer()
{
    {
        // Setting the flag under the lock keeps a waiter from testing it, missing the notification
        // and then sleeping on.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    // Must follow the wake-up: a delivery still waiting would keep the listening thread from
    // finishing, and join would hang.
    server_->stop();
    thread_.join();
}

void LoopbackServer::Route(const std::string& path, LoopbackRoute route)
{
    std::lock_guard lock(mutex_);
    // Replacing a route leaves a response already under way with the old one, which it holds
    // through its own shared pointer.
    routes_[path] = std::make_shared<const LoopbackRoute>(std::move(route));
}

void LoopbackServer::Redirect(const std::string& path, int status, const std::string& location)
{
    Route(path, LoopbackRoute().Status(status).Header("Location", location));
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return scheme_ + "://" + kLoopbackAddress + ":" + std::to_string(port_) + path;
}

std::vector<LoopbackRequest> LoopbackServer::Requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::Handle(const httplib::Request& request, httplib::Response& response)
{
    std::shared_ptr<const LoopbackRoute> route;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the lookup, so requests answered with 404 are kept too.
        requests_.push_back({ request.method, request.path, request.target, ToHeaders(request.headers), request.body });
        // The path excludes the query, so "/a?x=1" finds the route for "/a".
        if (auto found = routes_.find(request.path); found != routes_.end()) route = found->second;
    }
    if (!route) {
        response.status = 404;
        response.set_content("Not found", "text/plain");
        return;
    }
    response.status = route->status;
    for (const auto& [name, value] : route->headers)
        response.set_header(name, value);
    if (!route->stallAfter && route->chunkSize == 0) {
        response.set_content(route->body, route->contentType);
        return;
    }
    // The provider runs after Handle has returned, so it captures the shared pointer by value to
    // keep the body alive.
    response.set_content_provider(
        route->body.size(), route->contentType, [this, route](size_t offset, size_t length, httplib::DataSink& sink) {
            return Provide(*route, offset, length, sink);
        });
}

// Called repeatedly with the offset reached and the length left. With a 10-byte body, chunks of 4
// and a stall after 6, it writes 4 bytes, then 2, then waits at offset 6. Returning false ends the
// response short of its announced length.
bool LoopbackServer::Provide(const LoopbackRoute& route, size_t offset, size_t length, httplib::DataSink& sink)
{
    if (route.stallAfter && offset >= *route.stallAfter) {
        WaitUntilStopping();
        return false;
    }
    size_t piece = route.chunkSize > 0 ? std::min(length, route.chunkSize) : length;
    if (route.stallAfter) piece = std::min(piece, *route.stallAfter - offset);
    // The first piece goes out without a delay.
    if (offset > 0 && !Pause(route.chunkDelay)) return false;
    return sink.write(route.body.data() + offset, piece);
}

bool LoopbackServer::Pause(std::chrono::milliseconds delay)
{
    std::unique_lock lock(mutex_);
    // wait_for returns the flag's value, so a full delay without a stop gives true.
    return !stopped_.wait_for(lock, delay, [this] { return stopping_; });
}

void LoopbackServer::WaitUntilStopping()
{
    std::unique_lock lock(mutex_);
    stopped_.wait(lock, [this] { return stopping_; });
}

// The socket stays open for the object's lifetime, which keeps the port from being given to
// another listener.
RefusedPort::RefusedPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)), port_(BindLoopback(socket_, "Refused port"))
{
}

RefusedPort::~RefusedPort()
{
    ::close(socket_);
}

std::string RefusedPort::Url(const std::string& path) const
{
    return std::string("http://") + kLoopbackAddress + ":" + std::to_string(port_) + path;
}

SilentPort::SilentPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)), port_(BindLoopback(socket_, "Silent port"))
{
    // The kernel completes the connections it queues; nobody ever accepts them.
    if (::listen(socket_, 16) != 0) throw std::runtime_error("Silent port: cannot listen");
}

SilentPort::~SilentPort()
{
    ::close(socket_);
}

// The scheme is the caller's choice, as the port itself speaks no protocol.
std::string SilentPort::Url(const std::string& scheme, const std::string& path) const
{
    return scheme + "://" + kLoopbackAddress + ":" + std::to_string(port_) + path;
}

} // namespace support
