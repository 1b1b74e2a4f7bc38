/*
 * Drives the Core container through its static facade: start and stop order, failed starts and
 * retries, binding of services from configuration, and routing of back requests. A test calls
 * Prepare to write a configuration and choose the scanned modules, starts Core, then compares the
 * shared journal with an expected list. Both the fixture's event handlers and the test services
 * append to that journal, so container events and service calls appear in one sequence. Core, its
 * events and the journal outlive a single test, which is why TearDown has to put them back.
 */
#include "CoreTestServices.h"
#include "KitTestSupport.h"

#include "base/TemporaryFolder.h"
#include "kit/core/config/ConfigTools.h"
#include "kit/core/container/Core.h"
#include "kit/core/services/PluginsRemoteConfigHandler.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

using namespace Tavelund;
using CoreTests::Journal;
using Data::ConfigTools;
using kit_test::ManualStart;
using Logging::Severity;
using Strings = std::vector<std::string>;

// The kit runs on a fresh engine whose content folder each test fills.
class CoreTest : public support::EngineFixture {
protected:
    // Prepare writes its file below this same folder, so the two paths have to change together.
    std::filesystem::path ContentDir() const override { return dir.Path() / "content"; }

    void SetUp() override
    {
        EngineFixture::SetUp();
        CoreTests::EnsureCoreTestTypes();
        for (auto* event : { &Core::WillInitialize, &Core::InitializationSucceeded, &Core::InitializationFailed,
                 &Core::WillDeinitialize, &Core::Deinitialized }) {
            // The event pointer is captured by value because the loop variable changes; one lambda
            // then serves all five events and looks its name up when it fires.
            auto handler = base::Delegate<void()>::From([this, event] { Journal().push_back(EventName(event)); });
            *event += handler;
            // The delegate is kept beside its event so that TearDown can remove it. The events are
            // static while the handlers capture this fixture, so a handler left behind would run
            // on a destroyed object.
            subscriptions.emplace_back(event, handler);
        }
    }

    void TearDown() override
    {
        // A test may end with Core still running. Stopping it adds more events and stop lines to
        // the journal, so this must come before the journal is cleared.
        if (Core::IsInitialized()) Core::Deinitialize();
        Core::ResetFacade();
        for (auto& [event, handler] : subscriptions)
            *event -= handler;
        ConfigTools::SetStorage({});
        ConfigTools::ResetConfigCache();
        Journal().clear();
        EngineFixture::TearDown();
    }

    // Tells events apart by address. Anything that matches none of the four comparisons is called
    // Deinitialized, so a further event in SetUp needs its own line here.
    static std::string EventName(const base::Event<>* event)
    {
        if (event == &Core::WillInitialize) return "WillInitialize";
        if (event == &Core::InitializationSucceeded) return "InitializationSucceeded";
        if (event == &Core::InitializationFailed) return "InitializationFailed";
        if (event == &Core::WillDeinitialize) return "WillDeinitialize";
        return "Deinitialized";
    }

    // The kit as it would find itself at start: this configuration and these service modules.
    void Prepare(std::string_view configText, std::vector<std::string> modules)
    {
        auto file = dir.Path() / "content" / "Resources" / "Core" / "config.json";
        // An ofstream creates no missing folders; without this the write would fail silently and
        // the test would run without its configuration.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before Core can read it.
        std::ofstream(file, std::ios::binary) << configText;
        ConfigTools::SetStorage({ nullptr, nullptr, {}, "hash", nullptr });
        // The cache and the facade are reset after the file is written, so that nothing kept from
        // an earlier start hides the new configuration.
        ConfigTools::ResetConfigCache();
        Core::ResetFacade();
        Core::SetScannedModules(std::move(modules));
    }

    // The callback's result; none when the callback was not called.
    // The outcome lands in a shared cell: a start that finishes later must not write into this frame.
    static std::optional<bool> Initialize()
    {
        auto result = std::make_shared<std::optional<bool>>();
        Core::Initialize([result](bool succeeded) { *result = succeeded; });
        // Read as soon as Core::Initialize returns, so true or false also means that the start
        // ended within the call. The asynchronous test services call back at once for this reason;
        // one that answered later would show up here as an empty result.
        return *result;
    }

    base::TemporaryFolder dir;
    std::vector<std::pair<base::Event<>*, base::Delegate<void()>>> subscriptions;
};

