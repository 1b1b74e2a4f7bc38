/*
 * Keeps the list of loaded scenes and does the slow or disruptive work at the end of the frame.
 * Loads, unloads and destructions are only queued when asked for; EndOfFrame moves each operation
 * one step on and then empties the destruction queues. Loaded scenes and instantiated trees are
 * first built in a scene outside the list, and their life cycle is refreshed only once they are in
 * their final place with references set. Code run by that life cycle may call back into this
 * class, which is why several loops go by index or work on lists moved aside.
 */
#include "platform/engine/scenes/SceneManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/Trace.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Lifecycle.h"
#include "platform/engine/scenes/ContentFile.h"
#include "platform/engine/scenes/SceneBuilder.h"

namespace engine {

namespace {
constexpr float HalfWay = 0.5f;
} // namespace

const std::string& SceneOperation::ScenePath() const
{
    // A handle without state still has to return a reference, so it gets one lasting empty string.
    static const std::string none;
    return state_ ? state_->path : none;
}

SceneManager::SceneManager(Engine& engine, std::filesystem::path scenesDir)
    : engine_(engine), scenesDir_(std::move(scenesDir)), persistent_(new Scene("DontDestroyOnLoad", true))
{
}

SceneManager::~SceneManager() = default;

SceneOperation SceneManager::LoadSceneAsync(std::string_view path)
{
    // The state is shared between the queue and the returned handle. The file isn't touched yet,
    // so a bad path shows up as a failed operation after the first step, not here.
    auto operation = std::make_shared<SceneOperation::State>();
    operation->path = std::string(path);
    operations_.push_back(operation);
    return SceneOperation(operation);
}

SceneOperation SceneManager::UnloadSceneAsync(std::string_view pathOrName)
{
    Scene* scene = FindScene(pathOrName);
    if (!scene) return Failed(std::string(pathOrName), true, "it is not loaded");
    if (scene->unloading_) return Failed(std::string(pathOrName), true, "it is already being unloaded");
    // Set at once, not when the unload finishes, so a second request is refused. Two queued
    // unloads would hold the same scene pointer, and the first to finish frees the scene.
    scene->unloading_ = true;
    auto operation = std::make_shared<SceneOperation::State>();
    operation->path = scene->Path();
    operation->unload = true;
    operation->scene = scene;
    operations_.push_back(operation);
    return SceneOperation(operation);
}

SceneOperation SceneManager::Failed(std::string path, bool unload, const std::string& reason)
{
    Console::Error("Scene '" + path + "' cannot be " + (unload ? "unloaded: " : "loaded: ") + reason);
    // This state is done from the start and never queued, so a caller waiting on the handle sees
    // the failure at once.
    auto operation = std::make_shared<SceneOperation::State>();
    operation->path = std::move(path);
    operation->unload = unload;
    operation->done = true;
    operation->failed = true;
    return SceneOperation(operation);
}

void SceneManager::EndOfFrame()
{
    // Operations asked for while these advance take their first step next frame.
    size_t count = operations_.size();
    // By index with the count fixed beforehand, because an Awake run by Advance may add operations
    // and make the vector grow. The state itself sits behind a shared_ptr and doesn't move.
    for (size_t i = 0; i < count; ++i)
        Advance(*operations_[i]);
    std::erase_if(operations_, [](const auto& operation) { return operation->done; });

    // An OnDestroy may ask for more destructions, so the rounds go on until both lists are empty,
    // all within this frame.
    while (!componentsToDestroy_.empty() || !objectsToDestroy_.empty()) {
        // The list is moved aside so that new requests go into a fresh one and can't disturb the
        // loop.
        auto components = std::move(componentsToDestroy_);
        componentsToDestroy_.clear();
        for (const auto& component : components)
            if (Component* alive = component.Get()) DestroyNow(*alive);
        auto objects = std::move(objectsToDestroy_);
        // Entries are looked up again one by one, as destroying one object may already have taken
        // a later one with it, such as its child.
        objectsToDestroy_.clear();
        for (const auto& object : objects)
            if (Object* alive = object.Get()) {
                TraceObject("object_destroyed", *alive);
                DestroyNow(*alive);
            }
    }
}

void SceneManager::Advance(SceneOperation::State& operation)
{
    if (operation.done) return;
    // The first step reads the file, or for an unload does nothing more than report half way; the
    // second does the work. An operation therefore needs two EndOfFrame calls.
    if (operation.step == 0) {
        operation.step = 1;
        operation.progress = HalfWay;
        if (operation.unload) return;
        auto file = ContentFile(scenesDir_, operation.path);
        // The message for a path that ContentFile turns down, in which case no file is read.
        std::string error = "it is not a valid scene path";
        auto description = file ? ReadJsonFile(*file, error) : std::nullopt;
        if (!description) {
            Console::Error("Scene '" + operation.path + "' cannot be loaded: " + error);
            operation.done = operation.failed = true;
            return;
        }
        operation.description = std::make_shared<const ContentDocument>(std::move(*description));
        return;
    }
    if (operation.unload)
        FinishUnload(operation);
    else
        FinishLoad(operation);
    // Set after the work, so code run by an Awake or OnDestroy still sees this operation at half
    // way and not done.
    operation.progress = 1.0f;
    operation.done = true;
}

void SceneManager::FinishLoad(SceneOperation::State& operation)
{
    // Built outside the list: until all its references are set, FindScene and the searches don't
    // see this scene.
    std::unique_ptr<Scene> scene(new Scene(operation.path, false));
    SceneBuilder builder(engine_, "Scene '" + operation.path + "'", scene.get());
    builder.BuildScene(DataValue::View(*operation.description), *scene);
    builder.Finish();
    operation.description = nullptr;

    // The scene is listed, and active if there was none, before any object wakes up, so an Awake
    // can already find it and create objects in it.
    Scene& loaded = *scene;
    loaded.loaded_ = true;
    scenes_.push_back(std::move(scene));
    Object::HierarchyChanged();
    if (!active_) active_ = &loaded;
    if (Trace::Enabled()) Trace::Emit("scene_loaded", { { "scene", loaded.Path() } });
    // By index: an Awake may add roots, which then wake up on their own.
    for (size_t i = 0; i < loaded.RootCount(); ++i) {
        Object& root = loaded.RootAt(i);
        root.UpdateActiveInHierarchy();
        Lifecycle::Refresh(root);
    }
}

void SceneManager::FinishUnload(SceneOperation::State& operation)
{
    Scene* scene = operation.scene;
    // The life cycle runs while the scene is still listed and marked as loaded.
    DestroyRoots(*scene);
    // Copied because the scene is gone by the time the trace is written.
    std::string path = scene->Path();
    scene->loaded_ = false;
    auto owned = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    // Ownership is taken out of the list first, so the scene is freed only after the list and the
    // active scene no longer refer to it.
    std::unique_ptr<Scene> unloaded = std::move(*owned);
    scenes_.erase(owned);
    Object::HierarchyChanged();
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    unloaded.reset();
    if (Trace::Enabled()) Trace::Emit("scene_unloaded", { { "scene", path } });
}

void SceneManager::DestroyRoots(Scene& scene)
{
    // First every root goes through its life cycle, then the memory is freed, so an OnDestroy can
    // still reach the scene's other roots. The freeing goes from the last root to the first.
    for (size_t i = 0; i < scene.RootCount(); ++i)
        Lifecycle::Destroy(scene.RootAt(i));
    while (!scene.roots_.empty())
        scene.roots_.pop_back();
}

bool SceneManager::SetActiveScene(Scene& scene)
{
    // The scene of kept objects isn't in this list, so it can't be made active either. On failure
    // the active scene stays as it was.
    if (std::none_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; })) {
        Console::Error("Scene '" + scene.Path() + "' cannot be made active: it is not loaded");
        return false;
    }
    active_ = &scene;
    return true;
}

