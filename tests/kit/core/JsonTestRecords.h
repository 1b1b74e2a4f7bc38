/*
 * These records and small classes are the sample data for the JSON and type registry tests. A
 * record lists its members in a static `DescribeJson`, where a `Fields` object receives a key and
 * a member pointer for each one, and the enum supplies a table of names instead. Two types take
 * part in the process themselves: one is called back after reading, the other builds and reads its
 * own property tree. The default values are part of the test data, so changing one, or reordering
 * the `Add` calls, can change what a test expects. `RegisterJsonTestRecords` makes the types known
 * to a registry, and the shared test setup calls it.
 */
#pragma once

#include "kit/core/json/Json.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kit_test {

namespace Json = Tavelund::Serialization::Json;

// The values skip 2, so a member's number differs from its position: `Three` is 3 but sits at
// index 2 in the table.
enum class Level { Zero = 0, One = 1, Three = 3 };
// The unnamed parameter only selects the overload for this enum. The table is a function-local
// static, so the returned reference stays valid after the call.
inline const Json::EnumMembers<Level>& DescribeJsonEnum(Level)
{
    static const Json::EnumMembers<Level> members { { { Level::Zero, "Zero" }, { Level::One, "One" },
        { Level::Three, "Three" } } };
    return members;
}

// The keys are added as b, then a, so output in declaration order can be told from output sorted
// by name.
struct Pair {
    int b = 2;
    std::string a = "x";
    static void DescribeJson(Json::Fields<Pair>& f)
    {
        f.Add("b", &Pair::b);
        f.Add("a", &Pair::a);
    }
};

struct BaseRecord {
    int baseValue = 1;
    static void DescribeJson(Json::Fields<BaseRecord>& f) { f.Add("baseValue", &BaseRecord::baseValue); }
};

// The base members are described before the own one here, while `Dog` does it the other way round.
struct DerivedRecord : BaseRecord {
    int ownValue = 2;
    static void DescribeJson(Json::Fields<DerivedRecord>& f)
    {
        f.Base<BaseRecord>();
        f.Add("ownValue", &DerivedRecord::ownValue);
    }
};

// The member has one key and one alias, `id`, both standing for the same string.
struct Aliased {
    std::string identifier;
    static void DescribeJson(Json::Fields<Aliased>& f) { f.Add("identifier", &Aliased::identifier).Alias("id"); }
};

// The numbers sit at awkward spots for text output: 1e20 is beyond the range of a 64-bit integer,
// and 1e-7 is commonly printed with an exponent. The two enum members hold the same value and
// differ only in `AsString`, which isolates the effect of that option.
struct Scalars {
    float half = 0.5f;
    double large = 1e20;
    double small = 1e-7;
    bool flag = true;
    char16_t letter = u'A';
    Level level = Level::Three;
    Level namedLevel = Level::Three;
    int64_t negative = -42;
    static void DescribeJson(Json::Fields<Scalars>& f)
    {
        f.Add("half", &Scalars::half);
        f.Add("large", &Scalars::large);
        f.Add("small", &Scalars::small);
        f.Add("flag", &Scalars::flag);
        f.Add("letter", &Scalars::letter);
        f.Add("level", &Scalars::level);
        f.Add("namedLevel", &Scalars::namedLevel).AsString();
        f.Add("negative", &Scalars::negative);
    }
};

// JSON object keys are strings, so the maps keyed by `int` and `Level` need their keys converted.
// The nested vector and the empty one cover the remaining shapes.
struct Collections {
    std::vector<std::vector<int>> grid { { 1, 2 }, { 3, 4 } };
    std::vector<int> empty;
    std::vector<std::string> list { "a", "b" };
    std::map<int, std::string> byNumber { { 1, "x" } };
    std::map<Level, int> byLevel { { Level::One, 5 } };
    static void DescribeJson(Json::Fields<Collections>& f)
    {
        f.Add("grid", &Collections::grid);
        f.Add("empty", &Collections::empty);
        f.Add("list", &Collections::list);
        f.Add("byNumber", &Collections::byNumber);
        f.Add("byLevel", &Collections::byLevel);
    }
};

