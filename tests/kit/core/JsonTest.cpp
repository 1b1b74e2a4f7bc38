/*
 * Drives the JSON reader and writer from both ends: typed records go through SerializeToString and
 * DeserializeFromString, and untyped text goes through PropertyTree. Most tests compare exact
 * text, since member order, number format and escapes are part of the contract. Malformed
 * structure must throw InvalidJsonFormatException, while a value that doesn't fit its field is
 * logged and reading goes on. The fixture registers the test types before each test, which the
 * type tag tests depend on, and its log member captures the messages they check.
 */
#include "JsonTestRecords.h"
#include "KitTestSupport.h"

#include "kit/core/json/JsonPayload.h"
#include "kit/core/json/JsonProperty.h"
#include "kit/core/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <latch>
#include <thread>
#include <vector>

namespace kit_test {
namespace {

using Tavelund::Data::JsonObjectType;
using Tavelund::Data::ObjectTypeOf;
using Tavelund::Data::PropertyTree;
using Tavelund::Logging::Severity;
using JsonText = Json::Json;
using Json::DateTime;
using Json::InvalidJsonFormatException;
using Json::JsonUtility;
using Json::TimeSpan;

class JsonTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureTestTypes(); }
    // The framework builds a new fixture object for each test, so every test gets its own capture.
    LogCapture log;
};

// One row of the golden table. The two functions hide the record type, so records of different
// types fit in one vector.
struct GoldenCase {
    const char* name;
    std::function<std::string()> write;
    std::string expected;
    std::function<std::string(const std::string&)> readBack;
};

// Builds a row for type T. The value is captured by copy, so the row doesn't depend on the
// caller's object. Reading back parses the text as T and serializes the result again, which allows
// a comparison by text and spares the records an equality operator.
template<class T> GoldenCase Golden(const char* name, T value, std::string expected)
{
    return { name, [value] { return JsonText::SerializeToString(value); }, std::move(expected),
        [](const std::string& text) {
            return JsonText::SerializeToString(*JsonText::DeserializeFromString<T>(text));
        } };
}

TEST_F(JsonTest, GoldenStringsAreWrittenAndReadBack)
{
    Scalars scalars;
    DerivedRecord derived;
    std::map<Level, int> levels { { Level::Three, 1 } };
    // The letter is written as its character code, 65 for 'A', and one enum type appears as a
    // number or as a name depending on the field, yet by name as a dictionary key. In the raw
    // strings a backslash is literal, so the escapes row expects U+2028 to be written as a
    // six-character escape while the slash stays plain.
    const std::vector<GoldenCase> cases {
        Golden("declaration order", Pair {}, R"({"b":2,"a":"x"})"),
        Golden("own fields before base fields", derived, R"({"ownValue":2,"baseValue":1})"),
        Golden("alias", Aliased { "u1" }, R"({"id":"u1"})"),
        Golden("numbers, chars, enums", scalars,
            R"({"half":0.5,"large":1E+20,"small":1E-07,"flag":true,"letter":65,"level":3,"namedLevel":"Three","negative":-42})"),
        Golden("nested arrays, lists, dictionary keys", Collections {},
            R"({"grid":[[1,2],[3,4]],"empty":[],"list":["a","b"],"byNumber":{"1":"x"},"byLevel":{"One":5}})"),
        Golden("escapes", Aliased { "q\"b\\l\nu\u2028/\t" }, R"({"id":"q\"b\\l\nu\u2028/\t"})"),
        Golden("nulls", Nullable { nullptr, std::nullopt, "" }, R"({"pair":null,"count":null,"text":""})"),
        Golden("enum dictionary by name", levels, R"({"Three":1})"),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string written = c.write();
        EXPECT_EQ(written, c.expected);
        EXPECT_EQ(c.readBack(written), c.expected);
    }
}