// Nothing here calls Initialize: with an empty configuration, Touch alone has to start Core. The
// other tests use a configuration that turns the automatic start off.
TEST_F(CoreTest, AnEmptyConfigurationStartsTheDefaultServicesAtFirstTouch)
{
    Prepare("", { "Tavelund.Core" });
    Core::Touch();
    EXPECT_TRUE(Core::IsInitialized());
    EXPECT_TRUE(Core::Activity());
    EXPECT_TRUE(Core::Input());
    EXPECT_TRUE(Core::BehaviourHost());
    EXPECT_TRUE(Core::GetService<ActivityService>());
    // These three have no default implementation, so with nothing bound in the configuration the
    // facade returns empty pointers.
    EXPECT_FALSE(Core::GetService<IDataService>());
    EXPECT_FALSE(Core::States());
    EXPECT_FALSE(Core::Localization());
    EXPECT_TRUE(std::dynamic_pointer_cast<Initialization::PluginsRemoteConfigHandler>(Core::RemoteConfigHandler()));
}

// The module registers Gamma first and Alpha last, so the expected order can come only from the
// declared dependencies: Beta requires IAlpha, which Alpha implements, and Gamma asks to start
// after Beta.
TEST_F(CoreTest, StartsInDependencyOrderAndStopsInExactlyTheReverse)
{
    Prepare(ManualStart, { "CoreTests.Order" });
    EXPECT_EQ(Initialize(), true);
    EXPECT_EQ(Journal(),
        (Strings { "WillInitialize", "start Alpha", "start Beta", "start Gamma", "InitializationSucceeded" }));
    EXPECT_TRUE(Core::GetService<CoreTests::IAlpha>());

    // Drops the start lines so that the second comparison covers the stop alone.
    Journal().clear();
    bool stopped = false;
    // Capturing the local by reference relies on the stop finishing within this call, which the
    // next line checks.
    Core::Deinitialize([&] { stopped = true; });
    EXPECT_TRUE(stopped);
    EXPECT_EQ(Journal(), (Strings { "WillDeinitialize", "stop Gamma", "stop Beta", "stop Alpha", "Deinitialized" }));
    EXPECT_FALSE(Core::GetService<CoreTests::IAlpha>());
    EXPECT_FALSE(Core::IsInitialized());
}

TEST_F(CoreTest, TheKitSceneIsMadeOnceWhileLoadedAndItsObjectsGoAtDeinitialize)
{
    Prepare(ManualStart, { "CoreTests.Order" });
    engine::Scene& scene = Core::Scene();
    EXPECT_EQ(scene.Name(), "Core");
    EXPECT_EQ(&Core::Scene(), &scene);
    // The Ref turns false once its object is destroyed, so it can be tested after the object is
    // gone, where a plain pointer could not.
    engine::Ref<engine::Object> kept(scene.CreateObject("KitRoot"));

    EXPECT_EQ(Initialize(), true);
    Core::Deinitialize();
    // The object is checked only after a frame has run, which gives the engine time to carry out
    // the destruction.
    RunFrames(1);
    EXPECT_FALSE(kept);

    engine::Scenes().UnloadSceneAsync("Core");
    RunFrames(3);
    // Asks Core again instead of using the earlier reference, which may no longer be valid after
    // the unload. The facade is expected to supply a loaded scene once more.
    EXPECT_TRUE(Core::Scene().IsLoaded());
}

TEST_F(CoreTest, InitializeWhileRunningNeitherRestartsNorCallsBack)
{
    Prepare(ManualStart, { "CoreTests.Order" });
    ASSERT_EQ(Initialize(), true);
    Journal().clear();
    // An empty result differs from false: the second call was ignored and its callback never ran,
    // whereas false would report a failed start.
    EXPECT_EQ(Initialize(), std::nullopt);
    EXPECT_TRUE(Journal().empty());
}

// Failing is ordered after Starter, so one service is already running when the failure comes.
// Starter is stopped again, while Failing, which never started, gets no stop line.
TEST_F(CoreTest, AFailedStartStopsWhatItStartedAndCanBeRetried)
{
    Prepare(ManualStart, { "CoreTests.Failing" });
    kit_test::LogCapture log;
    EXPECT_EQ(Initialize(), false);
    EXPECT_EQ(Journal(),
        (Strings { "WillInitialize", "start Starter", "fail Failing", "stop Starter", "InitializationFailed" }));
    EXPECT_TRUE(log.Contains(
        Severity::Error, "Core initialization failed. Service that failed to initialize is 'CoreTests.Failing'"));
    EXPECT_FALSE(Core::IsInitializing());

    Journal().clear();
    // The second attempt must give the same journal from WillInitialize on, which shows that the
    // failed start left no service marked as running.
    EXPECT_EQ(Initialize(), false);
    EXPECT_EQ(Journal(),
        (Strings { "WillInitialize", "start Starter", "fail Failing", "stop Starter", "InitializationFailed" }));
}

