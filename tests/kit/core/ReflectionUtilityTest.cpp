/*
 * Tests how type names are resolved, how instances are created from them, and what the registry
 * reports about inheritance and fields. The fixture registers the sample types before each test,
 * and types are compared by pointer, since one type has one description. A second part checks the
 * compile-time type traits, which need no registry. One test turns the global exception switch off
 * and must turn it on again.
 */
#include "JsonTestRecords.h"
#include "KitTestSupport.h"

#include "kit/core/logging/Exceptions.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/reflection/TypeTraits.h"

#include <gtest/gtest.h>

namespace kit_test {
namespace {

using Tavelund::Utility::ReflectionUtility;

class ReflectionUtilityTest : public ::testing::Test {
protected:
    // Can run before each test because the registration itself happens just once.
    void SetUp() override { EnsureTestTypes(); }
};

TEST_F(ReflectionUtilityTest, NamesResolveWithAndWithoutModuleVersionAndToken)
{
    const auto* dog = ReflectionUtility::GetType("KitTests.Dog");
    ASSERT_TRUE(dog);
    EXPECT_EQ(dog->QualifiedName(), "KitTests.Dog, KitTests");
    // The three spellings lead to the same description, so version, culture and token play no part
    // in the lookup.
    for (const char* name : { "KitTests.Dog", "KitTests.Dog, KitTests",
             "KitTests.Dog, KitTests, Version=1.2.3.4, Culture=neutral, PublicKeyToken=abc123" })
        EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames(name), dog) << name;
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames(""), nullptr);
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("KitTests.Wolf, KitTests"), nullptr);
    const std::pair<const char*, const char*> stripped[] = {
        { "A.B, M, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "A.B, M" },
        { "G`1[[A.B, M, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null]], M, Version=2.0.0.0",
            "G`1[[A.B, M]], M" },
        { "A.B, M, Culture=", "A.B, M" },
        { "A.B, M, Version=1.0", "A.B, M, Version=1.0" },
        { "A.B, M", "A.B, M" },
        { "Culture.Version", "Culture.Version" },
    };
    for (const auto& [name, strippedName] : stripped)
        EXPECT_EQ(ReflectionUtility::StripAssemblyFullyQualifiedTypeName(name), strippedName) << name;
}

TEST_F(ReflectionUtilityTest, FormerNamesResolveToTheCurrentType)
{
    const auto* cat = ReflectionUtility::GetType("KitTests.Cat");
    // The former name resolves in its short form and with the version details, so it gets the same
    // treatment as a current name.
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("KitTests.Kitten, KitTests"), cat);
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames(
                  "KitTests.Kitten, KitTests, Version=2.0.0.0, Culture=neutral, PublicKeyToken=f00d"),
        cat);
    // A former name can be added after the type was registered and works at once.
    ReflectionUtility::AddFormerTypeName("KitTests.Dog", "KitTests.Puppy, KitTests");
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("KitTests.Puppy, KitTests"),
        ReflectionUtility::GetType("KitTests.Dog"));
}

TEST_F(ReflectionUtilityTest, GenericNameWithoutModuleGoesToTheExceptionsSwitch)
{
    // The only module given belongs to the type argument inside the brackets; the outer type has
    // none. With throwing on this is an error, with throwing off the result is null.
    EXPECT_THROW(ReflectionUtility::GetTypeIncludingFormerNames("KitTests.Box`1[[KitTests.Dog, KitTests]]"),
        std::invalid_argument);
    Tavelund::Exceptions::SetThrowExceptions(false);
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("KitTests.Box`1[[KitTests.Dog, KitTests]]"), nullptr);
    // Restored by hand, because this fixture has no teardown. The checks before it are `EXPECT`,
    // so a failed comparison does not skip this line.
    Tavelund::Exceptions::SetThrowExceptions(true);
}

