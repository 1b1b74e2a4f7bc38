#pragma once

#include "kit/core/container/AsyncCoreService.h"
#include "kit/core/container/BoundServiceInterfaces.h"
#include "kit/core/container/CoreService.h"
#include "kit/core/container/ILocalizationService.h"
#include "kit/core/services/IRemoteConfigHandler.h"

#include <stdexcept>
#include <string>
#include <vector>

// Services of the container tests, each set in its own module so that a test scans only its own.
namespace CoreTests {

// "start X" and "stop X" in the order the container called them.
std::vector<std::string>& Journal();

void EnsureCoreTestTypes();

template<const char* Name> class RecordedService : public Tavelund::CoreService {
protected:
    void OnInitialize() override { Journal().push_back(std::string("start ") + Name); }
    void OnDeinitialize() override { Journal().push_back(std::string("stop ") + Name); }
};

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

inline constexpr char AlphaName[] = "Alpha";
inline constexpr char BetaName[] = "Beta";
inline constexpr char GammaName[] = "Gamma";
inline constexpr char StarterName[] = "Starter";
inline constexpr char FailingName[] = "Failing";
inline constexpr char OtherName[] = "Other";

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

class IWidgetService : public virtual Tavelund::ICoreService { };
class WidgetUser : public RecordedService<OtherName> { };

class ThrowingHandler : public Tavelund::Initialization::IRemoteConfigHandler {
public:
    bool IsAwaitable() const override { return true; }
    void Initialize(std::function<void()>) override { throw std::runtime_error("handler broke"); }
    void Deinitialize(std::function<void()> done) override { done(); }
};

// Facade members: services bound by configuration that record what the facade asks of them.
class FakeLocalization : public RecordedAsyncService<OtherName, true>,
                         public Tavelund::Localization::ILocalizationService {
public:
    using LanguagePtr = Tavelund::Localization::LanguagePtr;
    using FontPtr = Tavelund::Localization::FontPtr;

    std::string GetString(std::string_view key) override { return "[" + std::string(key) + "]"; }

    LanguagePtr ActiveLanguage() const override { return nullptr; }
    LanguagePtr GetLanguage(std::string_view) override { return nullptr; }
    std::string GetString(std::string_view key, std::string_view) override { return GetString(key); }
    std::string GetString(std::string_view key, const LanguagePtr&) override { return GetString(key); }
    std::string GetStringFormat(std::string_view key, const std::vector<std::string>&) override
    {
        return GetString(key);
    }
    bool TryGetString(std::string_view key, std::string& text) override { return Found(key, text); }
    bool TryGetString(std::string_view key, std::string_view, std::string& text) override { return Found(key, text); }
    bool TryGetString(std::string_view key, const LanguagePtr&, std::string& text) override { return Found(key, text); }
    bool TryGetStringFormat(std::string_view key, std::string& text, const std::vector<std::string>&) override
    {
        return Found(key, text);
    }
    std::string ApplyBiDi(std::string_view text) override { return std::string(text); }
    void SetActiveLanguage(std::string_view) override { }
    void SetActiveLanguage(const LanguagePtr&) override { }
    std::vector<std::string> GetAllLanguageNames() override { return {}; }
    std::vector<LanguagePtr> GetAllLanguages() override { return {}; }
    std::vector<std::string> GetAllStrings(const LanguagePtr&) override { return {}; }
    std::vector<std::string> GetAllStrings() override { return {}; }
    bool ValidateFont(const FontPtr&, std::string_view) override { return true; }
    bool FontSupportsLanguage(const FontPtr&, const LanguagePtr&) override { return true; }
    FontPtr ValidateFontForCurrentLanguage(const FontPtr& font) override { return font; }
    void RegisterILanguageChangeObserver(Tavelund::Localization::ILanguageChangeObserver*) override { }
    void UnregisterILanguageChangeObserver(Tavelund::Localization::ILanguageChangeObserver*) override { }
    base::ThreadSafeEvent<const LanguagePtr&>& LanguageChanged() override { return languageChanged; }

private:
    bool Found(std::string_view key, std::string& text)
    {
        text = GetString(key);
        return true;
    }

    base::ThreadSafeEvent<const LanguagePtr&> languageChanged;
};

class FakeWindow : public Tavelund::IUIWindow {
public:
    bool HandlesBackRequests() const override { return handles; }
    void RequestBack() override { Journal().push_back("window back"); }
    bool handles = false;
};

class FakeUI : public RecordedService<OtherName>, public Tavelund::IUIService {
public:
    std::shared_ptr<Tavelund::IUIWindow> FocusedWindow() const override { return window; }
    void HideFocusedWindow() override { Journal().push_back("hide window"); }
    std::shared_ptr<FakeWindow> window = std::make_shared<FakeWindow>();
};

class FakeStates : public RecordedService<OtherName>, public Tavelund::IStateService {
public:
    void StartUp() override { }
    void ShutDown(std::function<void()> done) override { done(); }
    void ProcessBackRequest() override { Journal().push_back("state back"); }
};

class FakePlugins : public RecordedService<OtherName>, public Tavelund::IPluginsService {
public:
    void TrackEvent(const std::string& eventName) override { Journal().push_back("track " + eventName); }
};

// Ordering declarations under their older names and through an obsolete interface.
class IOldWidget : public virtual Tavelund::ICoreService { };
class INewWidget : public virtual IOldWidget { };
class NewWidget : public RecordedService<AlphaName>, public INewWidget { };
class OldStyleUser : public RecordedService<BetaName> { };
class LostUser : public RecordedService<BetaName> { };

} // namespace CoreTests