TEST_F(JsonTest, NumbersIgnoreTheProcessLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The pointer from setlocale may be overwritten by the next call, so the name is copied before
    // the locale changes.
    std::string saved = previous ? previous : "C";
    // German uses a decimal comma, which would turn 0.5 into "0,5" if the locale leaked into the
    // conversion. Where that locale isn't installed, the checks run under "C".
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "C");
    EXPECT_EQ(JsonText::SerializeToString(0.5f), "0.5");
    EXPECT_EQ(JsonText::DeserializeFromString<Scalars>(R"({"half":"0.25"})")->half, 0.25f);
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST_F(JsonTest, AliasIsReadButTheFieldNameWins)
{
    EXPECT_EQ(JsonText::DeserializeFromString<Aliased>(R"({"id":"a"})")->identifier, "a");
    EXPECT_EQ(JsonText::DeserializeFromString<Aliased>(R"({"identifier":"n"})")->identifier, "n");
    // Both orders are tried, because a reader that simply let the last member win would pass one
    // of them by luck.
    EXPECT_EQ(JsonText::DeserializeFromString<Aliased>(R"({"identifier":"n","id":"a"})")->identifier, "n");
    EXPECT_EQ(JsonText::DeserializeFromString<Aliased>(R"({"id":"a","identifier":"n"})")->identifier, "n");
}

TEST_F(JsonTest, ValueRulesAndFailedConversions)
{
    // One text covers several conversions: a word for a float, a bool in capitals, a character as
    // a string, enums by name and by number, and a quoted integer. The unknown member is ignored.
    auto read = JsonText::DeserializeFromString<Scalars>(
        R"({"half":"x","flag":"TRUE","letter":"B","level":"One","namedLevel":1,"negative":"12","unknown":5})");
    // A failed conversion sets the field to zero; it doesn't keep the record's default of 0.5. The
    // fields after it are still read.
    EXPECT_EQ(read->half, 0.0f);
    EXPECT_TRUE(log.Contains(Severity::Error, "Can't parse and match type for field: half with value 'x'"));
    EXPECT_TRUE(read->flag);
    EXPECT_EQ(read->letter, u'B');
    EXPECT_EQ(read->level, Level::One);
    EXPECT_EQ(read->namedLevel, Level::One);
    EXPECT_EQ(read->negative, 12);

    // The quoted word "null" also counts as no value for an optional number, and a null string
    // reads as empty text.
    auto nulls = JsonText::DeserializeFromString<Nullable>(R"({"pair":null,"count":"null","text":null})");
    EXPECT_EQ(nulls->pair, nullptr);
    EXPECT_FALSE(nulls->count.has_value());
    EXPECT_EQ(nulls->text, "");
}

struct Times {
    Json::DateTime at {};
    Json::TimeSpan span {};
    std::chrono::milliseconds delay {};
    // The order of the Add calls is the order in which the members are written.
    static void DescribeJson(Json::Fields<Times>& f)
    {
        f.Add("at", &Times::at);
        f.Add("span", &Times::span);
        f.Add("delay", &Times::delay);
    }
};

TEST_F(JsonTest, DateTimesAndTimeSpansUseTheirTextForms)
{
    using namespace std::chrono;
    Times times;
    // The 250 ms are there to be lost: dates are written in whole seconds, so the value read back
    // ends at 9 s.
    times.at = sys_days { 2024y / 2 / 29 } + 13h + 5min + 9s + 250ms;
    // TimeSpan counts units of 100 ns, so TimeSpan(5) is 500 ns and appears as .0000005. The minus
    // sign covers the whole span, and the days stand before the first dot.
    times.span = -(days { 1 } + 2h + 3min + 4s + TimeSpan(5));
    times.delay = 90s;
    const std::string text = JsonText::SerializeToString(times);
    EXPECT_EQ(text, R"({"at":"2024-02-29T13:05:09","span":"-1.02:03:04.0000005","delay":"00:01:30"})");
    auto back = JsonText::DeserializeFromString<Times>(text);
    EXPECT_EQ(back->at, sys_days { 2024y / 2 / 29 } + 13h + 5min + 9s);
    EXPECT_EQ(back->span, times.span);
    EXPECT_EQ(back->delay, 90s);

    struct Case {
        const char* json;
        TimeSpan span;
    };
    // A lone number means days, two parts mean hours and minutes, and the fraction is a decimal
    // part of a second, so ".5" is 500 ms.
    for (const auto& c : { Case { R"({"span":"2"})", days { 2 } }, Case { R"({"span":"01:30"})", 90min },
             Case { R"({"span":"00:00:01.5"})", 1500ms } }) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(JsonText::DeserializeFromString<Times>(c.json)->span, c.span);
    }
    auto dated = JsonText::DeserializeFromString<Times>(R"({"at":"2024-02-29"})");
    EXPECT_EQ(dated->at, DateTime(sys_days { 2024y / 2 / 29 }));

    // 2023 has no 29 February and an hour can't be 25. Each field falls back to its zero value and
    // logs its own error.
    auto broken = JsonText::DeserializeFromString<Times>(R"({"at":"2023-02-29T00:00:00","span":"25:00:00"})");
    EXPECT_EQ(broken->at, DateTime {});
    EXPECT_EQ(broken->span, TimeSpan::zero());
    EXPECT_TRUE(
        log.Contains(Severity::Error, "Can't parse and match type for field: at with value '2023-02-29T00:00:00'"));
    EXPECT_TRUE(log.Contains(Severity::Error, "Can't parse and match type for field: span with value '25:00:00'"));
}

