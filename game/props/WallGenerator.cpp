/*
 * Wraps each transform found below the generator in a new trigger object that takes over its place
 * in the hierarchy. A first pass gathers the pieces, a second builds one wall per piece and hangs
 * the piece under it. The work runs only when the registered GenerateWall method is called.
 */
#include "game/props/WallGenerator.h"

#include <string>
#include <vector>

#include "game/props/HiddenObject.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/physics/Collider.h"

namespace Game {
namespace {

// Depth first, parent before children: A with child A1, followed by B, gives A, A1, B, which
// become Wall 0, Wall 1 and Wall 2.
void CollectBelow(engine::Transform& parent, std::vector<engine::Ref<engine::Transform>>& into)
{
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::Transform& child = parent.GetChild(i);
        into.emplace_back(child);
        CollectBelow(child, into);
    }
}

} // namespace

void WallGenerator::GenerateWall()
{
    // The list is finished before the first wall is created, because the loop adds objects and
    // reparents pieces in the same hierarchy the walk reads.
    std::vector<engine::Ref<engine::Transform>> pieces;
    CollectBelow(GetTransform(), pieces);
    for (size_t i = 0; i < pieces.size(); ++i) {
        engine::Transform* piece = pieces[i].Get();
        if (!piece) continue;
        engine::Object& wall = engine::Scenes().CreateObject("Wall " + std::to_string(i), piece->Parent());
        // Fields first, as a scene would give them, then awake.
        wall.SetActive(false);
        engine::Transform& transform = wall.GetTransform();
        // Index, scale and pose are read while the piece still has its old parent; after SetParent
        // they would describe its place under the wall.
        transform.SetSiblingIndex(piece->SiblingIndex());
        transform.SetLocalScale(piece->LocalScale());
        transform.SetPosition(piece->Position());
        transform.SetRotation(piece->Rotation());
        wall.AddComponent<engine::BoxCollider>().SetTrigger(true);
        auto& hidden = wall.AddComponent<HiddenObject>();
        hidden.setupTrigger = true;
        hidden.targetTag = "Player";
        hidden.hiddenObject = piece;
        piece->SetParent(&transform, true);
        wall.SetActive(true);
    }
}

void WallGenerator::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<WallGenerator>("WallGenerator").Method<&WallGenerator::GenerateWall>("GenerateWall");
}

} // namespace Game
