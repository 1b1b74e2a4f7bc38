/*
 * Serves a fixed table of module versions, each stored as version and channel in one text. LMSDK
 * copies the rows into the crash reports as custom keys.
 */
#include "kit/ads/sdk/LMCoreModules.h"

namespace Pellora::LM {

const std::map<std::string, std::string>& LMCoreModules::Modules()
{
    // Built once, at the first call, and shared by later callers through the reference.
    static const std::map<std::string, std::string> modules {
        { "Tavelund.Core", "3.4.2.0/release" },
        { "Tavelund.Privacy", "2.1.0.0/release" },
        { "Tavelund.Localization", "1.8.3.0/release" },
        { "Tavelund.Facebook", "1.2.0.0/release" },
        { CrossPromoModule, "2.7.1.0/release" },
        { VexoModule, "1.3.0.0/beta" },
        { "Pellora.LM", "1.51.1.0/release" },
        { "Bundle Version", "1.0/build" },
        { "Product Name", "Larkhaven/build" },
        { "Application Identifier", "com.tavelund.larkhaven/build" },
    };
    return modules;
}

std::string LMCoreModules::VersionOf(const std::string& module)
{
    auto found = Modules().find(module);
    if (found == Modules().end()) return {};
    return found->second.substr(0, found->second.find('/'));
}

} // namespace Pellora::LM
