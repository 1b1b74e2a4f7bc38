/*
 * Builds scene objects and keeps their cached activity and scene in step down the tree. The parent
 * link and the children live in the transform, so tree queries and recursive updates go through
 * it. A change of activity first updates the flags of the subtree and then lets Lifecycle call the
 * hooks, which depend on those flags. Changes to structure or activity also raise the hierarchy
 * version.
 */
#include "platform/engine/objects/Object.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Lifecycle.h"
#include "platform/engine/scenes/Scene.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name))
{
    std::unique_ptr<Transform> transform(new Transform());
    transform->object_ = this;
    transform->typeIndex_ = ComponentTypeIndex(typeid(Transform));
    transform_ = transform.get();
    // Goes in first, so the destructor, which pops from the back, reaches it last.
    components_.push_back(std::move(transform));
}

std::unique_ptr<Object> Object::Create(std::string name)
{
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

Object::~Object()
{
    // The transform, which owns the children, goes last: other components may still reach it.
    while (!components_.empty())
        components_.pop_back();
    HierarchyChanged();
}

void Object::SetLayer(int layer)
{
    if (layer < 0 || layer > 31) {
        Console::Error("Layer " + std::to_string(layer) + " is outside 0 to 31; kept " + std::to_string(layer_), this);
        return;
    }
    layer_ = layer;
}

void Object::SetActive(bool active)
{
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent the cached flag stays false, so activating this object calls no
    // OnEnable until the parent is active too.
    UpdateActiveInHierarchy();
    Lifecycle::Refresh(*this);
}

std::string Object::Path() const
{
    // Built from the leaf up: "/C", then "/B/C", then "/A/B/C".
    std::string path = "/" + name_;
    for (const Object* at = Parent(); at; at = at->Parent())
        path = "/" + at->name_ + path;
    return path;
}

Component& Object::AddComponent(std::unique_ptr<Component> component)
{
    Component& added = *component;
    Attach(std::move(component));
    return added;
}

void Object::Attach(std::unique_ptr<Component> component)
{
    component->object_ = this;
    Component& attached = *component;
    // Applied to a reference, typeid gives the component's actual class, not Component.
    component->typeIndex_ = ComponentTypeIndex(typeid(attached));
    Behaviour* behaviour = component->AsBehaviour();
    components_.push_back(std::move(component));
    HierarchyChanged();
    // Comes last because Awake and OnEnable may run in here and must find the component attached
    // to its object.
    if (behaviour) Lifecycle::Refresh(*behaviour);
}

size_t Object::ChildCount() const
{
    return transform_->children_.size();
}

Object& Object::ChildAt(size_t index) const
{
    return *transform_->children_[index];
}

Object* Object::Parent() const
{
    return transform_->parent_ ? &transform_->parent_->GetObject() : nullptr;
}

void Object::UpdateActiveInHierarchy()
{
    const Object* parent = Parent();
    // Reads the parent's cached flag, so a parent must be updated before its children.
    activeInHierarchy_ = activeSelf_ && (!parent || parent->activeInHierarchy_);
    HierarchyChanged();
    for (const auto& child : transform_->children_)
        child->UpdateActiveInHierarchy();
}

void Object::SetSceneRecursive(Scene& scene)
{
    scene_ = &scene;
    HierarchyChanged();
    for (const auto& child : transform_->children_)
        child->SetSceneRecursive(scene);
}

bool Object::IsLive() const
{
    // A destroy request alone leaves the object live; it stops being live once Lifecycle marks it.
    return scene_ && scene_->IsLoaded() && !destroying_;
}

void Object::Describe(ComponentRegistry& registry)
{
    registry.AddObjectType<Object>("Object").Method<&Object::SetActive>("SetActive");
}

} // namespace engine
