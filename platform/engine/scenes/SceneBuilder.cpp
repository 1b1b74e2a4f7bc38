/*
 * Turns parsed descriptions into live objects in two phases. The first walks the description depth
 * first, making each object, then its properties, components and children; a placed prefab is
 * first stacked under the object that places it, and the stack is read as one description. The
 * second phase, Finish, looks up the references that were queued meanwhile, so a caller must run
 * it after building and while the scope scene still holds the objects. A fault is logged with the
 * place being read, and the walk goes on with the next part.
 */
#include "platform/engine/scenes/SceneBuilder.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view AssetScheme = "asset:";

} // namespace

// What an object is built from: its own description, or for a placed prefab the prefab's with
// the placing object's over it (and so on when a prefab's root is itself a placed prefab). A
// property is the topmost layer's; "components" and "children" run on from one layer's array
// into the next's while each is an array. Only the bottom layer's "prefab" is still to place.
struct SceneBuilder::Layers {
    std::vector<DataValue> layers; // bottom first
    bool placed = false; // the bottom layer's "prefab" is taken

    // The topmost value is taken whole, not merged. If the prefab's "transform" has a position and
    // a scale and the placing object's has only a position, the prefab's scale is not read at all.
    std::optional<DataValue> Find(std::string_view key) const
    {
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
            if (auto value = layer->Find(key)) return value;
        return std::nullopt;
    }

    // Calls `each` with every element of the list `key`; false when the list is there and is not
    // an array.
    template<class Each> bool ForEachElement(std::string_view key, Each each) const
    {
        // `from` becomes the layer where the current unbroken run of arrays starts, and layers
        // without the key don't break it. For [a], absent, [b] it stays 0 and a, b are visited;
        // for [a], "x", [b] the text ends the first run, so `from` is 2 and only b is visited.
        size_t from = layers.size();
        bool array = false;
        for (size_t layer = 0; layer < layers.size(); ++layer) {
            auto value = layers[layer].Find(key);
            if (!value) continue;
            if (!value->IsArray() || !array) from = layer;
            array = value->IsArray();
        }
        // No layer has the key: a missing list counts as an empty one.
        if (from == layers.size()) return true;
        // The topmost value is not an array, so nothing is visited, not even the arrays below it.
        if (!array) return false;
        for (size_t layer = from; layer < layers.size(); ++layer)
            if (auto part = layers[layer].Find(key))
                for (size_t i = 0; i < part->Size(); ++i)
                    each((*part)[i]);
        return true;
    }

    // Calls `each` with every property's name and value, in name order.
    template<class Each> void ForEachProperty(Each each) const
    {
        if (layers.size() == 1) {
            for (size_t i = 0; i < layers.front().Size(); ++i)
                each(layers.front().KeyAt(i), layers.front()[i]);
            return;
        }
        // A key found in several layers is gathered several times; sorting puts the repeats side
        // by side so that unique can drop them, and each property is reported once. Find cannot
        // come back empty here, as every key came from one of the layers.
        std::vector<std::string_view> keys;
        for (const DataValue& layer : layers)
            for (size_t i = 0; i < layer.Size(); ++i)
                keys.push_back(layer.KeyAt(i));
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (std::string_view key : keys)
            each(key, *Find(key));
    }
};

SceneBuilder::SceneBuilder(Engine& engine, std::string source, Scene* scope)
    : engine_(engine), source_(std::move(source)), scope_(scope)
{
}

void SceneBuilder::BuildScene(const DataValue& description, Scene& scene)
{
    // A faulty entry in the array costs only itself: BuildObject logs it and the loop goes on with
    // the next.
    auto objects = description.Find("objects");
    if (!objects || !objects->IsArray()) {
        Error("a scene is an object with an \"objects\" array");
        return;
    }
    for (size_t i = 0; i < objects->Size(); ++i)
        BuildObject((*objects)[i], scene, nullptr);
}

Object* SceneBuilder::BuildObject(const DataValue& description, Scene& scene, Transform* parent)
{
    if (!description.IsObject()) {
        Error("an object must be a JSON object");
        return nullptr;
    }
    return BuildObject(Layers { { description } }, scene, parent);
}

Object* SceneBuilder::BuildObject(const Layers& description, Scene& scene, Transform* parent)
{
    // Expansion repeats until the bottom layer names no prefab. An object placing A, whose root
    // places B, goes from [object] to [A, object] to [B, A, object], and only then is a single
    // object created.
    if (!description.placed && description.layers.front().Find("prefab"))
        return BuildPrefabInstance(description, scene, parent);
    auto name = description.Find("name");
    bool named = !name || name->IsString();
    // A missing name and an ill-typed one both give "Object". The ill-typed one is reported only
    // after ReadingAt, so that the message can carry the new object's path.
    Object& object = scene.CreateObject(std::string(name && named ? name->AsString() : "Object"), parent);
    ReadingAt(object);
    if (!named) Error("an object's name must be a text");
    // Children come last, so a child is built under a parent that already has its properties and
    // components.
    ReadObjectProperties(object, description);
    if (!description.ForEachElement("components", [&](const DataValue& component) { AddComponent(object, component); }))
        Error("\"components\" must be an array");
    bool children = description.ForEachElement(
        "children", [&](const DataValue& child) { BuildObject(child, scene, &object.GetTransform()); });
    if (!children) Error("\"children\" must be an array");
    return &object;
}

