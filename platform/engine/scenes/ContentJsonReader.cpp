#include "platform/engine/scenes/ContentJsonReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns -1 for any other character, which makes the escape being read fail.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Splits the code into six-bit groups behind a lead byte: U+20AC becomes E2 82 AC. The caller must
// pass no surrogate and nothing above U+10FFFF; Escape sees to both.
void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at `at` (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0.
size_t Utf8Length(const char* at, const char* end)
{
    // Past the end this gives 0, which no tail range includes, so a sequence cut off by the end of
    // the text is refused without reading beyond it.
    auto byte = [&](size_t i) { return at + i < end ? static_cast<unsigned char>(at[i]) : 0u; };
    auto tail = [&](size_t i, unsigned low = 0x80, unsigned high = 0xBF) { return byte(i) >= low && byte(i) <= high; };
    const unsigned lead = byte(0);
    // C0 and C1 could only begin overlong forms of ASCII, so leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) return tail(1) ? 2 : 0;
    // A second byte below A0 would encode a code under U+0800, which fits in two bytes.
    if (lead == 0xE0) return tail(1, 0xA0) && tail(2) ? 3 : 0;
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return tail(1) && tail(2) ? 3 : 0;
    // ED followed by A0 or more would encode a surrogate, from U+D800 on.
    if (lead == 0xED) return tail(1, 0x80, 0x9F) && tail(2) ? 3 : 0;
    if (lead == 0xF0) return tail(1, 0x90) && tail(2) && tail(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return tail(1) && tail(2) && tail(3) ? 4 : 0;
    // F4 90 would already be U+110000.
    if (lead == 0xF4) return tail(1, 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
    return 0;
}

// Bytes a string takes as they are: printable ASCII but the quote and the backslash.
constexpr auto PlainInString = [] {
    std::array<bool, 256> plain {};
    for (int c = 0x20; c < 0x80; ++c)
        plain[c] = c != '"' && c != '\\';
    return plain;
}();

} // namespace

std::optional<ContentDocument> ContentJsonReader::Parse(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    ContentDocument document { ContentDocument::Empty {} };
    // About one value and one text in every 40 bytes of the content files, which are indented.
    document.nodes_.reserve(text.size() / 32 + 1);
    document.texts_.reserve(text.size() / 32 + 1);
    document.characters_.reserve(text.size() / 4);
    ContentJsonReader reader(text, document);
    reader.SkipSpace();
    if (!reader.Value(0)) return std::nullopt;
    reader.SkipSpace();
    if (reader.at_ != reader.end_) return std::nullopt;
    document.root_ = static_cast<std::uint32_t>(document.nodes_.size());
    document.nodes_.push_back(reader.pending_.back());
    return document;
}

void ContentJsonReader::SkipSpace()
{
    while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t'))
        ++at_;
}

bool ContentJsonReader::Value(int depth)
{
    if (at_ == end_) return false;
    if (*at_ == '{') return Object(depth + 1);
    if (*at_ == '[') return Array(depth + 1);
    // Containers are placed when they close; a plain value waits among its container's children.
    Node& node = pending_.emplace_back();
    switch (*at_) {
    case '"':
        node.kind = Kind::String;
        return String(node.text);
    case 't':
        node.kind = Kind::Bool;
        node.boolean = true;
        return Literal("true");
    case 'f':
        node.kind = Kind::Bool;
        node.boolean = false;
        return Literal("false");
    case 'n':
        return Literal("null");
    default:
        return Number(node);
    }
}

bool ContentJsonReader::Object(int depth)
{
    if (depth > MaxDepth) return false;
    const size_t base = pending_.size();
    bool read = Members('}', [&] {
        if (at_ == end_ || *at_ != '"') return false;
        std::uint32_t key = 0;
        if (!String(key)) return false;
        SkipSpace();
        if (at_ == end_ || *at_ != ':') return false;
        ++at_;
        SkipSpace();
        if (!Value(depth)) return false;
        pending_.back().key = key;
        return true;
    });
    if (!read) return false;
    OrderMembers(base);
    Close(Kind::Object, base);
    return true;
}

bool ContentJsonReader::Array(int depth)
{
    if (depth > MaxDepth) return false;
    const size_t base = pending_.size();
    if (!Members(']', [&] { return Value(depth); })) return false;
    Close(Kind::Array, base);
    return true;
}

void ContentJsonReader::OrderMembers(size_t base)
{
    // By name, keeping the order of equal names, so that the last of them is the one kept.
    auto name = [&](const Node& member) { return document_.Text(member.key); };
    auto before = [&](const Node& a, const Node& b) { return name(a) < name(b); };
    const auto first = pending_.begin() + static_cast<std::ptrdiff_t>(base);
    if (pending_.end() - first < 2) return;
    if (pending_.end() - first > 32) {
        std::stable_sort(first, pending_.end(), before);
    } else {
        for (auto at = first + 1; at < pending_.end(); ++at)
            for (auto place = at; place > first && before(*place, *(place - 1)); --place)
                std::iter_swap(place, place - 1);
    }
    auto kept = first;
    for (auto at = first; at < pending_.end(); ++at) {
        if (at + 1 < pending_.end() && name(*at) == name(*(at + 1))) continue;
        *kept++ = *at;
    }
    pending_.erase(kept, pending_.end());
}

void ContentJsonReader::Close(Kind kind, size_t base)
{
    Node container;
    container.kind = kind;
    container.children.first = static_cast<std::uint32_t>(document_.nodes_.size());
    container.children.count = static_cast<std::uint32_t>(pending_.size() - base);
    document_.nodes_.insert(
        document_.nodes_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(base), pending_.end());
    pending_.resize(base);
    pending_.push_back(container);
}

// Calls `readMember` with the reader on a member's first character, spaces skipped. After a comma
// another member must follow, so "[1,]" fails when Value meets the bracket.
template<class ReadMember> bool ContentJsonReader::Members(char close, ReadMember readMember)
{
    ++at_; // the opening bracket
    SkipSpace();
    // Only here, before any member, may the container close without one.
    if (at_ < end_ && *at_ == close) {
        ++at_;
        return true;
    }
    for (;;) {
        if (!readMember()) return false;
        SkipSpace();
        if (at_ == end_) return false;
        if (*at_ == close) {
            ++at_;
            return true;
        }
        if (*at_ != ',') return false;
        ++at_;
        SkipSpace();
    }
}

bool ContentJsonReader::String(std::uint32_t& text)
{
    std::string& into = document_.characters_;
    const size_t start = into.size();
    ++at_; // the opening quote
    for (;;) {
        const char* run = at_;
        while (at_ < end_ && PlainInString[static_cast<unsigned char>(*at_)])
            ++at_;
        into.append(run, at_);
        if (at_ == end_) return false;
        const unsigned char c = static_cast<unsigned char>(*at_);
        if (c == '"') {
            ++at_;
            document_.texts_.push_back(
                { static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(into.size() - start) });
            text = static_cast<std::uint32_t>(document_.texts_.size() - 1);
            return true;
        }
        if (c == '\\') {
            if (!Escape(into)) return false;
            continue;
        }
        if (c < 0x20) return false;
        const size_t length = Utf8Length(at_, end_);
        if (length == 0) return false;
        into.append(at_, length);
        at_ += length;
    }
}

bool ContentJsonReader::Escape(std::string& into)
{
    // Needs the backslash, where the reader still stands, and the character after it.
    if (end_ - at_ < 2) return false;
    const char kind = at_[1];
    at_ += 2;
    switch (kind) {
    case '"':
    case '\\':
    case '/':
        into += kind;
        return true;
    case 'b':
        into += '\b';
        return true;
    case 'f':
        into += '\f';
        return true;
    case 'n':
        into += '\n';
        return true;
    case 'r':
        into += '\r';
        return true;
    case 't':
        into += '\t';
        return true;
    case 'u':
        break;
    default:
        return false;
    }
    // Reads four hexadecimal digits, "00e9" giving 233. Returns -1, without moving, when fewer are
    // left or one is invalid.
    auto unit = [&]() -> int {
        if (end_ - at_ < 4) return -1;
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(at_[i]);
            if (digit < 0) return -1;
            value = value * 16 + digit;
        }
        at_ += 4;
        return value;
    };
    const int first = unit();
    // A low surrogate may only come second in a pair.
    if (first < 0 || (first >= 0xDC00 && first <= 0xDFFF)) return false;
    char32_t code = static_cast<char32_t>(first);
    if (first >= 0xD800 && first <= 0xDBFF) {
        if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
        at_ += 2;
        const int second = unit();
        // A failed read gives -1 and is refused by the same test.
        if (second < 0xDC00 || second > 0xDFFF) return false;
        // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        code = 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (static_cast<char32_t>(second) - 0xDC00);
    }
    AppendUtf8(into, code);
    return true;
}

bool ContentJsonReader::Number(Node& into)
{
    const char* start = at_;
    if (at_ < end_ && *at_ == '-') ++at_;
    if (at_ == end_ || !IsDigit(*at_)) return false;
    if (*at_ == '0')
        ++at_;
    else
        while (at_ < end_ && IsDigit(*at_))
            ++at_;
    bool integer = true;
    if (at_ < end_ && *at_ == '.') {
        integer = false;
        ++at_;
        if (at_ == end_ || !IsDigit(*at_)) return false;
        while (at_ < end_ && IsDigit(*at_))
            ++at_;
    }
    if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
        integer = false;
        ++at_;
        if (at_ < end_ && (*at_ == '+' || *at_ == '-')) ++at_;
        if (at_ == end_ || !IsDigit(*at_)) return false;
        while (at_ < end_ && IsDigit(*at_))
            ++at_;
    }
    if (integer) {
        // Signed when negative, unsigned otherwise; out of range, a floating number.
        if (*start == '-') {
            int64_t value = 0;
            if (std::from_chars(start, at_, value).ec == std::errc()) {
                into.kind = Kind::Signed;
                into.signedNumber = value;
                return true;
            }
        } else {
            uint64_t value = 0;
            if (std::from_chars(start, at_, value).ec == std::errc()) {
                into.kind = Kind::Unsigned;
                into.unsignedNumber = value;
                return true;
            }
        }
    }
    double value = 0.0;
    const auto read = std::from_chars(start, at_, value);
    // Below the smallest double the value is zero, as strtod gives it; beyond the largest it is refused.
    if (read.ec == std::errc::result_out_of_range)
        value = std::strtod(std::string(start, at_).c_str(), nullptr);
    else if (read.ec != std::errc())
        return false;
    if (!std::isfinite(value)) return false;
    into.kind = Kind::Double;
    into.number = value;
    return true;
}

// The length is tested first, so the view stays inside the text. "truex" matches here but fails in
// the caller, which finds the "x" where a comma, bracket or end should be.
bool ContentJsonReader::Literal(std::string_view word)
{
    if (static_cast<size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
}

} // namespace engine
