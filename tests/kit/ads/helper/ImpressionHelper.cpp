// A process that queues impressions and uploads them, for the crash test to kill at random
// points: ads_impression_helper DATA_DIR SERVER RUN COUNT. It prints "queued <auctionId>" once
// an impression is safely queued and exits when it has queued COUNT and the queue is empty.

#include "kit/ads/impressions/AdImpressionTracker.h"
#include "kit/ads/sdk/AdsEndpoints.h"
#include "kit/core/threads/ThreadUtility.h"
#include "platform/engine/loop/Engine.h"
#include "platform/sdk/SdkFakes.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: ads_impression_helper DATA_DIR SERVER RUN COUNT\n");
        return 2;
    }
    std::filesystem::path data = argv[1];
    std::string run = argv[3];
    int count = std::stoi(argv[4]);

    engine::EngineOptions options;
    options.contentDir = data / "content";
    options.paths.persistentDataPath = data;
    options.paths.temporaryCachePath = data / "cache";
    engine::Engine engine(options);
    Tavelund::Utility::ThreadUtility::SetMainThreadId();
    sdk::SdkFakes::Install();
    Pellora::LM::AdsEndpoints::SetImpressionServer(argv[2]);

    auto& tracker =
        engine.GetScenes().CreateObject("AdImpressionTracker").AddComponent<Pellora::LM::AdImpressionTracker>();
    tracker.Initialize();
    for (int queued = 0, frame = 0; queued < count || tracker.QueuedCount() > 0; ++frame) {
        if (queued < count && frame % 2 == 0) {
            std::string id = "run" + run + "-" + std::to_string(queued);
            tracker.TrackImpression(
                { { "auctionId", id }, { "adUnit", "interstitial" }, { "revenue", 0.01 } }, "IronSource", 0.01);
            std::printf("queued %s\n", id.c_str());
            std::fflush(stdout);
            ++queued;
        }
        engine.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}