Object* SceneBuilder::BuildPrefabInstance(const Layers& description, Scene& scene, Transform* parent)
{
    Layers placing = description;
    // Marks the "prefab" entry as used up. Without this the fallback below would come straight
    // back here; with it, a prefab that can't be had leaves a plain object made from the placing
    // description alone.
    placing.placed = true;
    const DataValue name = *description.layers.front().Find("prefab");
    Prefab prefab = name.IsString() ? LoadPrefab(name.AsString()) : Prefab();
    if (!prefab || !prefab.Description().IsObject()) {
        if (!name.IsString()) Error("\"prefab\" must name a prefab");
        return BuildObject(placing, scene, parent);
    }
    // The prefab goes to the bottom with `placed` still false, so a "prefab" on its own root is
    // expanded in turn.
    Layers tree { { prefab.Description() } };
    tree.layers.insert(tree.layers.end(), placing.layers.begin(), placing.layers.end());
    const DataValue rootName = prefab.Description().Find("name").value_or("Object");
    const DataValue instanceName = tree.Find("name").value_or("Object");
    if (!rootName.IsString() || !instanceName.IsString()) return BuildObject(tree, scene, parent);
    // The path is worked out before the object exists, because references are rewritten while it
    // is being built. It has to match what Object::Path will give. A prefab rooted at "Door",
    // placed as "Door2" under "/House", maps "/Door" to "/House/Door2".
    std::string path =
        (parent ? parent->GetObject().Path() : std::string()) + "/" + std::string(instanceName.AsString());
    // The entry lasts just as long as the build. Prefabs nested in this one push their own on top,
    // and popping brings this one back for the siblings that follow.
    instances_.push_back({ "/" + std::string(rootName.AsString()), std::move(path) });
    Object* built = BuildObject(tree, scene, parent);
    instances_.pop_back();
    return built;
}

void SceneBuilder::ReadObjectProperties(Object& object, const Layers& description)
{
    description.ForEachProperty([&](std::string_view key, const DataValue& value) {
        ReadingAt(object);
        // These keys are handled by the callers; they are passed over here so as not to be
        // reported as unexpected.
        if (key == "name" || key == "components" || key == "children" || key == "prefab") return;
        if (key == "tag" && value.IsString()) {
            object.SetTag(std::string(value.AsString()));
        } else if (key == "layer" && value.IsInteger()) {
            object.SetLayer(value.As<int>());
        } else if (key == "layer" && value.IsString()) {
            // A negative number means no layer has that name; the object then keeps the layer it
            // had.
            int layer = engine_.GetLayers().NameToLayer(value.AsString());
            if (layer < 0)
                Error("no layer is named '" + std::string(value.AsString()) + "'");
            else
                object.SetLayer(layer);
        } else if (key == "active" && value.IsBool()) {
            object.SetActive(value.AsBool());
        } else if (key == "transform" && value.IsObject()) {
            ReadTransform(object.GetTransform(), value);
        } else {
            // A known key with the wrong type also ends up here: "active": 1 is logged and changes
            // nothing.
            Error("unexpected or ill-typed object property '" + std::string(key) + "'");
        }
    });
}

void SceneBuilder::ReadTransform(Transform& transform, const DataValue& description)
{
    for (size_t i = 0; i < description.Size(); ++i) {
        const std::string_view key = description.KeyAt(i);
        const DataValue value = description[i];
        // Caught key by key, so a bad rotation doesn't stop the scale after it from being read.
        // Each value is read into a local first, and a read that throws leaves the transform as it
        // was.
        try {
            if (key == "position") {
                glm::vec3 position;
                FieldCodec<glm::vec3>::Read(position, value, *this);
                transform.SetLocalPosition(position);
            } else if (key == "rotation") {
                glm::quat rotation;
                FieldCodec<glm::quat>::Read(rotation, value, *this);
                transform.SetLocalRotation(rotation);
            } else if (key == "scale") {
                glm::vec3 scale;
                FieldCodec<glm::vec3>::Read(scale, value, *this);
                transform.SetLocalScale(scale);
            } else {
                Error("a transform has no '" + std::string(key) + "'");
            }
        } catch (const FieldError& error) {
            Error("transform " + std::string(key) + ": " + error.what());
        }
    }
}