TEST_F(JsonTest, DictionaryWithRecordKeysWritesNull)
{
    // std::map needs the ordering operator, but a record has no text form that could serve as a
    // member name. The whole dictionary is then written as null with an error, not an exception.
    struct Key {
        int k = 0;
        bool operator<(const Key& other) const { return k < other.k; }
        static void DescribeJson(Json::Fields<Key>& f) { f.Add("k", &Key::k); }
    };
    std::map<Key, int> map { { Key {}, 1 } };
    EXPECT_EQ(JsonText::SerializeToString(map), "null");
    EXPECT_TRUE(log.Contains(Severity::Error, "can't be used as a key in serialized dictionary!"));
}

TEST_F(JsonTest, ReaderKeepsKindsAndWritesScalarsFirst)
{
    auto tree = JsonText::GetPropertyTreeFromJson(R"({"a":1,"b":[true,null,"x"]})");
    EXPECT_EQ(ObjectTypeOf(*tree->GetProperty("a")), JsonObjectType::Number);
    auto b = tree->GetPropertyTree("b");
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->HasSequentialLayout);
    // Array elements are stored as properties named by their index. HasSequentialLayout is what
    // tells such a tree from an object with the same keys.
    EXPECT_EQ(ObjectTypeOf(*b->GetProperty("0")), JsonObjectType::Boolean);
    EXPECT_EQ(ObjectTypeOf(*b->GetProperty("1")), JsonObjectType::Null);
    EXPECT_EQ(ObjectTypeOf(*b->GetProperty("2")), JsonObjectType::String);
    EXPECT_EQ(JsonText::GetJsonFromPropertyTree(*tree), R"({"a":1,"b":[true,null,"x"]})");

    // Scalars are written before containers, so "a" moves ahead of "b" although it was read
    // second.
    auto reordered = JsonText::GetPropertyTreeFromJson(" {\"b\" : {\"c\":1},\n \"a\":2} ");
    EXPECT_EQ(JsonText::GetJsonFromPropertyTree(*reordered), R"({"a":2,"b":{"c":1}})");
    // Empty text isn't an error; it gives an empty object.
    EXPECT_EQ(JsonText::GetJsonFromPropertyTree(*JsonText::GetPropertyTreeFromJson("")), "{}");
}

TEST_F(JsonTest, NestedMembersLandInTheirOwnContainers)
{
    // Containers between scalars, empty ones, an empty key, a key left without a value and
    // escapes on both sides of a colon.
    auto tree = JsonText::GetPropertyTreeFromJson(
        R"({"":"e","s":[[],{},[1,[2,{"x":[3]}],4],5],"gone":,"k\n":"v\u00e9","o":{"a":{"b":{}},"c":true},"z":0})");
    // The scalars-first rule holds at every level: in "s" the 5 moves ahead of the three
    // containers, and [1,[2,...],4] becomes [1,4,[2,...]]. The middle literal isn't raw, so it
    // holds the real letter: the escape from the input is written back as plain UTF-8.
    EXPECT_EQ(JsonText::GetJsonFromPropertyTree(*tree),
        R"({"":"e","k\n":"v)"
        "\u00e9"
        R"(","z":0,"s":[5,[],{},[1,4,[2,{"x":[3]}]]],"o":{"c":true,"a":{"b":{}}}})");
    // A key with no value before the comma is dropped without an exception.
    EXPECT_FALSE(tree->HasOwnKey("gone"));
    // Indexes follow the order of the input, not of the output: element 2 of "s" is [1,[2,...],4],
    // and its element 1 is the list that starts with 2.
    auto inner = tree->GetPropertyTree("s/2/1");
    ASSERT_TRUE(inner);
    EXPECT_TRUE(inner->HasSequentialLayout);
    EXPECT_EQ(inner->GetProperty("0")->Value(), "2");
    EXPECT_FALSE(tree->GetPropertyTree("o/a")->HasSequentialLayout);
}

