#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/Object.h"

namespace engine {

// A set of root objects loaded together. Its path is the scene file's path under the scenes
// folder without the extension ("Levels/House01"); its name is the last part ("House01").
class Scene final : public RefTarget {
public:
    ~Scene() override;

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    // Loaded scenes run their objects' life cycles; a scene being built or unloaded does not.
    bool IsLoaded() const { return loaded_; }

    size_t RootCount() const { return roots_.size(); }
    Object& RootAt(size_t index) const { return *roots_[index]; }
    Object* FindRoot(std::string_view name) const;
    // "/Root/Child": from the roots of this scene.
    Object* FindByPath(std::string_view path) const;

    // A new, empty object: a root of this scene, or the last child of `parent`.
    Object& CreateObject(std::string name, Transform* parent = nullptr);

    // Every object in hierarchy order: a parent before its children, siblings in order.
    void ForEachObject(const std::function<void(Object&)>& visit) const;

    template<class T> void CollectComponents(std::vector<T*>& found, bool includeInactive) const
    {
        for (const auto& root : roots_) {
            auto inRoot = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), inRoot.begin(), inRoot.end());
        }
    }

    std::string ContextName() const override { return name_; }

private:
    friend class SceneManager;
    friend class Transform;

    Scene(std::string path, bool loaded);

    std::string path_;
    std::string name_;
    bool loaded_;
    bool unloading_ = false;
    std::vector<std::unique_ptr<Object>> roots_;
};

} // namespace engine
