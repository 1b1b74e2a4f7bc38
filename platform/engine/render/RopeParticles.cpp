/*
 * Spreads particles evenly along a path and puts them back there in each fixed step. Waking, a new
 * path and a new count all go through SetParticleCount, which sizes the row and then places it.
 */
#include "platform/engine/render/RopeParticles.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

#include "platform/engine/loop/Engine.h"

namespace engine {

namespace {

// Walks the pieces, using up the length: on pieces of 3 and 4, length 5 leaves 2 and lands halfway
// along the second. Rounding past the end gives the last point. The line must not be empty.
glm::vec3 PointAtLength(const std::vector<glm::vec3>& line, float length)
{
    for (size_t i = 1; i < line.size(); ++i) {
        float piece = glm::distance(line[i - 1], line[i]);
        if (length <= piece && piece > 0.0f) return glm::mix(line[i - 1], line[i], length / piece);
        length -= piece;
    }
    return line.back();
}

} // namespace

void RopeParticles::Awake()
{
    // Applies the minimum count to a value read from data and creates the particles.
    SetParticleCount(particleCount_);
}

void RopeParticles::SetPath(std::vector<glm::vec3> points)
{
    path_ = std::move(points);
    SetParticleCount(particleCount_);
}

void RopeParticles::SetParticleCount(int count)
{
    particleCount_ = std::max(count, 2);
    Particle fresh;
    fresh.principalRadii = { radius_, radius_, radius_, 0.0f };
    // Only added particles get the fresh radii; existing ones keep theirs and their colours.
    // Without a path the wanted count is remembered for SetPath.
    particles_.resize(path_.empty() ? 0 : static_cast<size_t>(particleCount_), fresh);
    Place();
}

void RopeParticles::Place()
{
    if (particles_.empty()) return;
    std::vector<glm::vec3> line;
    for (const glm::vec3& point : path_)
        line.push_back(GetTransform().TransformPoint(point));
    float total = 0.0f;
    for (size_t i = 1; i < line.size(); ++i)
        total += glm::distance(line[i - 1], line[i]);
    // At least two particles exist here, so the divisor is never zero: 10 on a length of 9 are 1
    // apart.
    float spacing = total / static_cast<float>(particles_.size() - 1);
    for (size_t i = 0; i < particles_.size(); ++i)
        particles_[i].position = PointAtLength(line, spacing * static_cast<float>(i));
}

void RopeParticles::FixedUpdate()
{
    Place();
    beginStep_.Raise(*this, Time().FixedDeltaTime());
}

void RopeParticles::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<RopeParticles>("RopeParticles")
        .Field("path", &RopeParticles::path_)
        .Field("particleCount", &RopeParticles::particleCount_)
        .Field("radius", &RopeParticles::radius_);
}

} // namespace engine