TEST_F(JsonTest, RepeatedKeysAreFoundInLargeObjectsAndOnlyWithinOneObject)
{
    // The text is left open so that each use can add its own ending. Every member holds "k0" and
    // "k1" again at deeper levels, which must not count as repeats of the outer keys.
    std::string many = "{";
    for (int i = 0; i < 40; ++i)
        many += "\"k" + std::to_string(i) + "\":{\"k0\":1,\"k1\":[{\"k0\":2}]},";
    auto tree = JsonText::GetPropertyTreeFromJson(many + "\"last\":1}");
    EXPECT_EQ(tree->PropertyTrees().size(), 40u);
    EXPECT_EQ(tree->GetProperty("k39/k1/0/k0")->Value(), "2");
    // The repeats hit an early container, the last container and a scalar. The repeated member is
    // an array each time, so "last" also shows that scalars and containers share one set of names.
    for (const char* repeated : { "k3", "k39", "last" }) {
        SCOPED_TRACE(repeated);
        try {
            JsonText::GetPropertyTreeFromJson(many + "\"last\":1,\"" + repeated + "\":[]}");
            ADD_FAILURE() << "no error";
        } catch (const InvalidJsonFormatException& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("The key '") + repeated + "' appears more than once"),
                std::string::npos)
                << error.what();
        }
    }
}

TEST_F(JsonTest, ReadTreesStayWholeWhateverIsTouchedFirst)
{
    const char* text = R"({"a":{"b":[1,{"c":"deep"}],"n":2},"x":"y"})";
    // A subtree kept after its document's root is gone.
    std::shared_ptr<PropertyTree> kept = JsonText::GetPropertyTreeFromJson(text)->GetPropertyTree("a");
    EXPECT_EQ(kept->GetProperty("b/1/c")->Value(), "deep");

    // Edits before any read see the members that were read.
    auto edited = JsonText::GetPropertyTreeFromJson(text);
    // The duplicate must be noticed although nothing has read the tree yet.
    EXPECT_THROW(edited->AddProperty("x", "again"), std::invalid_argument);
    EXPECT_TRUE(JsonText::GetPropertyTreeFromJson(text)->RemovePropertyTree("a"));
    auto patched = JsonText::GetPropertyTreeFromJson(text);
    // Update merges nested objects: "n" and "x" take the new values, "b" survives because the
    // patch doesn't name it, and "m" is added.
    patched->Update(*JsonText::GetPropertyTreeFromJson(R"({"a":{"n":3,"m":[]},"x":"z"})"));
    EXPECT_EQ(JsonText::GetJsonFromPropertyTree(*patched), R"({"x":"z","a":{"n":3,"b":[1,{"c":"deep"}],"m":[]}})");

    // One tree read from several threads at once, each seeing it whole.
    for (int round = 0; round < 20; ++round) {
        // Each round parses a new tree, because only the first access to a tree can show a race
        // between readers.
        auto shared = JsonText::GetPropertyTreeFromJson(text);
        // The strings are created before the threads start, so the vector never moves them, and
        // each thread writes only to its own.
        std::vector<std::string> seen(4);
        std::latch start(static_cast<std::ptrdiff_t>(seen.size()));
        std::vector<std::thread> readers;
        for (auto& out : seen) {
            readers.emplace_back([&shared, &out, &start] {
                // The latch opens once all four threads have arrived, which makes their first
                // reads overlap as much as possible.
                start.arrive_and_wait();
                out = JsonText::GetJsonFromPropertyTree(*shared);
            });
        }
        // Joining comes before the comparison, so every result is complete and visible to this
        // thread.
        for (auto& reader : readers)
            reader.join();
        for (const auto& out : seen)
            EXPECT_EQ(out, R"({"x":"y","a":{"n":2,"b":[1,{"c":"deep"}]}})");
    }
}