TEST_F(ReflectionUtilityTest, InstancesAndInheritingTypes)
{
    // The former name of `Cat` is enough to create one, which the sound confirms. Asking the
    // instance for an unrelated type gives null.
    auto instance = ReflectionUtility::CreateInstance("KitTests.Kitten, KitTests");
    ASSERT_TRUE(instance);
    auto animal = instance.As<Animal>();
    ASSERT_TRUE(animal);
    EXPECT_EQ(animal->Sound(), "meow");
    EXPECT_EQ(instance.As<Unrelated>(), nullptr);
    // `Animal` is abstract, so the result is empty even though the type is known.
    EXPECT_FALSE(ReflectionUtility::CreateInstance(ReflectionUtility::GetType("KitTests.Animal")));

    const auto* base = ReflectionUtility::TypeOf<Animal>();
    const auto* dog = ReflectionUtility::TypeOf<Dog>();
    const auto* cat = ReflectionUtility::TypeOf<Cat>();
    // The lists are compared in order, so dog before cat is part of what is expected. The calls
    // below add the base itself in front, leave out an excluded type, and ask for a module that
    // holds none of the types.
    EXPECT_EQ(ReflectionUtility::GetInheritingTypes(base), (std::vector { dog, cat }));
    EXPECT_EQ(ReflectionUtility::GetInheritingTypes(base, true, false, {}, {}, true), (std::vector { base, dog, cat }));
    EXPECT_EQ(ReflectionUtility::GetInheritingTypes(base, false, false, {}, { cat }), (std::vector { dog }));
    EXPECT_TRUE(ReflectionUtility::GetInheritingTypes(base, false, false, "OtherModule").empty());
    // The relation has a direction: the derived type comes first and the base second.
    EXPECT_TRUE(ReflectionUtility::InheritsOrImplements(dog, base));
    EXPECT_FALSE(ReflectionUtility::InheritsOrImplements(base, dog));
}

TEST_F(ReflectionUtilityTest, AllFieldsOfATypeListItsOwnBeforeItsBases)
{
    // `barks` belongs to `Dog` itself and `name` comes from `Animal`.
    EXPECT_EQ(ReflectionUtility::GetAllFieldsForType(ReflectionUtility::TypeOf<Dog>()),
        (std::vector<std::string> { "barks", "name" }));
    EXPECT_TRUE(
        ReflectionUtility::GetAllFieldsForType(ReflectionUtility::TypeOf<Tavelund::Utility::TypeInfo>()).empty());
    // A null type gives an empty list instead of failing.
    EXPECT_TRUE(ReflectionUtility::GetAllFieldsForType(nullptr).empty());
}

// Compile-time answers: a wrong one fails the build.
namespace traits = Tavelund::Utility;
static_assert(traits::IsListOrArray<std::vector<int>> && traits::IsListOrArray<int[3]> &&
    traits::IsListOrArray<std::array<char, 2>>);
// A string can be indexed and iterated like a vector, yet must be treated as a single value.
static_assert(!traits::IsListOrArray<std::string> && !traits::IsListOrArray<std::map<int, int>>);
static_assert(traits::IsDictionary<std::map<std::string, int>> && traits::IsDictionary<std::unordered_map<int, float>>);
// A list of pairs holds the same data as a map but has no lookup by key, so it remains a list.
static_assert(!traits::IsDictionary<std::vector<std::pair<int, int>>>);
static_assert(std::is_same_v<traits::ArrayTypeElementType<std::vector<Dog>>, Dog>);
// The element type comes without the const of the array.
static_assert(std::is_same_v<traits::ArrayTypeElementType<const double[4]>, double>);

TEST(TypeTraitsTest, DefaultValuesAreZeroAndNull)
{
    EXPECT_EQ(traits::GetDefaultValue<int>(), 0);
    EXPECT_EQ(traits::GetDefaultValue<double>(), 0.0);
    EXPECT_EQ(traits::GetDefaultValue<Dog*>(), nullptr);
    EXPECT_EQ(traits::GetDefaultValue<std::shared_ptr<Dog>>(), nullptr);
    EXPECT_EQ(traits::GetDefaultValue<std::string>(), "");
}

} // namespace
} // namespace kit_test
