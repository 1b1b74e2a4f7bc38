/*
 * Holds the log filter of one category and binds its fields to JSON keys.
 */
#pragma once

#include "kit/core/json/JsonFields.h"
#include "kit/core/logging/Severity.h"

#include <cstdint>
#include <string>

namespace Tavelund::Logging {

// Filter for the messages of one caller category ("Namespace.Type.Method" or a prefix of it).
struct CategoryConfig {
    std::string category;
    // Stays in force when the JSON entry gives no filter of its own.
    Severity logTypeFilter = PassAllFilter;
    uint32_t minimumPriority = 0;
    bool readOnlyCategory = false;

    // Combines the flags as bits: info and error without warning give Info | Error, and three
    // false flags give None.
    static Severity GetTypeFilter(bool info, bool warning, bool error)
    {
        return (info ? Severity::Info : Severity::None) | (warning ? Severity::Warning : Severity::None) |
            (error ? Severity::Error : Severity::None);
    }

    static void DescribeJson(Serialization::Json::Fields<CategoryConfig>& fields)
    {
        fields.Add("category", &CategoryConfig::category);
        fields.Add("logTypeFilter", &CategoryConfig::logTypeFilter);
        fields.Add("minimumPriority", &CategoryConfig::minimumPriority);
        fields.Add("readOnlyCategory", &CategoryConfig::readOnlyCategory);
    }
};

} // namespace Tavelund::Logging
