/*
 * Keeps control points in local space and a world-space path derived from them. The setters here
 * end in Rebuild, while GetPath builds only when nothing has been built yet, so after the object
 * moves the path stays where it was until Rebuild is called.
 */
#include "platform/spline/SplinePath.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace spline {

void SplinePath::SetPoints(std::vector<glm::vec3> localPoints)
{
    localPoints_ = std::move(localPoints);
    Rebuild();
}

void SplinePath::SetType(PathType type)
{
    type_ = type;
    Rebuild();
}

void SplinePath::SetSamplesPerSegment(int samples)
{
    samplesPerSegment_ = samples;
    Rebuild();
}

const Path& SplinePath::GetPath() const
{
    // Rebuild is not const, but it writes only the mutable path_ and built_, which a const object
    // allows.
    if (!built_) const_cast<SplinePath*>(this)->Rebuild();
    return path_;
}

void SplinePath::Rebuild()
{
    std::vector<glm::vec3> world;
    world.reserve(localPoints_.size());
    for (const glm::vec3& point : localPoints_)
        world.push_back(GetTransform().TransformPoint(point));
    path_ = Path(std::move(world), type_, samplesPerSegment_);
    built_ = true;
}

void SplinePath::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SplinePath>("SplinePath")
        .Field("points", &SplinePath::localPoints_)
        .Field("type", &SplinePath::type_)
        .Field("samplesPerSegment", &SplinePath::samplesPerSegment_);
}

} // namespace spline