TEST_F(CoreTest, AnIgnoredFailureDoesNotFailTheStart)
{
    // The same module fails the start in the previous test. Here the failing class is listed by
    // its registered name, so its false result is passed over and the callback still gets true.
    Prepare(R"({"servicesFacade":{"initializeCoreAutomatically":false,
        "ignoredInitializationFailureTypes":["CoreTests.Failing"]}})",
        { "CoreTests.Failing" });
    EXPECT_EQ(Initialize(), true);
}

TEST_F(CoreTest, ACyclicDependencyFailsTheStartInsteadOfEscaping)
{
    Prepare(ManualStart, { "CoreTests.Cycle" });
    kit_test::LogCapture log;
    EXPECT_EQ(Initialize(), false);
    EXPECT_FALSE(Core::IsInitializing());
    // The expected text stops at the opening quote because either CycleA or CycleB could be the
    // item at which the cycle is noticed.
    EXPECT_TRUE(log.Contains(Severity::Error,
        "Core initialization failed. Cyclic dependency between services found. Details can be found in inner "
        "exception:\n'Cyclic dependency found on item '"));
    // No start line appears: the cycle is found while the order is worked out, before the first
    // service is started.
    EXPECT_EQ(Journal(), (Strings { "WillInitialize", "InitializationFailed" }));
    EXPECT_EQ(Initialize(), false);
}

TEST_F(CoreTest, AHandlerThatThrowsFailsTheStart)
{
    // The handler throws from its Initialize. The exception must end as a false result with its
    // text in the log, and must not reach the caller of Core::Initialize.
    Prepare(R"({"servicesFacade":{"initializeCoreAutomatically":false,
        "remoteConfigHandlerTypeName":"CoreTests.ThrowingHandler","waitForRemoteConfig":true}})",
        { "CoreTests.Order" });
    kit_test::LogCapture log;
    EXPECT_EQ(Initialize(), false);
    EXPECT_TRUE(log.Contains(Severity::Error, "handler broke"));
    EXPECT_FALSE(Core::IsInitializing());
    // Leaves open whether any events are raised, but if there are some, the last must be the
    // failure.
    EXPECT_TRUE(Journal().empty() || Journal().back() == "InitializationFailed");
    // Had the exception left Core stuck in its initializing state, this call might never be
    // answered and the result would be empty instead of false.
    EXPECT_EQ(Initialize(), false);
}

// One wrong name gives two messages: first that the configured type was not found, then that
// WidgetUser lacks the IWidgetService this type should have supplied.
TEST_F(CoreTest, AConfiguredTypeThatDoesNotExistFailsTheServicesThatNeedIt)
{
    Prepare(R"({"servicesFacade":{"initializeCoreAutomatically":false,
        "servicesConfig":{"widgetServiceType":"CoreTests.NoSuchWidget"}}})",
        { "CoreTests.Bogus" });
    kit_test::LogCapture log;
    EXPECT_EQ(Initialize(), false);
    EXPECT_TRUE(log.Contains(Severity::Error,
        "The reflected type CoreTests.NoSuchWidget was not found in Assembly. This might have happened because of "
        "namespace change. Please verify your 'Services Facade Config'"));
    EXPECT_TRUE(log.Contains(Severity::Error,
        "Cannot Initialize Core. Services required by 'CoreTests.WidgetUser' are not set up correctly.\n"
        "Missing required services: 'CoreTests.IWidgetService'.\n"
        "Check Service Facade Config Node, install missing services or remove redundant implementations of services."));
}

TEST_F(CoreTest, TwoImplementationsOfARequiredInterfaceAreReported)
{
    Prepare(ManualStart, { "CoreTests.Redundant" });
    kit_test::LogCapture log;
    EXPECT_EQ(Initialize(), false);
    // The comma and space after the last implementation belong to the expected message, since the
    // match is on the exact text.
    EXPECT_TRUE(log.Contains(Severity::Error,
        "Cannot Initialize Core. Services required by 'CoreTests.Needy' are not set up correctly.\n"
        "Redundant implementations found of required service types:\n"
        "'CoreTests.IShared': 'CoreTests.SharedOne', 'CoreTests.SharedTwo', \n"
        "Check Service Facade Config Node"));
}

