/*
 * Owns the process-wide HTTP client and runs web requests on it. Client makes it on demand from
 * the stored settings; SetClientSettings and Shutdown take it out, so the next call makes another.
 * CreateRequest lets the request build its HTTP form, sends that, and passes the converted answer
 * back to the request. One mutex guards the client and its settings.
 */
#include "kit/core/web/RequestProcessor.h"

#include "kit/core/web/WebRequest.h"

#include <mutex>
#include <stdexcept>

namespace Tavelund::Web {

namespace {

struct Shared {
    std::mutex mutex;
    net::HttpClientSettings settings;
    std::shared_ptr<net::HttpClient> client;
};

Shared& SharedClient()
{
    static Shared shared;
    return shared;
}

// The answer as the request's caller sees it: a transport fault carries its text, an HTTP
// error status its text and the answer itself.
WebResponse ToWebResponse(const net::HttpResponse& answer)
{
    WebResponse response;
    response.success = answer.IsSuccess();
    if (answer.error != net::TransportError::None)
        response.message = answer.errorMessage;
    else if (!response.success)
        response.message = "The remote server returned an error: (" + std::to_string(answer.status) + ").";
    // With status 0 the response's Text and code keep their defaults.
    if (answer.status != 0) {
        response.Text = answer.body;
        response.code = answer.status;
    }
    return response;
}

} // namespace

void RequestProcessor::Init()
{
    Client();
}

void RequestProcessor::SetClientSettings(net::HttpClientSettings settings)
{
    // Declared outside the locked block so that the old client is released after the mutex. Its
    // destruction joins the workers, and one of them waiting in Client() for this mutex would
    // never finish.
    std::shared_ptr<net::HttpClient> previous;
    {
        auto& shared = SharedClient();
        std::lock_guard lock(shared.mutex);
        shared.settings = std::move(settings);
        previous = std::move(shared.client);
    }
}

void RequestProcessor::Shutdown()
{
    std::shared_ptr<net::HttpClient> previous;
    {
        auto& shared = SharedClient();
        std::lock_guard lock(shared.mutex);
        // The settings stay, so a client made after a shutdown is configured as before.
        previous = std::move(shared.client);
    }
    // Destroyed here, on the caller's thread: running transfers are cancelled and the workers joined.
    previous.reset();
}

std::shared_ptr<net::HttpClient> RequestProcessor::Client()
{
    auto& shared = SharedClient();
    std::lock_guard lock(shared.mutex);
    if (!shared.client) shared.client = std::make_shared<net::HttpClient>(shared.settings);
    return shared.client;
}

void RequestProcessor::CreateRequest(const std::shared_ptr<WebRequest>& request)
{
    if (!request) throw std::invalid_argument("request");
    // The captured pointer keeps the request alive until its answer arrives.
    Client()->Send(request->BuildHttpRequest(), [request](net::HttpResponse answer) {
        // Arguments are evaluated in no fixed order, so ToWebResponse must not read the headers,
        // which may already have been moved out.
        request->FinalizeRequest(ToWebResponse(answer), std::move(answer.headers));
    });
}

} // namespace Tavelund::Web
