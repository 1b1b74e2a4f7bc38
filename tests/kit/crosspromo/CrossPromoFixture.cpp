/*
 * Holds the machinery behind the cross-promotion tests: scripted downloads that finish on request,
 * a builder for waterfall entries, and a fixture that starts the kit with a waterfall source
 * controlled by the test. Start must come before Deliver, Queue or Controller, since it creates
 * the service they work on. From there a test delivers entries, reports downloads by address and
 * looks at the queues. Pump and Drive wait for work that finishes on other threads or in later
 * frames.
 */
#include "CrossPromoFixture.h"

#include "kit/core/services/Application.h"
#include "kit/crosspromo/CrossPromoTypes.h"
#include "kit/privacy/PrivacyTypes.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace crosspromo_test {

using namespace Tavelund;
using namespace Tavelund::CrossPromo;

namespace {

void EnsureTypes()
{
    static std::once_flag once;
    // Registrations last for the whole process, so they are added once, however many tests run.
    // The name given to ScriptedSource must match the one Start writes into the configuration,
    // because the kit finds the class by that name.
    std::call_once(once, [] {
        Utility::ReflectionUtility::AddTypeRegistration(&Privacy::RegisterPrivacyTypes);
        Utility::ReflectionUtility::AddTypeRegistration(&RegisterCrossPromoTypes);
        Utility::ReflectionUtility::AddTypeRegistration([](Utility::TypeRegistry& registry) {
            registry.Register<ScriptedSource>("CrossPromoTests.ScriptedSource", "CrossPromoTests")
                .Base<IWaterfallsSource>();
        });
    });
}

} // namespace

AssetsDownloadManager::Downloader ScriptedDownloads::Downloader()
{
    // Only records the request and keeps its two callbacks; nothing is fetched. The function holds
    // a plain pointer to this object, which must therefore live as long as the function is called.
    return [this](const std::string& url, AssetsDownloadManager::Succeeded succeeded,
               AssetsDownloadManager::Failed failed) {
        std::lock_guard lock(mutex_);
        // This list keeps each address ever started, in order, while running_ holds just those
        // without a report.
        urls_.push_back(url);
        running_.push_back({ url, std::move(succeeded), std::move(failed) });
    };
}

std::vector<std::string> ScriptedDownloads::Urls() const
{
    std::lock_guard lock(mutex_);
    return urls_;
}

ScriptedDownloads::Started ScriptedDownloads::Take(const std::string& url)
{
    std::lock_guard lock(mutex_);
    auto found =
        std::find_if(running_.begin(), running_.end(), [&](const Started& started) { return started.url == url; });
    // Reporting on an address that isn't running is a mistake in the test, so it throws and
    // doesn't pass quietly. If one address runs twice, the older request is taken first.
    if (found == running_.end()) throw std::logic_error("no running download of " + url);
    Started started = std::move(*found);
    running_.erase(found);
    return started;
}

std::string ScriptedDownloads::PathFor(const std::string& url)
{
    return "/cache/" + url.substr(url.rfind('/') + 1);
}

void ScriptedDownloads::Succeed(const std::string& url)
{
    // Take has released the lock before the callback runs. This matters because the callback may
    // start the next waiting download, which enters Downloader and locks the same mutex.
    Take(url).succeeded(url, PathFor(url));
}

void ScriptedDownloads::Fail(const std::string& url)
{
    Take(url).failed(url);
}

WaterfallEntry Entry(
    const std::string& id, const std::string& video, const std::string& html, const std::string& placement)
{
    WaterfallEntry entry;
    entry.internalId = id;
    entry.targetPlacement = placement;
    entry.hostAssetUrl = html;
    entry.contentAssetsUrl = { { "video", video } };
    entry.displayName = id + " name";
    // Entries with the same video also share this id.
    entry.creationId = video;
    entry.clickUrl = "https://click.example/" + id;
    return entry;
}

void CrossPromoFixture::SetUp()
{
    KitFixture::SetUp();
    // The assets service's cache goes to the test's own folder.
    Host::Application::CacheRuntimeValues();
    EnsureTypes();
    webViews = android::CrossPromoFakes::Install();
    // Static, so values from an earlier test would otherwise still be seen here.
    ScriptedSource::lookup = {};
    ScriptedSource::deinitialized = 0;
}

void CrossPromoFixture::TearDown()
{
    webViews.JoinAnswers();
    // The fixture gives up its own reference first, so that it doesn't keep the service alive past
    // the kit's shutdown.
    service.reset();
    StopKit();
    ScriptedSource::lookup = {};
    KitFixture::TearDown();
}

void CrossPromoFixture::Start(const std::string& crossPromoNode, const std::string& extraNodes,
    std::vector<std::string> modules, bool realDownloads)
{
    std::string node = crossPromoNode;
    // Inserts the source right after the opening brace: {"a":1} becomes
    // {"waterfallsSource":"CrossPromoTests.ScriptedSource","a":1}. An empty node gets no comma,
    // which would break the JSON. A test that names its own source is left alone.
    if (node.find("waterfallsSource") == std::string::npos)
        node.insert(
            1, std::string(R"("waterfallsSource":"CrossPromoTests.ScriptedSource")") + (node == "{}" ? "" : ","));
    // The extra nodes are pasted in as they are, so a non-empty value has to begin with a comma.
    const std::string config =
        R"({"servicesFacade":{"initializeCoreAutomatically":false},"CrossPromo":)" + node + extraNodes + "}";
    ASSERT_EQ(StartKit(config, std::move(modules)), true);
    service = Core::GetService<CrossPromoService>();
    ASSERT_TRUE(service);
    // Replaced before a test delivers its entries, so their files go to the scripted downloads.
    if (!realDownloads) service->DownloadManager().SetDownloader(downloads.Downloader());
}

bool CrossPromoFixture::Pump(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        Utility::ThreadUtility::InvokeAwaitingCallbacks();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool CrossPromoFixture::Drive(const std::function<bool()>& done, int maxFrames)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Unlike Pump, this also runs engine frames, for work that advances with them. It gives up
    // after maxFrames or ten seconds, whichever comes first.
    for (int frame = 0; frame < maxFrames; ++frame) {
        RunFrames(1);
        Utility::ThreadUtility::InvokeAwaitingCallbacks();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

std::shared_ptr<AdUnitControllerBase> CrossPromoFixture::Controller(AdUnit unit) const
{
    // Gives null if the unit's controller is of another type. Queue uses the result unchecked, so
    // it may be called only for units that have such a controller.
    return std::dynamic_pointer_cast<AdUnitControllerBase>(service->GetAdUnitController(unit));
}

std::shared_ptr<AdQueue> CrossPromoFixture::Queue(AdUnit unit, const std::string& placement) const
{
    return Controller(unit)->FindQueue(placement);
}

void CrossPromoFixture::Deliver(AdUnit unit, const std::vector<WaterfallEntry>& entries)
{
    // Stops here if no source has been set up yet, as before Start, and so never calls an empty
    // lookup.
    ASSERT_TRUE(ScriptedSource::lookup);
    // Runs in the test's own call, so an exception from a broken entry reaches the test.
    ScriptedSource::lookup(unit)->SetWaterfallsData(entries);
}

} // namespace crosspromo_test
