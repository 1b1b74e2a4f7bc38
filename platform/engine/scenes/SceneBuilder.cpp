/*
 * Works in two passes. The first walks the JSON depth first: BuildObject creates an object,
 * applies its properties and components, then recurses into its children; a placed prefab is first
 * merged into a plain tree and handed back to BuildObject. Field readers call Reference meanwhile,
 * which only queues the text and a callback. The second pass, Finish, has to follow the last build
 * call, and the built objects must stay in place until then, because the callbacks hold pointers
 * to their fields.
 */
#include "platform/engine/scenes/SceneBuilder.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/scenes/DataValueJson.h"

namespace engine {

namespace {

constexpr std::string_view AssetScheme = "asset:";

} // namespace

SceneBuilder::SceneBuilder(Engine& engine, std::string source, Scene* scope)
    : engine_(engine), source_(std::move(source)), scope_(scope)
{
}

void SceneBuilder::BuildScene(const nlohmann::json& description, Scene& scene)
{
    // The order of the tests matters: operator[] on a const JSON object must not be given a
    // missing key.
    if (!description.is_object() || !description.contains("objects") || !description["objects"].is_array()) {
        Error("a scene is an object with an \"objects\" array");
        return;
    }
    for (const auto& object : description["objects"])
        BuildObject(object, scene, nullptr);
}

Object* SceneBuilder::BuildObject(const nlohmann::json& description, Scene& scene, Transform* parent)
{
    if (!description.is_object()) {
        Error("an object must be a JSON object");
        return nullptr;
    }
    if (description.contains("prefab")) return BuildPrefabInstance(description, scene, parent);
    auto name = description.value("name", nlohmann::json("Object"));
    // A name of the wrong type falls back to "Object". The error waits until ReadingAt has run, so
    // that the message carries the new object's path.
    Object& object = scene.CreateObject(name.is_string() ? name.get<std::string>() : "Object", parent);
    ReadingAt(object);
    if (!name.is_string()) Error("an object's name must be a text");
    ReadObjectProperties(object, description);
    if (description.contains("components")) AddComponents(object, description["components"]);
    if (description.contains("children")) {
        const auto& children = description["children"];
        if (!children.is_array())
            Error("\"children\" must be an array");
        else
            for (const auto& child : children)
                BuildObject(child, scene, &object.GetTransform());
    }
    return &object;
}

Object* SceneBuilder::BuildPrefabInstance(const nlohmann::json& description, Scene& scene, Transform* parent)
{
    nlohmann::json merged = description;
    // If the key stayed, BuildObject would find "prefab" again and recurse without end.
    merged.erase("prefab");
    const auto& name = description["prefab"];
    Prefab prefab = name.is_string() ? LoadPrefab(name.get<std::string>()) : Prefab();
    // Without a usable prefab the placement is still built from its own properties, components and
    // children.
    if (!prefab || !prefab.Description().is_object()) {
        if (!name.is_string()) Error("\"prefab\" must name a prefab");
        return BuildObject(merged, scene, parent);
    }
    // A copy, since the prefab's description is const and shared by its other placements.
    nlohmann::json tree = prefab.Description();
    for (const auto& [key, value] : merged.items()) {
        // Lists are joined: prefab components [A, B] and placement components [C] give [A, B, C].
        // Other keys are replaced whole, so a placement "transform" holding only "position" drops
        // the prefab's rotation and scale.
        bool list = key == "components" || key == "children";
        if (list && value.is_array() && tree.contains(key) && tree[key].is_array())
            tree[key].insert(tree[key].end(), value.begin(), value.end());
        else
            tree[key] = value;
    }
    auto rootName = prefab.Description().value("name", nlohmann::json("Object"));
    auto instanceName = tree.value("name", nlohmann::json("Object"));
    // Rewriting paths needs both names as texts; without them the tree is built with no instance
    // entry.
    if (!rootName.is_string() || !instanceName.is_string()) return BuildObject(tree, scene, parent);
    // Worked out before the object exists, because references read during the build already need
    // it. For a prefab root "Door" placed as "Door2" under "/House", this is "/House/Door2".
    std::string path = (parent ? parent->GetObject().Path() : std::string()) + "/" + instanceName.get<std::string>();
    instances_.push_back({ "/" + rootName.get<std::string>(), std::move(path) });
    Object* built = BuildObject(tree, scene, parent);
    // The entry may live only while this tree is read; left in place, it would redirect the
    // references of later siblings.
    instances_.pop_back();
    return built;
}

void SceneBuilder::ReadObjectProperties(Object& object, const nlohmann::json& description)
{
    for (const auto& [key, value] : description.items()) {
        ReadingAt(object);
        // BuildObject handles these keys itself; without the skip they would reach the error
        // branch below.
        if (key == "name" || key == "components" || key == "children") continue;
        if (key == "tag" && value.is_string()) {
            object.SetTag(value.get<std::string>());
        } else if (key == "layer" && value.is_number_integer()) {
            object.SetLayer(value.get<int>());
        } else if (key == "layer" && value.is_string()) {
            int layer = engine_.GetLayers().NameToLayer(value.get<std::string>());
            if (layer < 0)
                Error("no layer is named '" + value.get<std::string>() + "'");
            else
                object.SetLayer(layer);
        } else if (key == "active" && value.is_boolean()) {
            object.SetActive(value.get<bool>());
        } else if (key == "transform" && value.is_object()) {
            ReadTransform(object.GetTransform(), value);
        } else {
            // Each branch above tests key and type together, so a misspelt key and a value such as
            // "active": 1 both end here, leaving the object as it was.
            Error("unexpected or ill-typed object property '" + key + "'");
        }
    }
}

void SceneBuilder::ReadTransform(Transform& transform, const nlohmann::json& description)
{
    for (const auto& [key, value] : description.items()) {
        // Caught per key, so a bad "position" does not keep "rotation" and "scale" from being
        // read. The setter is skipped when Read throws, and the transform keeps its former value.
        try {
            if (key == "position") {
                glm::vec3 position;
                FieldCodec<glm::vec3>::Read(position, ViewOf(value), *this);
                transform.SetLocalPosition(position);
            } else if (key == "rotation") {
                glm::quat rotation;
                FieldCodec<glm::quat>::Read(rotation, ViewOf(value), *this);
                transform.SetLocalRotation(rotation);
            } else if (key == "scale") {
                glm::vec3 scale;
                FieldCodec<glm::vec3>::Read(scale, ViewOf(value), *this);
                transform.SetLocalScale(scale);
            } else {
                Error("a transform has no '" + key + "'");
            }
        } catch (const FieldError& error) {
            Error("transform " + key + ": " + error.what());
        }
    }
}

void SceneBuilder::AddComponents(Object& object, const nlohmann::json& components)
{
    if (!components.is_array()) {
        Error("\"components\" must be an array");
        return;
    }
    const ComponentRegistry& registry = Registry();
    for (const auto& description : components) {
        // Clears the type name left by the previous component, which would otherwise appear in
        // this one's messages.
        ReadingAt(object);
        if (!description.is_object() || !description.contains("type") || !description["type"].is_string()) {
            Error("a component needs a \"type\"");
            continue;
        }
        std::string typeName = description["type"].get<std::string>();
        const TypeInfo* type = registry.Find(typeName);
        // A registered type of another kind, or one without a factory, counts as unknown.
        if (!type || type->kind != TypeKind::Component || !type->makeComponent) {
            Error("unknown component type '" + typeName + "'");
            continue;
        }
        ReadingAt(object, " " + typeName);
        // Attached before its fields are read: reference fields are filled in later through their
        // addresses, so the component has to be in its final place by then.
        Component& component = object.AddComponent(type->makeComponent());
        if (description.contains("enabled")) {
            Behaviour* behaviour = component.AsBehaviour();
            if (behaviour && description["enabled"].is_boolean())
                behaviour->SetEnabled(description["enabled"].get<bool>());
            else
                Error("\"enabled\" must be true or false, on a behaviour");
        }
        // The last argument names the keys this method has already used.
        registry.ReadFields(*type, component, ViewOf(description), *this, { "type", "enabled" });
    }
}

void SceneBuilder::Reference(const std::string& text, Assign assign)
{
    std::string target = text;
    // Inside a prefab placed in the tree, the prefab's own root names the placed object.
    if (!instances_.empty()) {
        const Instance& instance = instances_.back();
        // The prefix must end at a path boundary: for root "/Door", the texts "/Door",
        // "/Door/Knob" and "/Door#Lock" match, but "/Doorway" does not. Only the innermost
        // placement is considered, so with path "/House/Door2" the second becomes
        // "/House/Door2/Knob".
        bool ownRoot = target.starts_with(instance.root) &&
            (target.size() == instance.root.size() || target[instance.root.size()] == '/' ||
                target[instance.root.size()] == '#');
        if (ownRoot) target = instance.path + target.substr(instance.root.size());
    }
    // The location is stored as text now, because reading will have moved on when Finish reports a
    // fault.
    pending_.push_back(Pending { std::move(target), std::move(assign), Location() });
}

void SceneBuilder::Finish()
{
    // By index: resolving an action list queues the references of its arguments.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // Moved out of the queue first: the callback may append to `pending_`, and a reallocation
        // would leave a reference to the element dangling.
        Pending pending = std::move(pending_[i]);
        // With no object set, Location returns the saved text alone.
        locationObject_ = nullptr;
        location_ = std::move(pending.location);
        ResolvedReference resolved = Resolve(pending.text);
        // No target means no callback, so the field stays as reading left it.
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
    // Without a '#', `hash` is npos and the whole text is the path.
    std::string path = text.substr(0, hash);
    Object* object = scope_->FindByPath(path);
    if (!object) {
        Error("no object at '" + path + "'");
        return {};
    }
    // Marked untyped, which lets the field's codec search the object for a fitting component when
    // the object itself does not fit. A text with '#' settles that choice below.
    if (hash == std::string::npos) return { object, object, false };
    std::string typeName = text.substr(hash + 1);
    const TypeInfo* type = Registry().Find(typeName);
    if (!type || !type->cast) {
        Error("unknown type '" + typeName + "' in '" + text + "'");
        return {};
    }
    // Components are tried in order, so of several that the type's cast accepts the first one
    // wins.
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
    // Kept by address and read again by Location, so the object must outlive its time as the
    // current position.
    locationObject_ = &object;
    location_ = std::move(detail);
}

std::string SceneBuilder::Location() const
{
    // No separator is added, as a component's detail brings its own leading space: "/Root" and "
    // FloorStep" give "/Root FloorStep".
    return locationObject_ ? locationObject_->Path() + location_ : location_;
}

void SceneBuilder::Error(std::string_view message)
{
    const std::string location = Location();
    // With source "House01" and that location the line starts "House01, /Root FloorStep: "; with
    // no location, the comma goes too.
    Console::Error(source_ + (location.empty() ? "" : ", " + location) + ": " + std::string(message));
}

} // namespace engine
