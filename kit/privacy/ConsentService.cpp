/*
 * Drives the asking for consent from configuration to stored status. OnInitialize reads the
 * configuration, creates the status controller, builds the ordered list of views and starts the
 * automatic ask. Each ask takes a snapshot of the statuses, shows the matching views one after
 * another, and only then compares their answers with the snapshot, writes and announces the
 * differences and saves once. The management view ends in the same comparison. The coroutines hold
 * a shared pointer to the service and return to the main thread after waiting on the controller or
 * a view, because they then touch unlocked members.
 */
#include "kit/privacy/ConsentService.h"

#include "kit/core/container/Core.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/threads/ResumeOnMainThread.h"

#include "platform/engine/loop/Trace.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Tavelund::Privacy {

using Configuration::ConsentConfigNode;
using Logging::Log;
using Utility::ReflectionUtility;
using Utility::ResumeOnMainThread;

namespace {

constexpr const char* Service = "ConsentService";
constexpr const char* Node = "ConsentConfigNode";
constexpr const char* Ask = "AskForConsentAsync";

using ControllerHandler = base::Delegate<void(ConsentType, ConsentStatus)>;

std::string ShortName(const Utility::TypeInfo* type)
{
    const auto& full = type->FullName();
    // Only the part after the last dot is kept: "Game.Ui.PolicyView" has it at index 7, so the
    // result is "PolicyView"; a name without dots is returned whole.
    auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

ConsentViewResult Failure(std::string error)
{
    return ConsentViewResult(std::move(error));
}

void TraceAnswer(const ConsentViewResult& result)
{
    nlohmann::json fields = nlohmann::json::object();
    if (result.IsFailure()) {
        fields["error"] = *result.Error();
    } else {
        auto states = nlohmann::json::array();
        for (const auto& state : result.ConsentsStates().value_or(std::vector<ConsentState> {}))
            states.push_back(
                { { "type", ToString(state.ConsentType()) }, { "status", ToString(state.ConsentStatus()) } });
        fields["states"] = states;
    }
    engine::Trace::Emit("consent.answer", fields);
}

std::string ResultText(ConsentType types, const std::string& viewName, const ConsentViewResult& result)
{
    std::string text =
        std::string(Service) + " " + Ask + " for type " + ToString(types) + " using view " + viewName + ". Result is ";
    if (result.IsFailure()) return text + "an error: '" + *result.Error() + "'.";
    for (const auto& state : result.ConsentsStates().value_or(std::vector<ConsentState> {}))
        text += "\n" + ToString(state.ConsentType()) + " : " + ToString(state.ConsentStatus());
    return text;
}

// Of the services the consent service starts after, those this program has.
std::vector<std::string> PresentServices(const Utility::TypeRegistry& registry)
{
    std::vector<std::string> present;
    for (const char* name : { "Tavelund.Metadata.IApplicationMetadataService", "Tavelund.Data.IDataService",
             "Tavelund.Localization.ILocalizationService" }) {
        if (registry.Find(name)) present.emplace_back(name);
    }
    return present;
}

} // namespace

ConsentService::ConsentService()
    : consentTypeValues_(SingleConsentTypes.begin(), SingleConsentTypes.end()),
      consentViewsInfo_(std::vector<std::shared_ptr<ConsentViewInfo>> {})
{
}

std::shared_ptr<IConsentView> ConsentService::ConsentViewInfo::CreateInstance() const
{
    return ReflectionUtility::CreateInstance<IConsentView>(consentViewType);
}

void ConsentService::OnInitialize()
{
    auto config = Core::Config();
    configNode_ = config->GetDeserializedPropertyTree<ConsentConfigNode>(ConsentConfigNode::ConfigKey);
    // Returning here leaves the controller unset, and with no controller GetConsentStatus answers
    // Unknown and SetConsentStatus does nothing.
    if (!config->ContainsPropertyTreeKey(ConsentConfigNode::ConfigKey)) {
        Log::ErrorFormat("'{0}' is not set up. This is required for {1} to work.", Node, Service);
        return;
    }
    consentStatusController_ = std::make_shared<Data::ConsentStatusController>(configNode_->consentStatusDataTypeName);
    consentStatusController_->ConsentStatusChanged +=
        ControllerHandler::Bind<&ConsentService::OnControllerStatusChanged>(this);
    // The registry must be built before the ask starts, since AskViews refuses types missing from
    // supportedConsentTypes_.
    BuildViewRegistry();
    AskForConsentAutomatically();
}

void ConsentService::OnDeinitialize()
{
    consentViewsInfo_.reset();
    supportedConsentTypes_ = ConsentType::None;
    if (consentStatusController_)
        consentStatusController_->ConsentStatusChanged -=
            ControllerHandler::Bind<&ConsentService::OnControllerStatusChanged>(this);
}

std::vector<const Utility::TypeInfo*> ConsentService::ConsentViewTypes() const
{
    std::vector<const Utility::TypeInfo*> types;
    for (const auto& info : consentViewsInfo_.value_or(std::vector<std::shared_ptr<ConsentViewInfo>> {}))
        types.push_back(info->consentViewType);
    return types;
}

// Turns the configured rows into one entry per view name. Rows naming the same view share an entry
// whose mask gathers their types, so a view listed for Analytics and for Profiling is shown once
// with both. A row whose view cannot be resolved adds nothing to supportedConsentTypes_, so an ask
// for its type is refused unless another row covers it.
void ConsentService::BuildViewRegistry()
{
    InfoMap infos;
    std::vector<std::shared_ptr<ConsentViewInfo>> ordered;
    supportedConsentTypes_ = ConsentType::None;
    for (const auto& row : configNode_->consentTypeViewConfigurations.value_or(
             std::vector<Configuration::ConsentTypeViewConfiguration> {})) {
        auto info = GetOrCreateViewInfo(infos, row.consentViewTypeName);
        if (!info) continue;
        if (std::find(ordered.begin(), ordered.end(), info) == ordered.end()) ordered.push_back(info);
        info->consentType |= row.consentType;
        supportedConsentTypes_ |= row.consentType;
    }
    // Each view ranks by the first priority entry it covers: Analytics with AdvertisingIdentifier
    // gives 1 and goes before Profiling alone, which gives 2. The stable sort leaves views of
    // equal rank in configured order.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const auto& a, const auto& b) { return PriorityIndex(a->consentType) < PriorityIndex(b->consentType); });
    consentViewsInfo_ = std::move(ordered);
    // The same map is used, so a management view that is also named in a row shares that row's
    // entry and its mask; named nowhere else, it keeps ConsentType::None.
    consentConfigurationView_ = configNode_->consentManagementViewTypeName.empty()
        ? nullptr
        : GetOrCreateViewInfo(infos, configNode_->consentManagementViewTypeName);
}

std::shared_ptr<ConsentService::ConsentViewInfo> ConsentService::GetOrCreateViewInfo(
    InfoMap& infos, const std::string& typeName)
{
    // An empty name means no view was chosen and is not logged as an error, unlike a name that
    // resolves to no type.
    if (typeName.empty()) return nullptr;
    if (auto found = infos.find(typeName); found != infos.end()) return found->second;
    const auto* type = ReflectionUtility::GetTypeIncludingFormerNames(typeName);
    if (!type) {
        Log::ErrorFormat("{0} consent view type '{1}' not found. Check '{2}'.", Service, typeName, Node);
        return nullptr;
    }
    auto info = std::make_shared<ConsentViewInfo>(ConsentViewInfo { type });
    infos.emplace(typeName, info);
    return info;
}

size_t ConsentService::PriorityIndex(ConsentType mask)
{
    for (size_t index = 0; index < ConsentPriority.size(); ++index) {
        if (SharesBit(ConsentPriority[index], mask)) return index;
    }
    // Larger than any real index, so a view with no listed type sorts last.
    return 2147483647;
}

// Detached: nobody awaits it, so its failures are logged here.
base::Task<> ConsentService::AskForConsentAutomatically()
{
    // Holds the service alive until the coroutine ends. Locking the weak pointer gives null where
    // shared_from_this would throw, if no shared pointer owns the object.
    auto keep = weak_from_this().lock();
    try {
        Log::InfoFormat("{0} {1}", Service, "AskForConsentAutomatically");
        // Three cases: no value means no rows were configured and any undecided type qualifies;
        // None means rows exist but none asks automatically; otherwise only the gathered types
        // qualify.
        std::optional<ConsentType> mask;
        if (configNode_->consentTypeViewConfigurations) {
            mask = ConsentType::None;
            for (const auto& row : *configNode_->consentTypeViewConfigurations) {
                if (row.askForConsentAutomatically && !row.consentViewTypeName.empty()) *mask |= row.consentType;
            }
        }
        auto controller = consentStatusController_;
        // Statuses are read only after this wait, because a store that is still loading could
        // report a decided type as Unknown and have it asked again.
        co_await controller->WaitForInitialization();
        co_await ResumeOnMainThread {};
        ConsentType undecided = ConsentType::None;
        for (auto type : consentTypeValues_) {
            if ((!mask || SharesBit(type, *mask)) && GetConsentStatus(type) == ConsentStatus::Unknown)
                undecided |= type;
        }
        if (undecided == ConsentType::None) co_return;
        auto result = co_await AskTraced(undecided, true);
        if (result.IsFailure())
            Log::ErrorFormat("{0} {1} failed: {2}", Service, "AskForConsentAutomatically", *result.Error());
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} {1} failed: {2}", Service, "AskForConsentAutomatically", error.what());
    }
}

