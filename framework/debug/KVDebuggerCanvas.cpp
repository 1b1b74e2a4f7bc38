/*
 * Draws debug widgets by name: each draw call looks the name up in its own list, creates the
 * widget if it is absent, then applies the current values. Names are the only keys, and the lists
 * are separate, so a text and a switch may share a name. Position and anchor are applied only on
 * creation; to move a text or a progress row, remove it and draw it again.
 */
#include "framework/debug/KVDebuggerCanvas.h"

#include <algorithm>

#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/ui/Image.h"

namespace KV {
namespace {

// Linear search that returns the first match. Empty references are skipped, so a widget destroyed
// elsewhere counts as absent and the next draw creates a new one.
template<class T> T* FindNamed(const std::vector<engine::Ref<T>>& list, const std::string& objectName)
{
    for (const auto& widget : list)
        if (widget && widget->GetObject().Name() == objectName) return widget.Get();
    return nullptr;
}

template<class T> bool RemoveNamed(std::vector<engine::Ref<T>>& list, const std::string& objectName)
{
    auto found = std::find_if(list.begin(), list.end(),
        [&](const engine::Ref<T>& widget) { return widget && widget->GetObject().Name() == objectName; });
    if (found == list.end()) return false;
    // The object is fetched before the erase, which invalidates the iterator. The list entry goes
    // first, so the list never refers to an object already handed over for destruction.
    engine::Object& object = (*found)->GetObject();
    list.erase(found);
    engine::Scenes().Destroy(object);
    return true;
}

} // namespace

void KVDebuggerCanvas::Describe(engine::ComponentRegistry& registry)
{
    // The row type is registered along with the canvas, whose template field refers to it.
    KVDebuggerProgress::Describe(registry);
    registry.AddComponent<KVDebuggerCanvas>("KVDebuggerCanvas")
        .Field("progressTemplate", &KVDebuggerCanvas::progressTemplate);
}

Anchor KVDebuggerCanvas::GetAnchor(Anchors anchor)
{
    // Ordered like the Anchors values, row by row from the top, with y growing upwards: MidRight
    // is 5 and gives (1, 0.5). Adding or reordering enum values means changing this table too.
    static constexpr glm::vec2 Points[] = { { 0, 1 }, { 0.5f, 1 }, { 1, 1 }, { 0, 0.5f }, { 0.5f, 0.5f }, { 1, 0.5f },
        { 0, 0 }, { 0.5f, 0 }, { 1, 0 } };
    auto index = static_cast<int32_t>(anchor);
    // A value cast from outside the enum falls back to (0, 0), the same point as BottomLeft.
    glm::vec2 point = index >= 0 && index < 9 ? Points[index] : glm::vec2 { 0.0f };
    // Minimum, maximum and pivot are one point, so a widget anchored TopRight is placed by its own
    // top right corner.
    return { point, point, point };
}

void KVDebuggerCanvas::SetRectAnchor(engine::RectTransform& rect, Anchors anchor)
{
    Anchor a = GetAnchor(anchor);
    rect.SetAnchorMin(a.min);
    rect.SetAnchorMax(a.max);
    rect.SetPivot(a.pivot);
}

void KVDebuggerCanvas::SetupResources(
    std::string background, std::string standard, std::string checkmark, std::string knob)
{
    UIresources = { std::move(background), std::move(standard), std::move(checkmark), std::move(knob) };
}

engine::Object& KVDebuggerCanvas::Place(
    engine::Object& object, const std::string& objectName, engine::Rect rect, Anchors anchor)
{
    object.SetName(objectName);
    object.GetTransform().SetParent(&GetTransform(), false);
    // A copied template may bring its own layout, while a newly created object may have none; one
    // is added only when missing.
    auto* layout = object.GetComponent<engine::RectTransform>();
    if (!layout) layout = &object.AddComponent<engine::RectTransform>();
    SetRectAnchor(*layout, anchor);
    layout->SetAnchoredPosition(rect.Position());
    layout->SetSizeDelta(rect.Size());
    return object;
}

void KVDebuggerCanvas::DrawText(const std::string& objectName, engine::Rect rect, Anchors anchor,
    const std::string& text, glm::vec4 color, int fontSize, engine::FontStyle style)
{
    engine::Text* widget = FindNamed(texts, objectName);
    // Only this branch uses the rectangle and anchor. Everything below it runs on every call, so
    // text, colour, size and style can change from draw to draw.
    if (!widget) {
        engine::Object& object = Place(engine::Scenes().CreateObject(objectName), objectName, rect, anchor);
        widget = &object.AddComponent<engine::Text>();
        texts.emplace_back(widget);
    }
    widget->SetText(text);
    widget->SetColor(color);
    widget->SetFontSize(fontSize);
    widget->SetStyle(style);
}

void KVDebuggerCanvas::RemoveText(const std::string& objectName)
{
    if (!RemoveNamed(texts, objectName)) engine::Console::Info("'" + objectName + "' text not founded!");
}

void KVDebuggerCanvas::DrawToggle(
    const std::string& objectName, engine::Rect rect, Anchors anchor, bool enabled, const std::string& label)
{
    engine::Toggle* widget = FindNamed(toggles, objectName);
    if (!widget) {
        engine::Object& object = Place(engine::Scenes().CreateObject(objectName), objectName, rect, anchor);
        object.AddComponent<engine::Image>().SetSprite(UIresources.standard);
        widget = &object.AddComponent<engine::Toggle>();
        // The caption is a child object, so the switch's own object carries the image and the
        // caption carries the text. The lookup below finds it again on later draws, without a
        // stored reference.
        engine::Object& caption = engine::Scenes().CreateObject("Label", &object.GetTransform());
        caption.AddComponent<engine::Text>();
        toggles.emplace_back(widget);
    }
    widget->SetIsOn(enabled);
    if (auto* caption = widget->GetComponentInChildren<engine::Text>(true)) caption->SetText(label);
}

void KVDebuggerCanvas::DrawProgress(
    const std::string& objectName, engine::Rect rect, Anchors anchor, float value, float maxValue, bool showTitle)
{
    KVDebuggerProgress* row = FindNamed(progressBars, objectName);
    if (!row) {
        // Needed only for a first draw: rows that already exist keep updating even if the template
        // is gone.
        if (!progressTemplate) {
            engine::Console::Error("KVDebuggerCanvas: no progress template to draw '" + objectName + "'", this);
            return;
        }
        engine::Object* copy = engine::Scenes().Instantiate(progressTemplate->GetObject(), &GetTransform());
        row = copy ? copy->GetComponent<KVDebuggerProgress>() : nullptr;
        if (!row) return;
        // The copy is renamed from the template's name to the requested one, without which the
        // next draw would not find it and would create another row.
        Place(*copy, objectName, rect, anchor);
        // The template usually waits hidden; its copies are shown.
        copy->SetActive(true);
        progressBars.emplace_back(row);
    }
    // Setup takes the maximum before the value, the reverse of this method's own order.
    row->Setup(objectName, maxValue, value, showTitle);
}

void KVDebuggerCanvas::RemoveProgress(const std::string& objectName)
{
    if (!RemoveNamed(progressBars, objectName)) engine::Console::Info("'" + objectName + "' progress not founded!");
}

} // namespace KV
