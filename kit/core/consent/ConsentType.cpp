/*
 * Names consent flags for JSON and text; a combination that has no name in the table is put
 * together from its single types.
 */
#include "kit/core/consent/ConsentType.h"

namespace Tavelund::Privacy {

const Serialization::Json::EnumMembers<ConsentType>& DescribeJsonEnum(ConsentType)
{
    static const Serialization::Json::EnumMembers<ConsentType> members { {
        { ConsentType::None, "None" },
        { ConsentType::PrivacyPolicy, "PrivacyPolicy" },
        { ConsentType::Analytics, "Analytics" },
        { ConsentType::Profiling, "Profiling" },
        { ConsentType::AdvertisingIdentifier, "AdvertisingIdentifier" },
        { ConsentType::Over16YearsOld, "Over16YearsOld" },
        { ConsentType::All, "All" },
    } };
    return members;
}

std::string ToString(ConsentType type)
{
    // None and All are in the table, so 31 gives "All" and not a list of five names.
    if (auto name = Serialization::Json::EnumName(type)) return *name;
    std::string joined;
    // Collects the bits already printed: 34 names Analytics (2), leaves 32 over and gives
    // "Analytics, 32".
    ConsentType named = ConsentType::None;
    for (auto single : SingleConsentTypes) {
        if (!SharesBit(type, single)) continue;
        joined += (joined.empty() ? "" : ", ") + *Serialization::Json::EnumName(single);
        named |= single;
    }
    // Bits outside every single type have no name; they print as their number, as enumerations do.
    if (auto rest = static_cast<int32_t>(type & ~named)) joined += (joined.empty() ? "" : ", ") + std::to_string(rest);
    return joined;
}

} // namespace Tavelund::Privacy
