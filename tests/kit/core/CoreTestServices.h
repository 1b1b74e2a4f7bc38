/*
 * Defines the services on which the container is tried out; they do little more than append lines
 * to the shared journal. Two templates supply the start and stop behaviour, one synchronous and
 * one with callbacks, and the concrete classes add a name and the interfaces that dependencies
 * refer to. The dependencies themselves are attached where the types are registered, not here.
 * Several classes share a journal name, so a line alone does not identify the class that wrote it.
 */
#pragma once

#include "kit/core/container/AsyncCoreService.h"
#include "kit/core/container/BoundServiceInterfaces.h"
#include "kit/core/container/CoreService.h"
#include "kit/core/container/ILocalizationService.h"
#include "kit/core/services/IRemoteConfigHandler.h"
#include "tests/kit/core/LocalizationStub.h"

#include <stdexcept>
#include <string>
#include <vector>

// Services of the container tests, each set in its own module so that a test scans only its own.
namespace CoreTests {

// "start X" and "stop X" in the order the container called them.
std::vector<std::string>& Journal();

// Must run before a test relies on these types; repeated calls register them only once.
void EnsureCoreTestTypes();

template<const char* Name> class RecordedService : public Tavelund::CoreService {
protected:
    void OnInitialize() override { Journal().push_back(std::string("start ") + Name); }
    void OnDeinitialize() override { Journal().push_back(std::string("stop ") + Name); }
};

// Calls done before returning, so a start or stop made of such services ends within the caller's
// own call, as the tests expect. With Succeeds false it writes "fail X" instead of "start X" and
// reports false.
template<const char* Name, bool Succeeds> class RecordedAsyncService : public Tavelund::AsyncCoreService {
protected:
    void OnInitialize(std::function<void(bool)> done) override
    {
        Journal().push_back(std::string(Succeeds ? "start " : "fail ") + Name);
        done(Succeeds);
    }
    void OnDeinitialize(std::function<void()> done) override
    {
        Journal().push_back(std::string("stop ") + Name);
        done();
    }
};

// Named arrays are needed because a string literal cannot be a template argument. Being inline,
// each is one object across all source files, so RecordedService<AlphaName> is the same type
// everywhere.
inline constexpr char AlphaName[] = "Alpha";
inline constexpr char BetaName[] = "Beta";
inline constexpr char GammaName[] = "Gamma";
inline constexpr char StarterName[] = "Starter";
inline constexpr char FailingName[] = "Failing";
inline constexpr char OtherName[] = "Other";

// The virtual base lets a class that reaches ICoreService by several virtual paths hold a single
// copy of it.
class IAlpha : public virtual Tavelund::ICoreService { };
class Alpha : public RecordedService<AlphaName>, public IAlpha { };
class Beta : public RecordedService<BetaName> { };
class Gamma : public RecordedAsyncService<GammaName, true> { };

class CycleA : public RecordedService<AlphaName> { };
class CycleB : public RecordedService<BetaName> { };

class Starter : public RecordedService<StarterName> { };
class IFailing : public virtual Tavelund::ICoreService { };
class Failing : public RecordedAsyncService<FailingName, false>, public IFailing { };

class IShared : public virtual Tavelund::ICoreService { };
class SharedOne : public RecordedService<AlphaName>, public IShared { };
class SharedTwo : public RecordedService<BetaName>, public IShared { };
class Needy : public RecordedService<OtherName> { };

// Has no implementing class here, so a service that requires it cannot be satisfied.
class IWidgetService : public virtual Tavelund::ICoreService { };
class WidgetUser : public RecordedService<OtherName> { };

class ThrowingHandler : public Tavelund::Initialization::IRemoteConfigHandler {
public:
    bool IsAwaitable() const override { return true; }
    // Throws without ever calling the callback, so a start that waits for the remote configuration
    // can end only by dealing with the exception.
    void Initialize(std::function<void()>) override { throw std::runtime_error("handler broke"); }
    void Deinitialize(std::function<void()> done) override { done(); }
};

// Facade members: services bound by configuration that record what the facade asks of them.
class FakeLocalization : public kit_test::LocalizationStub<RecordedAsyncService<OtherName, true>> {
protected:
    std::string Text(std::string_view key) override { return "[" + std::string(key) + "]"; }
};

class FakeWindow : public Tavelund::IUIWindow {
public:
    bool HandlesBackRequests() const override { return handles; }
    void RequestBack() override { Journal().push_back("window back"); }
    // Off by default; a test switches it on after the start to make the window take back requests.
    bool handles = false;
};

class FakeUI : public RecordedService<OtherName>, public Tavelund::IUIService {
public:
    std::shared_ptr<Tavelund::IUIWindow> FocusedWindow() const override { return window; }
    void HideFocusedWindow() override { Journal().push_back("hide window"); }
    // Public and of the concrete type, so that a test can reach the handles flag, which IUIWindow
    // does not show to it.
    std::shared_ptr<FakeWindow> window = std::make_shared<FakeWindow>();
};

class FakeStates : public RecordedService<OtherName>, public Tavelund::IStateService {
public:
    void StartUp() override { }
    // Has to call done, or whoever waits for the shutdown would never go on. It writes no journal
    // line, so only back requests are recorded beside start and stop.
    void ShutDown(std::function<void()> done) override { done(); }
    void ProcessBackRequest() override { Journal().push_back("state back"); }
};

class FakePlugins : public RecordedService<OtherName>, public Tavelund::IPluginsService {
public:
    void TrackEvent(const std::string& eventName) override { Journal().push_back("track " + eventName); }
};

// Ordering declarations under their older names and through an obsolete interface.
class IOldWidget : public virtual Tavelund::ICoreService { };
// A class that implements this is also an IOldWidget, so requirements on the old interface still
// find it.
class INewWidget : public virtual IOldWidget { };
class NewWidget : public RecordedService<AlphaName>, public INewWidget { };
class OldStyleUser : public RecordedService<BetaName> { };
class LostUser : public RecordedService<BetaName> { };

} // namespace CoreTests