TEST_F(CoreTest, TheFacadeHandsOutTheBoundLocalizationUnderBothNamesAndTheLoggerConfigurator)
{
    Prepare(R"({"servicesFacade":{"initializeCoreAutomatically":false,
        "servicesConfig":{"localizationServiceType":"CoreTests.FakeLocalization"}}})",
        { "Tavelund.Core", "CoreTests.Facade" });
    ASSERT_EQ(Initialize(), true);
    ASSERT_TRUE(Core::Localization());
    // FakeLocalization puts the key in brackets, so "[title]" proves that the configured service
    // answered.
    EXPECT_EQ(Core::Localization()->GetString("title"), "[title]");
    EXPECT_EQ(Core::Locale(), Core::Localization());
    EXPECT_TRUE(Core::LoggerConfigurator());
    Core::Deinitialize();
    EXPECT_FALSE(Core::Localization());
}

struct BackRequestCase {
    const char* name;
    bool withUI;
    bool windowHandles;
    bool withStates;
    // The single journal line the request should leave, or an empty string when nobody takes it.
    const char* expected;
};

class CoreBackRequestTest : public CoreTest, public ::testing::WithParamInterface<BackRequestCase> { };

TEST_P(CoreBackRequestTest, GoesToTheFirstTakerInOrder)
{
    const auto& c = GetParam();
    // Joins the JSON bindings, with a comma only when both are present. With the UI alone the
    // result is "uiModuleType":"CoreTests.FakeUI", and with neither it is empty, which leaves
    // servicesConfig an empty object.
    std::string bindings = std::string(c.withUI ? R"("uiModuleType":"CoreTests.FakeUI")" : "") +
        (c.withUI && c.withStates ? "," : "") + (c.withStates ? R"("stateServiceType":"CoreTests.FakeStates")" : "");
    Prepare(R"({"servicesFacade":{"initializeCoreAutomatically":false,"servicesConfig":{)" + bindings + "}}}",
        { "Tavelund.Core", "CoreTests.Facade" });
    ASSERT_EQ(Initialize(), true);
    // The window can be set up only now, because the container creates FakeUI during the start.
    if (auto ui = Core::GetService<CoreTests::FakeUI>()) ui->window->handles = c.windowHandles;
    Journal().clear();
    Core::RequestBack();
    // An empty expected string must become an empty list and not a list holding one empty string.
    EXPECT_EQ(Journal(), c.expected[0] ? Strings { c.expected } : Strings {});
}

// The cases fix the order of takers: a focused window that handles back requests, then the state
// service, and only then hiding the window. In "StatesTakeIt" the window exists but declines, so
// the states get the request before any hiding.
INSTANTIATE_TEST_SUITE_P(Routes, CoreBackRequestTest,
    ::testing::Values(BackRequestCase { "WindowTakesIt", true, true, true, "window back" },
        BackRequestCase { "StatesTakeIt", true, false, true, "state back" },
        BackRequestCase { "StatesWithoutUI", false, false, true, "state back" },
        BackRequestCase { "WindowIsHidden", true, false, false, "hide window" },
        BackRequestCase { "NobodyThere", false, false, false, "" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreTest, OlderOrderingNamesAndObsoleteInterfacesOrderTheStart)
{
    Prepare(ManualStart, { "CoreTests.Older" });
    EXPECT_EQ(Initialize(), true);
    // "Alpha" is the journal name of NewWidget and "Beta" that of OldStyleUser. OldStyleUser is
    // registered first but asks for IOldWidget, which NewWidget implements through INewWidget, so
    // NewWidget has to start before it.
    EXPECT_EQ(Journal(), (Strings { "WillInitialize", "start Alpha", "start Beta", "InitializationSucceeded" }));
}

TEST_F(CoreTest, ARequiredServiceWhoseNameNamesNoTypeFailsTheStart)
{
    Prepare(ManualStart, { "CoreTests.Lost" });
    kit_test::LogCapture log;
    EXPECT_EQ(Initialize(), false);
    EXPECT_TRUE(log.Contains(Severity::Error, "Missing required services: 'CoreTests.NoSuchService'."));
}

TEST_F(CoreTest, AChangedConfigurationFileIsTrackedThroughThePluginsService)
{
    Prepare(R"({"servicesFacade":{"initializeCoreAutomatically":false,
        "servicesConfig":{"pluginsServiceType":"CoreTests.FakePlugins"}}})",
        { "Tavelund.Core", "CoreTests.Facade" });
    EXPECT_EQ(Initialize(), true);
    // Searches the whole journal because the position of the tracking line among the start lines
    // is not part of the rule. Prepare passes the fixed text "hash" in its storage settings, and
    // the start is expected to report a mismatch.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "track core_config_hash_mismatch"), Journal().end());
}

} // namespace
