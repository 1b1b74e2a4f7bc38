/*
 * Follows a consent request through the service: which views are shown, what their answers write
 * to the preferences, which changes are announced and how often data is saved. The configuration
 * names the views and the status store by type, so tests reach them through shared state: scripted
 * answers go in by view name, and the journal and the save counter come out. That state outlives a
 * test and is cleared in SetUp. A typical test starts the kit, clears the records of the automatic
 * request, then makes its own. The views answer at once, so a request stays open only while it
 * waits for the advertising identifier.
 */
#include "tests/kit/core/AnalyticsKitFixture.h"

#include "kit/core/services/IAdvertisingIdService.h"
#include "kit/privacy/ConsentService.h"
#include "kit/privacy/ConsentStatusDataUtility.h"
#include "kit/privacy/PrefsConsentStatusData.h"
#include "kit/privacy/PrivacyTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

using namespace Tavelund;
using namespace Tavelund::Privacy;
using Privacy::Data::ConsentStatusDataUtility;

using Answer = std::function<ConsentViewResult(const std::vector<ConsentState>&)>;

// One call of a view: which view it was, and the states it was given before it answered.
struct Shown {
    std::string view;
    std::vector<ConsentState> states;
};

std::vector<Shown> journal;
std::map<std::string, Answer> answers;

// Answers for exactly the states passed in, whatever their status was, so a repeated request gives
// the same result again.
ConsentViewResult GrantAll(const std::vector<ConsentState>& states)
{
    std::vector<ConsentState> granted;
    for (const auto& state : states)
        granted.emplace_back(state.ConsentType(), ConsentStatus::Granted);
    return ConsentViewResult(granted);
}

// A view that records what it is shown and answers as the test scripted (default: all granted).
template<const char* Name, ConsentType Supported> class TestView : public IConsentView {
public:
    ConsentType SupportedConsentTypes() const override { return Supported; }
    bool SupportsConsentManagement() const override { return true; }
    base::Task<ConsentViewResult> Show(std::vector<ConsentState> states) override
    {
        // Recorded before the answer is made, so a view that answers with an error still appears
        // in the journal.
        journal.push_back({ Name, states });
        // The check comes first because indexing a missing name would add an empty function, and
        // calling that throws.
        auto answer = answers.contains(Name) ? answers[Name] : Answer(&GrantAll);
        // The task is complete when it is returned, so the service does not have to wait for a
        // view.
        return base::Task<ConsentViewResult>::FromResult(answer(states));
    }
};

// A named array is needed here because a template argument cannot point to a string literal.
constexpr char ScreenName[] = "ScreenView";
constexpr char AdIdName[] = "AdIdView";
using ScreenView = TestView<ScreenName,
    ConsentType::PrivacyPolicy | ConsentType::Analytics | ConsentType::Profiling | ConsentType::Over16YearsOld>;
using AdIdView = TestView<AdIdName, ConsentType::AdvertisingIdentifier>;

// Counts the saves and passes them on to the real store, so the values still reach the preferences
// and a restart can find them.
class CountingStatusData : public Privacy::Data::PrefsConsentStatusData {
public:
    static inline int saves = 0;
    base::Task<bool> SaveConsentStatuses() override
    {
        ++saves;
        return PrefsConsentStatusData::SaveConsentStatuses();
    }
};

// Runs once per process however many tests call it, so the same types are not added again for each
// test.
void EnsureTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Utility::ReflectionUtility::AddTypeRegistration(&RegisterPrivacyTypes);
        Utility::ReflectionUtility::AddTypeRegistration([](Utility::TypeRegistry& registry) {
            // These names must match the strings in the configurations below; the base tells the
            // registry which interface the type serves.
            registry.Register<ScreenView>("PrivacyTests.ScreenView", "PrivacyTests").Base<IConsentView>();
            registry.Register<AdIdView>("PrivacyTests.AdIdView", "PrivacyTests").Base<IConsentView>();
            registry.Register<CountingStatusData>("PrivacyTests.CountingStatusData", "PrivacyTests")
                .Base<Privacy::Data::IConsentStatusData>();
        });
    });
}

