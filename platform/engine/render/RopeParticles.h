#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "base/Event.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {

class ComponentRegistry;

// A rope as a row of particles spread evenly along a polyline (points local to the object).
// Nothing is simulated: in every fixed step the particles are placed along the line again,
// then BeginStep is raised with the step's duration so code can set their radii and colours.
class RopeParticles final : public Behaviour {
public:
    static void Describe(ComponentRegistry& registry);

    struct Particle {
        glm::vec3 position { 0.0f }; // world
        glm::vec4 principalRadii { 0.1f, 0.1f, 0.1f, 0.0f };
        glm::vec4 color { 1.0f };
    };

    const std::vector<glm::vec3>& Path() const { return path_; }
    void SetPath(std::vector<glm::vec3> points);
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // At least two; a rope without a path has none until it gets one.
    void SetParticleCount(int count);

    Particle& ParticleAt(int index) { return particles_.at(static_cast<size_t>(index)); }
    const Particle& ParticleAt(int index) const { return particles_.at(static_cast<size_t>(index)); }

    base::Event<RopeParticles&, float>& BeginStep() { return beginStep_; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Place();

    std::vector<glm::vec3> path_;
    int particleCount_ = 10;
    float radius_ = 0.1f;
    std::vector<Particle> particles_;
    base::Event<RopeParticles&, float> beginStep_;
};

} // namespace engine
