/*
 * Sends finger movement as hold and stationary events, each drag measured from the previous
 * pointer position. Initialize turns sensitivity into a per-pixel factor that OnDrag then
 * multiplies by. All three pointer methods refill the same axisArgs.
 */
#include "framework/input/SwerveInput.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

#include "framework/events/EventRunner.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/ui/Screen.h"

namespace KV {

using Managers::Events::EventRunner;

void SwerveInput::Initialize()
{
    inputArea = GetComponent<engine::Image>();
    int width = engine::Screen::Width();
    if (width <= 0) {
        // Dividing by it would turn every drag into infinities.
        engine::Console::Error(
            "SwerveInput: the screen is " + std::to_string(width) + " pixels wide; drags give no output", this);
        sensitivity = 0.0f;
        return;
    }
    // Overwrites the configured value, so Initialize must run only once. Sensitivity 2 on a
    // 1000-pixel-wide screen becomes 0.002, and a 50-pixel drag then gives 0.1.
    sensitivity /= static_cast<float>(width);
}

void SwerveInput::SetInput(bool enabled)
{
    if (inputArea) inputArea->SetRaycastTarget(enabled);
}

void SwerveInput::OnPointerDown(const engine::PointerEvent& event)
{
    lastPosition = glm::vec3(event.position, 0.0f);
    axisArgs.x = 0.0f;
    axisArgs.y = 0.0f;
    EventRunner::HoldStart(&axisArgs);
}

void SwerveInput::OnDrag(const engine::PointerEvent& event)
{
    axisArgs.x = sensitivity * (event.position.x - lastPosition.x);
    // Uses the width-based factor too, so equal moves along either axis give equal output.
    axisArgs.y = sensitivity * (event.position.y - lastPosition.y);
    EventRunner::Stationary(&axisArgs);
    // Updated after the event, so the next drag reports only the movement since this one.
    lastPosition = glm::vec3(event.position, 0.0f);
}

void SwerveInput::OnPointerUp(const engine::PointerEvent&)
{
    axisArgs.x = 0.0f;
    axisArgs.y = 0.0f;
    EventRunner::HoldFinish(&axisArgs);
}

void SwerveInput::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SwerveInput>("SwerveInput")
        .Base<InputControl>()
        .Field("sensitivity", &SwerveInput::sensitivity);
}

} // namespace KV
