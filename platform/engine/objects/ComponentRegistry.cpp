/*
 * Maps names and C++ types to their registered descriptions, and uses those to move data into live
 * instances. Registration goes through Add, which enters a type in two lookup maps; reading and
 * copying then walk a TypeInfo and its chain of bases. Field accessors work on untyped pointers,
 * so these walks also work out which class declares a field and hand over the instance as that
 * class. The codecs at the end turn data values into rotations and prefabs, and report a misfit by
 * throwing FieldError.
 */
#include "platform/engine/objects/ComponentRegistry.h"

#include <algorithm>

namespace engine {

namespace {

// The walk starts at the type itself, so a derived member hides a base member of the same name.
// The declaring type is returned too, because a field's accessor needs its instance pointer cast
// to that type.
template<class Members>
auto FindMember(const TypeInfo& type, std::string_view name, Members TypeInfo::*members)
    -> std::pair<const typename Members::value_type*, const TypeInfo*>
{
    for (const TypeInfo* at = &type; at; at = at->base)
        for (const auto& member : at->*members)
            if (member.name == name) return { &member, at };
    return { nullptr, nullptr };
}

// Reads one object into the fields of `type`; `instanceAs` gives the instance as the declaring
// type of each field.
template<class InstanceAs>
void ReadInto(const TypeInfo& type, InstanceAs instanceAs, const DataValue& data, LoadContext& context,
    std::initializer_list<std::string_view> ignored)
{
    // This throw leaves the function, whereas a misfit in a single field is caught in the loop
    // below.
    if (!data.IsObject()) throw FieldError("expected an object of fields for " + type.name);
    for (size_t i = 0; i < data.Size(); ++i) {
        const std::string_view key = data.KeyAt(i);
        if (std::find(ignored.begin(), ignored.end(), key) != ignored.end()) continue;
        auto [field, declaring] = FindMember(type, key, &TypeInfo::fields);
        if (!field) {
            context.Error("'" + type.name + "' has no field '" + std::string(key) + "'");
            continue;
        }
        // Catching per field lets the remaining keys load after one bad value.
        try {
            field->Read(instanceAs(*declaring), data[i], context);
        } catch (const FieldError& error) {
            context.Error("field '" + std::string(key) + "' of '" + type.name + "': " + error.what());
        } catch (const DataValue::KindError& error) {
            context.Error("field '" + std::string(key) + "' of '" + type.name + "': " + error.what());
        }
    }
}

} // namespace

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const
{
    return FindMember(*this, method, &TypeInfo::methods).first;
}

const TypeInfo* FindRegistered(const ComponentRegistry& registry, std::type_index type)
{
    return registry.Find(type);
}

ComponentRegistry::ComponentRegistry() = default;

TypeInfo& ComponentRegistry::Add(std::string name, TypeKind kind, std::type_index type)
{
    if (byName_.count(name) || byType_.count(type)) throw std::logic_error("type '" + name + "' is registered twice");
    // Growing a deque at its end does not move its elements, so the pointers in both maps, base
    // pointers and the returned reference stay valid as more types are added.
    TypeInfo& info = types_.emplace_back(name, kind, type);
    byName_.emplace(std::move(name), &info);
    byType_.emplace(type, &info);
    return info;
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) const
{
    auto found = byName_.find(std::string(name));
    return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) const
{
    auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

void ComponentRegistry::ReadFields(const TypeInfo& type, RefTarget& instance, const DataValue& fields,
    LoadContext& context, std::initializer_list<std::string_view> ignored) const
{
    ReadInto(
        type, [&](const TypeInfo& declaring) { return declaring.cast(instance); }, fields, context, ignored);
}

void ComponentRegistry::CopyFields(
    const TypeInfo& type, RefTarget& copy, RefTarget& original, const RefRemap& remap) const
{
    if (type.base) CopyFields(*type.base, copy, original, remap);
    // Cast again at each level, since a base part may lie at another address than the whole
    // object.
    void* to = type.cast(copy);
    const void* from = type.cast(original);
    for (const FieldInfo& field : type.fields) {
        field.Copy(to, from);
        // Must follow Copy, which would otherwise overwrite the remapped reference with the
        // original's.
        field.Remap(to, remap);
    }
}

void ReadRecord(std::type_index type, void* record, const DataValue& value, LoadContext& context)
{
    const TypeInfo* info = context.Registry().Find(type);
    if (!info || info->kind != TypeKind::Record) throw FieldError("the field's type is not a registered record");
    // Records have no cast function, so the record's own pointer is passed on.
    ReadInto(*info, [record](const TypeInfo&) { return record; }, value, context, {});
}

void RemapRecord(std::type_index type, void* record, const RefRemap& remap)
{
    const TypeInfo* info = remap.registry.Find(type);
    if (!info || info->kind != TypeKind::Record) return;
    for (const TypeInfo* at = info; at; at = at->base)
        for (const FieldInfo& field : at->fields)
            field.Remap(record, remap);
}

glm::quat RotationFromEuler(glm::vec3 degrees)
{
    glm::vec3 radians = glm::radians(degrees);
    // The rightmost factor applies first: z, then x, then y. With [90, 90, 0], the vector (0, 1,
    // 0) turns to (0, 0, 1) about x, then to (1, 0, 0) about y.
    return glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
        glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
}

void FieldCodec<glm::quat>::Read(glm::quat& out, const DataValue& value, LoadContext& context)
{
    if (value.IsArray() && value.Size() == 3) {
        glm::vec3 degrees;
        FieldCodec<glm::vec3>::Read(degrees, value, context);
        out = RotationFromEuler(degrees);
        return;
    }
    glm::vec4 xyzw;
    try {
        FieldCodec<glm::vec4>::Read(xyzw, value, context);
    } catch (const FieldError&) {
        // Replaces the vec4 codec's message, which could not mention the three-number form.
        throw FieldError("expected [x, y, z] degrees or an [x, y, z, w] quaternion");
    }
    // The constructor takes w first, while data gives it last.
    glm::quat rotation(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
    if (glm::length(rotation) < 1e-6f) throw FieldError("a quaternion of length 0 is no rotation");
    // Data need not be unit length: [0, 0, 0, 2] becomes the identity.
    out = glm::normalize(rotation);
}

void FieldCodec<Prefab>::Read(Prefab& out, const DataValue& value, LoadContext& context)
{
    constexpr std::string_view Scheme = "prefab:";
    // Cleared first, so null or a failed read leaves an empty prefab, not the previous one.
    out = Prefab();
    if (value.IsNull()) return;
    if (!value.IsString() || !value.AsString().starts_with(Scheme)) throw FieldError("expected \"prefab:Name\"");
    out = context.LoadPrefab(value.AsString().substr(Scheme.size()));
}

} // namespace engine
