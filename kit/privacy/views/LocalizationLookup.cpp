#include "kit/privacy/views/LocalizationLookup.h"

namespace Tavelund::Privacy {

namespace {

LocalizationLookup::Finder& Current()
{
    static LocalizationLookup::Finder finder;
    return finder;
}

} // namespace

void LocalizationLookup::SetFinder(Finder finder)
{
    Current() = std::move(finder);
}

LocalizationLookup::GetString LocalizationLookup::Find()
{
    return Current() ? Current()() : GetString {};
}

} // namespace Tavelund::Privacy
