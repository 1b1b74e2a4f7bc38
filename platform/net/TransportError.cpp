/*
 * Turns transport errors into names, falling back to "Other" when the table has none for a value.
 */
#include "platform/net/TransportError.h"

#include "base/EnumNames.h"

namespace net {

namespace {

// Listed in the enum's order; a new enumerator needs its name at the same position.
constexpr auto kNames = base::NumberedEnumNames<TransportError>({ "None", "Refused", "Timeout", "Inactivity",
    "TlsFailure", "Cancelled", "InvalidUrl", "InsecureUrl", "WriteFailed", "Other" });

} // namespace

std::string_view ToString(TransportError error)
{
    return kNames.Name(error).value_or("Other");
}

} // namespace net
