// Download throughput of the kit's file download (watchdog, temporary name, rename into place)
// from a loopback server, against the curl command-line tool fetching the same body.

#include "bench/support/DownloadRace.h"
#include "kit/core/downloads/FileDownloadRequest.h"

#include <future>

namespace {

// Events run on the download's own threads, so no frame loop is needed here.
bool FetchWithKit(const std::string& url, const std::string& file)
{
    auto request = Tavelund::Web::FileDownloadRequest::Create(url, file);
    request->OverwriteIfExists = true;
    request->DispatchEventsInMainThread = false;
    std::promise<bool> done;
    request->Executed +=
        base::Delegate<void()>::From([&done, raw = request.get()] { done.set_value(raw->StatusCode == 0); });
    request->StartDownload();
    return done.get_future().get();
}

void BM_KitDownloadVersusCurlTool(benchmark::State& state)
{
    bench::RaceCurlTool(state, "kit", FetchWithKit);
}
BENCHMARK(BM_KitDownloadVersusCurlTool)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
