#pragma once

#include "tests/kit/core/AnalyticsKitFixture.h"

#include "kit/crosspromo/downloads/AssetsDownloadManager.h"
#include "kit/crosspromo/service/AdUnitControllerBase.h"
#include "kit/crosspromo/service/CrossPromoService.h"
#include "platform/android/FakeWebViewAd.h"
#include "tests/support/LoopbackServer.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace crosspromo_test {

// Stands for the ad server: keeps the lookup the service hands it, so tests deliver waterfalls.
class ScriptedSource : public Tavelund::CrossPromo::IWaterfallsSource {
public:
    static inline ControllerLookup lookup;
    static inline int deinitialized = 0;

    void Initialize(ControllerLookup getAdController) override { lookup = std::move(getAdController); }
    void Deinitialize() override { ++deinitialized; }
    base::Task<std::shared_ptr<Tavelund::CrossPromo::IAdSignature>> GetSkAdNetworkSignatureAsync(
        std::string, Tavelund::CrossPromo::AdUnit, uint16_t) override
    {
        return base::Task<std::shared_ptr<Tavelund::CrossPromo::IAdSignature>>::FromResult(nullptr);
    }
};

// Downloads that finish when the test says so.
class ScriptedDownloads {
public:
    struct Started {
        std::string url;
        Tavelund::CrossPromo::AssetsDownloadManager::Succeeded succeeded;
        Tavelund::CrossPromo::AssetsDownloadManager::Failed failed;
    };

    Tavelund::CrossPromo::AssetsDownloadManager::Downloader Downloader();
    std::vector<std::string> Urls() const;
    // Reports the running download of `url` as stored at "/cache/<url's last part>".
    void Succeed(const std::string& url);
    void Fail(const std::string& url);
    static std::string PathFor(const std::string& url);

private:
    Started Take(const std::string& url);

    mutable std::mutex mutex_;
    std::vector<Started> running_;
    std::vector<std::string> urls_;
};

Tavelund::CrossPromo::WaterfallEntry Entry(const std::string& id, const std::string& video,
    const std::string& html = {}, const std::string& placement = "default");

// The kit started with the cross-promotion service and the scripted source; the Java side's
// web-view classes and host activity are fakes.
class CrossPromoFixture : public kit_test::KitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the kit with this "CrossPromo" node (the scripted source is added when it names none).
    // Downloads go to `downloads` unless `realDownloads`, which uses the kit's assets service.
    void Start(const std::string& crossPromoNode = "{}", const std::string& extraNodes = {},
        std::vector<std::string> modules = { "Tavelund.Core", "Tavelund.Assets", "Tavelund.CrossPromo" },
        bool realDownloads = false);
    // Runs engine frames (which drain the main-thread queue) until `done` holds.
    bool Drive(const std::function<bool()>& done, int maxFrames = 5000);
    // Runs the main-thread queue until `done` holds, for at most a few seconds of real time.
    bool Pump(const std::function<bool()>& done);

    std::shared_ptr<Tavelund::CrossPromo::AdUnitControllerBase> Controller(Tavelund::CrossPromo::AdUnit unit) const;
    std::shared_ptr<Tavelund::CrossPromo::AdQueue> Queue(
        Tavelund::CrossPromo::AdUnit unit, const std::string& placement = "default") const;
    void Deliver(Tavelund::CrossPromo::AdUnit unit, const std::vector<Tavelund::CrossPromo::WaterfallEntry>& entries);
    // Shown impressions, from the trace.
    size_t Impressions() const { return TraceLines("crosspromo.impression").size(); }
    bool Logged(engine::LogLevel level, std::string_view part) { return Log().Contains(level, part); }

    // Where display events go unless a test names its own server.
    support::RefusedPort noServer;
    std::shared_ptr<Tavelund::CrossPromo::CrossPromoService> service;
    ScriptedDownloads downloads;
    android::CrossPromoFakes webViews;
};

} // namespace crosspromo_test
