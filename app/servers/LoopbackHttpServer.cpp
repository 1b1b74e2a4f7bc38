/*
 * Runs a small HTTP server on the loopback address with libevent, its event loop turning on one
 * thread. The constructor builds the loop, the HTTP server and the stop event, binds a port and
 * only then starts the thread; the destructor fires the stop event and joins. On the loop's thread
 * each request is copied into plain strings, given to the handler, and its answer is queued for
 * sending before the callback returns.
 */
#include "app/servers/LoopbackHttpServer.h"

#include "base/SocketThread.h"
#include "platform/net/HttpMethods.h"

#include <event2/buffer.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/keyvalq_struct.h>
#include <event2/thread.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace app {

namespace {

constexpr const char* LoopbackAddress = "127.0.0.1";

// Once a process, before its first base: only a base made with locks can be stopped from
// another thread.
void UseThreads()
{
    // The static is initialised once, even when several threads build servers together. A failure
    // is remembered too, so each later call throws again.
    static const int used = evthread_use_pthreads();
    if (used != 0) throw std::runtime_error("libevent cannot use threads");
}

std::string DecodedPath(evhttp_request* request)
{
    const char* path = evhttp_uri_get_path(evhttp_request_get_evhttp_uri(request));
    if (!path) return {};
    size_t length = 0;
    // The decoded text is allocated with malloc, hence free. Its length is kept because a decoded
    // %00 would end a C string early. The 0 leaves plus signs alone: "/a%20b+c" becomes "/a b+c".
    // A path that cannot be decoded is returned as sent.
    std::unique_ptr<char, decltype(&std::free)> decoded(evhttp_uridecode(path, 0, &length), &std::free);
    return decoded ? std::string(decoded.get(), length) : path;
}

LoopbackHttpServer::Request Read(evhttp_request* request)
{
    LoopbackHttpServer::Request read;
    read.method = net::MethodName(evhttp_request_get_command(request));
    read.path = DecodedPath(request);
    read.target = evhttp_request_get_uri(request);
    for (const evkeyval* header = evhttp_request_get_input_headers(request)->tqh_first; header;
         header = header->next.tqe_next)
        read.headers.emplace_back(header->key, header->value);
    evbuffer* body = evhttp_request_get_input_buffer(request);
    // Sized first, because the copy writes straight into the string; copying leaves the request's
    // own buffer as it was.
    read.body.resize(evbuffer_get_length(body));
    evbuffer_copyout(body, read.body.data(), read.body.size());
    return read;
}

void Send(evhttp_request* request, const LoopbackHttpServer::Answer& answer)
{
    evkeyvalq* headers = evhttp_request_get_output_headers(request);
    if (!answer.contentType.empty()) evhttp_add_header(headers, "Content-Type", answer.contentType.c_str());
    for (const auto& [name, value] : answer.headers)
        evhttp_add_header(headers, name.c_str(), value.c_str());
    // libevent copies the bytes here, as it does the header texts above, so the answer may be
    // destroyed as soon as this function returns.
    evbuffer_add(evhttp_request_get_output_buffer(request), answer.body.data(), answer.body.size());
    // No reason given: the status's standard one.
    evhttp_send_reply(request, answer.status, nullptr, nullptr);
}

} // namespace

std::string LoopbackHttpServer::Request::Header(const std::string& name) const
{
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    }
    return {};
}

void LoopbackHttpServer::Free::operator()(event_base* base) const
{
    event_base_free(base);
}

void LoopbackHttpServer::Free::operator()(evhttp* http) const
{
    evhttp_free(http);
}

void LoopbackHttpServer::Free::operator()(event* stop) const
{
    event_free(stop);
}

LoopbackHttpServer::LoopbackHttpServer(const std::string& name, int preferredPort, Handler handler)
    : handler_(std::move(handler))
{
    UseThreads();
    base_.reset(event_base_new());
    if (base_) http_.reset(evhttp_new(base_.get()));
    // Run on the loop's thread, so that a stop asked for before the loop started is not lost.
    auto stop = [](evutil_socket_t, short, void* base) { event_base_loopbreak(static_cast<event_base*>(base)); };
    if (http_) stop_.reset(event_new(base_.get(), -1, 0, stop, base_.get()));
    // One check covers all three objects: each is made only if the one before it exists, so any
    // failure leaves the stop event null.
    if (!stop_) throw std::runtime_error(name + " cannot start its event loop");
    // Without this libevent adds a Content-Type of its own, and an answer with an empty one could
    // not go out bare.
    evhttp_set_default_content_type(http_.get(), nullptr);
    // The handler answers every method, those it does not serve too.
    evhttp_set_allowed_methods(http_.get(), net::EveryCommand());
    evhttp_set_gencb(http_.get(), Serve, this);
    Listen(name, preferredPort);
    // Started last: the port is already written, so other threads can read it without a lock, and
    // a throw above leaves no thread to join.
    thread_ = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The event has no descriptor and no timeout, so this call is what fires it. The join must
    // finish before the members go; they are then freed in reverse order, the stop event and HTTP
    // server before the base they belong to.
    event_active(stop_.get(), 0, 0);
    thread_.join();
}

std::string LoopbackHttpServer::Origin() const
{
    return std::string("http://") + LoopbackAddress + ":" + std::to_string(port_);
}

void LoopbackHttpServer::Listen(const std::string& name, int preferredPort)
{
    evhttp_bound_socket* bound = nullptr;
    if (preferredPort > 0 && preferredPort <= 65535)
        bound = evhttp_bind_socket_with_handle(http_.get(), LoopbackAddress, static_cast<ev_uint16_t>(preferredPort));
    // Port 0 lets the system choose. It is reached when the preferred port is taken, and also when
    // it is out of range, such as 0 or 70000.
    if (!bound) bound = evhttp_bind_socket_with_handle(http_.get(), LoopbackAddress, 0);
    if (!bound)
        throw std::runtime_error(name + " cannot listen on a loopback port: " + std::generic_category().message(errno));
    sockaddr_in address {};
    socklen_t length = sizeof address;
    if (getsockname(evhttp_bound_socket_get_fd(bound), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error(name + " cannot tell its port: " + std::generic_category().message(errno));
    port_ = ntohs(address.sin_port);
}

void LoopbackHttpServer::Run()
{
    base::BecomeSocketThread("lark-server");
    event_base_loop(base_.get(), EVLOOP_NO_EXIT_ON_EMPTY);
}

void LoopbackHttpServer::Serve(evhttp_request* request, void* server)
{
    Send(request, static_cast<const LoopbackHttpServer*>(server)->AnswerTo(request));
}

LoopbackHttpServer::Answer LoopbackHttpServer::AnswerTo(evhttp_request* request) const
{
    // Nothing may unwind through the event loop's C frames.
    try {
        // Reading is inside the try as well, so a failure while copying the request also becomes a
        // 500.
        return handler_(Read(request));
    } catch (...) {
        return { 500, "", "" };
    }
}

} // namespace app
