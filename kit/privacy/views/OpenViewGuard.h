#pragma once

#include <memory>
#include <optional>
#include <typeindex>

namespace Tavelund::Privacy {

// One screen at a time per view type, whichever object shows it: the consent service makes a
// new view object per request. Held while the screen is open; the set of open types lives as
// long as the engine. Main thread only.
class OpenViewGuard {
public:
    // None while a view of that type is open.
    static std::optional<OpenViewGuard> TryTake(std::type_index viewType);

    OpenViewGuard(OpenViewGuard&& other) noexcept = default;
    OpenViewGuard& operator=(OpenViewGuard&&) = delete;
    ~OpenViewGuard();

private:
    struct OpenTypes;

    OpenViewGuard(std::weak_ptr<OpenTypes> open, std::type_index viewType) : open_(std::move(open)), viewType_(viewType)
    {
    }

    std::weak_ptr<OpenTypes> open_;
    std::type_index viewType_;
};

} // namespace Tavelund::Privacy
