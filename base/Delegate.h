#pragma once

#include "base/Liveness.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace base {

template<class Sig> class Delegate;

// A callback that can be compared, so it can be removed from a list by equality.
// Bound members compare by object and member, free functions by function, and each
// From() call by its own identity (shared by the copies of that delegate). A member bound to
// an object with Liveness is skipped once that object is gone (a non-void result reads as
// its default value).
template<class R, class... A> class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(const Delegate&) = default;
    Delegate& operator=(const Delegate&) = default;
    // A moved-from delegate is empty, as a default one is: calling it throws instead of reading
    // a flag that is no longer there.
    Delegate(Delegate&& other) noexcept { Swap(other); }
    Delegate& operator=(Delegate&& other) noexcept
    {
        Delegate taken(std::move(other));
        Swap(taken);
        return *this;
    }

    // The object is kept as the member's own class, so binding through a derived or a base
    // pointer to the same object gives equal delegates.
    template<auto Method, class T> static Delegate Bind(T* object)
    {
        static_assert(
            std::is_member_function_pointer_v<decltype(Method)>, "Bind<&T::Method>(object) needs a member function");
        using Class = typename MemberOf<decltype(Method)>::Class;
        using Object = std::conditional_t<std::is_const_v<T>, const Class, Class>;
        Object* bound = object;
        Delegate d;
        d.object_ = const_cast<void*>(static_cast<const void*>(bound));
        d.invoke_ = &MemberThunk<Method, Object>;
        d.identity_ = &Tag<Method>::id;
        d.alive_ = AliveFlagOf(object);
        return d;
    }

    template<auto Function> static Delegate Bind()
    {
        Delegate d;
        d.invoke_ = &FunctionThunk<Function>;
        d.identity_ = &Tag<Function>::id;
        return d;
    }

    // Mutable callables share their state between copies of the delegate.
    template<class F> static Delegate From(F&& callable)
    {
        using Callable = std::decay_t<F>;
        static_assert(std::is_invocable_r_v<R, Callable&, A...>, "callable does not match the delegate's signature");
        Delegate d;
        auto storage = std::make_shared<Callable>(std::forward<F>(callable));
        d.object_ = storage.get();
        d.identity_ = storage.get();
        d.invoke_ = &CallableThunk<Callable>;
        // A callable lives as long as its delegates: they share a pointer that owns it and
        // points at no flag, as nothing can end it.
        d.alive_ = std::shared_ptr<const bool>(std::move(storage), nullptr);
        return d;
    }

    R operator()(A... args) const
    {
        // Most targets cannot die: testing the pointer spares them a load that the call would
        // wait on.
        const bool* alive = alive_.get();
        if (!alive || *alive) [[likely]]
            return invoke_(object_, std::forward<A>(args)...);
        if constexpr (!std::is_void_v<R>) return R {};
    }

    explicit operator bool() const { return identity_ != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b)
    {
        return a.identity_ == b.identity_ && a.object_ == b.object_;
    }

    // The object a member is bound to; nullptr for free functions and callables (a callable is
    // its own identity).
    const void* Target() const { return identity_ == object_ ? nullptr : object_; }

private:
    void Swap(Delegate& other) noexcept
    {
        std::swap(object_, other.object_);
        std::swap(invoke_, other.invoke_);
        alive_.swap(other.alive_);
        std::swap(identity_, other.identity_);
    }

    // Scalars travel in registers; the rest by reference, as the caller handed them over.
    template<class T> using Pass = std::conditional_t<std::is_scalar_v<T>, T, T&&>;
    using Invoke = R (*)(void*, Pass<A>...);

    // A mutable static per instantiation: its address cannot be folded with another one.
    template<auto Key> struct Tag {
        static inline char id = 0;
    };

    template<class M> struct MemberOf;
    template<class C, class F> struct MemberOf<F C::*> {
        using Class = C;
    };

    // The thunks call their targets directly, not through std::invoke: a member or function
    // named at the call is inlined into its thunk even at -O2. A void delegate drops the result.
    template<class Target> static R Call(Target&& target)
    {
        if constexpr (std::is_void_v<R>)
            target();
        else
            return target();
    }

    template<auto Method, class T> static R MemberThunk(void* object, Pass<A>... args)
    {
        return Call([&]() -> decltype(auto) { return (static_cast<T*>(object)->*Method)(std::forward<A>(args)...); });
    }

    template<auto Function> static R FunctionThunk(void*, Pass<A>... args)
    {
        return Call([&]() -> decltype(auto) { return Function(std::forward<A>(args)...); });
    }

    template<class Callable> static R CallableThunk(void* callable, Pass<A>... args)
    {
        return Call([&]() -> decltype(auto) { return (*static_cast<Callable*>(callable))(std::forward<A>(args)...); });
    }

    static R EmptyThunk(void*, Pass<A>...) { throw std::bad_function_call(); }

    // Interfaces learn it from the object they are implemented by.
    template<class T> static std::shared_ptr<const bool> AliveFlagOf(T* object)
    {
        if constexpr (std::is_base_of_v<Liveness, std::remove_const_t<T>>) {
            if (object) return object->AliveFlag();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* owner = dynamic_cast<const Liveness*>(object)) return owner->AliveFlag();
        }
        return {};
    }

    void* object_ = nullptr;
    Invoke invoke_ = &EmptyThunk;
    // The target's liveness flag, null when the target cannot die. It owns that flag or a
    // From() callable, or nothing.
    std::shared_ptr<const bool> alive_;
    const void* identity_ = nullptr;
};

} // namespace base
