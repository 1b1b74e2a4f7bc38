#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "platform/engine/objects/Object.h"
#include "platform/engine/scenes/Scenes.h"

namespace KV {

// A component found in the loaded scenes, or made on an object of its own when none exists.
// T names itself with a static `FullTypeName`.
template<class T> class MonoSingleton : public engine::Behaviour {
public:
    static T& Instance()
    {
        std::lock_guard lock(Lock_);
        if (T* found = Find()) return *found;
        engine::Object& object = engine::Scenes().CreateObject(std::string(T::FullTypeName) + " (Singleton)");
        Instance_ = &object.AddComponent<T>();
        ShuttingDown_ = false;
        return *Instance_;
    }

    // The instance in the loaded scenes, never made on demand: for code that runs while scenes
    // are torn down.
    static T* Existing()
    {
        std::lock_guard lock(Lock_);
        return Find();
    }

protected:
    // Until a new instance is made, every lookup searches the scenes again.
    void OnDestroy() override { ShuttingDown_ = true; }
    void OnApplicationQuit() override { ShuttingDown_ = true; }

    static bool ShuttingDown() { return ShuttingDown_; }

private:
    // The lock is held. A search finds what the last one found while the hierarchy is unchanged.
    static T* Find()
    {
        uint64_t version = engine::Object::HierarchyVersion();
        if ((!Instance_ || ShuttingDown_) && version != SearchedAt_) {
            Instance_ = engine::Scenes().FindFirst<T>();
            SearchedAt_ = version;
        }
        return Instance_.Get();
    }

    static inline bool ShuttingDown_ = false;
    static inline uint64_t SearchedAt_ = UINT64_MAX;
    static inline std::mutex Lock_;
    static inline engine::Ref<T> Instance_;
};

} // namespace KV
