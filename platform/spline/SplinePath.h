#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/spline/Path.h"

#include <glm/vec3.hpp>

#include <vector>

namespace spline {

// A path in the scene. Its control points are in the object's local space; the path it
// answers questions with is in world space, as of the last Rebuild.
class SplinePath final : public engine::Component {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void SetPoints(std::vector<glm::vec3> localPoints);
    const std::vector<glm::vec3>& LocalPoints() const { return localPoints_; }
    void SetType(PathType type);
    PathType Type() const { return type_; }
    void SetSamplesPerSegment(int samples);

    // Takes up the current control points and the object's current pose.
    void Rebuild();
    // Built on first use after the points were loaded from data.
    const Path& GetPath() const;

private:
    std::vector<glm::vec3> localPoints_;
    PathType type_ = PathType::CatmullRom;
    int samplesPerSegment_ = 16;
    mutable Path path_;
    mutable bool built_ = false;
};

} // namespace spline
