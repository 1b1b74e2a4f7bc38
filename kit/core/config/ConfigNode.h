#pragma once

#include "base/Event.h"
#include "kit/core/json/ICustomJsonSerialization.h"
#include "kit/core/json/JsonFields.h"

#include <string>

namespace Tavelund::Data {

// Base of every module's configuration record, read from the record's own top-level node of
// the configuration tree. Fields marked DontSerializeToConfig are left out of reading.
class ConfigNode : public Serialization::Json::IDeserializationCallback {
public:
    virtual ~ConfigNode() = default;

    bool useThisConfig = true;
    bool isUpToDateWithConfig = true;

    // Raised after a patch has refreshed the node in place.
    base::Event<> UpdatedExternally;

    template<class T> static void DescribeJson(Serialization::Json::Fields<T>& fields)
    {
        fields.Add("useThisConfig", &ConfigNode::useThisConfig);
        fields.Add("isUpToDateWithConfig", &ConfigNode::isUpToDateWithConfig);
    }

    // The node's key in the configuration tree.
    virtual std::string Key() const = 0;
    virtual bool SupportsCache() const { return true; }
    virtual bool IsValid() const { return true; }
    // Called once all fields of a freshly read node are set.
    void OnDeserialization() override { }
    // A node that answers false keeps its values when a patch arrives.
    virtual bool WantsExternalUpdates() const { return true; }

    void NotifyUpdatedExternally()
    {
        OnContentExternallyUpdated();
        UpdatedExternally.Raise();
    }

protected:
    virtual void OnContentExternallyUpdated() { }
};

} // namespace Tavelund::Data
