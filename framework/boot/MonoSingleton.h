#pragma once

#include <mutex>
#include <string>

#include "platform/engine/loop/Engine.h"

namespace KV {

// A component found in the loaded scenes, or made on an object of its own when none exists.
// T names itself with a static `FullTypeName`.
template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static T& Instance() {
        std::lock_guard lock(m_Lock);
        if (T* found = Find()) return *found;
        engine::Object& object = engine::Scenes().CreateObject(std::string(T::FullTypeName) + " (Singleton)");
        m_Instance = &object.AddComponent<T>();
        m_ShuttingDown = false;
        return *m_Instance;
    }

    // The instance in the loaded scenes, never made on demand: for code that runs while scenes
    // are torn down.
    static T* Existing() {
        std::lock_guard lock(m_Lock);
        return Find();
    }

protected:
    // Until a new instance is made, every lookup searches the scenes again.
    void OnDestroy() override { m_ShuttingDown = true; }
    void OnApplicationQuit() override { m_ShuttingDown = true; }

    static bool ShuttingDown() { return m_ShuttingDown; }

private:
    // The lock is held.
    static T* Find() {
        if (!m_Instance || m_ShuttingDown) m_Instance = engine::Scenes().FindFirst<T>();
        return m_Instance.Get();
    }

    static inline bool m_ShuttingDown = false;
    static inline std::mutex m_Lock;
    static inline engine::Ref<T> m_Instance;
};

} // namespace KV