// The types are single bits, and four of them (1, 2, 4 and 16) share ScreenView. Asking for one of
// these therefore shows one view with all four states, while 8 has a view of its own. Every row
// asks automatically, so a start on empty preferences makes a request by itself.
constexpr const char* FiveRows = R"({"servicesFacade":{"initializeCoreAutomatically":false},
  "consent":{"consentTypeViewConfigurations":[
    {"consentType":1,"consentViewTypeName":"PrivacyTests.ScreenView","askForConsentAutomatically":true},
    {"consentType":2,"consentViewTypeName":"PrivacyTests.ScreenView","askForConsentAutomatically":true},
    {"consentType":4,"consentViewTypeName":"PrivacyTests.ScreenView","askForConsentAutomatically":true},
    {"consentType":16,"consentViewTypeName":"PrivacyTests.ScreenView","askForConsentAutomatically":true},
    {"consentType":8,"consentViewTypeName":"PrivacyTests.AdIdView","askForConsentAutomatically":true}],
   "consentManagementViewTypeName":"PrivacyTests.ScreenView",
   "consentStatusDataTypeName":"PrivacyTests.CountingStatusData"}})";

class ConsentServiceTest : public kit_test::KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        // Must come before Start, because the configuration looks the views up by their registered
        // names.
        EnsureTypes();
        journal.clear();
        answers.clear();
        CountingStatusData::saves = 0;
    }

    void TearDown() override
    {
        // The handler points to this fixture, so it has to be detached before the fixture goes
        // away. The service is null here when a test has already let it go.
        if (consent) consent->RemoveConsentStatusChanged(recordChange);
        consent.reset();
        KitFixture::TearDown();
    }

    void Start(const char* config = FiveRows)
    {
        // The assertions leave this helper, not the calling test, when they fail.
        ASSERT_EQ(
            StartKit(config, { "Tavelund.Core", "Tavelund.Metadata", "Tavelund.AdvertisingId", "Tavelund.Privacy" }),
            true);
        consent = Core::GetService<ConsentService>();
        ASSERT_TRUE(consent);
        // Attached after the start, so changes raised while StartKit runs are not recorded.
        consent->AddConsentStatusChanged(recordChange);
    }

    // Forgets what the start did, so a test sees only its own request.
    void ClearRecords()
    {
        journal.clear();
        changes.clear();
        CountingStatusData::saves = 0;
    }

    // Reads the preference directly and not through the service. In these tests 1 stands for
    // granted and 2 for denied.
    static int Stored(ConsentType type)
    {
        return engine::Prefs().GetInt(ConsentStatusDataUtility::GetConsentStatusPrefKey(type));
    }

    // storedWhenRaised is the preference at the moment of the event; it equals the new status only
    // if the write came before the announcement.
    struct Change {
        ConsentType type;
        ConsentStatus status;
        int storedWhenRaised;
        bool operator==(const Change&) const = default;
    };

    static std::vector<ConsentType> Types(const std::vector<ConsentState>& states)
    {
        std::vector<ConsentType> types;
        for (const auto& state : states)
            types.push_back(state.ConsentType());
        return types;
    }

    std::shared_ptr<ConsentService> consent;
    std::vector<Change> changes;
    // Kept as a member so that the delegate removed later is the same one that was added.
    IConsentService::StatusChangedHandler recordChange =
        IConsentService::StatusChangedHandler::From([this](ConsentType type, ConsentStatus status) {
            changes.push_back({ type, status, Stored(type) });
        });
};

// Also the order in which the view receives them, since the tests compare it with the shown states
// directly.
const std::vector<ConsentType> ScreenTypes { ConsentType::PrivacyPolicy, ConsentType::Analytics, ConsentType::Profiling,
    ConsentType::Over16YearsOld };

TEST_F(ConsentServiceTest, TheFirstStartAsksTheUndecidedTypesAndAnAdvertisingIdWithoutAnswerToo)
{
    struct Case {
        android::AnswerMode advertisingId;
        std::vector<std::string> views;
    };
    // When the device answers, the identifier's status is known and its view is not needed. When
    // the device fails, the status stays unknown and AdIdView is asked as well.
    for (const auto& row : { Case { android::AnswerMode::Now, { "ScreenView" } },
             Case { android::AnswerMode::Error, { "ScreenView", "AdIdView" } } }) {
        SCOPED_TRACE(static_cast<int>(row.advertisingId));
        RestartApplication();
        // Without this the second round would find the answers of the first and ask nothing.
        engine::Prefs().DeleteAll();
        ClearRecords();
        // Set before the start, because the automatic request made there already depends on it.
        fakes.advertisingId->responder.SetMode(row.advertisingId);
        Start();
        std::vector<std::string> views;
        for (const auto& shown : journal)
            views.push_back(shown.view);
        EXPECT_EQ(views, row.views);
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(Types(journal[0].states), ScreenTypes);
        // ScreenView is listed once although four rows name it, and AdIdView is listed even in the
        // round where it is not shown.
        EXPECT_EQ(consent->ConsentViewTypes(),
            (std::vector<const Utility::TypeInfo*> {
                Utility::ReflectionUtility::TypeOf<ScreenView>(), Utility::ReflectionUtility::TypeOf<AdIdView>() }));
        EXPECT_EQ(consent->GetConsentStatus(ConsentType::Analytics), ConsentStatus::Granted);
        // One save for the whole request, whether one view or two gave answers.
        EXPECT_EQ(CountingStatusData::saves, 1);
        ASSERT_EQ(TraceLines("consent.request").size(), 1u);
        EXPECT_EQ(TraceLines("consent.request")[0]["automatic"], true);
        EXPECT_EQ(TraceLines("consent.saved").size(), 1u);
    }
}

