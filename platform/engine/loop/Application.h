#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Folders handed over by the host (command-line options, or a temporary folder in tests).
struct ApplicationPaths {
    std::filesystem::path dataPath;
    std::filesystem::path persistentDataPath;
    std::filesystem::path temporaryCachePath;
    std::filesystem::path streamingAssetsPath;
};

// What the running application knows about itself and the device; plain values the host
// and tests set.
class ApplicationInfo {
public:
    ApplicationInfo() = default;
    explicit ApplicationInfo(ApplicationPaths paths);

    const ApplicationPaths& Paths() const { return paths_; }
    void SetPaths(ApplicationPaths paths);

    const std::string& Identifier() const { return identifier_; }
    void SetIdentifier(std::string identifier);

    const std::string& Version() const { return version_; }
    void SetVersion(std::string version);

    const std::string& SystemLanguage() const { return systemLanguage_; }
    void SetSystemLanguage(std::string language);

    bool IsBatchMode() const { return batchMode_; }
    void SetBatchMode(bool batchMode);

    bool IsInternetReachable() const { return internetReachable_; }
    void SetInternetReachable(bool reachable);

    std::string_view Platform() const { return "Android"; }

    // There is no browser here: links are recorded for the host and tests to inspect.
    void OpenURL(std::string url);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    ApplicationPaths paths_;
    std::string identifier_ = "com.tavelund.larkhaven";
    std::string version_ = "1.0";
    std::string systemLanguage_ = "English";
    bool batchMode_ = false;
    bool internetReachable_ = true;
    std::vector<std::string> openedUrls_;
};

} // namespace engine
