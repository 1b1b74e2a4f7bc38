/*
 * Turns presses, drags and releases on an input area into hold and stationary events that carry a
 * 2D offset. Initialize has to run first, as it fetches the rect and image the other methods use.
 * A press fixes startPoint, drags measure the finger against it, and a release zeroes inputData.
 * The background follows startPoint, and its visibility has no effect on the values sent.
 */
#include "framework/input/Joystick.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

#include <glm/geometric.hpp>

#include "framework/events/EventRunner.h"
#include "platform/engine/ui/Screen.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace KV {

using Managers::Events::EventRunner;
using Managers::Events::Vector3Args;

namespace {

float Share(float pixels, int screenSize)
{
    // A screen size of 0 gives 0 instead of a division by zero; positions off the screen clamp to
    // its edge.
    return screenSize == 0 ? 0.0f : std::clamp(pixels / static_cast<float>(screenSize), 0.0f, 1.0f);
}

} // namespace

void Joystick::Initialize()
{
    InputControl::Initialize();
    if (background) {
        // SetJoystickVisibility does nothing while showGraphics is off, so this alpha is what
        // hides the background.
        if (!showGraphics) background->SetAlpha(0.0f);
        // Zero is also where the hide tween ends, so the first show grows from nothing.
        if (isAnimated()) background->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    rect = GetComponent<engine::RectTransform>();
    inputArea = GetComponent<engine::Image>();
    if (rect) rectSize = rect->LocalRect().Size();
}

void Joystick::SetInput(bool enabled)
{
    if (inputArea) inputArea->SetRaycastTarget(enabled);
    if (!enabled) SetJoystickVisibility(false);
}

glm::vec2 Joystick::ToArea(glm::vec2 screen) const
{
    // A touch at pixel 540 of a 1080-pixel-wide screen has share 0.5, which is 400 in an area 800
    // wide. Without a rect the result is (0, 0).
    glm::vec2 size = rect ? rect->LocalRect().Size() : glm::vec2(0.0f);
    return { size.x * Share(screen.x, engine::Screen::Width()), size.y * Share(screen.y, engine::Screen::Height()) };
}

void Joystick::PlaceBackground()
{
    // Shifts the origin from the area's corner to its middle: in an 800 by 600 area, startPoint
    // (100, 100) becomes (-300, -200).
    backgroundPosition = startPoint - rectSize / 2.0f;
    if (background) background->GetTransform().SetLocalPosition(glm::vec3(backgroundPosition, 0.0f));
}

void Joystick::SetJoystickVisibility(bool visible)
{
    if (!showGraphics || !background) return;
    if (!animated) {
        background->GetObject().SetActive(visible);
        return;
    }
    // Stops a show or hide still in progress, so that two sequences do not drive the same alpha
    // and scale.
    joystickSequence.Kill();
    float target = visible ? 1.0f : 0.0f;
    tween::Tween scale = tween::Scale(background->GetTransform(), target, showDuration);
    scale.SetEase(visible ? showEase : hideEase, overShoot);
    joystickSequence = tween::Sequence::Create();
    joystickSequence.Append(tween::Fade(*background, target, showDuration)).Join(scale);
    joystickSequence.SetTimeMode(tween::TimeMode::Unscaled);
}

void Joystick::OnPointerDown(const engine::PointerEvent& event)
{
    startPoint = ToArea(event.position);
    PlaceBackground();
    if (handler) handler->SetLocalPosition(glm::vec3(0.0f));
    SetJoystickVisibility(true);
    // OnPointerUp zeroes inputData, so a press after a finished hold sends zero.
    Vector3Args args(inputData.x, inputData.y, 0.0f);
    EventRunner::HoldStart(&args);
}

void Joystick::OnDrag(const engine::PointerEvent& event)
{
    handlerPoint = ToArea(event.position);
    glm::vec2 offset = handlerPoint - startPoint;
    float length = glm::length(offset);
    // Shortens the offset to handlerRange but keeps its direction. With range 75, an offset of
    // (150, 0) is halved to (75, 0), and inputData becomes (1, 0).
    if (length * length > handlerRange * handlerRange) offset *= handlerRange / length;
    if (moveable && length > handlerRange) {
        // Drags the centre along so the finger stays exactly handlerRange away; length still holds
        // the distance before shortening.
        startPoint = handlerPoint - offset;
        PlaceBackground();
    }
    if (handler) handler->SetLocalPosition(glm::vec3(offset, 0.0f));
    inputData = offset / handlerRange;
    Vector3Args args(inputData.x, inputData.y, 0.0f);
    EventRunner::Stationary(&args);
}

void Joystick::OnPointerUp(const engine::PointerEvent&)
{
    SetJoystickVisibility(false);
    inputData = glm::vec2(0.0f);
    Vector3Args args(0.0f, 0.0f, 0.0f);
    EventRunner::HoldFinish(&args);
}

void Joystick::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<Joystick>("Joystick")
        .Base<InputControl>()
        .Field("handlerRange", &Joystick::handlerRange)
        .Field("background", &Joystick::background)
        .Field("handler", &Joystick::handler)
        .Field("moveable", &Joystick::moveable)
        .Field("showGraphics", &Joystick::showGraphics)
        .Field("animated", &Joystick::animated)
        .Field("showDuration", &Joystick::showDuration)
        .Field("showEase", &Joystick::showEase)
        .Field("hideEase", &Joystick::hideEase)
        .Field("overShoot", &Joystick::overShoot);
}

} // namespace KV
