/*
 * Finds the device's country as a two-letter code: the Java utility class supplies a three-letter
 * code and a fixed table translates it. The input is put in upper case before the lookup, because
 * the keys are upper case. An unknown code, a missing Java instance and a Java exception all end
 * in an empty string, so callers have one value to check for.
 */
#include "kit/ads/analytics/DeviceRegionMechanism.h"

#include "kit/core/logging/Log.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaObject.h"
#include "platform/sdk/SdkJavaUtils.h"

#include <algorithm>
#include <map>

namespace {

// A table is needed because the short code is often not the start of the long one: AUS gives AU,
// but AUT gives AT and CHN gives CN. A country is recognised only if it has its own row here.
const std::map<std::string, std::string, std::less<>>& CountryTable()
{
    // Built at the first call and reused; C++ makes this initialization thread-safe. If a key were
    // listed twice, the map would keep one of the rows without any error. SCG, the former Serbia
    // and Montenegro, has its own row beside SRB and MNE.
    static const std::map<std::string, std::string, std::less<>> table {
        { "AFG", "AF" },
        { "ALB", "AL" },
        { "ARE", "AE" },
        { "ARG", "AR" },
        { "ARM", "AM" },
        { "AUS", "AU" },
        { "AUT", "AT" },
        { "AZE", "AZ" },
        { "BEL", "BE" },
        { "BGD", "BD" },
        { "BGR", "BG" },
        { "BHR", "BH" },
        { "BIH", "BA" },
        { "BLR", "BY" },
        { "BLZ", "BZ" },
        { "BOL", "BO" },
        { "BRA", "BR" },
        { "BRN", "BN" },
        { "CAN", "CA" },
        { "CHE", "CH" },
        { "CHL", "CL" },
        { "CHN", "CN" },
        { "COL", "CO" },
        { "CRI", "CR" },
        { "CZE", "CZ" },
        { "DEU", "DE" },
        { "DNK", "DK" },
        { "DOM", "DO" },
        { "DZA", "DZ" },
        { "ECU", "EC" },
        { "EGY", "EG" },
        { "ESP", "ES" },
        { "EST", "EE" },
        { "ETH", "ET" },
        { "FIN", "FI" },
        { "FRA", "FR" },
        { "FRO", "FO" },
        { "GBR", "GB" },
        { "GEO", "GE" },
        { "GRC", "GR" },
        { "GRL", "GL" },
        { "GTM", "GT" },
        { "HKG", "HK" },
        { "HND", "HN" },
        { "HRV", "HR" },
        { "HUN", "HU" },
        { "IDN", "ID" },
        { "IND", "IN" },
        { "IRL", "IE" },
        { "IRN", "IR" },
        { "IRQ", "IQ" },
        { "ISL", "IS" },
        { "ISR", "IL" },
        { "ITA", "IT" },
        { "JAM", "JM" },
        { "JOR", "JO" },
        { "JPN", "JP" },
        { "KAZ", "KZ" },
        { "KEN", "KE" },
        { "KGZ", "KG" },
        { "KHM", "KH" },
        { "KOR", "KR" },
        { "KWT", "KW" },
        { "LAO", "LA" },
        { "LBN", "LB" },
        { "LBY", "LY" },
        { "LIE", "LI" },
        { "LKA", "LK" },
        { "LTU", "LT" },
        { "LUX", "LU" },
        { "LVA", "LV" },
        { "MAC", "MO" },
        { "MAR", "MA" },
        { "MCO", "MC" },
        { "MDV", "MV" },
        { "MEX", "MX" },
        { "MKD", "MK" },
        { "MLT", "MT" },
        { "MNE", "ME" },
        { "MNG", "MN" },
        { "MYS", "MY" },
        { "NGA", "NG" },
        { "NIC", "NI" },
        { "NLD", "NL" },
        { "NOR", "NO" },
        { "NPL", "NP" },
        { "NZL", "NZ" },
        { "OMN", "OM" },
        { "PAK", "PK" },
        { "PAN", "PA" },
        { "PER", "PE" },
        { "PHL", "PH" },
        { "POL", "PL" },
        { "PRI", "PR" },
        { "PRT", "PT" },
        { "PRY", "PY" },
        { "QAT", "QA" },
        { "ROU", "RO" },
        { "RUS", "RU" },
        { "RWA", "RW" },
        { "SAU", "SA" },
        { "SCG", "CS" },
        { "SEN", "SN" },
        { "SGP", "SG" },
        { "SLV", "SV" },
        { "SRB", "RS" },
        { "SVK", "SK" },
        { "SVN", "SI" },
        { "SWE", "SE" },
        { "SYR", "SY" },
        { "TAJ", "TJ" },
        { "THA", "TH" },
        { "TKM", "TM" },
        { "TTO", "TT" },
        { "TUN", "TN" },
        { "TUR", "TR" },
        { "TWN", "TW" },
        { "UKR", "UA" },
        { "URY", "UY" },
        { "USA", "US" },
        { "UZB", "UZ" },
        { "VEN", "VE" },
        { "VNM", "VN" },
        { "YEM", "YE" },
        { "ZAF", "ZA" },
        { "ZWE", "ZW" },
    };
    // The reference stays valid after the return, because the table is static.
    return table;
}

} // namespace

// For example, "deu" becomes "DEU" and gives "DE". A code that already has two letters, such as
// "DE", is no key and gives an empty string, as does empty input.
std::string DeviceRegionMechanism::ConvertISO3ToISO2(std::string_view iso3)
{
    // The view is read-only, so the case change needs a copy.
    std::string upper(iso3);
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    auto found = CountryTable().find(upper);
    // The end iterator must not be dereferenced, so the miss is handled first.
    return found == CountryTable().end() ? std::string() : found->second;
}

std::string DeviceRegionMechanism::GetDeviceLocalization() const
{
    try {
        // Inside the try block, so that a failure to reach the class is handled like one in the
        // calls below.
        android::JavaClass utils(sdk::SdkJavaUtils::JavaClassName);
        auto instance = utils.CallStatic("instance").As<std::shared_ptr<android::JavaObject>>();
        // The instance can be null without an exception, and the call below would then dereference
        // it.
        if (!instance) return {};
        // A Java answer of "USA" comes back as "US".
        return ConvertISO3ToISO2(instance->Call("getISOCountry", android::JavaArgs {}).As<std::string>());
    } catch (const android::JavaException& error) {
        Tavelund::Logging::Log::Warning(
            std::string("DeviceRegionMechanism :: GetDeviceLocalization :: ") + error.what());
        return {};
    }
}
