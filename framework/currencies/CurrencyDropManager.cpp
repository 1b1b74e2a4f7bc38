/*
 * Plays the drop, flight and label effects for gained currency and raises the earn event from
 * their completion callbacks. Both coin entry points meet in DropTo, which chains a jump, a delay
 * and then one of two endings: FlyCurrency or CurrencyText. Those two can also be called directly,
 * and each credits once by itself, so a caller must not credit the same amount again. Pooled
 * objects are reused, so callbacks hold weak references and test the object again before touching
 * it. Coins, icons and labels end by being deactivated, not destroyed.
 */
#include "framework/currencies/CurrencyDropManager.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/NumberText.h"
#include "framework/boot/GameManager.h"
#include "framework/boot/MainManager.h"
#include "framework/currencies/CurrencyDropElementController.h"
#include "framework/currencies/CurrencyDropText.h"
#include "framework/currencies/CurrencyUI.h"
#include "framework/events/EventRunner.h"
#include "framework/panels/GamePanel.h"
#include "framework/pools/PoolElement.h"
#include "framework/pools/PoolingManager.h"
#include "platform/engine/loop/EngineRandom.h"
#include "platform/engine/render/Camera.h"
#include "platform/rx/Observable.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"

namespace KV {

using Managers::Events::EventRunner;

namespace {

// Resolves the counter through the hub on each call, so nothing is cached between levels. A
// currency without a counter throws instead of returning null, which lets callers use the
// reference unchecked.
CurrencyUI& Counter(int currencyElementId)
{
    CurrencyUI* counter = MainManager::Instance().UIManager().GamePanel().CurrencyPanel(currencyElementId);
    if (!counter)
        throw std::out_of_range(
            "CurrencyDropManager: the in-level panel has no counter for currency " + std::to_string(currencyElementId));
    return *counter;
}

// Projects a world point through the main camera and drops the depth: a projection of (300, 500,
// 12) becomes (300, 500, 0), so icons and labels share one plane whatever their distance from the
// camera.
glm::vec3 ScreenPoint(glm::vec3 world)
{
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) throw std::logic_error("CurrencyDropManager: there is no main camera");
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    return { screen.x, screen.y, 0.0f };
}

// A flight or label tween lives only while its pooled object is out: one taken back (at level
// end) neither credits nor moves the object once it is handed out again.
std::function<bool()> WhileOut(engine::Object& object)
{
    // The release count is read now and compared later. If it reads 3 here, the tween lives only
    // while it still reads 3; a different count ends it even when the object is active again for
    // another effect. Call this after taking the object from the pool, once per use.
    auto* element = object.GetComponent<PoolElement>();
    if (!element) throw std::logic_error("CurrencyDropManager: '" + object.Name() + "' is not a pooled object");
    return [held = engine::Ref<PoolElement>(element), releases = element->Releases()] {
        PoolElement* alive = held.Get();
        return alive && alive->Releases() == releases;
    };
}

// Turns an empty answer from the pool into an exception that names the pool, so the effects below
// can work with a reference.
engine::Object& Take(PoolID pool)
{
    engine::Object* object = MainManager::Instance().PoolingManager().GetObjectById(pool);
    if (!object)
        throw std::runtime_error("CurrencyDropManager: pool " + std::string(*PoolIdName(pool)) + " gave nothing");
    return *object;
}

} // namespace

void CurrencyDropManager::CurrencyDropElement(KV::CurrencyDropElement look, glm::vec3 startPosition, float,
    float increasingAmount, int currencyElementId, bool flyCurrency, float currencyEndDelay, float jumpPower,
    float jumpTime)
{
    base::Random& random = engine::Random();
    float a = random.Range(-1.5f, 1.5f);
    float b = random.Range(-1.5f, 1.5f);
    // Each axis gets its own offset, so landing spots fill a square 3 units wide, and the height
    // is 0 whatever the start height. From (10, 2, 4) with offsets 0.5 and -1 the coin lands at
    // (10.5, 0, 3).
    glm::vec3 end(startPosition.x + a, 0.0f, startPosition.z + b);
    DropTo(look, startPosition, end, increasingAmount, currencyElementId, flyCurrency, currencyEndDelay, jumpPower,
        jumpTime);
}

void CurrencyDropManager::CurrencyDropElement(KV::CurrencyDropElement look, glm::vec3 startPosition,
    glm::vec3 endPosition, float, float increasingAmount, int currencyElementId, bool flyCurrency,
    float currencyEndDelay, float jumpPower, float jumpTime)
{
    DropTo(look, startPosition, endPosition, increasingAmount, currencyElementId, flyCurrency, currencyEndDelay,
        jumpPower, jumpTime);
}

