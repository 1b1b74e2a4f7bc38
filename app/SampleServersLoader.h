#pragma once

#include <filesystem>
#include <string>

#include "app/servers/SampleServers.h"

namespace app {

// The servers of the module at `module` (empty: the one beside the running program), which stays
// open for the rest of the process; nullptr with `error` set when it cannot be opened or is not
// the servers' module.
SampleServers* OpenSampleServers(const std::filesystem::path& module, std::string& error);

} // namespace app
