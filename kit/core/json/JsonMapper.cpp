/*
 * Writes records as JSON text and fills them from property trees by walking the field table of the
 * record's type. Writing appends to the buffer held in the arguments, while reading looks up a
 * field for each document member and hands the value to that field's own reader, which can lead
 * back here for nested records. The remaining functions convert dates, time spans, booleans and
 * floating-point numbers. Their parsers return false on text they can't take and leave the
 * reporting to the caller.
 */
#include "kit/core/json/JsonMapper.h"

#include <limits>

#include "base/NumberText.h"

#include <algorithm>
#include <cctype>

namespace Tavelund::Serialization::Json::detail {

using Logging::Log;

namespace {

// Gives null for a member to be skipped: an unknown key, or an alias whose field is also present
// under its own name. With a field "id" aliased "key", a document holding both fills the field
// from "id" only, whichever comes first.
const FieldDescriptor* FieldForMember(
    const RecordDescriptor& descriptor, std::string_view key, const PropertyTree& tree)
{
    if (const auto* field = descriptor.FieldForKey(key)) {
        // The field's own name wins over its alias when the document has both.
        if (field->name != key && tree.ContainsKey(field->name)) return nullptr;
        return field;
    }
    return nullptr;
}

} // namespace

void AppendKey(std::string& out, std::string_view key)
{
    // A key that already contains a quote is copied as it stands, so id and "id" both come out as
    // "id": in the text.
    bool enquote = key.find('"') == std::string_view::npos;
    if (enquote) out += '"';
    out += key;
    out += enquote ? "\":" : ":";
}

void WriteRecordBody(const void* object, const RecordDescriptor& descriptor, const Utility::TypeInfo* type, bool tagDue,
    SerializationArgs& args)
{
    std::string& out = args.buffer;
    // A custom serializer supplies the whole value, so neither the type tag nor the excluded
    // markers apply to it.
    if (descriptor.customSerialize) {
        auto tree = descriptor.customSerialize(object);
        if (tree)
            JsonParser::AppendJson(out, *tree);
        else
            out += "null";
        return;
    }
    out += '{';
    bool first = true;
    if (tagDue) {
        if (type) {
            AppendKey(out, EncodedTypeKey);
            out += '"';
            JsonUtility::AppendEscaped(out, type->QualifiedName());
            out += '"';
            // The tag counts as the first member, so the first field after it gets its comma.
            first = false;
        } else {
            Log::Error("A type tag is due for a type that is not registered; it is written without one");
        }
    }
    for (const auto& field : descriptor.fields) {
        // Skipped before the comma is written, so a left-out field leaves no stray separator. With
        // NoMarker the mask is zero and nothing is skipped.
        if (field.Has(args.excludedMarkers)) continue;
        if (!first) out += ',';
        first = false;
        AppendKey(out, field.Key());
        field.write(object, field, args);
    }
    out += '}';
}

// Fields without a matching member keep the value they had, so callers pass a fresh object when
// they want defaults. The tree must not be null for a record read through its field table.
void ReadRecordBody(void* object, const RecordDescriptor& descriptor, const std::shared_ptr<PropertyTree>& tree)
{
    if (descriptor.customDeserialize) {
        descriptor.customDeserialize(object, tree);
        return;
    }
    for (const auto& [key, property] : tree->Properties()) {
        if (const auto* field = FieldForMember(descriptor, key, *tree)) field->readProperty(object, *property, *field);
    }
    for (const auto& [key, subtree] : tree->PropertyTrees()) {
        if (const auto* field = FieldForMember(descriptor, key, *tree)) field->readTree(object, subtree);
    }
    // Runs after both loops, so the callback sees scalar and nested fields filled. The custom path
    // above returns before reaching it.
    if (descriptor.afterRead) descriptor.afterRead(object);
}

const Utility::TypeInfo* ResolveTag(
    const PropertyTree& tree, const Utility::TypeInfo* requested, std::string_view requestedName)
{
    auto tag = tree.GetProperty(EncodedTypeKey);
    // A missing or empty tag is normal and gives null without a warning.
    if (!tag || tag->Value().empty()) return nullptr;
    const Utility::TypeInfo* type = nullptr;
    try {
        type = Utility::ReflectionUtility::GetTypeIncludingFormerNames(tag->Value());
    } catch (const std::exception&) {
        type = nullptr; // a malformed tag from outside is ignored like an unknown one
    }
    // An unregistered requested type has nothing to be compared with, so any tag is then refused.
    if (type && requested && type->InheritsOrImplements(requested)) return type;
    Log::WarningFormat("The type tag '{0}' does not name {1} or a registered subtype of it; it is ignored",
        tag->Value(), requestedName);
    return nullptr;
}

void ReportUnparsable(std::string_view fieldName, std::string_view text)
{
    Log::ErrorFormat("Can't parse and match type for field: {0} with value '{1}'", fieldName, text);
}

namespace {

// Reads `digits` decimal digits (any count when 0, at least one) at `at`.
bool ReadNumber(std::string_view text, size_t& at, int64_t& out, size_t digits = 0)
{
    size_t start = at;
    out = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && (digits == 0 || at - start < digits)) {
        // Stops before the next step could overflow: the largest value let through is
        // 922337203685477570, and ten times that plus 9 still fits in int64_t.
        if (out > std::numeric_limits<int64_t>::max() / 10 - 10) return false;
        out = out * 10 + (text[at++] - '0');
    }
    // With a fixed width, too few digits fail here. Surplus digits are left unread, so "20245"
    // read as a four-digit year leaves the 5 for the caller's next check.
    return at > start && (digits == 0 || at - start == digits);
}

// Moves on only when the character matches, which lets callers also use it to test for an optional
// part.
bool Expect(std::string_view text, size_t& at, char c)
{
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// A fraction of a second after its point: up to seven digits, in 100 ns units.
bool ReadFraction(std::string_view text, size_t& at, TimeSpan& out)
{
    size_t start = at;
    int64_t units = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        // Digits past the seventh are consumed but dropped, so they cut the value off instead of
        // rounding it.
        if (at - start < 7) units = units * 10 + (text[at] - '0');
        ++at;
    }
    // Scales short fractions up: "5" becomes 5000000 units, which is half a second.
    for (size_t length = at - start; length < 7; ++length)
        units *= 10;
    out = TimeSpan(units);
    return at > start;
}

std::string TwoDigits(int64_t value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string DateTimeText(std::chrono::sys_seconds value)
{
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps the time of day non-negative before 1970: one second
    // before the epoch gives 1969-12-31T23:59:59.
    const auto day = floor<days>(value);
    const year_month_day date { day };
    const hh_mm_ss time { value - day };
    std::string year = std::to_string(static_cast<int>(date.year()));
    year.insert(0, year.size() < 4 ? 4 - year.size() : 0, '0');
    return year + "-" + TwoDigits(static_cast<unsigned>(date.month())) + "-" +
        TwoDigits(static_cast<unsigned>(date.day())) + "T" + TwoDigits(time.hours().count()) + ":" +
        TwoDigits(time.minutes().count()) + ":" + TwoDigits(time.seconds().count());
}

// The fraction is returned apart because the result holds whole seconds only. On failure the
// result is untouched, but the fraction may already have changed.
bool ParseDateTime(std::string_view text, std::chrono::sys_seconds& out, TimeSpan& fraction)
{
    using namespace std::chrono;
    text = TrimSpace(text);
    size_t at = 0;
    int64_t y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!ReadNumber(text, at, y, 4) || !Expect(text, at, '-') || !ReadNumber(text, at, mo, 2) ||
        !Expect(text, at, '-') || !ReadNumber(text, at, d, 2))
        return false;
    fraction = TimeSpan::zero();
    if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
        ++at;
        if (!ReadNumber(text, at, h, 2) || !Expect(text, at, ':') || !ReadNumber(text, at, mi, 2)) return false;
        // Seconds are optional, but once their colon is there two digits must follow.
        if (Expect(text, at, ':') && !ReadNumber(text, at, sec, 2)) return false;
        if (Expect(text, at, '.') && !ReadFraction(text, at, fraction)) return false;
        Expect(text, at, 'Z');
    }
    const year_month_day date { year { static_cast<int>(y) }, month { static_cast<unsigned>(mo) },
        day { static_cast<unsigned>(d) } };
    // Text left over fails, so an offset such as "+02:00" is refused. The calendar check refuses
    // dates like 2023-02-30.
    if (at != text.size() || !date.ok() || h > 23 || mi > 59 || sec > 59) return false;
    out = sys_days { date } + hours { h } + minutes { mi } + seconds { sec };
    return true;
}

