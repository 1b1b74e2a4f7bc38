/*
 * A manager with no state, whose Initialize does nothing.
 */
#pragma once

namespace KV::Utility {

class UtilityManager {
public:
    void Initialize() { }
};

} // namespace KV::Utility