// The three members start out set, so a null that clears one of them can be told from a member
// that was left alone.
struct Nullable {
    std::shared_ptr<Pair> pair = std::make_shared<Pair>();
    std::optional<int> count = 3;
    std::string text = "set";
    static void DescribeJson(Json::Fields<Nullable>& f)
    {
        f.Add("pair", &Nullable::pair);
        f.Add("count", &Nullable::count);
        f.Add("text", &Nullable::text);
    }
};

// An abstract base, so a reader has to find out the concrete type before it can create an object
// for a pointer to it.
class Animal {
public:
    virtual ~Animal() = default;
    virtual std::string Sound() const = 0;
    std::string name;
    static void DescribeJson(Json::Fields<Animal>& f) { f.Add("name", &Animal::name); }
};

class Dog : public Animal {
public:
    std::string Sound() const override { return "woof"; }
    int barks = 0;
    static void DescribeJson(Json::Fields<Dog>& f)
    {
        f.Add("barks", &Dog::barks);
        f.Base<Animal>();
    }
};

class Cat : public Animal {
public:
    std::string Sound() const override { return "meow"; }
    static void DescribeJson(Json::Fields<Cat>& f) { f.Base<Animal>(); }
};

// Registered and constructible, but no animal.
struct Unrelated {
    bool touched = false;
    static void DescribeJson(Json::Fields<Unrelated>& f) { f.Add("touched", &Unrelated::touched); }
};

// Holds animals through a base pointer, a list of base pointers and a pointer to the concrete
// type. The single pointers start as null and the list starts empty.
struct Shelter {
    std::shared_ptr<Animal> resident;
    std::vector<std::shared_ptr<Animal>> waiting;
    std::shared_ptr<Dog> dog;
    static void DescribeJson(Json::Fields<Shelter>& f)
    {
        f.Add("resident", &Shelter::resident);
        f.Add("waiting", &Shelter::waiting);
        f.Add("dog", &Shelter::dog);
    }
};

// `seenByCallback` is not described as a field, so it changes through the callback alone. If 7 is
// read, a callback that runs after the fields are filled stores 7, one that runs too early stores
// 0, and -1 means it never ran.
struct Checked : Json::IDeserializationCallback {
    int value = 0;
    int seenByCallback = -1;
    void OnDeserialization() override { seenByCallback = value; }
    static void DescribeJson(Json::Fields<Checked>& f) { f.Add("value", &Checked::value); }
};

// Writes itself as {"v":"<text>"} and reads the same.
struct Custom : Json::ICustomJsonSerialization {
    // The constructor taking a text suppresses the implicit default one, which `Wrapper` needs for
    // its member.
    Custom() = default;
    explicit Custom(std::string text) : text(std::move(text)) { }
    std::string text;
    std::shared_ptr<Tavelund::Data::PropertyTree> Serialize() const override
    {
        auto tree = std::make_shared<Tavelund::Data::PropertyTree>();
        tree->AddProperty("v", text);
        return tree;
    }
    void Deserialize(const std::shared_ptr<Tavelund::Data::PropertyTree>& tree) override
    {
        auto property = tree->GetProperty("v");
        // The prefix shows that the text came through this method: "a" is written as "a" and comes
        // back as "read:a". Without a `v` property the text becomes empty.
        text = property ? "read:" + property->Value() : "";
    }
};

struct Wrapper {
    Custom custom;
    static void DescribeJson(Json::Fields<Wrapper>& f) { f.Add("custom", &Wrapper::custom); }
};

void RegisterJsonTestRecords(Tavelund::Utility::TypeRegistry& registry);

} // namespace kit_test
