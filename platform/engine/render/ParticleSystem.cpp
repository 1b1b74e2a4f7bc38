#include "platform/engine/render/ParticleSystem.h"

namespace engine {

void ParticleSystem::Awake()
{
    if (playOnAwake_) Play();
}

void ParticleSystem::Play()
{
    playing_ = true;
    ++playCount_;
}

void ParticleSystem::Stop()
{
    playing_ = false;
}

} // namespace engine
