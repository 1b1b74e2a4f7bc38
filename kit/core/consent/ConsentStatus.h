/*
 * Defines the answers to a consent question, with Unknown as zero so that a value-initialized
 * status counts as undecided.
 */
#pragma once

#include "kit/core/json/JsonEnum.h"

#include <cstdint>
#include <string>

namespace Tavelund::Privacy {

enum class ConsentStatus : int32_t {
    Unknown = 0,
    Granted = 1,
    Denied = 2,
};

std::string ToString(ConsentStatus status);

const Serialization::Json::EnumMembers<ConsentStatus>& DescribeJsonEnum(ConsentStatus);

} // namespace Tavelund::Privacy
