/*
 * Turns queued screen points into handler calls on scene objects. Press, Drag and Release only
 * append to the current engine's Finger; its Step later empties the queue, and Deliver finds the
 * receiving objects and calls their handlers. A press fixes who gets the drags and the release, so
 * those targets and the held flag carry over between frames. TapButton uses neither the queue nor
 * a raycast and acts at once.
 */
#include "platform/engine/input/PointerInput.h"

#include <string>
#include <vector>

#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/PerEngine.h"
#include "platform/engine/objects/ErrorBoundary.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

namespace {

enum class Kind { Press, Drag, Release };

struct Queued {
    Kind kind;
    glm::vec2 position;
};

struct Finger {
    static constexpr FramePhase StepPhase = FramePhase::Input;

    std::vector<Queued> queue;
    bool held = false;
    // This flag and wentUp last until the next step; a tap queued whole sets both in one step and
    // leaves held false.
    bool wentDown = false;
    bool wentUp = false;
    glm::vec2 position { 0.0f };
    glm::vec2 pressPosition { 0.0f };
    Ref<Object> pressed;
    Ref<Object> dragged;

    void Step();
    void Deliver(const Queued& event);
};

Finger& CurrentFinger()
{
    return PerEngine<Finger>::Get();
}

bool Usable(Component& component)
{
    Behaviour* behaviour = component.AsBehaviour();
    return !behaviour || behaviour->IsActiveAndEnabled();
}

template<class Handler> std::vector<Handler*> HandlersOn(Object& object)
{
    std::vector<Handler*> found;
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* handler = dynamic_cast<Handler*>(&object.ComponentAt(i)); handler && Usable(object.ComponentAt(i)))
            found.push_back(handler);
    return found;
}

template<class Handler> Object* HandlerObject(Object* from)
{
    // Starts at the object itself; one whose handlers are all disabled is passed over, so the
    // touch goes on to its parent.
    for (Object* at = from; at; at = at->Parent())
        if (!HandlersOn<Handler>(*at).empty()) return at;
    return nullptr;
}

// Handlers may change the hierarchy, so each is reached again through a handle.
template<class Handler, class Call> void Send(Object* object, Call call)
{
    if (!object) return;
    std::vector<Ref<Component>> targets;
    for (Handler* handler : HandlersOn<Handler>(*object))
        targets.emplace_back(dynamic_cast<Component*>(handler));
    // An earlier handler may have destroyed or disabled this one, so both are checked again just
    // before the call.
    for (const Ref<Component>& target : targets)
        if (Component* component = target.Get(); component && Usable(*component))
            Guarded(*component, "a pointer handler", [&] { call(*dynamic_cast<Handler*>(component)); });
}

Object* ObjectUnder(glm::vec2 screen)
{
    Graphic* target = PointerInput::RaycastTarget(screen);
    return target ? &target->GetObject() : nullptr;
}

void Finger::Step()
{
    wentDown = false;
    wentUp = false;
    // Swapping the queue out first lets a handler queue more input without changing the list being
    // walked; that input waits for the next step.
    std::vector<Queued> events;
    events.swap(queue);
    for (const Queued& event : events)
        Deliver(event);
}

void Finger::Deliver(const Queued& event)
{
    // Built before position is overwritten, so delta is the move since the last event: from (10,
    // 10) to (13, 14) gives (3, 4).
    PointerEvent data { event.position, pressPosition, event.position - position };
    position = event.position;
    switch (event.kind) {
    case Kind::Press: {
        held = true;
        wentDown = true;
        pressPosition = data.pressPosition = event.position;
        data.delta = glm::vec2(0.0f);
        Object* hit = ObjectUnder(event.position);
        Object* down = HandlerObject<PointerDownHandler>(hit);
        // Without a pointer-down handler the click handler's object counts as pressed, so a click
        // needs no OnPointerDown. A child that handles only pointer down wins over a click handler
        // on its parent, and the release then clicks nothing.
        pressed = Ref<Object>(down ? down : HandlerObject<PointerClickHandler>(hit));
        dragged = Ref<Object>(HandlerObject<DragHandler>(hit));
        Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
        break;
    }
    case Kind::Drag:
        if (held) Send<DragHandler>(dragged.Get(), [&](DragHandler& h) { h.OnDrag(data); });
        break;
    case Kind::Release: {
        if (!held) break;
        held = false;
        wentUp = true;
        Object* pressedObject = pressed.Get();
        Send<PointerUpHandler>(pressedObject, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        // OnPointerUp may have destroyed the object, so the handle is read again; a new raycast
        // tells whether the finger has left it.
        if (pressedObject && pressed.Get() == HandlerObject<PointerClickHandler>(ObjectUnder(event.position)))
            Send<PointerClickHandler>(pressed.Get(), [&](PointerClickHandler& h) { h.OnPointerClick(data); });
        pressed.Reset();
        dragged.Reset();
        break;
    }
    }
}

Object* FindByPath(std::string_view path)
{
    SceneManager& scenes = Scenes();
    for (size_t i = 0; i < scenes.SceneCount(); ++i)
        if (Object* found = scenes.SceneAt(i).FindByPath(path)) return found;
    return scenes.DontDestroyOnLoadScene().FindByPath(path);
}

} // namespace

void PointerInput::Press(glm::vec2 screen)
{
    CurrentFinger().queue.push_back({ Kind::Press, screen });
}
void PointerInput::Drag(glm::vec2 screen)
{
    CurrentFinger().queue.push_back({ Kind::Drag, screen });
}
void PointerInput::Release(glm::vec2 screen)
{
    CurrentFinger().queue.push_back({ Kind::Release, screen });
}

void PointerInput::Tap(glm::vec2 screen)
{
    Press(screen);
    Release(screen);
}

bool PointerInput::TapButton(std::string_view path)
{
    Object* object = FindByPath(path);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) {
        Console::Warning("No button at '" + std::string(path) + "' to tap");
        return false;
    }
    if (!button->Press()) {
        Console::Warning("The button at '" + std::string(path) + "' cannot be tapped now", button);
        return false;
    }
    return true;
}

bool PointerInput::IsHeld()
{
    return CurrentFinger().held;
}
bool PointerInput::WentDown()
{
    return CurrentFinger().wentDown;
}
bool PointerInput::WentUp()
{
    return CurrentFinger().wentUp;
}
glm::vec2 PointerInput::Position()
{
    return CurrentFinger().position;
}

Graphic* PointerInput::RaycastTarget(glm::vec2 screen)
{
    // Later matches overwrite earlier ones instead of ending the search: of three boxes that hold
    // the point, the third is returned.
    Graphic* topmost = nullptr;
    for (Graphic* graphic : Scenes().FindAll<Graphic>())
        if (graphic->TakesRaycasts() && graphic->Box()->ScreenRect().Contains(screen)) topmost = graphic;
    return topmost;
}

} // namespace engine