TEST_F(JsonTest, UnquotedNonJsonValuesAreKeptAsTextWithAnError)
{
    // A word, an exponent without digits and a leading zero are not JSON numbers. The reader keeps
    // their exact text as a string and logs an error.
    for (const char* value : { "abc", "1e+", "01" }) {
        SCOPED_TRACE(value);
        auto tree = JsonText::GetPropertyTreeFromJson(std::string("{\"v\":") + value + "}");
        EXPECT_EQ(ObjectTypeOf(*tree->GetProperty("v")), JsonObjectType::String);
        EXPECT_EQ(tree->GetProperty("v")->Value(), value);
        EXPECT_TRUE(
            log.Contains(Severity::Error, std::string("The value ") + value + " is not a proper unescaped value"));
    }
    for (const char* number : { "0", "-0.5", "1e5", "2E-3", "10" })
        EXPECT_TRUE(JsonUtility::IsValidJsonNumber(number)) << number;
    // A digit is required on both sides of the point and after the exponent sign, a leading plus
    // is refused, and zero can't be followed by another digit.
    for (const char* notNumber : { "", "-", "1.", ".5", "+1", "1e", "00" })
        EXPECT_FALSE(JsonUtility::IsValidJsonNumber(notNumber)) << notNumber;
}

TEST_F(JsonTest, UnicodeEscapesAndSurrogates)
{
    // The raw string hands the escapes to the reader undecoded. The pair combines as 0x10000 +
    // 0x3D * 0x400 + 0x200 = 0x1F600.
    auto tree = JsonText::GetPropertyTreeFromJson(R"(["\u00e9\/", "\ud83d\ude00", "\ud83d!", "\ude00"])");
    EXPECT_EQ(tree->GetProperty("0")->Value(), "\u00e9/");
    EXPECT_EQ(tree->GetProperty("1")->Value(), "\U0001F600");
    // Half a pair becomes the replacement character U+FFFD, and the character after it is kept.
    EXPECT_EQ(tree->GetProperty("2")->Value(), "\uFFFD!");
    EXPECT_EQ(tree->GetProperty("3")->Value(), "\uFFFD");
}

// The message is a fragment to be found in the exception's text, so a row may leave out the
// position and excerpt.
struct FormatErrorCase {
    const char* text;
    const char* message;
};

