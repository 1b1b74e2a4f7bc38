#pragma once

#include <string>

namespace Tavelund::Host {

// Engine paths and flags copied once on the main thread, so that any thread can read them.
class Application {
public:
    // Called on the main thread before the first scene loads.
    static void CacheRuntimeValues();

    static bool IsBatchMode();
    static void SetIsBatchMode(bool value);
    static std::string DataPath();
    static void SetDataPath(std::string value);
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string value);
    static std::string TemporaryCachePath();
    static void SetTemporaryCachePath(std::string value);
    static std::string StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string value);
};

} // namespace Tavelund::Host
