/*
 * Turns JSON text into a property tree in one forward pass and writes a tree back as compact text.
 * Parsing skips leading white space, sizes one ParsedJson for the rest of the input and lets a
 * Reader fill it, recursing once per nested container; the result is a tree over node 0. Decoded
 * texts are appended to one character block and nodes refer to them by offset, so the order of
 * writes matters: a member's key lies directly before its value, and a container's node before
 * those of its members. Syntax errors the reader detects leave as exceptions.
 */
#include "kit/core/json/JsonParser.h"

#include "kit/core/json/InvalidJsonFormatException.h"
#include "kit/core/json/JsonProperty.h"
#include "kit/core/json/JsonUtility.h"
#include "kit/core/json/ParsedJson.h"
#include "kit/core/logging/Log.h"

#include "base/Utf8.h"

#include <array>
#include <cstring>
#include <limits>
#include <unordered_set>

namespace Tavelund::Serialization::Json {

using Data::JsonObjectType;
using Data::JsonProperty;
using Data::ParsedJson;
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
    // Reading past the end yields 0, which equals none of the bytes tested below, so a sequence
    // cut off by the end of the text counts as no space.
    auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0; };
    if (byte(0) == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2; // U+0085, U+00A0
    if (byte(0) == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3; // U+1680
    // The lower bound on the third byte is needed too: a missing byte reads as 0 and would
    // otherwise pass the test against 0x8A.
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

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Characters that end an unquoted value, and white space, by byte; bytes that may start a
// UTF-8 encoded Unicode space are marked for a closer look.
enum ByteClass : uint8_t { Plain = 0, Ends = 1, Space = 2, MaybeSpace = 3 };

// Bytes not named here stay Plain. The Space entries have to match IsSpace, and each lead byte
// tested in SpaceLength has to be MaybeSpace, or SpaceAt would never ask about it.
constexpr std::array<ByteClass, 256> ByteClasses = [] {
    std::array<ByteClass, 256> classes {};
    for (char c : { '"', ':', '{', '[', ',', '}', ']' })
        classes[static_cast<unsigned char>(c)] = Ends;
    for (char c : { ' ', '\t', '\n', '\r', '\v', '\f' })
        classes[static_cast<unsigned char>(c)] = Space;
    for (unsigned char c : { 0xC2, 0xE1, 0xE2, 0xE3 })
        classes[c] = MaybeSpace;
    return classes;
}();

// The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
ByteClass ClassOf(char c)
{
    return ByteClasses[static_cast<unsigned char>(c)];
}

// Reads a document into a ParsedJson: each container gets its node, followed by its members.
class Reader {
public:
    // The document's block must have room for all text from the container's start on, since out_
    // advances without looking at the capacity.
    Reader(std::string_view text, ParsedJson& document) : text_(text), document_(document), out_(document.Chars()) { }

    // Returns the position of the closing bracket.
    size_t ParseContainer(size_t start, int depth, uint32_t key, uint32_t keyLength);

private:
    using Node = ParsedJson::Node;

    // A text written to the document.
    struct Span {
        uint32_t at = 0;
        uint32_t length = 0;
    };

    // The keys of one object read so far: small objects are scanned, large ones hashed.
    class KeySet {
    public:
        KeySet(const ParsedJson& document, uint32_t container) : document_(document), container_(container) { }

        // False when `key` is there already.
        bool Insert(std::string_view key);

    private:
        static constexpr uint32_t ScanLimit = 16;

        // Most keys differ in length or first byte, so a call to memcmp is rarely due.
        static bool Same(std::string_view a, std::string_view b)
        {
            // The empty check comes first because two empty keys have no first byte to compare.
            return a.size() == b.size() &&
                (a.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), a.size()) == 0));
        }

        // The object is still open, so its members run to the last node; the key being
        // inserted is not among them yet.
        template<class F> void ForEachEarlierKey(F&& visit) const
        {
            const auto& nodes = document_.nodes;
            // A nested container's extent is the node after its last member, so jumping there
            // skips its contents. It is already set, because a nested container closes before the
            // next key is inserted.
            for (auto at = container_ + 1; at < nodes.size(); at = nodes[at].IsContainer() ? nodes[at].extent : at + 1)
                visit(document_.Key(nodes[at]));
        }

        const ParsedJson& document_;
        uint32_t container_;
        uint32_t count_ = 0;
        // Holds views into the document's character block, which stays put while the node vector
        // grows, so they remain valid.
        std::unique_ptr<std::unordered_set<std::string_view>> hashed_;
    };

    std::string Excerpt(size_t position) const
    {
        // Shows up to 30 bytes, beginning 10 before the position: an error at 25 shows bytes 15 to
        // 44.
        size_t from = position > 10 ? position - 10 : 0;
        return std::string(text_.substr(std::min(from, text_.size()), 30));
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

    // Length of the white-space character at `at`, ASCII or a UTF-8 encoded Unicode space, else 0.
    size_t SpaceAt(size_t at) const
    {
        // Only the possible lead bytes go on to the slower sequence test. The byte at `at` must
        // exist, so callers check the bound first.
        switch (ClassOf(text_[at])) {
        case Space:
            return 1;
        case MaybeSpace:
            return SpaceLength(text_, at);
        default:
            return 0;
        }
    }

    // Copies the bytes undecoded, which suits unquoted tokens; ReadString writes its own output
    // because it has escapes to resolve.
    Span Write(const char* from, size_t length)
    {
        Span span { static_cast<uint32_t>(out_ - document_.Chars()), static_cast<uint32_t>(length) };
        std::memcpy(out_, from, length);
        out_ += length;
        return span;
    }
    // Returns the position of the closing quote.
    size_t ReadString(size_t quote, Span& read);
    char32_t ReadUnicodeUnit(size_t at) const;
    void AddValue(Span key, Span value, bool quoted);

    std::string_view text_;
    ParsedJson& document_;
    char* out_;
};

