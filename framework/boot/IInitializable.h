#pragma once

namespace KV {

// A part of a panel's tree that the panel starts when it starts itself.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace KV