TEST_F(ConsentServiceTest, AnAdvertisingIdThatNeverAnswersHoldsRequestsOnlyUntilItsTimeLimitEvenAtTimeScaleZero)
{
    fakes.advertisingId->responder.SetMode(android::AnswerMode::Never);
    // The game clock stands still, so the wait can end only if its limit is measured in unscaled
    // time.
    engine::Time().SetTimeScale(0);
    Start();
    auto asked = consent->AskForConsentAsync(ConsentType::Analytics);
    // The limit is longer than nine seconds, so no view may have been shown yet.
    Engine().RunSeconds(9);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(asked.IsCompleted());

    ASSERT_TRUE(RunUntil([&] { return asked.IsCompleted(); }));
    engine::Time().SetTimeScale(1);
    EXPECT_FALSE(asked.Result().IsFailure());
    EXPECT_EQ(consent->GetConsentStatus(ConsentType::Analytics), ConsentStatus::Granted);

    // The start's own request waits once more when it asks its views, and also gives up in time;
    // with no answer from the device it asks the identifier's view too.
    engine::Time().SetTimeScale(0);
    // Two saves mean that both the explicit request and the one made by the start have finished.
    ASSERT_TRUE(RunUntil([&] { return TraceLines("consent.saved").size() == 2; }));
    engine::Time().SetTimeScale(1);
    std::vector<std::string> views;
    for (const auto& shown : journal)
        views.push_back(shown.view);
    // The first ScreenView belongs to the explicit request, the other two entries to the automatic
    // one.
    EXPECT_EQ(views, (std::vector<std::string> { "ScreenView", "ScreenView", "AdIdView" }));
}

TEST_F(ConsentServiceTest, ARequestStillWaitingForTheAdvertisingIdAtShutdownLetsTheServicesGo)
{
    fakes.advertisingId->responder.SetMode(android::AnswerMode::Never);
    Start();
    // Weak pointers watch the services without keeping them alive.
    std::weak_ptr<ConsentService> consentService = consent;
    std::weak_ptr<AdvertisingId::IAdvertisingIdService> advertisingId =
        Core::GetService<AdvertisingId::IAdvertisingIdService>();
    // The fixture's own handler and reference go first; otherwise the service would outlive the
    // shutdown because of the test and not because of the open request.
    consent->RemoveConsentStatusChanged(recordChange);
    consent.reset();
    StopKit();
    EXPECT_TRUE(consentService.expired());
    EXPECT_TRUE(advertisingId.expired());
}

TEST_F(ConsentServiceTest, ARestartOverTheSamePreferencesAsksNothing)
{
    Start();
    ASSERT_EQ(journal.size(), 1u);
    // The preferences are kept this time, so the answers of the first start are still there.
    RestartApplication();
    ClearRecords();
    Start();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(consent->GetConsentStatus(ConsentType::Profiling), ConsentStatus::Granted);
    EXPECT_TRUE(TraceLines("consent.request").empty());
}

