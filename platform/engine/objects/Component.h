#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/objects/Ref.h"

namespace engine {

class Behaviour;
class Object;
class Transform;
template<class T> class ComponentCast;

// A part of a scene object. The object owns it; code that keeps it across frames holds a
// Ref<T>. Plain components have no life cycle; behaviours do. The component queries are
// defined with Object (platform/engine/objects/Object.h).
class Component : public RefTarget {
public:
    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    // From Destroy on; gone at the end of the frame.
    bool IsDestroying() const { return destroyRequested_ || destroying_; }

    template<class T> T* GetComponent() const;
    template<class T> std::vector<T*> GetComponents() const;
    template<class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template<class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template<class T> T* GetComponentInParent(bool includeInactive = false) const;

    std::string ContextName() const override;

    virtual Behaviour* AsBehaviour() { return nullptr; }

protected:
    Component() = default;

private:
    friend class Object;
    friend class SceneManager;
    friend class Lifecycle;
    template<class T> friend class ComponentCast;

    Object* object_ = nullptr;
    uint32_t typeIndex_ = 0; // ComponentTypeIndex of its concrete type
    bool destroyRequested_ = false;
    bool destroying_ = false; // OnDisable and OnDestroy are being called
};

} // namespace engine