base::Task<ConsentViewResult> ConsentService::AskForConsentAsync(ConsentType types)
{
    return AskTraced(types, false);
}

// Puts a request event before AskViews and an answer event after it, so refusals and configuration
// errors are traced as well as real answers.
base::Task<ConsentViewResult> ConsentService::AskTraced(ConsentType types, bool automatic)
{
    auto keep = weak_from_this().lock();
    engine::Trace::Emit("consent.request", { { "types", ToString(types) }, { "automatic", automatic } });
    auto result = co_await AskViews(types);
    TraceAnswer(result);
    co_return result;
}

// Shows, in priority order, each view that shares a bit with the requested types and gathers the
// answers. It is all or nothing: a failure at one view returns at once, and answers given to
// earlier views are neither written nor announced.
base::Task<ConsentViewResult> ConsentService::AskViews(ConsentType types)
{
    auto keep = weak_from_this().lock();
    // Every requested type needs a view: asking for Analytics and Profiling when only Analytics is
    // supported fails with Profiling reported as missing, before any view appears.
    if (!Covers(supportedConsentTypes_, types)) {
        Log::ErrorFormat(
            "{0} {1} unable to ask for consent of type '{2}'. Supported consent types are '{3}'. Configure "
            "consent views for missing types in '{4}'.",
            Service, Ask, ToString(types & ~supportedConsentTypes_), ToString(supportedConsentTypes_), Node);
        co_return Failure("Unable to ask for consent. Unsupported consent type.");
    }
    if (auto controller = consentStatusController_) {
        co_await controller->WaitForInitialization();
        co_await ResumeOnMainThread {};
    }
    // Taken after the wait and before the first view, so it records what was loaded and serves as
    // the "before" side of the later comparison.
    auto snapshot = TakeSnapshot();
    std::vector<ConsentState> answered;
    // The loop runs over a copy, so OnDeinitialize resetting the member while a view is open does
    // not disturb it.
    for (const auto& info : consentViewsInfo_.value_or(std::vector<std::shared_ptr<ConsentViewInfo>> {})) {
        if (!SharesBit(info->consentType, types)) continue;
        auto viewName = ShortName(info->consentViewType);
        Log::InfoFormat("{0} {1} for type {2} using view {3}.", Service, Ask, ToString(info->consentType), viewName);
        auto view = info->CreateInstance();
        if (!view) {
            Log::ErrorFormat("{0} {1} could not create '{2}' as a consent view. Fix configuration in '{3}'.", Service,
                Ask, viewName, Node);
            co_return Failure("Configuration error. Unable to create consent view.");
        }
        // The view must support its whole configured mask, not just the requested part, since Show
        // gets the states of every type in that mask.
        if (!Covers(view->SupportedConsentTypes(), info->consentType)) {
            Log::ErrorFormat(
                "{0} {1} '{2}' does not support consent types '{3}'. Asking for consent type '{4}' failed. Fix "
                "configuration in '{5}'.",
                Service, Ask, viewName, ToString(types & ~view->SupportedConsentTypes()), ToString(types), Node);
            co_return Failure("Configuration error. Invalid consent type for view.");
        }
        auto result = co_await view->Show(StatesOf(info->consentType, snapshot));
        // A view may finish on another thread, while the code below belongs on the main one.
        co_await ResumeOnMainThread {};
        Log::Info(Logging::LogMessage([&] { return ResultText(info->consentType, viewName, result); }));
        if (result.IsFailure()) co_return Failure(*result.Error());
        const auto& states = result.ConsentsStates().value_or(std::vector<ConsentState> {});
        answered.insert(answered.end(), states.begin(), states.end());
    }
    ApplyConsentStatusChange(snapshot, answered);
    co_return ConsentViewResult(std::move(answered));
}

