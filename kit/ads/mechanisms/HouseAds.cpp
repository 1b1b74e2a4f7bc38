/*
 * Keeps one replaceable source behind a mutex and calls a copy of it outside the lock, so a source
 * may call back here without deadlock.
 */
#include "kit/ads/mechanisms/HouseAds.h"

#include <mutex>

namespace Pellora::LM {

namespace {

std::mutex sourceMutex;
HouseAds::Source source;

} // namespace

void HouseAds::SetSource(Source next)
{
    std::lock_guard lock(sourceMutex);
    source = std::move(next);
}

std::shared_ptr<IHouseAd> HouseAds::GetAd(HouseAdUnit unit)
{
    Source current;
    {
        std::lock_guard lock(sourceMutex);
        current = source;
    }
    return current ? current(unit) : nullptr;
}

} // namespace Pellora::LM
