#pragma once

#include <string>
#include <string_view>

namespace android {

// The form of an identifier fit for logs and traces: its first four characters and a fixed
// run of stars, so neither the identifier nor its length is disclosed.
std::string MaskIdentifier(std::string_view identifier);

} // namespace android