TEST_F(ConsentServiceTest, UnchangedAnswersDoNothingAndChangedOnesAreAnnouncedAfterTheWriteWithOneSave)
{
    Start();
    ClearRecords();
    auto unchanged = consent->AskForConsentAsync(ConsentType::Analytics);
    ASSERT_TRUE(unchanged.IsCompleted());
    // The view is shown all four of its types, even though one was asked for and all have been
    // decided.
    EXPECT_EQ(Types(journal.at(0).states), ScreenTypes);
    EXPECT_EQ(unchanged.Result().ConsentsStates()->size(), 4u);
    EXPECT_TRUE(changes.empty());
    // Every answer equals the stored status, so there is nothing to announce and nothing to save.
    EXPECT_EQ(CountingStatusData::saves, 0);

    // The answer repeats the granted privacy policy and leaves out the age check, so two of the
    // four types really change.
    answers[ScreenName] = [](const std::vector<ConsentState>&) {
        return ConsentViewResult(std::vector<ConsentState> { { ConsentType::Analytics, ConsentStatus::Denied },
            { ConsentType::PrivacyPolicy, ConsentStatus::Granted },
            { ConsentType::Profiling, ConsentStatus::Denied } });
    };
    auto changed = consent->AskForConsentAsync(ConsentType::Analytics);
    ASSERT_TRUE(changed.IsCompleted());
    EXPECT_FALSE(changed.Result().IsFailure());
    // The changes come in the order of the answer, and the 2 in each shows that the new value was
    // already stored when the handler ran.
    EXPECT_EQ(changes,
        (std::vector<Change> { { ConsentType::Analytics, ConsentStatus::Denied, 2 },
            { ConsentType::Profiling, ConsentStatus::Denied, 2 } }));
    EXPECT_EQ(CountingStatusData::saves, 1);
}

TEST_F(ConsentServiceTest, OneViewsErrorAppliesNothingOfTheRequest)
{
    Start();
    ClearRecords();
    answers[ScreenName] = [](const std::vector<ConsentState>& states) {
        std::vector<ConsentState> denied;
        for (const auto& state : states)
            denied.emplace_back(state.ConsentType(), ConsentStatus::Denied);
        return ConsentViewResult(denied);
    };
    answers[AdIdName] = [](const std::vector<ConsentState>&) {
        return ConsentViewResult(std::string("screen closed"));
    };
    // The mask spans both views, so each is shown and gives its own result.
    auto result = consent->AskForConsentAsync(ConsentType::Analytics | ConsentType::AdvertisingIdentifier);
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.Result().Error(), "screen closed");
    EXPECT_EQ(journal.size(), 2u);
    // ScreenView denied everything, yet the stored value is still granted: answers are held until
    // every view has succeeded.
    EXPECT_EQ(Stored(ConsentType::Analytics), 1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(CountingStatusData::saves, 0);
}

TEST_F(ConsentServiceTest, AThrowingListenerDoesNotLoseTheOtherAnswers)
{
    Start();
    ClearRecords();
    auto throwing = IConsentService::StatusChangedHandler::From(
        [](ConsentType, ConsentStatus) { throw std::runtime_error("listener broke"); });
    // Removing and adding the recorder again puts it behind the throwing handler, so it is reached
    // only if the exception does not stop the announcement.
    consent->RemoveConsentStatusChanged(recordChange);
    consent->AddConsentStatusChanged(throwing);
    consent->AddConsentStatusChanged(recordChange);
    answers[ScreenName] = [](const std::vector<ConsentState>&) {
        return ConsentViewResult(std::vector<ConsentState> { { ConsentType::Analytics, ConsentStatus::Denied },
            { ConsentType::Over16YearsOld, ConsentStatus::Denied } });
    };
    auto result = consent->AskForConsentAsync(ConsentType::Analytics);
    ASSERT_TRUE(result.IsCompleted());
    // The exception ends up in the log and not in the task, and both types are still written,
    // announced and covered by one save.
    EXPECT_FALSE(result.IsFaulted());
    EXPECT_EQ(Stored(ConsentType::Analytics), 2);
    EXPECT_EQ(Stored(ConsentType::Over16YearsOld), 2);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(CountingStatusData::saves, 1);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "listener broke"));
    // The recorder is detached in TearDown, but this local handler is known only here.
    consent->RemoveConsentStatusChanged(throwing);
}

