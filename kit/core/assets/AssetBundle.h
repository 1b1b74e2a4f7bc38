#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Tavelund::Assets {

class AssetBundleCreateRequest;

// A bundle file loaded into memory, known by its file name while loaded. A name loads once:
// a second load of it gives no bundle until the first is unloaded.
class AssetBundle {
public:
    AssetBundle(std::string name, std::vector<uint8_t> content) : name(std::move(name)), content(std::move(content)) { }

    const std::string& Name() const { return name; }
    const std::vector<uint8_t>& Content() const { return content; }

    // Reads the file on a worker thread.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    static std::shared_ptr<AssetBundle> FindLoaded(const std::string& name);

    void Unload();

private:
    friend class AssetBundleCreateRequest;

    // False when a bundle of that name is loaded already.
    static bool Register(const std::shared_ptr<AssetBundle>& bundle);

    std::string name;
    std::vector<uint8_t> content;
};

class AssetBundleCreateRequest {
public:
    bool IsDone() const { return done.load(); }
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    // The loaded bundle; none until done, or when the file could not be read or its name is taken.
    std::shared_ptr<AssetBundle> Bundle() const;
    // The bundle being loaded is unloaded as soon as it is read.
    void Abandon();

private:
    friend class AssetBundle;

    void Complete(std::shared_ptr<AssetBundle> loaded);

    std::atomic<bool> done { false };
    mutable std::mutex mutex;
    bool abandoned = false;
    std::shared_ptr<AssetBundle> bundle;
};

} // namespace Tavelund::Assets