Scene* SceneManager::FindScene(std::string_view pathOrName) const
{
    // Two passes, so that a path match beats a name match. If the first scene is named "Menu" and
    // the second has the path "Menu", the second is returned.
    for (const auto& scene : scenes_)
        if (scene->Path() == pathOrName) return scene.get();
    for (const auto& scene : scenes_)
        if (scene->Name() == pathOrName) return scene.get();
    return nullptr;
}

Scene& SceneManager::CreateScene(std::string name)
{
    // The scenes are held by pointer, so the returned reference stays good when the list grows.
    Scene& created = *scenes_.emplace_back(new Scene(std::move(name), true));
    Object::HierarchyChanged();
    if (!active_) active_ = &created;
    return created;
}

Scene& SceneManager::TargetScene(Transform* parent)
{
    if (parent) return parent->GetObject().GetScene();
    // The scene made here becomes the active one, so the next object without a parent joins it
    // instead of getting another.
    return active_ ? *active_ : CreateScene("Untitled");
}

Object& SceneManager::CreateObject(std::string name, Transform* parent)
{
    Object& created = TargetScene(parent).CreateObject(std::move(name), parent);
    TraceObject("object_created", created);
    return created;
}

Object* SceneManager::Instantiate(const Prefab& prefab, Transform* parent)
{
    if (!prefab) {
        Console::Error("Instantiate was given a prefab that did not load");
        return nullptr;
    }
    // The staging scene is also the scope for references, so a "/..." path in the prefab finds
    // only the prefab's own objects. Finish has to come before Place, which takes the root out of
    // the staging scene.
    Scene staging("prefab:" + prefab.Name(), false);
    SceneBuilder builder(engine_, "Prefab '" + prefab.Name() + "'", &staging);
    if (!builder.BuildObject(prefab.Description(), staging, nullptr)) return nullptr;
    builder.Finish();
    return Place(staging, parent);
}

