#pragma once

#include "kit/crosspromo/queues/WaterfallEntry.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavelund::CrossPromo {

class IAd;

class IAdUnitController {
public:
    virtual ~IAdUnitController() = default;
    // False until the unit's first waterfall arrived.
    virtual bool IsAvailable() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    // The next ready ad of the placement wrapped in a new ad object, or null.
    virtual std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) = 0;
    // Replaces every queue of the unit.
    virtual void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) = 0;
    virtual bool IsAdAvailableForPlacement(const std::string& placement) = 0;
    // Moves the placement's rotation one step and prefetches; callable from any thread.
    virtual void AdvanceQueue(const std::string& placement) = 0;
};

} // namespace Tavelund::CrossPromo
