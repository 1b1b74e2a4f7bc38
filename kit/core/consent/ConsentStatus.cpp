/*
 * Gives the consent statuses their names for JSON and text from one table, built on the first call
 * and shared afterwards.
 */
#include "kit/core/consent/ConsentStatus.h"

namespace Tavelund::Privacy {

const Serialization::Json::EnumMembers<ConsentStatus>& DescribeJsonEnum(ConsentStatus)
{
    static const Serialization::Json::EnumMembers<ConsentStatus> members { {
        { ConsentStatus::Unknown, "Unknown" },
        { ConsentStatus::Granted, "Granted" },
        { ConsentStatus::Denied, "Denied" },
    } };
    return members;
}

std::string ToString(ConsentStatus status)
{
    // A value outside the table, such as 7, prints as its number.
    return Serialization::Json::EnumName(status).value_or(std::to_string(static_cast<int32_t>(status)));
}

} // namespace Tavelund::Privacy