TEST_F(ConsentServiceTest, TheAdvertisingIdStatusComesFromItsServiceAndItsChangesAreAnnounced)
{
    // With no answer from the device the identifier stays undecided, so its view is asked and can
    // give the scripted denial.
    fakes.advertisingId->responder.SetMode(android::AnswerMode::Error);
    Start();
    ClearRecords();
    answers[AdIdName] = [](const std::vector<ConsentState>&) {
        return ConsentViewResult(
            std::vector<ConsentState> { { ConsentType::AdvertisingIdentifier, ConsentStatus::Denied } });
    };
    consent->AskForConsentAsync(ConsentType::AdvertisingIdentifier);
    EXPECT_EQ(Stored(ConsentType::AdvertisingIdentifier), 2);
    // The denial is stored, but reads of this type go to the advertising identifier service, which
    // knows nothing yet.
    EXPECT_EQ(consent->GetConsentStatus(ConsentType::AdvertisingIdentifier), ConsentStatus::Unknown);
    ASSERT_FALSE(TraceLines("consent.saved").empty());
    // The trace reports the answer that was saved, not the status a read would give.
    EXPECT_EQ(TraceLines("consent.saved").back()["statuses"]["AdvertisingIdentifier"], ToString(ConsentStatus::Denied));

    changes.clear();
    fakes.advertisingId->responder.SetMode(android::AnswerMode::Now);
    // The service now gets an answer from the device; the consent service passes it on as a change
    // to granted, although the stored value was a denial.
    Core::GetService<AdvertisingId::IAdvertisingIdService>()->GetAdvertisingIdInfoAsync();
    EXPECT_EQ(consent->GetConsentStatus(ConsentType::AdvertisingIdentifier), ConsentStatus::Granted);
    // The fields are checked one by one, which leaves the stored value out of the comparison.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].type, ConsentType::AdvertisingIdentifier);
    EXPECT_EQ(changes[0].status, ConsentStatus::Granted);
}

TEST_F(ConsentServiceTest, ABrokenConfigurationIsLoggedAndTheAutomaticRequestReportsItsFailure)
{
    // The second row names an unregistered view and is the only one that asks automatically. That
    // row is dropped with an error, so type 1 stays supported and the automatic request for type 2
    // has nothing to ask.
    Start(R"({"servicesFacade":{"initializeCoreAutomatically":false},
      "consent":{"consentTypeViewConfigurations":[
        {"consentType":1,"consentViewTypeName":"PrivacyTests.ScreenView","askForConsentAutomatically":false},
        {"consentType":2,"consentViewTypeName":"Nowhere.View","askForConsentAutomatically":true}],
       "consentStatusDataTypeName":"Tavelund.Privacy.Data.PrefsConsentStatusData"}})");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "consent view type 'Nowhere.View' not found"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error,
        "AskForConsentAutomatically failed: Unable to ask for consent. Unsupported consent type."));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(consent->SupportedConsentTypes(), ConsentType::PrivacyPolicy);

    auto none = consent->AskForConsentAsync(ConsentType::None);
    // Asking for no type is not an error; it completes with an empty list.
    EXPECT_TRUE(none.Result().ConsentsStates()->empty());
    auto management = consent->OpenConsentManagementAsync();
    // This configuration names no management view, so the call reports a failure instead of
    // showing something else.
    EXPECT_EQ(management.Result().Error(), "Configuration consent view is not configured.");
}

TEST_F(ConsentServiceTest, MasksAreRefusedByReadsAndSpreadByWrites)
{
    Start();
    ClearRecords();
    // Both reads give unknown although the single types were granted at the start, because one
    // status cannot describe several types.
    EXPECT_EQ(consent->GetConsentStatus(ConsentType::All), ConsentStatus::Unknown);
    EXPECT_EQ(consent->GetConsentStatus(ConsentType::PrivacyPolicy | ConsentType::Analytics), ConsentStatus::Unknown);
    EXPECT_TRUE(
        Log().Contains(engine::LogLevel::Warning, "does not support 'consentType' parameter in form of bitmask"));

    // The mask is 1 + 2, and each of its types is written separately.
    consent->SetConsentStatus(ConsentType::PrivacyPolicy | ConsentType::Analytics, ConsentStatus::Denied);
    EXPECT_EQ(Stored(ConsentType::PrivacyPolicy), 2);
    EXPECT_EQ(Stored(ConsentType::Analytics), 2);
    // Setting a status directly writes the preferences but raises no event and makes no save,
    // unlike an answered request.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(CountingStatusData::saves, 0);
}

TEST_F(ConsentServiceTest, WithoutAConsentNodeReadsAreUnknownAndRequestsFail)
{
    // There is no consent section at all, yet the kit still starts and the service exists; it logs
    // the problem and refuses requests.
    Start(R"({"servicesFacade":{"initializeCoreAutomatically":false}})");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "'ConsentConfigNode' is not set up."));
    EXPECT_EQ(consent->GetConsentStatus(ConsentType::Analytics), ConsentStatus::Unknown);
    EXPECT_TRUE(consent->AskForConsentAsync(ConsentType::Analytics).Result().IsFailure());
}

} // namespace
