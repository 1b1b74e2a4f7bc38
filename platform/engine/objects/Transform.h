#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/objects/Component.h"

namespace engine {

class ComponentRegistry;
class Object;
class Scene;

// Position, rotation and scale relative to the parent, and the ordered children. Every object
// has exactly one, made with it. Left-handed: +x right, +y up, +z forward.
class Transform final : public Component {
public:
    static void Describe(ComponentRegistry& registry);

    ~Transform() override;

    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 position)
    {
        localPosition_ = position;
        Changed();
    }
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat rotation)
    {
        localRotation_ = glm::normalize(rotation);
        Changed();
    }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale)
    {
        localScale_ = scale;
        Changed();
    }

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const
    {
        if (worldStale_) Refresh();
        return worldRotation_;
    }
    void SetRotation(glm::quat rotation);
    // World scale, ignoring any skew that rotated parents with uneven scales introduce.
    glm::vec3 LossyScale() const
    {
        if (worldStale_) Refresh();
        return worldScale_;
    }

    const glm::mat4& LocalToWorldMatrix() const
    {
        if (worldStale_) Refresh();
        return world_;
    }
    glm::vec3 TransformPoint(glm::vec3 localPoint) const;
    glm::vec3 InverseTransformPoint(glm::vec3 worldPoint) const;
    glm::vec3 TransformDirection(glm::vec3 localDirection) const;
    glm::vec3 Forward() const { return TransformDirection({ 0, 0, 1 }); }
    glm::vec3 Right() const { return TransformDirection({ 1, 0, 0 }); }
    glm::vec3 Up() const { return TransformDirection({ 0, 1, 0 }); }
    // Turns the forward axis towards a world point.
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = { 0, 1, 0 });

    Transform* Parent() const { return parent_; }
    // Moves the object under `parent` (or to the root of its scene), last among the children.
    // With `worldPositionStays` the world pose is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    size_t ChildCount() const { return children_.size(); }
    Transform& GetChild(size_t index) const;
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    // A descendant by a relative "Child/Grandchild" path, or nullptr.
    Transform* Find(std::string_view path) const;

private:
    friend class Object;
    friend class Scene;
    friend class SceneManager;

    Transform() = default;

    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();
    void Adopt(std::unique_ptr<Object> child);

    // A stale transform's descendants are all stale (a refresh refreshes the parent first), so
    // marking stops at the first one already marked.
    void Changed()
    {
        if (!worldStale_) MarkStale();
    }
    void MarkStale();
    // The world pose from the parent's, computed as the parent chain would compute it.
    void Refresh() const;

    glm::vec3 localPosition_ { 0.0f };
    glm::quat localRotation_ { 1.0f, 0.0f, 0.0f, 0.0f };
    glm::vec3 localScale_ { 1.0f };
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    // The world pose, kept until this transform or one above it changes or moves.
    mutable glm::mat4 world_ { 1.0f };
    mutable glm::quat worldRotation_ { 1.0f, 0.0f, 0.0f, 0.0f };
    mutable glm::vec3 worldScale_ { 1.0f };
    mutable bool worldStale_ = true;
};

} // namespace engine
