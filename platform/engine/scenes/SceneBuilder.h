#pragma once

#include <string>
#include <vector>

#include "platform/engine/scenes/FieldCodec.h"

namespace engine {

class Engine;
class Object;
class Scene;
class Transform;

// Turns scene, prefab and asset descriptions into objects. References are collected while
// reading and resolved by Finish, once every object they may name exists. Faults in the data
// are logged with where they are, and the part at fault keeps its default.
//
// An object: {"name": "Step0", "tag": "Untagged", "layer": 0 or "Ground", "active": true,
//   "transform": {"position": [x,y,z], "rotation": [x,y,z] degrees or [x,y,z,w], "scale": [x,y,z]},
//   "components": [{"type": "FloorStep", "enabled": true, field: value, ...}],
//   "children": [objects]}
// An object may be a prefab placed in the tree: {"name": ..., "prefab": "Name", ...} builds the
// prefab's tree under the given name, the object's own properties over the prefab's, its
// components and children after the prefab's; the prefab's paths from its root name it.
// References: "/Root/Child" (an object, or its first component of the field's type),
// "/Root/Child#Type" (its first component of that registered type), "asset:Name".
class SceneBuilder final : public LoadContext {
public:
    // `source` names what is read in messages; `scope` is where "/..." paths are looked up
    // (none for assets).
    SceneBuilder(Engine& engine, std::string source, Scene* scope);

    // {"objects": [...]} into the roots of `scene`.
    void BuildScene(const DataValue& description, Scene& scene);
    // One object and its children, under `parent` or as a root of `scene`; nullptr when the
    // description is not an object.
    Object* BuildObject(const DataValue& description, Scene& scene, Transform* parent);
    void Finish();

    void Reference(std::string target, Assign assign) override;
    Prefab LoadPrefab(std::string_view name) override;
    const ComponentRegistry& Registry() const override;
    void Error(std::string_view message) override;

private:
    struct Pending {
        std::string text;
        Assign assign;
        std::string location;
    };

    struct Layers;

    Object* BuildObject(const Layers& description, Scene& scene, Transform* parent);
    Object* BuildPrefabInstance(const Layers& description, Scene& scene, Transform* parent);
    void ReadObjectProperties(Object& object, const Layers& description);
    void ReadTransform(Transform& transform, const DataValue& description);
    void AddComponent(Object& object, const DataValue& description);
    ResolvedReference Resolve(const std::string& text);
    void ReadingAt(const Object& object, std::string detail = {});
    std::string Location() const;

    Engine& engine_;
    std::string source_;
    Scene* scope_;
    // Where reading stands, for messages: an object, whose path is only made for a message, and
    // what follows it; or, while references resolve, the text saved with each.
    const Object* locationObject_ = nullptr;
    std::string location_;
    std::vector<Pending> pending_;
    struct Instance {
        std::string root; // "/Root" as the prefab names itself
        std::string path; // the placed object's path
    };
    std::vector<Instance> instances_;
};

} // namespace engine
