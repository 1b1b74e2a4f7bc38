/*
 * Builds, runs and remaps lists of method calls. Add looks a method up at once, while
 * ReadActionList makes one entry per array element and fills it in when the load context resolves
 * its target. Invoke runs the filled entries in order, and RemapActionList points them at copied
 * objects. An entry without a target or method stays in the list and is passed over.
 */
#include "platform/engine/scenes/ActionList.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/ErrorBoundary.h"
#include "platform/engine/scenes/DataValueJson.h"

namespace engine {

namespace {

// Null both for an unregistered type and for a type without the method; callers report the two
// alike.
const MethodInfo* FindMethod(const ComponentRegistry& registry, RefTarget& target, std::string_view method)
{
    const TypeInfo* type = registry.TypeOf(target);
    return type ? type->FindMethod(method) : nullptr;
}

std::string NoSuchMethod(RefTarget& target, std::string_view method)
{
    std::string text = "'";
    text += target.ContextName();
    text += "' has no registered method '";
    text += method;
    return text + "'";
}

} // namespace

bool ActionList::Add(RefTarget& target, std::string_view method, ActionArg arg)
{
    const MethodInfo* found = FindMethod(Engine::Current().GetRegistry(), target, method);
    if (!found) {
        Console::Error(NoSuchMethod(target, method), &target);
        return false;
    }
    // The entry keeps a bare pointer to the registry's method info, which must therefore outlive
    // the list.
    actions_.push_back(Action { Ref<RefTarget>(target), found, std::move(arg) });
    return true;
}

void ActionList::Invoke() const
{
    // By index: an action may add to the list it belongs to.
    for (size_t i = 0; i < actions_.size(); ++i) {
        // This reference dies if the action grows the list and the vector reallocates, so the call
        // below uses only the local copies.
        const Action& action = actions_[i];
        RefTarget* target = action.target.Get();
        if (!target || !action.method) continue;
        const MethodInfo* method = action.method;
        ActionArg arg = action.arg;
        Guarded(*target, method->name, [&] { method->invoke(*target, arg); });
    }
}

void ReadActionList(ActionList& list, const DataValue& data, LoadContext& context)
{
    const nlohmann::json& value = JsonOf(data);
    // Emptied first, so null or malformed data leaves no earlier entries behind.
    list = ActionList();
    if (value.is_null()) return;
    if (!value.is_array()) throw FieldError("expected an array of {target, method, arg}");
    // Sized first: deferred references point into the entries.
    list.Actions().resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& entry = value[i];
        if (!entry.is_object() || !entry.contains("target") || !entry["target"].is_string() ||
            !entry.contains("method") || !entry["method"].is_string()) {
            context.Error("action " + std::to_string(i) + " needs a target and a method");
            // The bad entry keeps its blank slot, which Invoke skips, and later entries keep their
            // positions.
            continue;
        }
        // Stays valid only while nothing grows or replaces the list before the references resolve.
        ActionList::Action* action = &list.Actions()[i];
        std::string method = entry["method"].get<std::string>();
        nlohmann::json arg = entry.value("arg", nlohmann::json());
        LoadContext* loading = &context;
        context.Reference(
            entry["target"].get<std::string>(), [loading, action, method, arg](const ResolvedReference& resolved) {
                action->target = Ref<RefTarget>(resolved.target);
                action->method = FindMethod(loading->Registry(), *resolved.target, method);
                if (!action->method) {
                    loading->Error(NoSuchMethod(*resolved.target, method));
                    return true;
                }
                // The argument has to wait for the method: the same string is a reference for a
                // method that takes one and plain text for another.
                if (action->method->takesReference && arg.is_string())
                    loading->Reference(arg.get<std::string>(), [action](const ResolvedReference& argument) {
                        action->arg.reference = Ref<RefTarget>(argument.target);
                        return true;
                    });
                else
                    action->arg.value = CopyOf(arg);
                return true;
            });
    }
}

void RemapActionList(ActionList& list, const RefRemap& remap)
{
    for (ActionList::Action& action : list.Actions()) {
        // A target for which the remap finds no copy keeps pointing at the original.
        if (RefTarget* copy = remap.Find(action.target.Get())) action.target = Ref<RefTarget>(copy);
        if (RefTarget* copy = remap.Find(action.arg.reference.Get())) action.arg.reference = Ref<RefTarget>(copy);
    }
}

} // namespace engine
