#pragma once

namespace Tavelund::Data {

// A node that authoring tools can bring up to date with the current defaults.
class IVersionedConfigNode {
public:
    virtual ~IVersionedConfigNode() = default;
    // True when something was changed.
    virtual bool UpgradeVersion() = 0;
};

} // namespace Tavelund::Data