Object* SceneManager::Instantiate(const Object& original, Transform* parent)
{
    const ComponentRegistry& registry = engine_.GetRegistry();
    Scene staging("copy of " + original.Name(), false);
    RefRemap remap { registry, {} };
    // The copy takes two passes. The first makes all objects and components and notes which copy
    // stands for which original; the second copies the fields. Done in one pass, a reference to a
    // part further down the tree would have no copy to point at yet.
    std::vector<std::pair<Component*, Component*>> copies; // copy, original

    std::function<void(const Object&, Transform*)> copy = [&](const Object& from, Transform* under) {
        Object& to = staging.CreateObject(from.Name(), under);
        to.SetTag(from.Tag());
        to.SetLayer(from.Layer());
        to.SetActive(from.ActiveSelf());
        Transform& transform = to.GetTransform();
        // Local values are copied, so under a different parent the copy may stand elsewhere in the
        // world.
        transform.SetLocalPosition(from.GetTransform().LocalPosition());
        transform.SetLocalRotation(from.GetTransform().LocalRotation());
        transform.SetLocalScale(from.GetTransform().LocalScale());
        remap.targets[&from] = &to;
        remap.targets[&from.GetTransform()] = &transform;
        // Starts at 1 because the transform comes first; the new object has its own, filled in
        // above.
        for (size_t i = 1; i < from.ComponentCount(); ++i) {
            Component& component = from.ComponentAt(i);
            const TypeInfo* type = registry.TypeOf(component);
            if (!type || !type->makeComponent) {
                Console::Warning(
                    "Instantiate skips a component of '" + from.Name() + "' whose type is not registered", &from);
                continue;
            }
            Component& added = to.AddComponent(type->makeComponent());
            if (Behaviour* behaviour = added.AsBehaviour()) behaviour->SetEnabled(component.AsBehaviour()->Enabled());
            remap.targets[&component] = &added;
            copies.emplace_back(&added, &component);
        }
        for (size_t i = 0; i < from.ChildCount(); ++i)
            copy(from.ChildAt(i), &transform);
    };
    copy(original, nullptr);
    // The type can't be missing here, since only components whose type was found above are in the
    // list.
    for (auto [to, from] : copies)
        registry.CopyFields(*registry.TypeOf(*to), *to, *from, remap);
    return Place(staging, parent);
}

Object* SceneManager::Place(Scene& staging, Transform* parent)
{
    // Needs a staging scene with a root; both callers have made exactly one. Clearing the list
    // removes the empty pointer that the move leaves behind.
    std::unique_ptr<Object> root = std::move(staging.roots_.front());
    staging.roots_.clear();
    Object& placed = Adopt(std::move(root), TargetScene(parent), parent);
    TraceObject("object_created", placed);
    return &placed;
}

