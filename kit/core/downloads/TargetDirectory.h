/*
 * Names the storage locations from which FileUtility builds full paths.
 */
#pragma once

namespace Tavelund::Utility {

enum class TargetDirectory : int {
    Global = 0,
    DataPath = 1,
    PersistentDataPath = 2,
    Cache = 3,
    StreamingAssets = 4,
};

} // namespace Tavelund::Utility
