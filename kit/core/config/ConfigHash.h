#pragma once

#include <string>

namespace Tavelund::Data {

// The lower-case hex MD5 of the configuration file as shipped.
struct ConfigHash {
    static const std::string& HashValue();
};

} // namespace Tavelund::Data
