// Download throughput of net::HttpClient from a loopback server, against the curl command-line
// tool fetching the same body, both written to a file.

#include "bench/support/DownloadRace.h"
#include "platform/net/HttpClient.h"

#include <future>

namespace {

void BM_DownloadClientVersusCurlTool(benchmark::State& state)
{
    net::HttpClient client;
    bench::RaceCurlTool(state, "client", [&client](const std::string& url, const std::string& file) {
        net::HttpRequest request;
        request.url = url;
        request.bodyFile = file;
        std::promise<net::HttpResponse> done;
        client.Send(std::move(request), [&done](net::HttpResponse response) { done.set_value(std::move(response)); });
        return done.get_future().get().IsSuccess();
    });
}
BENCHMARK(BM_DownloadClientVersusCurlTool)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
