#include "kit/core/json/JsonParser.h"

#include "kit/core/json/InvalidJsonFormatException.h"
#include "kit/core/json/JsonProperty.h"
#include "kit/core/json/JsonUtility.h"
#include "kit/core/logging/Log.h"

#include "base/Utf8.h"

#include <optional>

namespace Tavelund::Serialization::Json {

using Data::JsonObjectType;
using Data::JsonProperty;
using Data::PropertyTree;
using Logging::Format;

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Length of the white-space character at `at`, ASCII or a UTF-8 encoded Unicode space, else 0.
size_t SpaceLength(std::string_view text, size_t at)
{
    if (IsSpace(text[at])) return 1;
    auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0; };
    if (byte(0) == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2; // U+0085, U+00A0
    if (byte(0) == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3; // U+1680
    if (byte(0) == 0xE2 && byte(1) == 0x80 &&
        (byte(2) <= 0x8A || byte(2) == 0xA8 || byte(2) == 0xA9 || byte(2) == 0xAF) && byte(2) >= 0x80)
        return 3; // U+2000 to U+200A, U+2028, U+2029, U+202F
    if (byte(0) == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3; // U+205F
    if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3; // U+3000
    return 0;
}

size_t SkipSpace(std::string_view text, size_t at)
{
    while (at < text.size()) {
        size_t length = SpaceLength(text, at);
        if (length == 0) break;
        at += length;
    }
    return at;
}

// Characters that end an unquoted value.
bool EndsUnquoted(char c)
{
    switch (c) {
    case '"':
    case ':':
    case '{':
    case '[':
    case ',':
    case '}':
    case ']':
        return true;
    default:
        return false;
    }
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Reader {
public:
    explicit Reader(std::string_view text) : text(text) { }

    std::shared_ptr<PropertyTree> ParseContainer(size_t start, size_t& end, int depth);

private:
    std::string Excerpt(size_t position) const
    {
        size_t from = position > 10 ? position - 10 : 0;
        return std::string(text.substr(std::min(from, text.size()), 30));
    }

    [[noreturn]] void Fail(size_t position, std::string_view what) const
    {
        throw InvalidJsonFormatException(Format("JSON error at '{0}' '{1}': {2}", position, Excerpt(position), what));
    }
    [[noreturn]] void FailNoKey(size_t position) const
    {
        Fail(position, "Read a ':' character, but there is no key before it.");
    }
    [[noreturn]] void FailMisplaced(size_t position, char c) const
    {
        throw InvalidJsonFormatException(Format("JSON error at '{0}' '{2}': Read a '{1}' character, but because "
                                                "currently not parsing neither key, nor value, this is not allowed.",
            position, c, Excerpt(position)));
    }
    [[noreturn]] void FailQuoteInValue(size_t position) const
    {
        Fail(position, "Read a '\"' character, but currently parsing unenquoted value, this is not allowed!");
    }

    size_t ReadString(size_t quote, std::string& out) const;
    void CheckNewKey(const PropertyTree& tree, const std::string& key, size_t position) const
    {
        if (tree.HasOwnKey(key)) Fail(position, Format("The key '{0}' appears more than once in one object.", key));
    }
    char32_t ReadUnicodeUnit(size_t at) const;
    static void AddValue(PropertyTree& tree, std::string key, std::string value, bool quoted);

    std::string_view text;
};

char32_t Reader::ReadUnicodeUnit(size_t at) const
{
    if (at + 4 > text.size()) Fail(text.size(), "The text ends inside a string.");
    char32_t unit = 0;
    for (size_t i = 0; i < 4; ++i) {
        int digit = HexValue(text[at + i]);
        if (digit < 0) {
            throw InvalidJsonFormatException(
                Format("The incoming unicode sequence '0x{0}' can not be parsed to an integer!", text.substr(at, 4)));
        }
        unit = unit * 16 + static_cast<char32_t>(digit);
    }
    return unit;
}

// Returns the position of the closing quote.
size_t Reader::ReadString(size_t quote, std::string& out) const
{
    out.clear();
    for (size_t i = quote + 1; i < text.size(); ++i) {
        // Plain runs go in whole, so a string without escapes is built with one allocation.
        size_t plainEnd = i;
        while (plainEnd < text.size() && text[plainEnd] != '"' && text[plainEnd] != '\\')
            ++plainEnd;
        out.append(text.data() + i, plainEnd - i);
        i = plainEnd;
        if (i >= text.size()) break;
        if (text[i] == '"') return i;
        if (++i >= text.size()) break;
        switch (char escaped = text[i]) {
        case '"':
        case '\\':
        case '/':
            out += escaped;
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            char32_t unit = ReadUnicodeUnit(i + 1);
            i += 4;
            char32_t codePoint = unit;
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 2 < text.size() && text[i + 1] == '\\' && text[i + 2] == 'u') {
                char32_t low = ReadUnicodeUnit(i + 3);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    codePoint = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
            }
            if (codePoint >= 0xD800 && codePoint <= 0xDFFF) codePoint = 0xFFFD; // a lone surrogate has no UTF-8 form
            base::AppendUtf8(out, codePoint);
            break;
        }
        default:
            throw InvalidJsonFormatException(
                Format("The incoming character '{0}' ({1}) is not a valid escaped character!", escaped,
                    static_cast<int>(static_cast<unsigned char>(escaped))));
        }
    }
    Fail(quote, "The text ends inside a string.");
}

void Reader::AddValue(PropertyTree& tree, std::string key, std::string value, bool quoted)
{
    JsonObjectType type = JsonObjectType::String;
    if (!quoted) {
        if (value == "true" || value == "false")
            type = JsonObjectType::Boolean;
        else if (value == "null")
            type = JsonObjectType::Null;
        else if (JsonUtility::IsValidJsonNumber(value))
            type = JsonObjectType::Number;
        else
            Logging::Log::ErrorFormat("The value {0} is not a proper unescaped value in JSON. This will throw "
                                      "exceptions in future updates",
                value);
    }
    tree.AddProperty(std::move(key), std::make_shared<JsonProperty>(std::move(value), type));
}

std::shared_ptr<PropertyTree> Reader::ParseContainer(size_t start, size_t& end, int depth)
{
    if (depth > JsonParser::MaxDepth) Fail(start, "The document is nested too deeply.");
    auto tree = std::make_shared<PropertyTree>();
    bool sequential = text[start] == '[';
    tree->HasSequentialLayout = sequential;
    size_t index = 0;
    std::optional<std::string> key;
    std::string token;
    bool haveToken = false;
    bool quoted = false;
    bool inUnquoted = false;
    auto memberKey = [&](size_t position, char c) {
        if (sequential) return std::to_string(index++);
        if (!key) FailMisplaced(position, c);
        return std::move(*key);
    };

    for (size_t i = start + 1; i < text.size(); ++i) {
        if (size_t space = SpaceLength(text, i)) {
            i += space - 1;
            inUnquoted = false;
            continue;
        }
        char c = text[i];
        switch (c) {
        case '"':
            if (inUnquoted) FailQuoteInValue(i);
            if (haveToken) FailMisplaced(i, c);
            i = ReadString(i, token);
            haveToken = quoted = true;
            break;
        case ':':
            if (!haveToken) FailNoKey(i);
            if (sequential || key) FailMisplaced(i, c);
            key = std::move(token);
            token.clear();
            haveToken = inUnquoted = false;
            break;
        case '{':
        case '[': {
            if (haveToken || (!sequential && !key)) FailMisplaced(i, c);
            size_t subEnd = i;
            std::string subKey = memberKey(i, c);
            CheckNewKey(*tree, subKey, i);
            auto subtree = ParseContainer(i, subEnd, depth + 1);
            tree->AddPropertyTree(std::move(subKey), subtree);
            key.reset();
            i = subEnd;
            break;
        }
        case ',':
        case '}':
        case ']':
            if (haveToken) {
                std::string valueKey = memberKey(i, c);
                CheckNewKey(*tree, valueKey, i);
                AddValue(*tree, std::move(valueKey), std::move(token), quoted);
            }
            token.clear();
            key.reset();
            haveToken = quoted = inUnquoted = false;
            if (c != ',') {
                end = i;
                return tree;
            }
            break;
        default: {
            if (haveToken && !inUnquoted) FailMisplaced(i, c);
            size_t valueEnd = i + 1;
            while (valueEnd < text.size() && !EndsUnquoted(text[valueEnd]) && SpaceLength(text, valueEnd) == 0)
                ++valueEnd;
            token.append(text.data() + i, valueEnd - i);
            i = valueEnd - 1;
            haveToken = inUnquoted = true;
            quoted = false;
            break;
        }
        }
    }
    Fail(text.size(), "The text ends inside an object or array.");
}

} // namespace

std::shared_ptr<PropertyTree> JsonParser::ParseJsonToPropertyTree(std::string_view text, size_t start, size_t& end)
{
    // A leading byte-order mark, as editors on some systems write one.
    if (start == 0 && text.starts_with("\xEF\xBB\xBF")) start = 3;
    start = SkipSpace(text, start);
    if (start >= text.size()) {
        end = text.size();
        return std::make_shared<PropertyTree>();
    }
    if (text[start] != '{' && text[start] != '[')
        throw InvalidJsonFormatException(Format("JSON error at '{0}': A JSON document starts with '{' or '['.", start));
    return Reader(text).ParseContainer(start, end, 1);
}

std::shared_ptr<PropertyTree> JsonParser::ParseJsonToPropertyTree(std::string_view text)
{
    size_t end = 0;
    return ParseJsonToPropertyTree(text, 0, end);
}

void JsonParser::AppendJson(std::string& out, const PropertyTree& tree)
{
    bool sequential = tree.HasSequentialLayout;
    out += sequential ? '[' : '{';
    bool first = true;
    auto member = [&](const std::string& key) {
        if (!first) out += ',';
        first = false;
        if (!sequential) {
            out += '"';
            JsonUtility::AppendEscaped(out, key);
            out += "\":";
        }
    };
    for (const auto& [key, property] : tree.Properties()) {
        member(key);
        if (Data::ObjectTypeOf(*property) == JsonObjectType::String) {
            out += '"';
            JsonUtility::AppendEscaped(out, property->Value());
            out += '"';
        } else {
            out += property->Value();
        }
    }
    for (const auto& [key, subtree] : tree.PropertyTrees()) {
        member(key);
        AppendJson(out, *subtree);
    }
    out += sequential ? ']' : '}';
}

std::string JsonParser::GetJsonFromPropertyTree(const PropertyTree& tree)
{
    std::string out;
    AppendJson(out, tree);
    return out;
}

} // namespace Tavelund::Serialization::Json
