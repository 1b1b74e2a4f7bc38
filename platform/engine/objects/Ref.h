#pragma once

#include "base/Liveness.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Thrown when code reaches through a handle whose target is gone; the engine's error boundary
// logs it instead of letting the call touch freed memory.
class MissingReference : public std::logic_error {
public:
    MissingReference() : std::logic_error("the referenced object has been destroyed or was never set") { }
};

// Anything a Ref can point at: scene objects, components, scenes and data assets. Its
// liveness flag is how handles, and delegates bound to it, learn it has gone.
class RefTarget : public base::Liveness {
public:
    RefTarget() = default;
    virtual ~RefTarget() = default;

    // How the console names this target when it is the context of a message.
    virtual std::string ContextName() const = 0;
};

// A handle that reads as empty once its target has been destroyed. T may be a RefTarget type
// or an interface implemented by one.
template<class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* target) : target_(target)
    {
        if (const RefTarget* owner = AsTarget(target))
            alive_ = owner->AliveFlag();
        else
            target_ = nullptr;
    }
    Ref(T& target) : Ref(&target) { }

    template<class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.target_), alive_(other.alive_) { }

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }

    T* operator->() const { return &operator*(); }
    T& operator*() const
    {
        T* target = Get();
        if (!target) throw MissingReference();
        return *target;
    }

    explicit operator bool() const { return Get() != nullptr; }

    void Reset()
    {
        target_ = nullptr;
        alive_.reset();
    }

    // Two handles are equal when they lead to the same live target; all empty ones are equal.
    template<class U> bool operator==(const Ref<U>& other) const
    {
        return static_cast<const void*>(AsTarget(Get())) == static_cast<const void*>(AsTarget(other.Get()));
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template<class U> friend class Ref;

    template<class U> static const RefTarget* AsTarget(U* target)
    {
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<RefTarget, U>)
            return target;
        else
            return dynamic_cast<const RefTarget*>(target);
    }

    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

} // namespace engine
