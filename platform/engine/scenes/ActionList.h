#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/Ref.h"
#include "platform/engine/scenes/DataValue.h"

namespace engine {

struct MethodInfo;

// The argument of a registered method called from data: a plain value, or a resolved reference
// for methods that take an object, component or asset.
struct ActionArg {
    DataValue value;
    Ref<RefTarget> reference;
};

// What an editor wires to buttons and triggers: calls of registered methods on targets, in
// order. In data: [{"target": "/Level/Floor0/Step0#FloorStep", "method": "CompleteStep",
// "arg": ...}]. A destroyed target is skipped; a call that throws is logged and the rest run.
class ActionList {
public:
    struct Action {
        Ref<RefTarget> target;
        const MethodInfo* method = nullptr;
        ActionArg arg;
    };

    // False, and logged, when the target's registered type has no such method.
    bool Add(RefTarget& target, std::string_view method, ActionArg arg = {});
    void Invoke() const;

    size_t Count() const { return actions_.size(); }
    bool Empty() const { return actions_.empty(); }
    std::vector<Action>& Actions() { return actions_; }
    const std::vector<Action>& Actions() const { return actions_; }

private:
    std::vector<Action> actions_;
};

} // namespace engine