// Up to 16 keys, a new key is compared with those before it. The 17th switches to hashing: the set
// is filled from the nodes already there, then takes the new key. Callers must insert a key before
// adding its member's node, or the key would be found as its own duplicate.
bool Reader::KeySet::Insert(std::string_view key)
{
    if (hashed_) return hashed_->insert(key).second;
    if (++count_ <= ScanLimit) {
        bool fresh = true;
        ForEachEarlierKey([&](std::string_view earlier) { fresh = fresh && !Same(earlier, key); });
        return fresh;
    }
    hashed_ = std::make_unique<std::unordered_set<std::string_view>>();
    hashed_->reserve(ScanLimit * 4);
    ForEachEarlierKey([&](std::string_view earlier) { hashed_->insert(earlier); });
    return hashed_->insert(key).second;
}

// Reads four hex digits, highest first: 00e9 goes 0, 0, 14, then 14 * 16 + 9 = 233. The caller's
// position is not moved, so ReadString can look at a second escape before accepting it.
char32_t Reader::ReadUnicodeUnit(size_t at) const
{
    if (at + 4 > text_.size()) Fail(text_.size(), "The text ends inside a string.");
    char32_t unit = 0;
    for (size_t i = 0; i < 4; ++i) {
        int digit = HexValue(text_[at + i]);
        if (digit < 0) {
            throw InvalidJsonFormatException(
                Format("The incoming unicode sequence '0x{0}' can not be parsed to an integer!", text_.substr(at, 4)));
        }
        unit = unit * 16 + static_cast<char32_t>(digit);
    }
    return unit;
}

