/*
 * Fetches the remote configuration, waits for the answer and has the variable assets reread it;
 * the static getters look in the service's current map and convert its texts. Each fetch queues a
 * completion, which the service's success or failure event, the timeout or the manager's
 * destruction settles, so that the waiting coroutine can go on. Events are matched to fetches by
 * order alone, the oldest first. A service event raised on another thread is passed to the main
 * thread before it touches the queue.
 */
#include "framework/remote/RemoteConfigManager.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <optional>

#include "base/NumberText.h"
#include "framework/boot/KitService.h"
#include "kit/core/threads/ThreadUtility.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/Tweens.h"

namespace KV {

using Tavelund::Firebase::IFirebaseRemoteConfigService;
using Tavelund::Firebase::RemoteConfigValues;

namespace {

std::shared_ptr<IFirebaseRemoteConfigService> Service()
{
    return KitService<IFirebaseRemoteConfigService>::Get();
}

// No service and a missing key give the same empty result, so callers fall back alike in both
// cases. A key present with an empty text still counts as found and goes on to the parser.
std::optional<std::string> RemoteText(const std::string& key)
{
    auto service = Service();
    if (!service) return std::nullopt;
    const RemoteConfigValues& values = service->RemoteConfig();
    auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

std::string Trimmed(std::string_view text)
{
    // The cast is needed because isspace is undefined for negative values, which a plain char can
    // hold in non-ASCII text.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Blanks around the word and letter case do not matter, so " True " gives true. Other texts, "1"
// and "yes" among them, give no value rather than false, which lets the caller keep its fallback.
std::optional<bool> ParseBool(std::string_view text)
{
    std::string lowered = Trimmed(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lowered == "true") return true;
    if (lowered == "false") return false;
    return std::nullopt;
}

std::optional<float> ParseFinite(std::string_view text)
{
    std::optional<float> parsed = base::ParseFloat(Trimmed(text));
    // Infinity and NaN count as a failed conversion, so they cannot reach a variable or a list.
    if (parsed && !std::isfinite(*parsed)) return std::nullopt;
    return parsed;
}

// The parser returns an optional, which keeps a failed conversion apart from a valid 0 or false. A
// missing text returns the fallback silently, while a text that does not convert is logged first.
template<class T, class Parse> T Converted(const std::string& key, T fallback, Parse parse)
{
    std::optional<std::string> text = RemoteText(key);
    if (!text) return fallback;
    if (auto parsed = parse(*text)) return *parsed;
    engine::Console::Error("RemoteConfigManager: the remote value of '" + key + "' (\"" + *text +
        "\") does not convert; the current value is kept");
    return fallback;
}

// The device's decimal separator read as the invariant one.
std::string InDeviceFormat(std::string piece)
{
    // With a decimal comma, "1,5" becomes "1.5" before parsing; with a point the piece stays as it
    // is.
    const char* separator = std::localeconv()->decimal_point;
    if (separator && separator[0] != '\0' && separator[0] != '.')
        std::replace(piece.begin(), piece.end(), separator[0], '.');
    return piece;
}

// All or nothing: one piece that does not convert discards the values read so far and returns the
// fallback. "1;2;3" gives three values, while "1;2;" has a third, empty piece that goes to the
// parser too.
template<class T, class Parse>
std::vector<T> ConvertedArray(const std::string& key, std::vector<T> fallback, Parse parse)
{
    std::optional<std::string> text = RemoteText(key);
    if (!text) return fallback;
    std::vector<T> values;
    size_t start = 0;
    while (true) {
        size_t end = text->find(';', start);
        std::string piece = text->substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto parsed = parse(InDeviceFormat(piece));
        if (!parsed) {
            engine::Console::Error(
                "RemoteConfigManager: the remote list '" + key + "' does not convert; the default is used");
            return fallback;
        }
        values.push_back(*parsed);
        // The last piece has no separator after it, so the end is tested only once that piece has
        // been stored.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return values;
}

} // namespace

void RemoteConfigManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<RemoteConfigManager>("RemoteConfigManager")
        .Field("variables", &RemoteConfigManager::variables)
        .Field("logging", &RemoteConfigManager::logging)
        .Field("fetchTimeout", &RemoteConfigManager::fetchTimeout);
}

void RemoteConfigManager::Initialize()
{
    StartFetching();
}

// The outcome is dropped here; a caller that needs it awaits FetchRemoteData instead.
void RemoteConfigManager::StartFetching()
{
    (void)FetchRemoteData();
}

base::Task<bool> RemoteConfigManager::FetchRemoteData()
{
    auto service = Service();
    if (!service) co_return false;
    Attach(*service);
    auto completion = std::make_shared<base::TaskCompletionSource<bool>>();
    // The completion is queued and its timeout armed before the service is asked, so an answer
    // raised during that call still finds it waiting.
    remoteConfigTaskCompletion_.push_back(completion);
    Expire(completion);
    service->FetchRemoteConfig();
    bool succeeded = co_await completion->GetTask();
    if (succeeded) GetVariablesFromRemote();
    co_return succeeded;
}

void RemoteConfigManager::Attach(IFirebaseRemoteConfigService& service)
{
    // The handlers are added once per service object. Adding them again on a second fetch could
    // let one answer complete two waiting fetches.
    auto current = attachedTo_.lock();
    if (current.get() == &service) return;
    service.RemoteConfigLoadingSucceeded().Add(
        base::Event<const RemoteConfigValues&>::Handler::Bind<&RemoteConfigManager::OnRemoteConfigLoadingSucceeded>(
            this));
    service.RemoteConfigLoadingFailed().Add(
        base::Event<>::Handler::Bind<&RemoteConfigManager::OnRemoteConfigLoadingFailed>(this));
    attachedTo_ = Service();
}

void RemoteConfigManager::Expire(const Completion& completion)
{
    // The tween changes nothing and serves only as a clock of fetchTimeout seconds. It holds the
    // completion weakly, so when the fetch has ended and released it, the callback returns without
    // doing anything.
    std::weak_ptr<base::TaskCompletionSource<bool>> waiting = completion;
    // Real time: the game's time scale is 0 while an ad is up.
    auto timer = tween::To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, fetchTimeout);
    engine::Ref<RemoteConfigManager> self(this);
    timer.SetTimeMode(tween::TimeMode::Unscaled).OnComplete([self, waiting] {
        auto expired = waiting.lock();
        if (!self || !expired) return;
        // Taken out of the queue before it is settled, so that no later answer is spent on a fetch
        // that has already ended.
        std::erase(self->remoteConfigTaskCompletion_, expired);
        if (expired->TrySetResult(false))
            engine::Console::Warning("RemoteConfigManager: the remote configuration did not answer in time");
    });
}

void RemoteConfigManager::OnDestroy()
{
    // The service can outlive this manager, so the handlers bound to it must go now. If the
    // service has gone first, there is nothing to detach from.
    if (auto service = attachedTo_.lock()) {
        service->RemoteConfigLoadingSucceeded().Remove(
            base::Event<const RemoteConfigValues&>::Handler::Bind<&RemoteConfigManager::OnRemoteConfigLoadingSucceeded>(
                this));
        service->RemoteConfigLoadingFailed().Remove(
            base::Event<>::Handler::Bind<&RemoteConfigManager::OnRemoteConfigLoadingFailed>(this));
    }
    // Waiting fetches end as failed; they touch nothing of this manager then.
    auto waiting = std::move(remoteConfigTaskCompletion_);
    // The loop walks the moved list, so whatever a resumed fetch does to the member queue cannot
    // disturb it.
    for (const Completion& completion : waiting)
        completion->TrySetResult(false);
}

void RemoteConfigManager::OnRemoteConfigLoadingSucceeded(const RemoteConfigValues&)
{
    CompleteOldest(true);
}

void RemoteConfigManager::OnRemoteConfigLoadingFailed()
{
    CompleteOldest(false);
}

void RemoteConfigManager::CompleteOldest(bool succeeded)
{
    using Tavelund::Utility::ThreadUtility;
    // Off the main thread, the call is only repeated there. The manager may be destroyed in
    // between, which is why the Ref is tested before use.
    if (!ThreadUtility::IsMainThread()) {
        engine::Ref<RemoteConfigManager> self(this);
        ThreadUtility::ExecuteOnMainThread([self, succeeded] {
            if (self) self->CompleteOldest(succeeded);
        });
        return;
    }
    // An answer arriving after its fetch expired can find the queue empty and is then dropped.
    if (remoteConfigTaskCompletion_.empty()) return;
    Completion oldest = remoteConfigTaskCompletion_.front();
    // Popped before it is settled, so code resumed by the result no longer sees this fetch as
    // waiting.
    remoteConfigTaskCompletion_.pop_front();
    oldest->TrySetResult(succeeded);
}

void RemoteConfigManager::GetVariablesFromRemote()
{
    for (const auto& variable : variables)
        if (variable) variable->GetFromRemote();
}

bool RemoteConfigManager::GetBoolConfig(const std::string& key, bool fallback)
{
    return Converted(key, fallback, ParseBool);
}

float RemoteConfigManager::GetFloatConfig(const std::string& key, float fallback)
{
    return Converted(key, fallback, ParseFinite);
}

int RemoteConfigManager::GetIntConfig(const std::string& key, int fallback)
{
    return Converted(key, fallback, [](std::string_view text) { return base::ParseInt32(Trimmed(text)); });
}

std::vector<int> RemoteConfigManager::GetIntArrayConfig(const std::string& key, std::vector<int> fallback)
{
    return ConvertedArray(
        key, std::move(fallback), [](std::string_view text) { return base::ParseInt32(Trimmed(text)); });
}

std::vector<float> RemoteConfigManager::GetFloatArrayConfig(const std::string& key, std::vector<float> fallback)
{
    return ConvertedArray(key, std::move(fallback), ParseFinite);
}

} // namespace KV
