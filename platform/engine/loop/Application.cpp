/*
 * String and path setters take their argument by value and move it in, replacing the old one
 * unchecked; OpenURL appends instead, so repeated links stay in call order.
 */
#include "platform/engine/loop/Application.h"

namespace engine {

ApplicationInfo::ApplicationInfo(ApplicationPaths paths) : paths_(std::move(paths))
{
}

// Replaces all four folders at once, so a caller changing one must pass the others again.
void ApplicationInfo::SetPaths(ApplicationPaths paths)
{
    paths_ = std::move(paths);
}

void ApplicationInfo::SetIdentifier(std::string identifier)
{
    identifier_ = std::move(identifier);
}

void ApplicationInfo::SetVersion(std::string version)
{
    version_ = std::move(version);
}

void ApplicationInfo::SetSystemLanguage(std::string language)
{
    systemLanguage_ = std::move(language);
}

void ApplicationInfo::SetBatchMode(bool batchMode)
{
    batchMode_ = batchMode;
}

void ApplicationInfo::SetInternetReachable(bool reachable)
{
    internetReachable_ = reachable;
}

void ApplicationInfo::OpenURL(std::string url)
{
    openedUrls_.push_back(std::move(url));
}

} // namespace engine