Object& SceneManager::Adopt(std::unique_ptr<Object> object, Scene& scene, Transform* parent)
{
    Object& placed = *object;
    if (parent)
        parent->Adopt(std::move(object));
    else
        scene.roots_.push_back(std::move(object));
    // The order matters: the object is attached, given its scene and its activity worked out
    // before Refresh, which may run an Awake that relies on all three. With a parent, the parent's
    // scene counts, not `scene`.
    placed.SetSceneRecursive(parent ? parent->GetObject().GetScene() : scene);
    placed.UpdateActiveInHierarchy();
    Lifecycle::Refresh(placed);
    return placed;
}

void SceneManager::DontDestroyOnLoad(Object& object)
{
    if (object.Parent()) {
        Console::Warning("DontDestroyOnLoad only works on root objects", &object);
        return;
    }
    if (&object.GetScene() == persistent_.get()) return;
    // Detach hands over ownership, so the object moves without being destroyed or copied.
    persistent_->roots_.push_back(object.GetTransform().Detach());
    object.SetSceneRecursive(*persistent_);
}

void SceneManager::Destroy(Object& object)
{
    if (object.IsDestroying()) return;
    object.destroyRequested_ = true;
    // The object stays whole and in place for the rest of the frame; EndOfFrame does the rest.
    objectsToDestroy_.emplace_back(object);
}

void SceneManager::Destroy(Component& component)
{
    if (&component == &component.GetTransform()) {
        Console::Error("A transform goes only with its object; destroy the object instead", &component);
        return;
    }
    if (component.IsDestroying()) return;
    component.destroyRequested_ = true;
    componentsToDestroy_.emplace_back(component);
}

void SceneManager::DestroyNow(Object& object)
{
    Lifecycle::Destroy(object);
    // OnDestroy may have moved it; it goes from wherever it is now.
    object.GetTransform().Detach().reset();
}

void SceneManager::DestroyNow(Component& component)
{
    // Only a behaviour has life cycle calls to run; any other component is just marked.
    if (Behaviour* behaviour = component.AsBehaviour())
        Lifecycle::Destroy(*behaviour);
    else
        component.destroying_ = true;
    auto& components = component.GetObject().components_;
    auto owned =
        std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
    // Taken out of the object's list before it is freed, at the end of this method, so its
    // destructor never runs while the list still holds it.
    std::unique_ptr<Component> removed = std::move(*owned);
    components.erase(owned);
    Object::HierarchyChanged();
}

Object* SceneManager::FindObject(std::string_view name) const
{
    Object* found = nullptr;
    // The walk can't be stopped early, so `found` keeps the first match from being replaced by
    // later ones.
    ForEachObject([&](Object& object) {
        if (!found && object.ActiveInHierarchy() && object.Name() == name) found = &object;
    });
    return found;
}

std::vector<Object*> SceneManager::FindWithTag(std::string_view tag) const
{
    std::vector<Object*> found;
    ForEachObject([&](Object& object) {
        if (object.ActiveInHierarchy() && object.CompareTag(tag)) found.push_back(&object);
    });
    return found;
}

void SceneManager::ForEachObject(const std::function<void(Object&)>& visit) const
{
    for (const auto& scene : scenes_)
        scene->ForEachObject(visit);
    persistent_->ForEachObject(visit);
}

void SceneManager::Shutdown()
{
    // Waiting operations and destructions are dropped first, as everything they could act on goes
    // below.
    operations_.clear();
    objectsToDestroy_.clear();
    componentsToDestroy_.clear();
    for (const auto& scene : scenes_)
        DestroyRoots(*scene);
    // The kept objects go last, after those of the loaded scenes. The list of scenes is cleared
    // only then, so an OnDestroy can still look scenes up.
    DestroyRoots(*persistent_);
    scenes_.clear();
    active_ = nullptr;
}

void SceneManager::TraceObject(std::string_view kind, const Object& object) const
{
    if (Trace::Enabled()) Trace::Emit(kind, { { "name", object.Name() }, { "scene", object.GetScene().Path() } });
}

} // namespace engine
