#pragma once

#include <string>

namespace KV {

// What the level manager reads of a neighbourhood of the city map when a level is chosen.
class INeighborhood {
public:
    virtual ~INeighborhood() = default;
    virtual const std::string& NeighborhoodName() const = 0;
    // The step name of the level data of level number `level`; empty when there is none.
    virtual std::string LevelName(int level) const = 0;
};

} // namespace KV
