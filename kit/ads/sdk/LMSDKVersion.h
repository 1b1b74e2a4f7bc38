/*
 * Holds the SDK version text as a compile-time constant needing no instance.
 */
#pragma once

namespace Pellora::LM {

struct LMSDKVersion {
    static constexpr const char* Version = "1.51.1";
};

} // namespace Pellora::LM
