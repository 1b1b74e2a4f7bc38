#pragma once

#include "platform/android/JavaFakes.h"

namespace app {

// What the kit needs before the engine's first load touches it: the libraries' types in their
// fixed order, the Java side's classes, the device locale, the main thread, and how the Java
// consent screen answers in this run.
android::JavaFakes PrepareKit(bool grantConsent);

} // namespace app
