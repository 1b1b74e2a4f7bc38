#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scenes/Prefab.h"
#include "platform/engine/scenes/Scene.h"
#include "platform/engine/scenes/SceneOperation.h"

namespace engine {

class Engine;

// The loaded scenes, the active one, and what makes and destroys objects. Scenes are files
// under content/scenes/, loaded additively. Objects kept across loads live in a scene of their
// own, "DontDestroyOnLoad", which is never unloaded and is not counted among the loaded scenes.
class SceneManager {
public:
    SceneManager(Engine& engine, std::filesystem::path scenesDir);
    ~SceneManager();

    // `path` is relative to the scenes folder, without ".json". An unknown scene fails, logged.
    SceneOperation LoadSceneAsync(std::string_view path);
    // By path or name; a scene that is not loaded fails, logged. Unloading the active scene
    // makes the first scene loaded the active one.
    SceneOperation UnloadSceneAsync(std::string_view pathOrName);

    // New objects go to the active scene; the first scene loaded becomes it.
    Scene* ActiveScene() const { return active_; }
    bool SetActiveScene(Scene& scene);
    size_t SceneCount() const { return scenes_.size(); }
    Scene& SceneAt(size_t index) const { return *scenes_[index]; }
    Scene* FindScene(std::string_view pathOrName) const;
    // An empty scene, loaded at once: for objects built in code.
    Scene& CreateScene(std::string name);
    Scene& DontDestroyOnLoadScene() const { return *persistent_; }

    // Under `parent`, or as a root of the active scene (an "Untitled" one when there is none).
    Object& CreateObject(std::string name, Transform* parent = nullptr);
    // The copy is active at once (awake and enabled); it starts before its first update.
    // nullptr, logged, for an invalid prefab.
    Object* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // Copies the registered fields of registered components; references into the original
    // tree are pointed at the copy.
    Object* Instantiate(const Object& original, Transform* parent = nullptr);
    // A root object moves to the scene that is never unloaded.
    void DontDestroyOnLoad(Object& object);
    // At the end of the frame: OnDisable, then OnDestroy, then the object is gone.
    void Destroy(Object& object);
    void Destroy(Component& component);

    // Every component of type T in all loaded scenes (the kept objects last), hierarchy order.
    template<class T> std::vector<T*> FindAll(bool includeInactive = false) const
    {
        std::vector<T*> found;
        for (const auto& scene : scenes_)
            scene->CollectComponents(found, includeInactive);
        persistent_->CollectComponents(found, includeInactive);
        return found;
    }
    template<class T> T* FindFirst(bool includeInactive = false) const
    {
        auto found = FindAll<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    // The first active object of that name, or nullptr.
    Object* FindObject(std::string_view name) const;
    std::vector<Object*> FindWithTag(std::string_view tag) const;
    // Every object in every scene, the kept ones last.
    void ForEachObject(const std::function<void(Object&)>& visit) const;

    // The end-of-frame work: one step of each operation, then the destructions.
    void EndOfFrame();
    // Destroys every object of every scene, with its life cycle.
    void Shutdown();

private:
    SceneOperation Failed(std::string path, bool unload, const std::string& reason);
    void Advance(SceneOperation::State& operation);
    void FinishLoad(SceneOperation::State& operation);
    void FinishUnload(SceneOperation::State& operation);
    Object& Adopt(std::unique_ptr<Object> object, Scene& scene, Transform* parent);
    Object* Place(Scene& staging, Transform* parent);
    Scene& TargetScene(Transform* parent);
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    void DestroyRoots(Scene& scene);
    void TraceObject(std::string_view kind, const Object& object) const;

    Engine& engine_;
    std::filesystem::path scenesDir_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<std::shared_ptr<SceneOperation::State>> operations_;
    std::vector<Ref<Object>> objectsToDestroy_;
    std::vector<Ref<Component>> componentsToDestroy_;
};

} // namespace engine
