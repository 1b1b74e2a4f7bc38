#pragma once

#include "kit/core/container/AsyncCoreService.h"
#include "kit/core/container/CoreService.h"
#include "kit/core/services/IRemoteConfigHandler.h"

#include <stdexcept>
#include <string>
#include <vector>

// Services of the container tests, each set in its own module so that a test scans only its own.
namespace CoreTests {

// "start X" and "stop X" in the order the container called them.
std::vector<std::string>& Journal();

void EnsureCoreTestTypes();

template<const char* Name>
class RecordedService : public Tavelund::CoreService {
protected:
    void OnInitialize() override { Journal().push_back(std::string("start ") + Name); }
    void OnDeinitialize() override { Journal().push_back(std::string("stop ") + Name); }
};

template<const char* Name, bool Succeeds>
class RecordedAsyncService : public Tavelund::AsyncCoreService {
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

inline constexpr char AlphaName[] = "Alpha";
inline constexpr char BetaName[] = "Beta";
inline constexpr char GammaName[] = "Gamma";
inline constexpr char StarterName[] = "Starter";
inline constexpr char FailingName[] = "Failing";
inline constexpr char OtherName[] = "Other";

class IAlpha : public virtual Tavelund::ICoreService {};
class Alpha : public RecordedService<AlphaName>, public IAlpha {};
class Beta : public RecordedService<BetaName> {};
class Gamma : public RecordedAsyncService<GammaName, true> {};

class CycleA : public RecordedService<AlphaName> {};
class CycleB : public RecordedService<BetaName> {};

class Starter : public RecordedService<StarterName> {};
class IFailing : public virtual Tavelund::ICoreService {};
class Failing : public RecordedAsyncService<FailingName, false>, public IFailing {};

class IShared : public virtual Tavelund::ICoreService {};
class SharedOne : public RecordedService<AlphaName>, public IShared {};
class SharedTwo : public RecordedService<BetaName>, public IShared {};
class Needy : public RecordedService<OtherName> {};

class IWidgetService : public virtual Tavelund::ICoreService {};
class WidgetUser : public RecordedService<OtherName> {};

class ThrowingHandler : public Tavelund::Initialization::IRemoteConfigHandler {
public:
    bool IsAwaitable() const override { return true; }
    void Initialize(std::function<void()>) override { throw std::runtime_error("handler broke"); }
    void Deinitialize(std::function<void()> done) override { done(); }
};

} // namespace CoreTests
