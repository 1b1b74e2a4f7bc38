/*
 * Holds the process-wide culture and region behind one mutex and fills them from the device's Java
 * locale. Getters return copies taken under the lock, so callers never hold a reference into the
 * shared state. Initialize writes through the same setters, both when the device locale is
 * understood and when it falls back.
 */
#include "kit/core/utility/SystemLocaleProvider.h"

#include "kit/core/logging/Log.h"

#include "platform/android/JavaClass.h"
#include "platform/engine/loop/Engine.h"

#include <mutex>
#include <stdexcept>

namespace Tavelund::Metadata {

using Logging::Log;

namespace {

struct LocaleState {
    std::mutex mutex;
    Metadata::CultureInfo culture = Metadata::CultureInfo::Invariant();
    Metadata::RegionInfo region = SystemLocaleProvider::CurrentRegion();
};

LocaleState& SystemLocale()
{
    // Built on the first call, which C++ guarantees happens once even with several threads. Its
    // initialisers must not call the locking getters, which would enter this function again.
    static LocaleState state;
    return state;
}

} // namespace

CultureInfo SystemLocaleProvider::CultureInfo()
{
    std::lock_guard lock(SystemLocale().mutex);
    return SystemLocale().culture;
}

// The Metadata:: prefix is needed: inside this class plain CultureInfo finds the getter of that
// name, not the type.
void SystemLocaleProvider::SetCultureInfo(Metadata::CultureInfo culture)
{
    std::lock_guard lock(SystemLocale().mutex);
    SystemLocale().culture = std::move(culture);
}

RegionInfo SystemLocaleProvider::RegionInfo()
{
    std::lock_guard lock(SystemLocale().mutex);
    return SystemLocale().region;
}

void SystemLocaleProvider::SetRegionInfo(Metadata::RegionInfo region)
{
    std::lock_guard lock(SystemLocale().mutex);
    SystemLocale().region = std::move(region);
}

Metadata::CultureInfo SystemLocaleProvider::CurrentCulture()
{
    auto* engine = engine::Engine::TryCurrent();
    return engine ? CultureInfo::FromLanguageName(engine->GetApplication().SystemLanguage()) : CultureInfo::Invariant();
}

void SystemLocaleProvider::Initialize()
{
    try {
        android::JavaClass localeClass("java.util.Locale");
        android::JavaObjectRef locale(localeClass.CallStatic("getDefault").As<std::shared_ptr<android::JavaObject>>());
        auto language = locale.Call("getLanguage").As<std::string>();
        auto country = locale.Call("getCountry").As<std::string>();
        auto region = RegionInfo::FromCountryCode(country);
        auto culture = CultureInfo::FromName(language + "-" + country);
        // Both values are checked before either is set, so a half-known locale is never stored.
        // "de" and "DE" make the tag "de-DE" and pass; an empty country fails the two-character
        // check and goes to the fallback.
        if (!region || !culture) throw std::invalid_argument("unknown locale '" + language + "-" + country + "'");
        SetRegionInfo(*region);
        SetCultureInfo(*culture);
    } catch (const std::exception& error) {
        Log::WarningFormat(
            "SystemLocaleProvider could not read the device locale ({0}); using the current culture.", error.what());
        SetRegionInfo(CurrentRegion());
        SetCultureInfo(CurrentCulture());
    }
}

} // namespace Tavelund::Metadata
