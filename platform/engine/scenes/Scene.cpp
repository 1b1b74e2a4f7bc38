/*
 * Holds a tree of objects by its roots: creation hangs an object under a parent or in the root
 * list, and lookups and walks start from that list.
 */
#include "platform/engine/scenes/Scene.h"

namespace engine {

Scene::Scene(std::string path, bool loaded) : path_(std::move(path)), loaded_(loaded)
{
    size_t slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

Scene::~Scene()
{
    // Destroys the last root first, while the earlier ones still exist.
    while (!roots_.empty())
        roots_.pop_back();
}

Object& Scene::CreateObject(std::string name, Transform* parent)
{
    std::unique_ptr<Object> object = Object::Create(std::move(name));
    Object& created = *object;
    if (parent)
        parent->Adopt(std::move(object));
    else
        roots_.push_back(std::move(object));
    // The parent decides the scene, which need not be the one this was called on.
    created.scene_ = parent ? &parent->GetObject().GetScene() : this;
    created.UpdateActiveInHierarchy();
    return created;
}

Object* Scene::FindRoot(std::string_view name) const
{
    for (const auto& root : roots_)
        if (root->Name() == name) return root.get();
    return nullptr;
}

Object* Scene::FindByPath(std::string_view path) const
{
    if (path.empty() || path.front() != '/') return nullptr;
    path.remove_prefix(1);
    size_t slash = path.find('/');
    // "/Root/Child/Leaf" looks up "Root" here and leaves "Child/Leaf" to the transform; "/Root"
    // has no second slash and ends here.
    Object* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    Transform* found = root->GetTransform().Find(path.substr(slash + 1));
    return found ? &found->GetObject() : nullptr;
}

void Scene::ForEachObject(const std::function<void(Object&)>& visit) const
{
    std::function<void(Object&)> walk = [&](Object& object) {
        visit(object);
        for (size_t i = 0; i < object.ChildCount(); ++i)
            walk(object.ChildAt(i));
    };
    // Indices, with the size read anew each time, let `visit` append roots; those are visited too.
    for (size_t i = 0; i < roots_.size(); ++i)
        walk(*roots_[i]);
}

} // namespace engine
