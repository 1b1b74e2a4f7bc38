#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// An object tree to instantiate: a file under content/prefabs/, referenced as "prefab:Name",
// or one made in code. Copies share the parsed description.
class Prefab {
public:
    Prefab() = default;
    Prefab(std::string name, nlohmann::json description);

    const std::string& Name() const { return name_; }
    const nlohmann::json& Description() const { return *description_; }
    bool IsValid() const { return description_ != nullptr; }
    explicit operator bool() const { return IsValid(); }

private:
    std::string name_;
    std::shared_ptr<const nlohmann::json> description_;
};

} // namespace engine
