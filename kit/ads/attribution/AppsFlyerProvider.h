/*
 * Declares the attribution listener and the state that callers may query while the SDK starts.
 * After Initialize they wait for ReceivedConversionData or poll HasConversionData; if a custom
 * user id is configured, the SDK starts only after SetCustomUserId. Once set, the started and
 * received flags are not cleared again.
 */
#pragma once

#include "base/Event.h"
#include "kit/ads/sdk/AdsDictionary.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/sdk/AttributionSdk.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Pellora::LM {

// Starts install attribution and turns its conversion data into analytics user properties and
// the saved ad source "LMSDK_ad_source".
class AppsFlyerProvider : public engine::Behaviour, public sdk::ConversionListener {
public:
    // Seconds of real time, counted from Initialize and not from the SDK start.
    static constexpr double ConversionTimeout = 10.0;
    static constexpr const char* AdSourceKey = "LMSDK_ad_source";

    ~AppsFlyerProvider() override;

    // Raised when conversion data arrived, failed or timed out.
    base::Event<> ReceivedConversionData;

    void Initialize(const std::string& appId, const std::string& devKey);
    void SetCustomUserId(const std::string& customerId);
    void SetConsent(bool consent);
    void ChangeConsent(bool consent) { SetConsent(consent); }
    void AttributeAndOpenStore(
        const std::string& appId, const std::string& campaign, const std::map<std::string, std::string>& parameters);
    void SetUninstallToken(const std::string& token);

    // Also true after a failure or a timeout, so it means that waiting is over, not that data
    // exists.
    bool HasConversionData() const { return hasConversionData_; }
    // Empty until a success callback could be parsed; check it before use even when
    // HasConversionData is true.
    const std::optional<AdsDictionary>& ConversionData() const { return conversionData_; }
    bool HasGdprConsent() const { return hasGdprConsent_; }
    bool IsSdkStarted() const { return sdkStarted_; }

    // The additional data: "lmsdk", "cp", "ads" and "med".
    static std::map<std::string, std::string> AdditionalData();

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link);
    void onInviteLinkGeneratedFailure(const std::string& error);
    void onOpenStoreLinkGenerated(const std::string& link);

protected:
    // Raises ReceivedConversionData. An override has to call this one or raise the event itself,
    // or subscribers hear nothing.
    virtual void OnReceivedConversionData();
    void OnDestroy() override;

private:
    void StartAppsFlyer();
    void SendAdditionalData();

    bool hasGdprConsent_ = false;
    bool useCustomUserId_ = false;
    bool sdkStarted_ = false;
    bool hasConversionData_ = false;
    std::optional<AdsDictionary> conversionData_;
    // Tells StartAppsFlyer not to subscribe twice and OnDestroy whether there is a handler to
    // remove.
    bool subscribedToCore_ = false;
};

} // namespace Pellora::LM