TEST_F(JsonTest, MalformedTextRaisesFormatErrors)
{
    // The first row fixes the position as zero-based: the colon in "{:" is at 1. The last three
    // rows repeat a key as scalar after scalar, scalar after container and container after scalar.
    const std::vector<FormatErrorCase> cases {
        { "{:", "JSON error at '1' '{:': Read a ':' character, but there is no key before it." },
        { "{\"a\":1,{}}", "Read a '{' character, but because currently not parsing neither key, nor value" },
        { "{\"a\":ab\"c\"}", "Read a '\"' character, but currently parsing unenquoted value, this is not allowed!" },
        { "{\"a\":\"\\q\"}", "The incoming character 'q' (113) is not a valid escaped character!" },
        { "{\"a\":\"\\u12G4\"}", "The incoming unicode sequence '0x12G4' can not be parsed to an integer!" },
        { "{\"a\":\"open", "The text ends inside a string." },
        { "{\"a\":[1,2", "The text ends inside an object or array." },
        { "{\"a\":1,\"a\":2}", "The key 'a' appears more than once in one object." },
        { "{\"a\":{},\"a\":1}", "The key 'a' appears more than once in one object." },
        { "{\"a\":1,\"a\":[]}", "The key 'a' appears more than once in one object." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            JsonText::GetPropertyTreeFromJson(c.text);
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the other rows still run.
            ADD_FAILURE() << "no error";
        } catch (const InvalidJsonFormatException& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(JsonTest, ByteOrderMarkAndUnicodeWhiteSpaceAreSkipped)
{
    // U+00A0, U+2003 and U+3000 between tokens; the value keeps the spaces inside its quotes.
    auto tree = JsonText::GetPropertyTreeFromJson("\xEF\xBB\xBF {\u00A0\"a\"\u2003:\u30001\u00A0,\"b\":\" \u00A0\"}");
    // Had the no-break space before the comma become part of the value, it would no longer be a
    // number.
    EXPECT_EQ(tree->GetProperty("a")->Value(), "1");
    EXPECT_EQ(ObjectTypeOf(*tree->GetProperty("a")), JsonObjectType::Number);
    EXPECT_EQ(tree->GetProperty("b")->Value(), " \u00A0");
}

TEST_F(JsonTest, EveryWrittenTreeReadsBackTheSame)
{
    PropertyTree tree;
    // These two keys differ only in an invalid UTF-8 byte. Replacing such bytes with U+FFFD would
    // make both keys equal, and the written text would then fail as a repeated key.
    tree.AddProperty("bad\xFF", "one");
    tree.AddProperty("bad\xFE", "two");
    // Further invalid forms: a sequence cut short in the key and an overlong one in the value. The
    // nested key below is an encoded surrogate.
    tree.AddProperty("cut\xE2\x82", "three\xC0\xAF");
    // The characters take 1 + 1 + 2 + 3 + 3 + 1 + 1 = 12 bytes in UTF-8, so a length of 13 takes
    // in the literal's closing zero byte and tests an embedded null as well.
    tree.AddProperty("controls", std::string("\x01\x7F\u00AD\uFEFF\u2028\"\\", 13));
    tree.AddPropertyTree("nested\xFF", std::make_shared<PropertyTree>())->AddProperty("\xED\xA0\x80", "x");
    std::string text = JsonText::GetJsonFromPropertyTree(tree);
    auto back = JsonText::GetPropertyTreeFromJson(text);
    EXPECT_EQ(JsonText::GetJsonFromPropertyTree(*back), text);
    EXPECT_EQ(back->GetProperty("bad\xFF")->Value(), "one");
    EXPECT_EQ(back->GetProperty("bad\xFE")->Value(), "two");
    EXPECT_EQ(back->GetProperty("cut\xE2\x82")->Value(), "three\xC0\xAF");
    EXPECT_EQ(back->GetProperty("controls")->Value(), tree.GetProperty("controls")->Value());
    EXPECT_EQ(back->GetPropertyTree("nested\xFF")->GetProperty("\xED\xA0\x80")->Value(), "x");
}

TEST_F(JsonTest, ExcerptIsThirtyCharactersFromTenBefore)
{
    // "b" is followed by another string where a colon belongs, so the error is at the opening
    // quote of "c", index 23. The excerpt then covers 13 to 42, and the padding keeps the text
    // long enough for all 30 characters.
    std::string text = "{\"key0123456789\":1,\"b\" \"c\":2, \"padding-padding-padding\":3}";
    try {
        JsonText::GetPropertyTreeFromJson(text);
        FAIL();
    } catch (const InvalidJsonFormatException& error) {
        size_t at = text.find("\"c\"");
        std::string expected = "JSON error at '" + std::to_string(at) + "' '" + text.substr(at - 10, 30) + "'";
        EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected);
    }
}

TEST_F(JsonTest, DeepNestingIsAFormatErrorNotAStackOverflow)
{
    // Far more levels than a reader that recurses without a limit could survive. The 99 levels
    // below must still parse, so the depth limit can't be lower than that.
    std::string deep(100000, '[');
    EXPECT_THROW(JsonText::GetPropertyTreeFromJson(deep), InvalidJsonFormatException);
    std::string fine = std::string(99, '[') + std::string(99, ']');
    EXPECT_NO_THROW(JsonText::GetPropertyTreeFromJson(fine));
}

TEST_F(JsonTest, PrettyPrinterIndentsOutsideStrings)
{
    // The string value contains a comma, braces, a colon and escaped quotes. None of them may
    // cause a line break, and an escaped quote must not end the string.
    auto pretty = JsonUtility::PrettyPrintJson(R"({"a":[1,2],"b":"x,{\"y\":1}"})");
    EXPECT_EQ(pretty, "{\n\t\"a\": [\n\t\t1,\n\t\t2\n\t],\n\t\"b\": \"x,{\\\"y\\\":1}\"\n}");
    EXPECT_EQ(JsonText::SerializeToString(Pair {}, true), "{\n\t\"b\": 2,\n\t\"a\": \"x\"\n}");
}

TEST_F(JsonTest, TypeTagsRoundTripThroughAbstractFields)
{
    Shelter shelter;
    auto dog = std::make_shared<Dog>();
    dog->name = "Rex";
    dog->barks = 3;
    shelter.resident = dog;
    shelter.waiting = { std::make_shared<Cat>() };
    std::string text = JsonText::SerializeToString(shelter);
    // The tag comes before the object's own fields, and those before the inherited name. It joins
    // the type and assembly names given at registration.
    EXPECT_EQ(text,
        R"({"resident":{"core_InstanceType":"KitTests.Dog, KitTests","barks":3,"name":"Rex"},)"
        R"("waiting":[{"core_InstanceType":"KitTests.Cat, KitTests","name":""}],"dog":null})");

    auto read = JsonText::DeserializeFromString<Shelter>(text);
    ASSERT_TRUE(read->resident);
    EXPECT_EQ(read->resident->Sound(), "woof");
    EXPECT_EQ(std::dynamic_pointer_cast<Dog>(read->resident)->barks, 3);
    ASSERT_EQ(read->waiting.size(), 1u);
    EXPECT_EQ(read->waiting[0]->Sound(), "meow");
}

TEST_F(JsonTest, TagsNamingOtherTypesAreIgnored)
{
    // Each tag takes a different path. Unrelated is registered but doesn't fit the field, so
    // resident stays null. The dog field ignores the Cat tag and still reads its members into a
    // Dog. The unknown type leaves a null element, so later elements keep their index. Kitten is a
    // former name of Cat, and the version details after the assembly name don't hinder the match.
    auto read = JsonText::DeserializeFromString<Shelter>(
        R"({"resident":{"core_InstanceType":"KitTests.Unrelated, KitTests","touched":true},)"
        R"("dog":{"core_InstanceType":"KitTests.Cat, KitTests","barks":2},)"
        R"("waiting":[{"core_InstanceType":"Nowhere.Type, Nowhere"},{"core_InstanceType":"KitTests.Kitten, KitTests, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"}]})");
    EXPECT_EQ(read->resident, nullptr);
    ASSERT_TRUE(read->dog);
    EXPECT_EQ(read->dog->Sound(), "woof");
    EXPECT_EQ(read->dog->barks, 2);
    ASSERT_EQ(read->waiting.size(), 2u);
    EXPECT_EQ(read->waiting[0], nullptr);
    ASSERT_TRUE(read->waiting[1]);
    EXPECT_EQ(read->waiting[1]->Sound(), "meow");
    EXPECT_TRUE(log.Contains(Severity::Warning, "The type tag 'KitTests.Unrelated, KitTests' does not name"));
    EXPECT_TRUE(log.Contains(Severity::Warning, "The type tag 'KitTests.Cat, KitTests' does not name"));

    // At the top level the requested type wins too: the Dog tag is passed over and Pair is read as
    // usual.
    auto top = JsonText::DeserializeFromString<Pair>(R"({"core_InstanceType":"KitTests.Dog, KitTests","b":7})");
    EXPECT_EQ(top->b, 7);
}

TEST_F(JsonTest, PostReadCallbackSeesEveryField)
{
    // The callback copies what it sees, so 9 proves that it runs after the field was filled.
    EXPECT_EQ(JsonText::DeserializeFromString<Checked>(R"({"value":9})")->seenByCallback, 9);
    EXPECT_EQ(JsonText::SerializeToString(Wrapper { Custom("a") }), R"({"custom":{"v":"a"}})");
    auto wrapped = JsonText::DeserializeFromString<Wrapper>(R"({"custom":{"v":"a"}})");
    // The "read:" prefix is added only on reading, which shows that the type's own conversion was
    // used.
    EXPECT_EQ(wrapped->custom.text, "read:a");
}

TEST_F(JsonTest, TypeErasedReadHonoursTheRegistry)
{
    // The target type is known only at run time here, through its registered name, and the tag in
    // the text then narrows it to Dog.
    const auto* animal = Tavelund::Utility::ReflectionUtility::GetType("KitTests.Animal");
    auto instance =
        JsonText::DeserializeFromString(R"({"core_InstanceType":"KitTests.Dog, KitTests","name":"a"})", animal);
    auto asAnimal = instance.As<Animal>();
    ASSERT_TRUE(asAnimal);
    EXPECT_EQ(asAnimal->Sound(), "woof");
    EXPECT_EQ(asAnimal->name, "a");
}

TEST_F(JsonTest, PayloadHoldsCompactText)
{
    auto payload = Json::JsonPayload::CreatePostFromObject(Pair {});
    EXPECT_EQ(payload.Payload(), R"({"b":2,"a":"x"})");
    // Equal sizes mean that the bytes carry neither a terminator nor a byte order mark.
    EXPECT_EQ(payload.BinaryData().size(), payload.Payload().size());
    EXPECT_EQ(Json::JsonPayload::ContentType, "application/json");
}

} // namespace
} // namespace kit_test