std::string TimeSpanText(TimeSpan value)
{
    using namespace std::chrono;
    std::string text = value < TimeSpan::zero() ? "-" : "";
    // Magnitude in ticks; the most negative span has no positive counterpart, so it is unsigned.
    uint64_t ticks =
        value < TimeSpan::zero() ? 0 - static_cast<uint64_t>(value.count()) : static_cast<uint64_t>(value.count());
    constexpr uint64_t perSecond = 10000000;
    const uint64_t fractionTicks = ticks % perSecond;
    uint64_t totalSeconds = ticks / perSecond;
    // Days are split off so that hours stay below 24: 90061.5 seconds becomes
    // "1.01:01:01.5000000".
    const uint64_t dayCount = totalSeconds / 86400;
    totalSeconds %= 86400;
    if (dayCount > 0) text += std::to_string(dayCount) + ".";
    text += TwoDigits(static_cast<int64_t>(totalSeconds / 3600)) + ":" +
        TwoDigits(static_cast<int64_t>(totalSeconds / 60 % 60)) + ":" +
        TwoDigits(static_cast<int64_t>(totalSeconds % 60));
    if (fractionTicks > 0) {
        // Zeros go in front because the digits count ticks: 25 ms is 250000 ticks and is written
        // ".0250000".
        std::string digits = std::to_string(fractionTicks);
        text += "." + std::string(7 - digits.size(), '0') + digits;
    }
    return text;
}

