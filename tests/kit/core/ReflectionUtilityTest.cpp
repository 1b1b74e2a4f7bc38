#include "JsonTestRecords.h"
#include "KitTestSupport.h"

#include "kit/core/logging/Exceptions.h"
#include "kit/core/reflection/ReflectionUtility.h"

#include <gtest/gtest.h>

namespace kit_test {
namespace {

using Tavelund::Utility::ReflectionUtility;

class ReflectionUtilityTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureTestTypes(); }
};

TEST_F(ReflectionUtilityTest, NamesResolveWithAndWithoutModuleVersionAndToken)
{
    const auto* dog = ReflectionUtility::GetType("KitTests.Dog");
    ASSERT_TRUE(dog);
    EXPECT_EQ(dog->QualifiedName(), "KitTests.Dog, KitTests");
    for (const char* name : { "KitTests.Dog", "KitTests.Dog, KitTests",
             "KitTests.Dog, KitTests, Version=1.2.3.4, Culture=neutral, PublicKeyToken=abc123" })
        EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames(name), dog) << name;
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames(""), nullptr);
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("KitTests.Wolf, KitTests"), nullptr);
    EXPECT_EQ(ReflectionUtility::StripAssemblyFullyQualifiedTypeName(
                  "A.B, M, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"),
        "A.B, M");
}

TEST_F(ReflectionUtilityTest, FormerNamesResolveToTheCurrentType)
{
    const auto* cat = ReflectionUtility::GetType("KitTests.Cat");
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("KitTests.Kitten, KitTests"), cat);
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames(
                  "KitTests.Kitten, KitTests, Version=2.0.0.0, Culture=neutral, PublicKeyToken=f00d"),
        cat);
    ReflectionUtility::AddFormerTypeName("KitTests.Dog", "KitTests.Puppy, KitTests");
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("KitTests.Puppy, KitTests"),
        ReflectionUtility::GetType("KitTests.Dog"));
}

TEST_F(ReflectionUtilityTest, GenericNameWithoutModuleGoesToTheExceptionsSwitch)
{
    EXPECT_THROW(ReflectionUtility::GetTypeIncludingFormerNames("KitTests.Box`1[[KitTests.Dog, KitTests]]"),
        std::invalid_argument);
    Tavelund::Exceptions::SetThrowExceptions(false);
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("KitTests.Box`1[[KitTests.Dog, KitTests]]"), nullptr);
    Tavelund::Exceptions::SetThrowExceptions(true);
}

TEST_F(ReflectionUtilityTest, InstancesAndInheritingTypes)
{
    auto instance = ReflectionUtility::CreateInstance("KitTests.Kitten, KitTests");
    ASSERT_TRUE(instance);
    auto animal = instance.As<Animal>();
    ASSERT_TRUE(animal);
    EXPECT_EQ(animal->Sound(), "meow");
    EXPECT_EQ(instance.As<Unrelated>(), nullptr);
    EXPECT_FALSE(ReflectionUtility::CreateInstance(ReflectionUtility::GetType("KitTests.Animal")));

    const auto* base = ReflectionUtility::TypeOf<Animal>();
    const auto* dog = ReflectionUtility::TypeOf<Dog>();
    const auto* cat = ReflectionUtility::TypeOf<Cat>();
    EXPECT_EQ(ReflectionUtility::GetInheritingTypes(base), (std::vector { dog, cat }));
    EXPECT_EQ(ReflectionUtility::GetInheritingTypes(base, true, false, {}, {}, true), (std::vector { base, dog, cat }));
    EXPECT_EQ(ReflectionUtility::GetInheritingTypes(base, false, false, {}, { cat }), (std::vector { dog }));
    EXPECT_TRUE(ReflectionUtility::GetInheritingTypes(base, false, false, "OtherModule").empty());
    EXPECT_TRUE(ReflectionUtility::InheritsOrImplements(dog, base));
    EXPECT_FALSE(ReflectionUtility::InheritsOrImplements(base, dog));
}

} // namespace
} // namespace kit_test
