#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Tavelund::Firebase {

// An analytics event parameter; each kind goes to the matching typed put of the bundle.
using EventParameterValue = std::variant<int32_t, int64_t, float, double, bool, std::string>;
using EventParameters = std::map<std::string, EventParameterValue>;

// Remote-configuration key/value pairs.
using RemoteConfigValues = std::map<std::string, std::string>;

} // namespace Tavelund::Firebase
