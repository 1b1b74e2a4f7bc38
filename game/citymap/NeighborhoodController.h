#pragma once

#include <string>
#include <vector>

#include "framework/level/INeighborhood.h"
#include "game/citymap/NeighborhoodLevel.h"

namespace Game {

// One neighbourhood of the city: a row of level pins.
class NeighborhoodController : public engine::Behaviour, public KV::INeighborhood {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    // None without pins; the first pin for an index past the last.
    NeighborhoodLevel* GetLevel(int index) const;
    void SetCurrent(int level);
    void SetLevel(int level, bool animate);
    void SetCompletedBefore();
    void Lock();
    void Unlock() { }
    void Complete();
    std::vector<const StepData*> GetLevelsData() const;
    void FindLevels();

    int LevelCount() const { return static_cast<int>(levels.size()); }
    const std::string& NeighborhoodName() const override { return neighborhoodName; }
    std::string LevelName(int level) const override;
    const std::string& NeighborhoodTranslatedName() const { return _translatedName; }

    std::string neighborhoodName;
    std::string nameTranslateId;
    std::vector<engine::Ref<NeighborhoodLevel>> levels;

private:
    std::string _translatedName;
};

} // namespace Game
