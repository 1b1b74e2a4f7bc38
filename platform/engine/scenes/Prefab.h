#pragma once

#include <memory>
#include <string>

#include "platform/engine/scenes/ContentDocument.h"
#include "platform/engine/scenes/DataValue.h"

namespace engine {

// An object tree to instantiate: a file under content/prefabs/, referenced as "prefab:Name",
// or one made in code. Copies share the parsed description.
class Prefab {
public:
    Prefab() = default;
    Prefab(std::string name, ContentDocument description)
        : name_(std::move(name)), description_(std::make_shared<const ContentDocument>(std::move(description)))
    {
    }

    const std::string& Name() const { return name_; }
    // A view of the description, valid while this prefab or a copy of it lasts.
    DataValue Description() const { return description_ ? DataValue::View(*description_) : DataValue(); }
    bool IsValid() const { return description_ != nullptr; }
    explicit operator bool() const { return IsValid(); }

private:
    std::string name_;
    std::shared_ptr<const ContentDocument> description_;
};

} // namespace engine
