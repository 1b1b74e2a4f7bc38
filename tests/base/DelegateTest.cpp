/*
 * Pins down base::Delegate: when two delegates are equal, what a call passes on and returns, and
 * what happens if a delegate is empty, moved from or outlives its object. Bind takes its identity
 * from the object and the function, while each call of From makes a new one that copies share.
 * Counter and the free functions serve as plain targets, and Mortal, which derives from
 * base::Liveness, covers the object that is destroyed first.
 */
#include "base/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

struct Counter {
    int total = 0;
    void Add(int n) { total += n; }
    void Sub(int n) { total -= n; }
    int Get() const { return total; }
};

// Shared by the whole program run, so the test that reads it sets it to 0 first.
int calls = 0;
void Bump(int n)
{
    calls += n;
}
// Has the same signature as Bump, so the two bindings can differ in nothing but the function.
void Other(int)
{
}

using IntHandler = base::Delegate<void(int)>;

TEST(DelegateTest, MemberBindingsCompareByObjectAndMethod)
{
    Counter a, b;
    const auto aAdd = IntHandler::Bind<&Counter::Add>(&a);
    EXPECT_EQ(aAdd, IntHandler::Bind<&Counter::Add>(&a));
    EXPECT_NE(aAdd, IntHandler::Bind<&Counter::Add>(&b));
    EXPECT_NE(aAdd, IntHandler::Bind<&Counter::Sub>(&a));
    EXPECT_EQ(aAdd.Target(), &a);

    aAdd(5);
    IntHandler::Bind<&Counter::Sub> (&a)(2);
    // 5 added and 2 taken away through two separate delegates on a; b was bound for comparison but
    // not called.
    EXPECT_EQ(a.total, 3);
    EXPECT_EQ(b.total, 0);
}

struct Derived : Counter {
    void Add(int) { } // hides the base member: a different method
};

TEST(DelegateTest, BaseAndDerivedPointersToOneObjectBindEqually)
{
    Derived d;
    Counter* asBase = &d;
    // Both name Counter::Add on one object, so the type of the pointer handed in must make no
    // difference.
    EXPECT_EQ(IntHandler::Bind<&Counter::Add>(&d), IntHandler::Bind<&Counter::Add>(asBase));
    EXPECT_NE(IntHandler::Bind<&Counter::Add>(&d), IntHandler::Bind<&Derived::Add>(&d));
}

TEST(DelegateTest, ConstMemberReturnsValue)
{
    // A const object, so Bind has to accept a pointer to const for a const member.
    const Counter c { 7 };
    auto get = base::Delegate<int()>::Bind<&Counter::Get>(&c);
    EXPECT_EQ(get(), 7);
    EXPECT_EQ(get.Target(), &c);
}

TEST(DelegateTest, FreeFunctionsCompareByFunction)
{
    calls = 0;
    const auto bump = IntHandler::Bind<&Bump>();
    EXPECT_EQ(bump, IntHandler::Bind<&Bump>());
    EXPECT_NE(bump, IntHandler::Bind<&Other>());
    EXPECT_EQ(bump.Target(), nullptr);
    bump(4);
    EXPECT_EQ(calls, 4);
}

TEST(DelegateTest, EachFromCallHasItsOwnIdentityKeptByCopies)
{
    int hits = 0;
    // Captures hits by reference, so every delegate made from it adds to the same number: 2 and 3
    // give 5.
    const auto lambda = [&hits](int n) { hits += n; };
    const auto first = IntHandler::From(lambda);
    const auto second = IntHandler::From(lambda);
    const IntHandler copy = first;

    EXPECT_NE(first, second);
    EXPECT_EQ(first, copy);
    EXPECT_EQ(first.Target(), nullptr);
    copy(2);
    second(3);
    EXPECT_EQ(hits, 5);
}

TEST(DelegateTest, ForwardsArgumentsAndResults)
{
    auto join = base::Delegate<std::string(std::string, const std::string&)>::From(
        [](std::string a, const std::string& b) { return a + b; });
    EXPECT_EQ(join("ab", "cd"), "abcd");

    // A reference parameter reaches the caller's object; a scalar one is a copy.
    int counted = 1;
    base::Delegate<void(int&, int)>::From([](int& target, int n) { target += n; })(counted, 2);
    EXPECT_EQ(counted, 3);
}

TEST(DelegateTest, EmptyIsFalseEqualToEmptyAndThrowsWhenCalled)
{
    Counter c;
    const IntHandler empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty, IntHandler());
    EXPECT_NE(empty, IntHandler::Bind<&Counter::Add>(&c));
    EXPECT_TRUE(IntHandler::Bind<&Counter::Add>(&c));
    EXPECT_THROW(empty(1), std::bad_function_call);
}

TEST(DelegateTest, MovedFromIsEmptyAndTheMovedToCalls)
{
    Counter c;
    IntHandler bound = IntHandler::Bind<&Counter::Add>(&c);
    // Moved on twice, once by construction and once by assignment, which leaves two emptied
    // delegates to check.
    IntHandler moved(std::move(bound));
    IntHandler assigned;
    assigned = std::move(moved);
    for (IntHandler* left : { &bound, &moved }) {
        EXPECT_FALSE(*left);
        EXPECT_EQ(*left, IntHandler());
        EXPECT_THROW((*left)(1), std::bad_function_call);
    }
    assigned(2);
    EXPECT_EQ(c.total, 2);
}

// Does not derive from base::Liveness itself, so the pointer's type alone does not tell that the
// object has one.
struct Countable {
    virtual ~Countable() = default;
    virtual int Count() const = 0;
};

// Destroyed while delegates still name it; `total` outlives it.
struct Mortal : base::Liveness, Countable {
    explicit Mortal(int& total) : total(total) { }
    void Add(int n) { total += n; }
    int Count() const override { return total; }
    int& total;
};

// g++ 12 inlines the member into the call and cannot see the flag read false, so it takes the
// skipped call for a use of the freed object.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
TEST(DelegateTest, MemberOfADestroyedObjectIsSkipped)
{
    int total = 0;
    auto mortal = std::make_unique<Mortal>(total);
    const auto add = IntHandler::Bind<&Mortal::Add>(mortal.get());
    // Bound through an interface the object implements: it learns the liveness all the same.
    const auto count = base::Delegate<int()>::Bind<&Countable::Count>(static_cast<Countable*>(mortal.get()));
    add(2);
    EXPECT_EQ(count(), 2);

    // From here both delegates hold the address of a destroyed object, and nothing has unbound
    // them. The call with 5 must leave total at 2, not 7.
    mortal.reset();
    add(5);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(count(), 0); // a skipped call with a result gives its default
}
#pragma GCC diagnostic pop

} // namespace