// Both overloads end here. The credit is three steps away: the jump completes, the delay passes,
// and the chosen effect finishes. A coin that is deactivated or destroyed before the hand-over
// breaks the chain and earns nothing.
void CurrencyDropManager::DropTo(KV::CurrencyDropElement look, glm::vec3 startPosition, glm::vec3 endPosition,
    float increasingAmount, int currencyElementId, bool flyCurrency, float currencyEndDelay, float jumpPower,
    float jumpTime)
{
    PoolingManager& pools = MainManager::Instance().PoolingManager();
    engine::Object* coin =
        pools.GetObjectById(PoolID::CurrencyDropElement, startPosition, glm::quat(1, 0, 0, 0), glm::vec3(0.0f));
    if (!coin) throw std::runtime_error("CurrencyDropManager: pool CurrencyDropElement gave nothing");
    auto* controller = coin->GetComponent<CurrencyDropElementController>();
    if (!controller) throw std::logic_error("CurrencyDropManager: the coin has no CurrencyDropElementController");
    // Killed, not completed: the old jump's hand-over must not credit again or take this
    // coin back; its end state is overwritten below anyway.
    controller->scaleTween.Kill();
    controller->jumpTween.Kill();
    controller->SetCurrencyDropElement(look);
    engine::Transform& transform = coin->GetTransform();
    // A reused coin keeps the pose of its last trip, so scale, position and rotation are all reset
    // before the new tweens start from them. The pop to full size takes 0.1 s and runs alongside
    // the jump.
    transform.SetLocalScale(glm::vec3(0.0f));
    transform.SetPosition(startPosition);
    transform.SetRotation(glm::quat(1, 0, 0, 0));
    controller->scaleTween = tween::Scale(transform, 1.0f, 0.1f);
    controller->scaleTween.SetEase(tween::Ease::OutSine);
    controller->jumpTween = tween::Jump(transform, endPosition, jumpPower, 1, jumpTime);

    engine::Ref<engine::Object> held(coin);
    // The callback captures a weak reference and plain values rather than the coin pointer,
    // because the coin may be destroyed while it is in the air.
    controller->jumpTween.OnComplete([this, held, increasingAmount, currencyElementId, flyCurrency, currencyEndDelay] {
        engine::Object* landed = held.Get();
        if (!landed || !landed->ActiveInHierarchy()) return;
        // Ends when the coin is deactivated first: a coin taken back never credits.
        rx::Timer(currencyEndDelay)
            .Subscribe([this, held, increasingAmount, currencyElementId, flyCurrency] {
                // Tested a second time because the coin can disappear during the delay as well as
                // during the jump.
                engine::Object* ready = held.Get();
                if (!ready || !ready->ActiveInHierarchy()) return;
                // The effect starts where the coin lies now, so the position is read before the
                // coin is switched off.
                glm::vec3 position = ready->GetTransform().Position();
                if (flyCurrency)
                    FlyCurrency(position, increasingAmount, currencyElementId);
                else
                    CurrencyText(position, increasingAmount, currencyElementId, 0.75f);
                // Comes last: deactivating the coin also ends this timer's subscription, and by
                // now the amount has been passed on to the icon or the label, which no longer need
                // the coin.
                ready->SetActive(false);
            })
            .EndOnDisable(*landed->GetComponent<CurrencyDropElementController>());
    });
}

void CurrencyDropManager::FlyCurrency(glm::vec3 flyPosition, float increasingAmount, int currencyElementId)
{
    engine::Object& icon = Take(PoolID::Currency);
    // The icon is placed at its screen point before it becomes a child of the counter, because the
    // flight below runs in the counter's local space.
    icon.GetTransform().SetPosition(ScreenPoint(flyPosition));
    CurrencyUI& counter = Counter(currencyElementId);
    if (auto* image = icon.GetComponent<engine::Image>())
        if (engine::Image* counterImage = counter.CurrencyImage()) image->SetSprite(counterImage->Sprite());
    icon.GetTransform().SetParent(&counter.GetTransform(), true);
    engine::Transform* target = counter.FlyTarget();
    // Without a fly target the icon heads for local zero, which is the counter's own origin.
    glm::vec3 destination = target ? target->LocalPosition() : glm::vec3(0.0f);
    engine::Ref<engine::Object> held(&icon);
    tween::LocalMove(icon.GetTransform(), destination, 1.0f)
        .SetAlive(WhileOut(icon))
        .OnComplete([held, increasingAmount, currencyElementId] {
            // The icon is switched off before the event goes out, so listeners run with the flight
            // already over. The values are captured by copy, as the callback runs a second after
            // this method has returned.
            if (engine::Object* arrived = held.Get()) arrived->SetActive(false);
            EventRunner::EarnCurrency(currencyElementId, increasingAmount, false);
        });
}

// Runs as one sequence of about 0.9 s: 0.5 s growing, 0.1 s resting and 0.3 s shrinking. The
// credit comes at the 0.5 s mark, while the label is at full size, and does not wait for the
// shrink.
void CurrencyDropManager::CurrencyText(
    glm::vec3 position, float increasingAmount, int currencyElementId, float targetScale)
{
    engine::Object& label = Take(PoolID::CurrencyText);
    engine::Transform& transform = label.GetTransform();
    // A label taken back halfway through its last run may still have some size, so growth is made
    // to start from zero.
    transform.SetLocalScale(glm::vec3(0.0f));
    transform.SetPosition(ScreenPoint(position));
    CurrencyUI& counter = Counter(currencyElementId);
    if (auto* text = label.GetComponent<CurrencyDropText>())
        if (text->TargetText) text->TargetText->SetText("+" + base::ToText(increasingAmount));
    transform.SetParent(&counter.GetTransform(), true);
    tween::Tween grow = tween::Scale(transform, targetScale, 0.5f);
    // The ease overshoots the target scale and settles back onto it. Both tweens carry the alive
    // test, since either may be the one running when the label is taken back.
    grow.SetEase(tween::Ease::OutBack, 5.0f).SetAlive(WhileOut(label));
    grow.OnComplete([increasingAmount, currencyElementId] {
        EventRunner::EarnCurrency(currencyElementId, increasingAmount, false);
    });
    tween::Tween shrink = tween::Scale(transform, 0.0f, 0.3f);
    shrink.SetEase(tween::Ease::InSine).SetAlive(WhileOut(label));
    engine::Ref<engine::Object> held(&label);
    // Deactivation hangs on the second tween, so the label stays out until it has shrunk to
    // nothing.
    shrink.OnComplete([held] {
        if (engine::Object* done = held.Get()) done->SetActive(false);
    });
    tween::Sequence::Create().Append(grow).AppendInterval(0.1f).Append(shrink);
}

void CurrencyDropManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<CurrencyDropManager>("CurrencyDropManager");
}

} // namespace KV
