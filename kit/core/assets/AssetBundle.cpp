/*
 * Reads bundle files on a worker thread and keeps the loaded ones in one process-wide list, unique
 * by name. The worker hands its result to Complete, which registers the bundle unless the request
 * was abandoned. The request's mutex is taken before the list's, and the list's functions never
 * take a request's mutex, so the two cannot deadlock.
 */
#include "kit/core/assets/AssetBundle.h"

#include "kit/core/threads/BackgroundWorker.h"

#include "kit/core/downloads/FileUtility.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace Tavelund::Assets {

namespace {

struct LoadedBundleList {
    std::mutex mutex;
    // Strong references: a registered bundle stays in memory until Unload, even if nobody else
    // holds it.
    std::vector<std::shared_ptr<AssetBundle>> bundles;
};

LoadedBundleList& LoadedBundles()
{
    static LoadedBundleList loaded;
    return loaded;
}

} // namespace

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path)
{
    auto request = std::make_shared<AssetBundleCreateRequest>();
    Utility::BackgroundWorker::Post([request, path] {
        auto content = Utility::FileUtility::ReadFileAtPath(path);
        // The name is the last part of the path, so "ui/menu.bundle" and "hud/menu.bundle" compete
        // for the same name.
        request->Complete(content
                ? std::make_shared<AssetBundle>(std::filesystem::path(path).filename().string(), std::move(*content))
                : nullptr);
    });
    return request;
}

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(const std::string& name)
{
    auto& loaded = LoadedBundles();
    std::lock_guard lock(loaded.mutex);
    auto found = std::find_if(loaded.bundles.begin(), loaded.bundles.end(),
        [&](const std::shared_ptr<AssetBundle>& bundle) { return bundle->Name() == name; });
    return found == loaded.bundles.end() ? nullptr : *found;
}

bool AssetBundle::Register(const std::shared_ptr<AssetBundle>& bundle)
{
    auto& loaded = LoadedBundles();
    std::lock_guard lock(loaded.mutex);
    for (const auto& other : loaded.bundles) {
        if (other->Name() == bundle->Name()) return false;
    }
    loaded.bundles.push_back(bundle);
    return true;
}

void AssetBundle::Unload()
{
    auto& loaded = LoadedBundles();
    std::lock_guard lock(loaded.mutex);
    // Compares by object and not by name, so a bundle that was refused registration cannot remove
    // its loaded namesake.
    std::erase_if(loaded.bundles, [this](const std::shared_ptr<AssetBundle>& bundle) { return bundle.get() == this; });
}

std::shared_ptr<AssetBundle> AssetBundleCreateRequest::Bundle() const
{
    std::lock_guard lock(mutex);
    return bundle;
}

void AssetBundleCreateRequest::Abandon()
{
    std::lock_guard lock(mutex);
    abandoned = true;
    if (bundle) bundle->Unload();
    bundle.reset();
}

void AssetBundleCreateRequest::Complete(std::shared_ptr<AssetBundle> loaded)
{
    {
        std::lock_guard lock(mutex);
        if (loaded && !abandoned && AssetBundle::Register(loaded)) bundle = std::move(loaded);
    }
    // Set last, and on failure too, so whoever sees IsDone() finds the final outcome in Bundle().
    done = true;
}

} // namespace Tavelund::Assets
