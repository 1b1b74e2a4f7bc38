#pragma once

#include "platform/engine/scenes/SceneManager.h"

namespace engine {

// The running engine's scenes, and the calls on them that game code makes most.
SceneManager& Scenes();
void Destroy(Object& object);
void Destroy(Component& component);
Object* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
Object* Instantiate(const Object& original, Transform* parent = nullptr);
void DontDestroyOnLoad(Object& object);

} // namespace engine
