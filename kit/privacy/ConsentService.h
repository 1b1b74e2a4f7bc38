/*
 * Declares the service that maps configured views to consent types, asks through them and keeps
 * the answers in a status controller. Callers ask for a mask of types or open the management view,
 * and both give a result to await. The view list, supported mask and controller are filled at
 * initialisation; until then a status reads as Unknown and an ask for a type is refused.
 */
#pragma once

#include "kit/core/consent/IConsentService.h"
#include "kit/core/container/CoreService.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/privacy/ConsentConfigNode.h"
#include "kit/privacy/ConsentListeners.h"
#include "kit/privacy/ConsentStatusController.h"
#include "kit/privacy/IConsentView.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavelund::Privacy {

// Keeps one status per consent type, asks for the undecided ones at start through the
// configured views, and announces every change. Runs on the main thread.
class ConsentService : public CoreService, public IConsentService, public std::enable_shared_from_this<ConsentService> {
public:
    static void Describe(Utility::TypeRegistry& registry);

    // Position is rank, with the first entry asked first. PriorityIndex takes the first entry that
    // a view's mask shares, so reordering this array changes the order of the views.
    static constexpr std::array<ConsentType, 5> ConsentPriority { ConsentType::PrivacyPolicy, ConsentType::Analytics,
        ConsentType::Profiling, ConsentType::Over16YearsOld, ConsentType::AdvertisingIdentifier };

    ConsentService();

    void AddConsentStatusChanged(const StatusChangedHandler& handler) override { consentStatusChanged_.Add(handler); }
    void RemoveConsentStatusChanged(const StatusChangedHandler& handler) override
    {
        consentStatusChanged_.Remove(handler);
    }
    ConsentStatus GetConsentStatus(ConsentType type) override;
    void SetConsentStatus(ConsentType types, ConsentStatus status) override;
    base::Task<ConsentViewResult> AskForConsentAsync(ConsentType types) override;
    base::Task<ConsentViewResult> OpenConsentManagementAsync() override;

    ConsentType SupportedConsentTypes() const { return supportedConsentTypes_; }
    // The view types in the order they are asked.
    std::vector<const Utility::TypeInfo*> ConsentViewTypes() const;

protected:
    void OnInitialize() override;
    void OnDeinitialize() override;

private:
    struct ConsentViewInfo {
        const Utility::TypeInfo* consentViewType;
        // Grows as rows naming this view are merged, and stays None for a view named only as the
        // management view.
        ConsentType consentType = ConsentType::None;

        std::shared_ptr<IConsentView> CreateInstance() const;
    };
    using InfoMap = std::map<std::string, std::shared_ptr<ConsentViewInfo>, std::less<>>;
    using Snapshot = std::map<ConsentType, ConsentStatus>;

    void BuildViewRegistry();
    static std::shared_ptr<ConsentViewInfo> GetOrCreateViewInfo(InfoMap& infos, const std::string& typeName);
    static size_t PriorityIndex(ConsentType mask);
    base::Task<> AskForConsentAutomatically();
    base::Task<ConsentViewResult> AskTraced(ConsentType types, bool automatic);
    base::Task<ConsentViewResult> AskViews(ConsentType types);
    Snapshot TakeSnapshot();
    static std::vector<ConsentState> StatesOf(ConsentType types, const Snapshot& snapshot);
    void ApplyConsentStatusChange(const Snapshot& snapshot, const std::vector<ConsentState>& states);
    void TraceSaved();
    void OnControllerStatusChanged(ConsentType type, ConsentStatus status);

    std::shared_ptr<Configuration::ConsentConfigNode> configNode_;
    std::shared_ptr<Data::ConsentStatusController> consentStatusController_;
    // Holds single types only, since GetConsentStatus does not accept masks.
    std::vector<ConsentType> consentTypeValues_;
    // Sorted by priority once built, and without a value after OnDeinitialize.
    std::optional<std::vector<std::shared_ptr<ConsentViewInfo>>> consentViewsInfo_;
    // Union of the types of all rows whose view was resolved; an ask must fit inside it before any
    // view is shown.
    ConsentType supportedConsentTypes_ = ConsentType::None;
    // Null when no management view is named or its type is not found.
    std::shared_ptr<ConsentViewInfo> consentConfigurationView_;
    ConsentListeners consentStatusChanged_;
};

} // namespace Tavelund::Privacy
