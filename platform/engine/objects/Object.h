#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/ComponentCast.h"
#include "platform/engine/objects/Transform.h"

namespace engine {

class ComponentRegistry;
class Scene;

// A scene object: a name, a tag, a layer, an active flag, a transform and components. Its scene
// or parent owns it; it owns its components and, through its transform, its children.
// Objects are made by SceneManager::CreateObject, scene files and Instantiate.
class Object final : public RefTarget {
public:
    static void Describe(ComponentRegistry& registry);

    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Enables or disables the behaviours of this object and of its active children.
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    Scene& GetScene() const { return *scene_; }
    // "/Root/Child/Grandchild".
    std::string Path() const;
    // From Destroy on; gone at the end of the frame.
    bool IsDestroying() const { return destroyRequested_ || destroying_; }

    template<class T> T& AddComponent()
    {
        auto component = std::make_unique<T>();
        T& added = *component;
        Behaviour::PrepareHooks(added);
        Attach(std::move(component));
        return added;
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(size_t index) const { return *components_[index]; }
    size_t ChildCount() const;
    Object& ChildAt(size_t index) const;
    Object* Parent() const;

    template<class T> T* GetComponent() const
    {
        for (const auto& component : components_)
            if (T* found = ComponentCast<T>::From(component.get())) return found;
        return nullptr;
    }
    template<class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }
    // This object first, then its descendants in hierarchy order (a parent before its children,
    // siblings in order). Inactive objects are skipped unless asked for.
    template<class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (size_t i = 0; i < ChildCount(); ++i)
            if (T* found = ChildAt(i).GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template<class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object, then its parent and so on up to the root.
    template<class T> T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const Object* at = this; at; at = at->Parent())
            if (includeInactive || at->activeInHierarchy_)
                if (T* found = at->GetComponent<T>()) return found;
        return nullptr;
    }

    std::string ContextName() const override { return name_; }

    // Moves with every change that can alter what a scene-wide search finds or its order
    // (objects, components, parents, siblings, activity, enabling); caches of searches compare it.
    static uint64_t HierarchyVersion() { return hierarchyVersion_.load(std::memory_order_relaxed); }
    static void HierarchyChanged() { hierarchyVersion_.fetch_add(1, std::memory_order_relaxed); }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Lifecycle;

    explicit Object(std::string name);
    static std::unique_ptr<Object> Create(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy();
    void SetSceneRecursive(Scene& scene);
    bool IsLive() const;

    template<class T> void CollectOwn(std::vector<T*>& found) const
    {
        for (const auto& component : components_)
            if (T* match = ComponentCast<T>::From(component.get())) found.push_back(match);
    }
    template<class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy_) return;
        CollectOwn(found);
        for (size_t i = 0; i < ChildCount(); ++i)
            ChildAt(i).CollectInChildren(found, includeInactive);
    }

    inline static std::atomic<uint64_t> hierarchyVersion_ { 0 };

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool destroying_ = false; // OnDisable and OnDestroy are being called
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template<class T> T* Component::GetComponent() const
{
    return object_->GetComponent<T>();
}
template<class T> std::vector<T*> Component::GetComponents() const
{
    return object_->GetComponents<T>();
}
template<class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return object_->GetComponentInChildren<T>(includeInactive);
}
template<class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return object_->GetComponentsInChildren<T>(includeInactive);
}
template<class T> T* Component::GetComponentInParent(bool includeInactive) const
{
    return object_->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
