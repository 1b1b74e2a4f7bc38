#include "platform/engine/scenes/ContentJsonReader.h"
#include "platform/engine/scenes/DataValue.h"

#include "base/WholeFile.h"
#include "tests/support/ShippedContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using engine::ContentJsonReader;
using nlohmann::json;

// The document as nlohmann-json values, kind for kind.
json AsJson(const engine::DataValue& value)
{
    if (value.IsBool()) return value.AsBool();
    if (value.IsUnsigned()) return value.AsUint64();
    if (value.IsInteger()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();
    if (value.IsArray()) {
        json array = json::array();
        for (size_t i = 0; i < value.Size(); ++i)
            array.push_back(AsJson(value[i]));
        return array;
    }
    if (value.IsObject()) {
        json object = json::object();
        for (size_t i = 0; i < value.Size(); ++i)
            object[std::string(value.KeyAt(i))] = AsJson(value[i]);
        return object;
    }
    return nullptr;
}

// Equal values of equal kinds all the way down, members in the same order: nlohmann-json's ==
// takes 1 and 1u and 1.0 alike.
bool SameTree(const json& a, const json& b)
{
    // The type tells signed, unsigned and floating numbers apart, which == would not. Equal sizes
    // also let the loops below walk both values without running past the end of the second.
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        // Objects are kept sorted by key, so walking both in step compares like with like whatever
        // the order in the text.
        for (auto ai = a.begin(), bi = b.begin(); ai != a.end(); ++ai, ++bi)
            if (ai.key() != bi.key() || !SameTree(*ai, *bi)) return false;
        return true;
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameTree(a[i], b[i])) return false;
        return true;
    }
    // Scalars only, already known to be of the same kind.
    return a == b;
}

// What nlohmann-json's own parser makes of `text`, beside the reader's.
void ExpectAsNlohmann(const std::string& text)
{
    SCOPED_TRACE(text.size() > 80 ? text.substr(0, 80) + "..." : text);
    json expected = json::parse(text, nullptr, false);
    auto read = ContentJsonReader::Parse(text);
    ASSERT_EQ(read.has_value(), !expected.is_discarded());
    if (read) {
        const json got = AsJson(engine::DataValue::View(*read));
        EXPECT_TRUE(SameTree(got, expected)) << got.dump() << " against " << expected.dump();
    }
}

TEST(ContentJsonReaderTest, ReadsEveryShippedFileAsNlohmannJsonDoes)
{
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(support::ShippedContent())) {
        if (entry.path().extension() != ".json") continue;
        std::error_code error;
        auto text = base::ReadWholeFile(entry.path(), error);
        ASSERT_TRUE(text) << entry.path();
        ExpectAsNlohmann(*text);
        ++files;
    }
    // A wrong or nearly empty directory would otherwise pass without having compared much.
    EXPECT_GT(files, 50);
}

TEST(ContentJsonReaderTest, AgreesWithNlohmannJsonOnEdgeCases)
{
    using namespace std::string_literals;
    const std::string cases[] = {
        // Numbers: kinds, ranges and grammar.
        "0",
        "-0",
        "1",
        "-1",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "1.5",
        "-0.0",
        "1e2",
        "1E+2",
        "2.5e-3",
        "1e-400",
        "1e400",
        "-1e400",
        "01",
        "1.",
        ".5",
        "+1",
        "1e",
        "-",
        "0x10",
        "1.7976931348623157e308",
        // Strings: escapes, surrogates, UTF-8 and control characters.
        R"("a\"b\\c\/d\b\f\n\r\t")",
        R"("\u0041\u00e9\u20ac")",
        R"("\ud83d\ude00")",
        R"("\ud83d")",
        R"("\ude00")",
        R"("\ud83dx")",
        R"("\u12")",
        R"("\x")",
        "\"caf\xC3\xA9\"",
        "\"\xC3\"",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xF0\x9F\x98\x80\"",
        "\"tab\there\"",
        "\"\x7F\"",
        "\"\\u0000\""s,
        "\"open",
        // Containers, literals, space and what may follow the value.
        "{}",
        "[]",
        " { \"a\" : [1, {\"b\": null}] } ",
        R"({"a":1,"a":2})",
        R"({"b":1,"a":2})",
        R"({"a":[1,{"z":2}],"b":{"c":[3]},"a":{"x":[4,5]},"é":0,"A":1})",
        R"([{"k":1,"k":[2],"j":3},[],{"k":{"k":{"k":4}}}])",
        "[1,]",
        "{\"a\":1,}",
        "[1 2]",
        "{\"a\" 1}",
        "{1:2}",
        "true",
        "false",
        "null",
        "tru",
        "nul",
        "[true,false,null]",
        "\xEF\xBB\xBF{}",
        "{} x",
        "{}{}",
        "",
        "   ",
        "\n\t\r[ ]\n",
    };
    for (const auto& text : cases)
        ExpectAsNlohmann(text);
    // An object large enough to be ordered otherwise than a small one, with names repeated.
    std::string many = "{";
    for (int i = 0; i < 200; ++i)
        many += (i ? ",\"" : "\"") + std::to_string((i * 37) % 150) + "\":[" + std::to_string(i) + "]";
    ExpectAsNlohmann(many + "}");
}

TEST(ContentJsonReaderTest, ValuesAreFoundByNameAndKeptPastTheirDocument)
{
    engine::DataValue kept;
    {
        auto document = ContentJsonReader::Parse(
            R"({"b": {"list": [1, "two", -3.5, {"z": [true], "y": {}}]}, "a": true, "c": null})");
        ASSERT_TRUE(document);
        const engine::DataValue root = engine::DataValue::View(*document);
        EXPECT_TRUE(root.Find("a")->AsBool());
        EXPECT_TRUE(root.Find("c")->IsNull());
        EXPECT_FALSE(root.Find("d"));
        EXPECT_FALSE(root.Find("b")->Find("list")->Find("x")); // not an object
        EXPECT_TRUE(root[7].IsNull());
        kept = root.Find("b")->Owned();
    }
    const engine::DataValue list = *kept.Find("list");
    ASSERT_EQ(list.Size(), 4u);
    EXPECT_EQ(list[0].As<int>(), 1);
    EXPECT_EQ(list[1].AsString(), "two");
    EXPECT_DOUBLE_EQ(list[2].AsDouble(), -3.5);
    EXPECT_THROW(list[1].AsDouble(), engine::DataValue::KindError);
    EXPECT_EQ(list[3].KeyAt(0), "y");
    EXPECT_TRUE((*list[3].Find("z"))[0].AsBool());
    EXPECT_EQ(list[3].Find("y")->Size(), 0u);
    EXPECT_EQ(kept.KeyAt(0), "list");
}

TEST(ContentJsonReaderTest, RefusesNestingBeyondItsDepthInsteadOfOverflowing)
{
    const int limit = ContentJsonReader::MaxDepth;
    // A depth of 3 gives [[[]]], which is valid JSON at any depth, so only the limit can make the
    // reader refuse it.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ContentJsonReader::Parse(nested(limit)));
    // The limit is inclusive: MaxDepth levels are read, one more is refused.
    EXPECT_FALSE(ContentJsonReader::Parse(nested(limit + 1)));
    // A million open brackets must end in a refusal; recursion without a limit would exhaust the
    // stack long before the end of the text.
    EXPECT_FALSE(ContentJsonReader::Parse(std::string(1'000'000, '[')));
}

} // namespace
