#pragma once

#include <nlohmann/json.hpp>

namespace Pellora::LM {

// A dictionary from text to value (text, number or boolean) as the SDKs hand them over; its
// fields keep their order, so records go out as they came in.
using AdsDictionary = nlohmann::ordered_json;

} // namespace Pellora::LM
