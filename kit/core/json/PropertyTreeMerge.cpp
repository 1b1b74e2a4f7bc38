// The patch merge of PropertyTree, kept apart from the tree's basic operations.
#include "kit/core/json/PropertyTree.h"

#include "kit/core/json/JsonProperty.h"
#include "kit/core/logging/Log.h"

#include <typeinfo>

namespace Tavelund::Data {

namespace {

// Events stay off for the whole merge, even when it ends with an exception.
class EventsOff {
public:
    explicit EventsOff(bool& flag) : flag(flag) { flag = true; }
    ~EventsOff() { flag = false; }
    EventsOff(const EventsOff&) = delete;
    EventsOff& operator=(const EventsOff&) = delete;

private:
    bool& flag;
};

} // namespace

void PropertyTree::MergeSubtree(const std::string& key, const std::shared_ptr<PropertyTree>& patchTree)
{
    if (const auto* own = FindOwnTree(key)) {
        (*own)->Update(*patchTree);
        return;
    }
    RemoveProperty(key);
    AddPropertyTree(key, patchTree);
}

void PropertyTree::Update(const PropertyTree& patch)
{
    std::vector<std::pair<std::shared_ptr<Property>, std::string>> changed;
    {
        EventsOff off(disableEvents);
        for (const auto& [key, patchTree] : patch.PropertyTrees())
            MergeSubtree(key, patchTree);
        for (const auto& [key, patchProperty] : patch.Properties()) {
            if (FindOwnTree(key)) {
                if (patchProperty->Value() == "null") {
                    RemovePropertyTree(key);
                    AddProperty(key, patchProperty);
                } else {
                    Logging::Log::Warning(
                        "The change from PropertyTree to Property is not supported for values other than 'null'!");
                }
            } else if (const auto* own = FindOwnProperty(key)) {
                // The merged value takes the patch's kind: a number replaced by text is written as text.
                if (typeid(**own) == typeid(JsonProperty))
                    static_cast<JsonProperty&>(**own).SetObjectType(ObjectTypeOf(*patchProperty));
                if ((*own)->Value() != patchProperty->Value()) {
                    std::string previous = (*own)->Value();
                    (*own)->Update(patchProperty->Value());
                    changed.emplace_back(*own, std::move(previous));
                }
            } else {
                AddProperty(key, patchProperty);
            }
        }
    }
    for (const auto& [property, previous] : changed)
        property->SendUpdateEvent(previous);
    OnObjectChanged();
}

} // namespace Tavelund::Data
