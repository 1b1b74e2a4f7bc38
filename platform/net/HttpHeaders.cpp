/*
 * Stores header fields in a plain list and searches it linearly, comparing names through
 * EqualsIgnoreCase.
 */
#include "platform/net/HttpHeaders.h"

#include <algorithm>

namespace net {

namespace {

char LowerAscii(char c)
{
    // Only A to Z are folded, so the result does not depend on the locale.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // With both ends given, std::equal also rejects different lengths, so a prefix does not match.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

void HttpHeaders::Add(std::string name, std::string value)
{
    fields_.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Set(std::string name, std::string value)
{
    // Must precede Add, which would otherwise have its new field erased and moves the name away.
    // The replacement lands at the end of the list.
    Remove(name);
    Add(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name)
{
    std::erase_if(fields_, [name](const Field& field) { return EqualsIgnoreCase(field.first, name); });
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const
{
    for (const auto& [fieldName, value] : fields_) {
        if (EqualsIgnoreCase(fieldName, name)) return value;
    }
    return std::nullopt;
}

std::vector<std::string> HttpHeaders::GetAll(std::string_view name) const
{
    std::vector<std::string> values;
    for (const auto& [fieldName, value] : fields_) {
        if (EqualsIgnoreCase(fieldName, name)) values.push_back(value);
    }
    return values;
}

} // namespace net