base::Task<ConsentViewResult> ConsentService::OpenConsentManagementAsync()
{
    auto keep = weak_from_this().lock();
    engine::Trace::Emit("consent.request", { { "types", ToString(ConsentType::All) }, { "management", true } });
    // The mask comes only from configuration rows, so a management view that no row names counts
    // as not configured.
    if (!consentConfigurationView_ || consentConfigurationView_->consentType == ConsentType::None) {
        auto failure = Failure("Configuration consent view is not configured.");
        TraceAnswer(failure);
        co_return failure;
    }
    auto snapshot = TakeSnapshot();
    auto view = consentConfigurationView_->CreateInstance();
    if (!view) {
        Log::ErrorFormat("{0} {1} could not create '{2}' as a consent view. Fix configuration in '{3}'.", Service,
            "OpenConsentManagementAsync", ShortName(consentConfigurationView_->consentViewType), Node);
        auto failure = Failure("Configuration error. Unable to create consent view.");
        TraceAnswer(failure);
        co_return failure;
    }
    auto result = co_await view->Show(StatesOf(ConsentType::All, snapshot));
    co_await ResumeOnMainThread {};
    // A failed result, or one without states, changes nothing but is still traced and returned.
    if (!result.IsFailure() && result.ConsentsStates()) ApplyConsentStatusChange(snapshot, *result.ConsentsStates());
    TraceAnswer(result);
    co_return result;
}

