#pragma once

#include <vector>

#include "platform/engine/objects/Ref.h"
#include "platform/engine/render/Material.h"
#include "platform/spline/SplineMesh.h"

namespace Game {

// What a step hands its character and vehicle; a vehicle reads only its own kind.
class StepArgs {
public:
    virtual ~StepArgs() = default;
};

class BulldozerStepArgs : public StepArgs {
public:
    engine::Ref<spline::SplineMesh> Land;
};

class StoneFillerStepArgs : public StepArgs {
public:
    engine::Ref<spline::SplineMesh> Land;
};

class ParquetStepArgs : public StepArgs {
public:
    std::vector<engine::Ref<engine::Material>> Parquets;
};

} // namespace Game
