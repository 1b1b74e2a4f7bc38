/*
 * Defines the records that travel with bus events, one small class for each shape of data. A
 * raiser hands the bus a pointer, callbacks receive it as the base type and have to know which
 * class goes with the event, and the trace reads it through the virtual Fields(). The fields are
 * public and the callbacks of a raise share one record, so a change made by one is seen by those
 * after it.
 */
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

namespace Game {
// Declared only, so the bus does not include the game's headers; a pointer needs no more.
class FloorStepData;
}

namespace KV::Managers::Events {

// Base of every bus record. Fields() lists the record's fields in declaration order for the trace.
class EventArgs {
public:
    // Virtual, so a record can be destroyed through a base pointer.
    virtual ~EventArgs() = default;
    virtual nlohmann::json Fields() const;
};

class IntArgs : public EventArgs {
public:
    // Explicit, so a bare number cannot turn into a record unnoticed.
    explicit IntArgs(int32_t v) : value(v) { }
    nlohmann::json Fields() const override;
    int32_t value;
};

class BoolArgs : public EventArgs {
public:
    explicit BoolArgs(bool v) : value(v) { }
    nlohmann::json Fields() const override;
    bool value;
};

class StringArgs : public EventArgs {
public:
    // Taken by value and moved, so a temporary string is not copied.
    explicit StringArgs(std::string v) : value(std::move(v)) { }
    nlohmann::json Fields() const override;
    std::string value;
};

// Serves both earning and spending; the event type gives the direction, not the sign of the
// amount.
class CurrencyArgs : public EventArgs {
public:
    CurrencyArgs(int32_t currencyId, float changeAmount, bool addIncrementally)
        : currencyId(currencyId), changeAmount(changeAmount), addIncrementally(addIncrementally)
    {
    }
    nlohmann::json Fields() const override;
    int32_t currencyId;
    // The amount earned or spent, not the new balance.
    float changeAmount;
    bool addIncrementally;
};

// Can be used again between raises: FromVector refills it and Reset zeroes it.
class Vector3Args : public EventArgs {
public:
    Vector3Args() = default;
    explicit Vector3Args(const glm::vec3& vector) { FromVector(vector); }
    Vector3Args(float x, float y, float z) : x(x), y(y), z(z) { }
    nlohmann::json Fields() const override;

    void FromVector(const glm::vec3& vector);
    void Reset();
    glm::vec3 ToVector();

    float x = 0;
    float y = 0;
    float z = 0;
    // The last result of ToVector, zero until the first call. Changes to x, y or z do not reach it
    // until the next one.
    glm::vec3 toVector3 { 0.0f };
};

class LevelLoadedArgs : public EventArgs {
public:
    // Two integers and then three flags: swapped arguments still compile, so check the order at
    // each call.
    LevelLoadedArgs(int32_t tutorialLevelCount, int32_t totalLevelCount, bool shuffle, bool sceneMode,
        bool useManagerSceneLightSettings)
        : tutorialLevelCount(tutorialLevelCount),
          totalLevelCount(totalLevelCount),
          shuffle(shuffle),
          sceneMode(sceneMode),
          useManagerSceneLightSettings(useManagerSceneLightSettings)
    {
    }
    nlohmann::json Fields() const override;
    int32_t tutorialLevelCount;
    int32_t totalLevelCount;
    bool shuffle;
    bool sceneMode;
    bool useManagerSceneLightSettings;
};

class StepDataArgs : public EventArgs {
public:
    StepDataArgs(
        int32_t stepIndex, const Game::FloorStepData* stepData, std::string stepName = {}, bool showInterstitial = true)
        : StepIndex(stepIndex), StepData(stepData), StepName(std::move(stepName)), ShowInterstitial(showInterstitial)
    {
    }
    nlohmann::json Fields() const override;
    // 1-based within the floor.
    int32_t StepIndex;
    // Owned by the step; the record only points at it.
    const Game::FloorStepData* StepData;
    // Copied from the record for readers below the game, which cannot see its type.
    std::string StepName;
    // True unless the raiser passes false.
    bool ShowInterstitial;
};

class NeighborhoodDataArgs : public EventArgs {
public:
    NeighborhoodDataArgs(int32_t neighborhoodIndex, std::string neighborhoodName)
        : NeighborhoodIndex(neighborhoodIndex), NeighborhoodName(std::move(neighborhoodName))
    {
    }
    nlohmann::json Fields() const override;
    int32_t NeighborhoodIndex;
    std::string NeighborhoodName;
};

} // namespace KV::Managers::Events