bool ParseTimeSpan(std::string_view text, TimeSpan& out)
{
    using namespace std::chrono;
    text = TrimSpace(text);
    size_t at = 0;
    const bool negative = Expect(text, at, '-');
    int64_t first = 0;
    // Whether this number means days or hours depends on what follows: "5" is five days, "1.02:03"
    // is one day, two hours and three minutes, and "02:03" is two hours and three minutes.
    if (!ReadNumber(text, at, first)) return false;
    int64_t dayCount = 0, h = 0, mi = 0, sec = 0;
    TimeSpan fraction {};
    if (at == text.size()) {
        dayCount = first; // a bare number counts days
    } else {
        if (Expect(text, at, '.')) {
            dayCount = first;
            if (!ReadNumber(text, at, h)) return false;
        } else {
            h = first;
        }
        if (!Expect(text, at, ':') || !ReadNumber(text, at, mi)) return false;
        if (Expect(text, at, ':') && !ReadNumber(text, at, sec)) return false;
        if (Expect(text, at, '.') && !ReadFraction(text, at, fraction)) return false;
    }
    // Hours stop at 23 even without a day part, so a full day must be given as "1.00:00" or "1".
    if (at != text.size() || h > 23 || mi > 59 || sec > 59 || dayCount > 10675199) return false;
    const TimeSpan magnitude =
        duration_cast<TimeSpan>(days { dayCount } + hours { h } + minutes { mi } + seconds { sec }) + fraction;
    // The sign covers the whole span, fraction included: "-00:00:01.5" is minus 1.5 seconds.
    out = negative ? -magnitude : magnitude;
    return true;
}

// The result points into the caller's text and is valid only as long as that text.
std::string_view TrimSpace(std::string_view text)
{
    // The cast is needed because std::isspace is undefined for negative char values.
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool ParseBool(std::string_view text, bool& out)
{
    text = TrimSpace(text);
    auto equalsIgnoringCase = [&](std::string_view word) {
        return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
            // Only the text is lowered, so the words compared with must be in lower case.
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    };
    if (equalsIgnoringCase("true"))
        out = true;
    else if (equalsIgnoringCase("false"))
        out = false;
    else
        return false;
    return true;
}

bool ParseFloating(std::string_view text, double& out)
{
    auto parsed = base::ParseDouble(TrimSpace(text));
    if (!parsed) return false;
    out = *parsed;
    return true;
}

} // namespace Tavelund::Serialization::Json::detail

namespace Tavelund::Serialization::Json {

const FieldDescriptor* RecordDescriptor::FieldForKey(std::string_view key) const
{
    // The maps are keyed by std::string, so the lookup needs a string of its own.
    std::string text(key);
    // Every name is tried before any alias, so a field named like another field's alias is the one
    // found. The pointer returned refers into this descriptor's own field list.
    if (auto found = byName.find(text); found != byName.end()) return &fields[found->second];
    if (auto found = byAlias.find(text); found != byAlias.end()) return &fields[found->second];
    return nullptr;
}

} // namespace Tavelund::Serialization::Json
