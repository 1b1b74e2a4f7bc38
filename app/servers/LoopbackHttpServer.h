#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct event;
struct event_base;
struct evhttp;
struct evhttp_request;

namespace app {

// A plain HTTP server on 127.0.0.1 whose event loop runs on a thread of its own. Each complete
// request, whatever its method, goes to the handler on that thread, which answers it at once.
class LoopbackHttpServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string method;
        // Percent-decoded, without the query.
        std::string path;
        // As sent: the path with the query.
        std::string target;
        Headers headers;
        std::string body;

        // The first value of the header `name`, in any case; empty when there is none.
        std::string Header(const std::string& name) const;
    };

    struct Answer {
        Answer(
            int status = 200, std::string body = {}, std::string contentType = "application/json", Headers headers = {})
            : status(status), body(std::move(body)), contentType(std::move(contentType)), headers(std::move(headers))
        {
        }

        int status;
        std::string body;
        // Empty: no Content-Type.
        std::string contentType;
        Headers headers;
    };

    // A handler that throws answers 500.
    using Handler = std::function<Answer(const Request&)>;

    // Listens on `preferredPort` when it is free, else on an ephemeral port. Throws
    // std::runtime_error naming the server `name` when it cannot listen at all.
    LoopbackHttpServer(const std::string& name, int preferredPort, Handler handler);
    // Stops at once, closing open connections, and joins the loop's thread.
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>".
    std::string Origin() const;

private:
    struct Free {
        void operator()(event_base* base) const;
        void operator()(evhttp* http) const;
        void operator()(event* stop) const;
    };

    void Listen(const std::string& name, int preferredPort);
    // The loop's thread, until the stop event.
    void Run();
    static void Serve(evhttp_request* request, void* server);
    Answer AnswerTo(evhttp_request* request) const;

    const Handler handler_;
    std::unique_ptr<event_base, Free> base_;
    std::unique_ptr<evhttp, Free> http_;
    std::unique_ptr<event, Free> stop_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace app
