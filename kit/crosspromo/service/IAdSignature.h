/*
 * Exposes the values of a signed SKAdNetwork ad, which IWaterfallsSource delivers asynchronously
 * for a promoted app, an ad unit and a fidelity type.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Tavelund::CrossPromo {

class IAdSignature {
public:
    virtual ~IAdSignature() = default;
    virtual std::string Signature() const = 0;
    virtual std::string Nonce() const = 0;
    virtual int64_t Timestamp() const = 0;
    virtual uint16_t CampaignId() const = 0;
    virtual std::string PromotedAppId() const = 0;
    virtual std::string PromotingAppId() const = 0;
};

} // namespace Tavelund::CrossPromo
