#pragma once

#include <cstdint>

namespace KV {

// Also the index of the sound's record in the sound list.
enum class AudioID : int32_t {
    RockSmash1 = 0,
    RockSmash2 = 1,
    RockSmash3 = 2,
    RockSmash4 = 3,
    WoodBreak1 = 4,
    WoodBreak2 = 5,
    IronbarPlacement = 6,
    ParquetPlace = 7,
    IncUpgrade = 8,
    BrickBuilding = 9,
    LadderBuilding = 10,
    Drill = 11,
    Fence = 12,
    PowerUpCollect = 13,
};

inline constexpr int32_t AudioIDCount = 14;

} // namespace KV