void SceneBuilder::AddComponent(Object& object, const DataValue& description)
{
    // Clears the detail left by the previous component, so a fault in "type" is reported at the
    // object itself.
    ReadingAt(object);
    auto typeName = description.Find("type");
    if (!typeName || !typeName->IsString()) {
        Error("a component needs a \"type\"");
        return;
    }
    const std::string_view typeText = typeName->AsString();
    const TypeInfo* type = Registry().Find(typeText);
    if (!type || type->kind != TypeKind::Component || !type->makeComponent) {
        Error("unknown component type '" + std::string(typeText) + "'");
        return;
    }
    // From here on messages name the component too, as in "/Root/Step0 FloorStep".
    ReadingAt(object, " " + std::string(typeText));
    Component& component = object.AddComponent(type->makeComponent());
    if (auto enabled = description.Find("enabled")) {
        Behaviour* behaviour = component.AsBehaviour();
        if (behaviour && enabled->IsBool())
            behaviour->SetEnabled(enabled->AsBool());
        else
            Error("\"enabled\" must be true or false, on a behaviour");
    }
    // The listed keys have been dealt with above and are not fields. Field reading gets this
    // builder as its context, which is how references and errors inside fields reach the methods
    // below.
    Registry().ReadFields(*type, component, description, *this, { "type", "enabled" });
}

void SceneBuilder::Reference(std::string target, Assign assign)
{
    // Inside a prefab placed in the tree, the prefab's own root names the placed object.
    if (!instances_.empty()) {
        const Instance& instance = instances_.back();
        // The root must end at a path boundary: "/Door" matches "/Door", "/Door/Knob" and
        // "/Door#Type" but not "/Doorway". With "/Door" placed at "/House/Door2", "/Door/Knob"
        // becomes "/House/Door2/Knob".
        bool ownRoot = target.starts_with(instance.root) &&
            (target.size() == instance.root.size() || target[instance.root.size()] == '/' ||
                target[instance.root.size()] == '#');
        if (ownRoot) target = instance.path + target.substr(instance.root.size());
    }
    // The location is saved as text now, since reading will have moved on to other objects by the
    // time Finish reports a fault.
    pending_.push_back(Pending { std::move(target), std::move(assign), Location() });
}

void SceneBuilder::Finish()
{
    // By index: resolving an action list queues the references of its arguments.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // Moved out of the list first: the assign call may queue more references, and a growing
        // vector would leave a reference to its element dangling.
        Pending pending = std::move(pending_[i]);
        locationObject_ = nullptr;
        location_ = std::move(pending.location);
        ResolvedReference resolved = Resolve(pending.text);
        // With no target, assign is not called and the field keeps its value.
        if (!resolved.target) continue;
        if (!pending.assign(resolved)) Error("'" + pending.text + "' does not fit the field it is given to");
    }
    pending_.clear();
}

ResolvedReference SceneBuilder::Resolve(const std::string& text)
{
    if (std::string_view(text).starts_with(AssetScheme)) {
        DataAsset* asset = engine_.GetAssets().Get(std::string_view(text).substr(AssetScheme.size()));
        return { asset, nullptr, true };
    }
    if (text.empty() || text.front() != '/') {
        Error("'" + text + "' is not a reference (\"/Path#Type\" or \"asset:Name\")");
        return {};
    }
    if (!scope_) {
        Error("'" + text + "': object paths only work inside a scene or prefab");
        return {};
    }
    size_t hash = text.find('#');
    std::string path = text.substr(0, hash);
    Object* object = scope_->FindByPath(path);
    if (!object) {
        Error("no object at '" + path + "'");
        return {};
    }
    // The last member is false only for a bare path, where the text names no type; assign gets the
    // object and has to fit it to the field.
    if (hash == std::string::npos) return { object, object, false };
    std::string typeName = text.substr(hash + 1);
    const TypeInfo* type = Registry().Find(typeName);
    if (!type || !type->cast) {
        Error("unknown type '" + typeName + "' in '" + text + "'");
        return {};
    }
    // Components are tried in order, and the first that the type's cast accepts is taken.
    for (size_t i = 0; i < object->ComponentCount(); ++i)
        if (type->cast(object->ComponentAt(i))) return { &object->ComponentAt(i), object, true };
    Error("'" + path + "' has no " + typeName);
    return {};
}

Prefab SceneBuilder::LoadPrefab(std::string_view name)
{
    return engine_.GetAssets().GetPrefab(name);
}

const ComponentRegistry& SceneBuilder::Registry() const
{
    return engine_.GetRegistry();
}

void SceneBuilder::ReadingAt(const Object& object, std::string detail)
{
    locationObject_ = &object;
    location_ = std::move(detail);
}

std::string SceneBuilder::Location() const
{
    // With an object set, its path is made at this moment; in Finish there is none, and the saved
    // text is used as it is.
    return locationObject_ ? locationObject_->Path() + location_ : location_;
}

void SceneBuilder::Error(std::string_view message)
{
    const std::string location = Location();
    Console::Error(source_ + (location.empty() ? "" : ", " + location) + ": " + std::string(message));
}

} // namespace engine
