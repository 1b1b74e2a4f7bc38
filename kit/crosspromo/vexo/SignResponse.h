/*
 * Plain data holder behind the signature interface, whose defaults (empty strings, campaign 0,
 * time 0) are exactly what the waterfall source hands out as its empty answer.
 */
#pragma once

#include "kit/crosspromo/service/IAdSignature.h"

#include <cstdint>
#include <string>

namespace Tavelund::CrossPromo::Vexo {

// An attribution signature; the connector answers every ask with an empty one.
struct SignResponse : IAdSignature {
    std::string promotedAppId;
    std::string promotingAppId;
    std::string nonce;
    std::string signature;
    uint16_t campaignId = 0;
    int64_t timestamp = 0;

    // The accessors return copies of the strings, so a caller's value outlives this object.
    std::string Signature() const override { return signature; }
    std::string Nonce() const override { return nonce; }
    int64_t Timestamp() const override { return timestamp; }
    uint16_t CampaignId() const override { return campaignId; }
    std::string PromotedAppId() const override { return promotedAppId; }
    std::string PromotingAppId() const override { return promotingAppId; }
};

} // namespace Tavelund::CrossPromo::Vexo
