#pragma once

#include <string>

#include "platform/engine/objects/Ref.h"

namespace engine {

// A data object that lives outside scenes: the files under content/assets/, referenced as
// "asset:Name". Its type is registered like a component's, with its fields. Assets live as long
// as the engine.
class DataAsset : public RefTarget {
public:
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    std::string ContextName() const override { return name_; }

    // After the asset's fields have been read from its file.
    virtual void OnLoaded() { }

private:
    std::string name_;
};

} // namespace engine
