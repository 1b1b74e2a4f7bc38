#pragma once

#include "kit/core/utility/CultureInfo.h"

namespace Tavelund::Metadata {

// The device's culture and region. Until Initialize reads them from the platform, the culture
// is the invariant one and the region the platform's current one.
class SystemLocaleProvider {
public:
    static Metadata::CultureInfo CultureInfo();
    static void SetCultureInfo(Metadata::CultureInfo culture);
    static Metadata::RegionInfo RegionInfo();
    static void SetRegionInfo(Metadata::RegionInfo region);

    // Reads "java.util.Locale"; on failure falls back to the platform's current culture and region.
    static void Initialize();

    // The headless platform's own view: the engine's system language and no known region.
    static Metadata::CultureInfo CurrentCulture();
    static Metadata::RegionInfo CurrentRegion() { return {}; }
};

} // namespace Tavelund::Metadata
