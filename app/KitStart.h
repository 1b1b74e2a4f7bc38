#pragma once

#include <string>

namespace app {

// What the kit needs before the engine's first load touches it: the libraries' types in their
// fixed order, the Java side's classes, the device locale, the main thread, and how the consent
// screens answer in this run.
void PrepareKit(bool grantConsent);

// Points the house ads at this ad server (its base address) instead of the configured one.
void UseAdServer(const std::string& baseUrl);

} // namespace app
