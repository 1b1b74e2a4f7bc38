#include "platform/engine/scenes/ActionList.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/ErrorBoundary.h"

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
    list = ActionList();
    if (data.IsNull()) return;
    if (!data.IsArray()) throw FieldError("expected an array of {target, method, arg}");
    // Sized first: deferred references point into the entries.
    list.Actions().resize(data.Size());
    for (size_t i = 0; i < data.Size(); ++i) {
        const DataValue entry = data[i];
        auto target = entry.Find("target");
        auto methodName = entry.Find("method");
        if (!target || !target->IsString() || !methodName || !methodName->IsString()) {
            context.Error("action " + std::to_string(i) + " needs a target and a method");
            continue;
        }
        ActionList::Action* action = &list.Actions()[i];
        std::string method(methodName->AsString());
        // Kept past the file it comes from: it is given to the method on every call.
        DataValue arg = entry.Find("arg").value_or(DataValue()).Owned();
        LoadContext* loading = &context;
        context.Reference(
            std::string(target->AsString()), [loading, action, method, arg](const ResolvedReference& resolved) {
                action->target = Ref<RefTarget>(resolved.target);
                action->method = FindMethod(loading->Registry(), *resolved.target, method);
                if (!action->method) {
                    loading->Error(NoSuchMethod(*resolved.target, method));
                    return true;
                }
                if (action->method->takesReference && arg.IsString())
                    loading->Reference(std::string(arg.AsString()), [action](const ResolvedReference& argument) {
                        action->arg.reference = Ref<RefTarget>(argument.target);
                        return true;
                    });
                else
                    action->arg.value = arg;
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