ConsentService::Snapshot ConsentService::TakeSnapshot()
{
    Snapshot snapshot;
    for (auto type : consentTypeValues_)
        snapshot[type] = GetConsentStatus(type);
    return snapshot;
}

std::vector<ConsentState> ConsentService::StatesOf(ConsentType types, const Snapshot& snapshot)
{
    std::vector<ConsentState> states;
    // The snapshot is a sorted map, so a view gets its states in order of the enum values, not in
    // priority order.
    for (const auto& [type, status] : snapshot) {
        if (SharesBit(type, types)) states.emplace_back(type, status);
    }
    return states;
}

// Every changed state is written and announced, whatever a listener does; then one save.
void ConsentService::ApplyConsentStatusChange(const Snapshot& snapshot, const std::vector<ConsentState>& states)
{
    bool changed = false;
    for (const auto& state : states) {
        auto before = snapshot.find(state.ConsentType());
        // The snapshot holds only single types, so a state for a combined mask has no entry and is
        // skipped rather than written.
        if (before == snapshot.end()) {
            Log::WarningFormat("{0} {1} ignored a state of '{2}': views answer single consent types only.", Service,
                "ApplyConsentStatusChange", ToString(state.ConsentType()));
            continue;
        }
        if (before->second == state.ConsentStatus()) continue;
        Log::InfoFormat("{0} {1} consent type '{2}' status changed from '{3}' to '{4}'.", Service,
            "ApplyConsentStatusChange", ToString(state.ConsentType()), ToString(before->second),
            ToString(state.ConsentStatus()));
        // Writing comes first so that a listener asking for a stored type's status gets the new
        // value.
        if (consentStatusController_)
            consentStatusController_->SetConsentStatus(state.ConsentType(), state.ConsentStatus());
        consentStatusChanged_.Raise(state.ConsentType(), state.ConsentStatus());
        changed = true;
    }
    if (changed && consentStatusController_) {
        consentStatusController_->SaveConsentStatuses();
        TraceSaved();
    }
}

// The line reports what was written, so it agrees with the store.
void ConsentService::TraceSaved()
{
    auto statuses = nlohmann::json::object();
    // The stored value is read here, since GetConsentStatus would take the advertising
    // identifier's status from its service instead.
    for (auto type : consentTypeValues_)
        statuses[ToString(type)] = ToString(consentStatusController_->GetStoredConsentStatus(type));
    engine::Trace::Emit("consent.saved", { { "statuses", statuses } });
}

ConsentStatus ConsentService::GetConsentStatus(ConsentType type)
{
    // A mask of several types has no single status, so it is answered with Unknown and a warning.
    if (!IsSingleConsentType(type)) {
        Log::WarningFormat("{0} {1} invalid '{2}'. {1} method does not support '{2}' parameter in form of bitmask.",
            Service, "GetConsentStatus", "consentType");
        return ConsentStatus::Unknown;
    }
    return consentStatusController_ ? consentStatusController_->GetConsentStatus(type) : ConsentStatus::Unknown;
}

void ConsentService::SetConsentStatus(ConsentType types, ConsentStatus status)
{
    if (!consentStatusController_) return;
    // Splits a mask into its single types: Analytics with Profiling makes two writes of the same
    // status.
    for (auto type : consentTypeValues_) {
        if (SharesBit(type, types)) consentStatusController_->SetConsentStatus(type, status);
    }
}

void ConsentService::OnControllerStatusChanged(ConsentType type, ConsentStatus status)
{
    consentStatusChanged_.Raise(type, status);
}

void ConsentService::Describe(Utility::TypeRegistry& registry)
{
    // PresentServices looks in the registry at this moment, so the services it names count only if
    // they were registered earlier.
    registry.Register<ConsentService>("Tavelund.Privacy.ConsentService", "Tavelund.Privacy")
        .Base<CoreService>()
        .Base<IConsentService>()
        .Attribute(Initialization::InitializeAfterServicesAttribute { PresentServices(registry) });
}

} // namespace Tavelund::Privacy
