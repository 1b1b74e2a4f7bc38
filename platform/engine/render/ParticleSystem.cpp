/*
 * Tracks whether the effect plays and how often it was started. An automatic start goes through
 * Play in Awake, so it counts like a start from code.
 */
#include "platform/engine/render/ParticleSystem.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

void ParticleSystem::Awake()
{
    if (playOnAwake_) Play();
}

void ParticleSystem::Play()
{
    playing_ = true;
    // Counts calls, even when already playing.
    ++playCount_;
}

void ParticleSystem::Stop()
{
    playing_ = false;
}

void ParticleSystem::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<ParticleSystem>("ParticleSystem")
        .Field("playOnAwake", &ParticleSystem::playOnAwake_)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled_)
        .Field("startColor", &ParticleSystem::startColor_)
        .Method<&ParticleSystem::Play>("Play")
        .Method<&ParticleSystem::Stop>("Stop");
}

} // namespace engine
