#pragma once

#include <map>
#include <string>

namespace Pellora::LM {

// The modules of the publisher's kit family in this build, each "version/channel", and three
// rows about the application.
struct LMCoreModules {
    static constexpr const char* CrossPromoModule = "Tavelund.CrossPromo";
    static constexpr const char* VexoModule = "Tavelund.CrossPromo.Vexo";
    static constexpr const char* AdvertsModule = "Tavelund.Adverts";

    static const std::map<std::string, std::string>& Modules();
    // The text of a row up to its first "/"; empty for a missing row.
    static std::string VersionOf(const std::string& module);
};

} // namespace Pellora::LM
