/*
 * Carries a stack of pooled parquet pieces and uses it up from the bottom. Initialize fills the
 * stack through SetParquets when the step brings materials, and StartVehicle subscribes to floors
 * entering the trigger. For each floor, Lay removes as many pieces as the floor placed and lowers
 * the stack point to match. The list and the height of the stack point therefore change together,
 * and SetParquets resets both.
 */
#include "game/vehicles/ParquetVehicle.h"

#include "framework/boot/MainManager.h"
#include "framework/pools/PoolingManager.h"
#include "game/construction/Floor.h"
#include "game/effects/Feedback.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/render/Renderer.h"
#include "platform/rx/TriggerStreams.h"

namespace Game {

void ParquetVehicle::Initialize(StepArgs* args)
{
    ConstructionVehicle::Initialize(args);
    // The rest position is read only once, because Lay lowers the stack point and a later step
    // would take the lowered position for the rest one.
    if (!initialized_ && stackPoint) {
        initialized_ = true;
        stackPointPos_ = stackPoint->LocalPosition();
    }
    // Null or another kind of arguments leaves the stack as it was.
    if (auto* parquet = dynamic_cast<ParquetStepArgs*>(args)) SetParquets(parquet->Parquets);
    StartVibration(vibrate.Get());
}

void ParquetVehicle::SetParquets(const std::vector<engine::Ref<engine::Material>>& materials)
{
    // The list is filled only past this test, and Lay relies on that when it moves stackPoint
    // without a check.
    if (!stackPoint) return;
    stackPoint->SetLocalPosition(stackPointPos_);
    parquets_.clear();
    auto& pools = KV::MainManager::Instance().PoolingManager();
    for (size_t i = 0; i < materials.size(); ++i) {
        engine::Object* piece = pools.GetObjectById(parquetId);
        if (!piece) return;
        engine::Transform& transform = piece->GetTransform();
        transform.SetParent(stackPoint.Get(), false);
        // With the default offset the piece at i = 3 lies 0.15 above the stack point, and index 0
        // is the bottom.
        transform.SetLocalPosition(glm::vec3(0.0f, stackOffset * static_cast<float>(i), 0.0f));
        transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        transform.SetLocalScale(glm::vec3(1.0f));
        if (auto* renderer = piece->GetComponentInChildren<engine::Renderer>())
            renderer->SetSharedMaterial(materials[i].Get());
        parquets_.emplace_back(transform);
    }
}

void ParquetVehicle::StartVehicle()
{
    parquetPlacer_.Dispose();
    if (!parquetTrigger) return;
    parquetPlacer_ =
        rx::OnTriggerEnter(*parquetTrigger).Where(rx::HasTag("Floor")).Subscribe([this](engine::Collider* other) {
            Lay(*other);
        });
    parquetPlacer_.EndOnDisable(*this);
}

void ParquetVehicle::Lay(engine::Collider& other)
{
    auto* floor = other.GetComponent<Floor>();
    if (!floor) return;
    if (vfx) vfx->Play();
    if (anim) anim->Play("Shoot", 2, 0.0f);
    int count = floor->PlaceFloors();
    // Ends when either the count or the stack runs out. With an offset of 0.05 and a count of 2,
    // the stack point sinks by 0.10 and the third piece comes to rest where the first one lay.
    for (int i = 0; i < count && !parquets_.empty(); ++i) {
        // A piece that has gone null is still erased and still lowers the stack, which keeps the
        // heights right.
        if (engine::Transform* bottom = parquets_.front().Get()) bottom->GetObject().SetActive(false);
        parquets_.erase(parquets_.begin());
        stackPoint->SetLocalPosition(stackPoint->LocalPosition() - glm::vec3(0.0f, stackOffset, 0.0f));
    }
    Feedback::PlayAudio(parquetSound);
    if (vibrate) vibrate->TryVibrateWithoutInput();
}

void ParquetVehicle::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    parquetPlacer_.Dispose();
}

void ParquetVehicle::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ParquetVehicle>("ParquetVehicle")
        .Base<ConstructionVehicle>()
        .Field("parquetTrigger", &ParquetVehicle::parquetTrigger)
        .Field("vfx", &ParquetVehicle::vfx)
        .Field("parquetId", &ParquetVehicle::parquetId)
        .Field("stackPoint", &ParquetVehicle::stackPoint)
        .Field("stackOffset", &ParquetVehicle::stackOffset)
        .Field("vibrate", &ParquetVehicle::vibrate)
        .Field("parquetSound", &ParquetVehicle::parquetSound);
}

} // namespace Game
