#pragma once

#include "platform/sdk/SdkCallLog.h"
#include "platform/sdk/SdkDispatcher.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace sdk {

// The attribution SDK's callback target.
class ConversionListener {
public:
    virtual ~ConversionListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

enum class ConversionOutcome {
    Organic,
    NonOrganic,
    Malformed, // a success whose text is not a dictionary
    Failure,
    Silence, // never answers
};

struct AttributionScript {
    ConversionOutcome outcome = ConversionOutcome::Organic;
    double delay = 0.5; // real seconds from the start to the answer
    std::string mediaSource = "demo_network";
    std::string campaign = "spring_campaign";
    // A non-organic success this long after the start, whatever the outcome above.
    std::optional<double> lateSuccessAfter;
};

// Stand-in of the attribution SDK and its ad-revenue module: records every call and answers
// the start with the scripted conversion outcome.
class AttributionSdk {
public:
    static constexpr const char* Name = "attribution";
    static constexpr const char* DeviceId = "1717171717171-4242424242424242424";

    static AttributionSdk& Agent();
    static std::shared_ptr<AttributionSdk> Install(AttributionScript script = {});

    // Throws std::invalid_argument for a text that is not a JSON object.
    static nlohmann::ordered_json CallbackStringToDictionary(const std::string& text);

    AttributionScript script;
    SdkCallLog calls { Name };
    SdkDispatcher dispatcher;

    void initSDK(const std::string& devKey, const std::string& appId, ConversionListener* listener);
    void startSDK();
    void setCustomerUserId(const std::string& id);
    void setAdditionalData(const std::map<std::string, std::string>& data);
    std::string getAppsFlyerId() const;
    void sendEvent(const std::string& name, const std::map<std::string, std::string>& values);
    void attributeAndOpenStore(
        const std::string& appId, const std::string& campaign, const std::map<std::string, std::string>& parameters);
    void updateServerUninstallToken(const std::string& token);
    // Whether identifiers may leave the device: with false, events and revenue go out without them.
    void setSharingIdentifiers(bool allowed);
    void adRevenueStart();
    void logAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork, double revenue,
        const std::string& currency, const std::map<std::string, std::string>& additionalParameters);

    bool IsStarted() const { return started_; }
    bool SharesIdentifiers() const { return sharingIdentifiers_; }
    // Forgets the callback target, as the provider does when it goes.
    void DropListener(ConversionListener* listener);

private:
    void Answer(ConversionOutcome outcome, double delay);

    ConversionListener* listener_ = nullptr;
    bool started_ = false;
    bool sharingIdentifiers_ = true;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace sdk
