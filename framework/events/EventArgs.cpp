/*
 * Turns each kind of bus record into a JSON object for the trace, and converts the vector record
 * to and from glm. The keys are written by hand, so a renamed or added field has to be changed
 * here too.
 */
#include "framework/events/EventArgs.h"

#include <nlohmann/json.hpp>

namespace KV::Managers::Events {

nlohmann::json EventArgs::Fields() const
{
    // A record without its own override shows as an empty object, unlike the null written when
    // there is no record.
    return nlohmann::json::object();
}

nlohmann::json IntArgs::Fields() const
{
    return { { "value", value } };
}

nlohmann::json BoolArgs::Fields() const
{
    return { { "value", value } };
}

nlohmann::json StringArgs::Fields() const
{
    return { { "value", value } };
}

nlohmann::json CurrencyArgs::Fields() const
{
    return { { "currencyId", currencyId }, { "changeAmount", changeAmount }, { "addIncrementally", addIncrementally } };
}

nlohmann::json Vector3Args::Fields() const
{
    return { { "x", x }, { "y", y }, { "z", z } };
}

void Vector3Args::FromVector(const glm::vec3& vector)
{
    x = vector.x;
    y = vector.y;
    z = vector.z;
}

void Vector3Args::Reset()
{
    // Leaves toVector3 with its last result.
    x = y = z = 0;
}

glm::vec3 Vector3Args::ToVector()
{
    // The result is also stored in the record, so the call changes it and cannot be const.
    toVector3 = { x, y, z };
    return toVector3;
}

nlohmann::json LevelLoadedArgs::Fields() const
{
    return { { "tutorialLevelCount", tutorialLevelCount }, { "totalLevelCount", totalLevelCount },
        { "shuffle", shuffle }, { "sceneMode", sceneMode },
        { "useManagerSceneLightSettings", useManagerSceneLightSettings } };
}

// The step record belongs to the gameplay; the trace shows only the step number.
nlohmann::json StepDataArgs::Fields() const
{
    return { { "StepIndex", StepIndex } };
}

nlohmann::json NeighborhoodDataArgs::Fields() const
{
    return { { "NeighborhoodIndex", NeighborhoodIndex }, { "NeighborhoodName", NeighborhoodName } };
}

} // namespace KV::Managers::Events
