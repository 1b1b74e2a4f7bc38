/*
 * Holds the object tree and converts between local and world space. Local position, rotation and
 * scale are the stored values; the world matrix, rotation and scale are derived from them and the
 * parent, and are marked stale on a change. A child object is owned by its parent's children_ and
 * a root by its scene, so moving an object means moving its owning pointer between lists.
 * SetParent does so through Detach and Adopt, then brings scene, activity and hooks up to date in
 * that order.
 */
#include "platform/engine/objects/Transform.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/Lifecycle.h"
#include "platform/engine/scenes/Scene.h"

namespace engine {

Transform::~Transform()
{
    while (!children_.empty())
        children_.pop_back();
}

void Transform::MarkStale()
{
    worldStale_ = true;
    // The children's world values are built from this one's, so the change is passed down to them.
    for (const auto& child : children_)
        child->GetTransform().Changed();
}

void Transform::Refresh() const
{
    // Applies right to left: scale, then rotation, then translation. Without rotation, x = 1 at
    // scale 2 and position 5 lands at 7.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
        glm::scale(glm::mat4(1.0f), localScale_);
    if (parent_) {
        world_ = parent_->LocalToWorldMatrix() * local;
        worldRotation_ = parent_->Rotation() * localRotation_;
        // Multiplied axis by axis, so it is only approximate for a child rotated under an unevenly
        // scaled parent.
        worldScale_ = parent_->LossyScale() * localScale_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldStale_ = false;
}

glm::vec3 Transform::Position() const
{
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 position)
{
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation)
{
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::TransformPoint(glm::vec3 localPoint) const
{
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 worldPoint) const
{
    return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 localDirection) const
{
    return Rotation() * localDirection;
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp)
{
    glm::vec3 direction = worldTarget - Position();
    // A target at the transform's own position gives no direction; the rotation is kept.
    if (glm::length(direction) < 1e-6f) return;
    direction = glm::normalize(direction);
    // Looking straight along the up axis leaves the roll undefined; any other up then serves.
    if (glm::length(glm::cross(direction, worldUp)) < 1e-6f) worldUp = glm::vec3(0, 0, 1);
    // Needed when the direction runs along z, which the first substitute is parallel to as well.
    if (glm::length(glm::cross(direction, worldUp)) < 1e-6f) worldUp = glm::vec3(1, 0, 0);
    SetRotation(glm::quatLookAtLH(direction, worldUp));
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    // The walk starts at this transform, so it counts as its own child; SetParent thereby also
    // refuses an object as its own parent.
    for (const Transform* at = this; at; at = at->parent_)
        if (at == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    Object& object = GetObject();
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        Console::Error(
            "Cannot move '" + object.Name() + "' under its own descendant '" + parent->Name() + "'", &object);
        return;
    }
    // World values must be read before Detach, which clears parent_.
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();

    std::unique_ptr<Object> self = Detach();
    Scene& scene = parent ? parent->GetObject().GetScene() : object.GetScene();
    if (parent)
        parent->Adopt(std::move(self));
    else
        scene.roots_.push_back(std::move(self));
    object.SetSceneRecursive(scene);

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 3 gives a local scale of 2. An axis where the
        // parent's scale is zero cannot be divided and keeps its old local scale.
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0.0f) localScale_[axis] = scale[axis] / parentScale[axis];
        Changed();
    }
    // The cached activity must reflect the new parent before Lifecycle decides which hooks to
    // call.
    object.UpdateActiveInHierarchy();
    Lifecycle::Refresh(object);
    Lifecycle::ParentChanged(object);
}

Transform& Transform::GetChild(size_t index) const
{
    return children_.at(index)->GetTransform();
}

std::vector<std::unique_ptr<Object>>& Transform::Siblings() const
{
    return parent_ ? parent_->children_ : GetObject().GetScene().roots_;
}

size_t Transform::SiblingIndex() const
{
    const auto& siblings = Siblings();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &GetObject()) return i;
    return 0;
}

void Transform::SetSiblingIndex(size_t index)
{
    auto& siblings = Siblings();
    size_t from = SiblingIndex();
    // The index is the final position, counted after removal: moving A to 2 in A B C D gives B C A
    // D. Too large an index means the end.
    index = std::min(index, siblings.size() - 1);
    auto moved = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(moved));
    Object::HierarchyChanged();
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* at = this;
    // An empty path returns this transform. Each step takes the first child of that name and never
    // goes back to try a namesake, so "A/B" fails if only a second A has a B.
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : at->children_)
            if (child->Name() == part) {
                next = &child->GetTransform();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

// Hands ownership to the caller; dropping the returned pointer destroys the object and its
// subtree.
std::unique_ptr<Object> Transform::Detach()
{
    auto& siblings = Siblings();
    // Looked up while the list still holds the pointer and parent_ still leads to that list.
    size_t index = SiblingIndex();
    std::unique_ptr<Object> self = std::move(siblings[index]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(index));
    parent_ = nullptr;
    Changed();
    Object::HierarchyChanged();
    return self;
}

// Expects a child already taken out of its former list by Detach.
void Transform::Adopt(std::unique_ptr<Object> child)
{
    child->GetTransform().parent_ = this;
    child->GetTransform().Changed();
    children_.push_back(std::move(child));
    Object::HierarchyChanged();
}

void Transform::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Transform>("Transform");
}

} // namespace engine
