#pragma once

#include "platform/android/JavaFakes.h"

#include <string>

namespace app {

// What the kit needs before the engine's first load touches it: the libraries' types in their
// fixed order, the Java side's classes, the SDK stand-ins on autopilot, the device locale, the
// main thread, and how the Java consent screen answers in this run.
android::JavaFakes PrepareKit(bool grantConsent);

// Points the house ads at this ad server (its base address) instead of the configured one;
// NoAdServer asks no server at all.
inline constexpr const char* NoAdServer = "none";
void UseAdServer(const std::string& baseUrl);

} // namespace app
