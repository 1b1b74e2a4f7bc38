#pragma once

#include "base/TemporaryFolder.h"

namespace support {

// A temporary folder per test.
using TempDir = base::TemporaryFolder;

} // namespace support
