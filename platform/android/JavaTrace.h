#pragma once

#include "platform/android/JavaValue.h"

#include <nlohmann/json.hpp>

namespace android {

// The trace form of a value crossing the bridge: masked identifiers masked, objects by class name.
nlohmann::json TraceOf(const JavaValue& value);
nlohmann::json TraceOf(const JavaArgs& args);

} // namespace android