// Decodes straight into the document's block: a run without quotes or backslashes is copied whole,
// then either the quote ends the string or one escape is resolved. Each escape leaves i on its
// last byte, because the loop's own increment steps past it.
size_t Reader::ReadString(size_t quote, Span& read)
{
    read = { static_cast<uint32_t>(out_ - document_.Chars()), 0 };
    const char* data = text_.data();
    const size_t size = text_.size();
    for (size_t i = quote + 1; i < size; ++i) {
        // Plain runs go in whole.
        size_t plainEnd = i;
        while (plainEnd < size && data[plainEnd] != '"' && data[plainEnd] != '\\')
            ++plainEnd;
        std::memcpy(out_, data + i, plainEnd - i);
        out_ += plainEnd - i;
        i = plainEnd;
        if (i >= size) break;
        if (data[i] == '"') {
            read.length = static_cast<uint32_t>(out_ - document_.Chars()) - read.at;
            return i;
        }
        if (++i >= size) break;
        switch (char escaped = data[i]) {
        case '"':
        case '\\':
        case '/':
            *out_++ = escaped;
            break;
        case 'b':
            *out_++ = '\b';
            break;
        case 'f':
            *out_++ = '\f';
            break;
        case 'n':
            *out_++ = '\n';
            break;
        case 'r':
            *out_++ = '\r';
            break;
        case 't':
            *out_++ = '\t';
            break;
        case 'u': {
            char32_t unit = ReadUnicodeUnit(i + 1);
            i += 4;
            char32_t codePoint = unit;
            // A high surrogate is joined only with a low one escaped right after it: D83D and DE00
            // give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. If the second unit is something else,
            // i stays put and that escape is decoded by itself in the next round.
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 2 < size && data[i + 1] == '\\' && data[i + 2] == 'u') {
                char32_t low = ReadUnicodeUnit(i + 3);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    codePoint = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
            }
            if (codePoint >= 0xD800 && codePoint <= 0xDFFF) codePoint = 0xFFFD; // a lone surrogate has no UTF-8 form
            // Never longer than the escape it comes from.
            std::string encoded;
            base::AppendUtf8(encoded, codePoint);
            std::memcpy(out_, encoded.data(), encoded.size());
            out_ += encoded.size();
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

// The literals are matched by exact spelling, so True is no Boolean. Text of no known form is
// logged and kept as a String, which lets parsing go on; written back, it comes out in quotes.
JsonObjectType UnquotedType(std::string_view text)
{
    if (text == "true" || text == "false") return JsonObjectType::Boolean;
    if (text == "null") return JsonObjectType::Null;
    if (JsonUtility::IsValidJsonNumber(text)) return JsonObjectType::Number;
    Logging::Log::ErrorFormat(
        "The value {0} is not a proper unescaped value in JSON. This will throw exceptions in future updates", text);
    return JsonObjectType::String;
}

// A value starts at key.at + key.length, which is where ParsedJson::Value looks for it. With key
// id at 10 and value 42 at 12, the node stores position 10 and lengths 2 and 2. An array member
// has no key, so the value's own position is stored.
void Reader::AddValue(Span key, Span value, bool quoted)
{
    // Nothing is written between a member's key and its value.
    const uint32_t at = key.length ? key.at : value.at;
    const JsonObjectType type = quoted ? JsonObjectType::String : UnquotedType(document_.Text(value.at, value.length));
    document_.nodes.push_back(Node { at, key.length, value.length, type });
}

// A token is held until the next punctuation tells what it was: a colon makes it the key, a comma
// or closing bracket makes it a value. In {"a":1} the colon turns a into memberKey, 1 becomes the
// new token, and the brace stores both as one node.
size_t Reader::ParseContainer(size_t start, int depth, uint32_t key, uint32_t keyLength)
{
    if (depth > JsonParser::MaxDepth) Fail(start, "The document is nested too deeply.");
    const bool sequential = text_[start] == '[';
    // Kept as an index because adding members may reallocate the nodes and would leave a reference
    // dangling.
    const auto self = static_cast<uint32_t>(document_.nodes.size());
    document_.nodes.push_back(Node { key, keyLength, 0, sequential ? JsonObjectType::Array : JsonObjectType::Object });
    KeySet keys(document_, self);
    Span memberKey;
    bool haveKey = false;
    Span token;
    bool haveToken = false;
    bool quoted = false;
    // Only selects the error message: a quote right against an unquoted token, as in ab"c, is
    // reported differently from one that follows white space.
    bool inUnquoted = false;
    // The key of the member that ends at `position`: array members have none.
    auto takeKey = [&](size_t position, char c) {
        if (sequential) return Span {};
        if (!haveKey) FailMisplaced(position, c);
        if (!keys.Insert(document_.Text(memberKey.at, memberKey.length))) {
            Fail(position,
                Format("The key '{0}' appears more than once in one object.",
                    document_.Text(memberKey.at, memberKey.length)));
        }
        // A key serves a single member; the next one has to bring its own.
        haveKey = false;
        return memberKey;
    };

    for (size_t i = start + 1; i < text_.size(); ++i) {
        const char c = text_[i];
        switch (ClassOf(c)) {
        case Space:
            inUnquoted = false;
            continue;
        case MaybeSpace:
            if (size_t space = SpaceAt(i)) {
                // The loop adds one more, so a three-byte space moves i by two here.
                i += space - 1;
                inUnquoted = false;
                continue;
            }
            // A lead byte that begins no space, such as E2 in the euro sign E2 82 AC, is ordinary
            // value text.
            break;
        default:
            break;
        }
        switch (c) {
        case '"':
            if (inUnquoted) FailQuoteInValue(i);
            if (haveToken) FailMisplaced(i, c);
            i = ReadString(i, token);
            haveToken = quoted = true;
            break;
        case ':':
            if (!haveToken) FailNoKey(i);
            if (sequential || haveKey) FailMisplaced(i, c);
            // The held token, quoted or not, turns out to be the key. Its text stays where it was
            // written, and the value will land right behind it.
            memberKey = token;
            haveKey = true;
            haveToken = inUnquoted = false;
            break;
        case '{':
        case '[': {
            if (haveToken || (!sequential && !haveKey)) FailMisplaced(i, c);
            Span subKey = takeKey(i, c);
            // The child adds its own node under this key, so no AddValue follows. The returned
            // position is its closing bracket, and the loop continues after that.
            i = ParseContainer(i, depth + 1, subKey.at, subKey.length);
            break;
        }
        case ',':
        case '}':
        case ']':
            // No token is pending in an empty container or after a nested one, whose node exists
            // already, so nothing is added then.
            if (haveToken) AddValue(takeKey(i, c), token, quoted);
            haveKey = haveToken = quoted = inUnquoted = false;
            if (c != ',') {
                // All descendants are stored by now, so the node count is the index just past
                // them. In [1,[2]] the inner array is node 2 and its member node 3, which gives
                // both arrays an extent of 4.
                document_.nodes[self].extent = static_cast<uint32_t>(document_.nodes.size());
                return i;
            }
            break;
        default: {
            if (haveToken) FailMisplaced(i, c);
            size_t valueEnd = i + 1;
            // A byte that merely might start a space is settled by SpaceAt, so other multi-byte
            // text stays part of the value.
            while (valueEnd < text_.size() && ClassOf(text_[valueEnd]) != Ends && SpaceAt(valueEnd) == 0)
                ++valueEnd;
            token = Write(text_.data() + i, valueEnd - i);
            // Steps back to the last byte of the value so that the main loop still sees and acts
            // on whatever ended it.
            i = valueEnd - 1;
            haveToken = inUnquoted = true;
            quoted = false;
            break;
        }
        }
    }
    Fail(text_.size(), "The text ends inside an object or array.");
}

} // namespace

// The reader gets the whole view, so `end` and the positions in error messages count from the
// front of `text`, not from `start`. When only white space is left, `end` is the text's size.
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
    // Texts and node positions are 32-bit.
    if (text.size() - start > std::numeric_limits<uint32_t>::max())
        throw InvalidJsonFormatException(Format("JSON error at '{0}': The document is too large.", start));
    auto document = std::make_shared<ParsedJson>(text.size() - start);
    // Most documents hold a node for every six bytes or more, so the nodes seldom move.
    document->nodes.reserve((text.size() - start) / 6 + 4);
    // Depth counts from 1, so 100 nested containers pass and the 101st is refused. The root has no
    // key, hence the zeros.
    end = Reader(text, *document).ParseContainer(start, 1, 0, 0);
    return std::make_shared<PropertyTree>(std::move(document), 0);
}

std::shared_ptr<PropertyTree> JsonParser::ParseJsonToPropertyTree(std::string_view text)
{
    size_t end = 0;
    return ParseJsonToPropertyTree(text, 0, end);
}

// Each level appends to the same string, so nesting causes no copying of finished parts. Scalars
// and subtrees come from separate lists: an object with a nested a and a scalar b becomes
// {"b":1,"a":{}}.
void JsonParser::AppendJson(std::string& out, const PropertyTree& tree)
{
    bool sequential = tree.HasSequentialLayout;
    out += sequential ? '[' : '{';
    bool first = true;
    // Both loops share `first`, so a comma also separates the last scalar from the first subtree.
    // Array members get no key.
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
            // Numbers, booleans and null go out as their stored text, so 1.50 stays 1.50.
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
