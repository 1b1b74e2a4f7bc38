/*
 * Tests which log messages get through, how the caller's name selects a category, and the switch
 * that decides whether exceptions are thrown or only reported. Most logging tests create a
 * `LogCapture`, log from a known namespace and search the captured entries. The namespace of the
 * calling function matters, since categories are matched against it, so moving a helper or test
 * elsewhere can change the result. The exception switch is global, and its fixture resets it after
 * each test.
 */
#include "KitTestSupport.h"

#include "kit/core/json/PropertyTree.h"
#include "kit/core/logging/Exceptions.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Tavelund::LogProbe {
// Lives outside the test namespace so that its messages fall into the category
// `Tavelund.LogProbe`. The function in `Inner` has the same name and differs in the namespace
// alone.
void WarnAndErr()
{
    Logging::Log::Warning("outer warning");
    Logging::Log::Error("outer error");
}
namespace Inner {
void WarnAndErr()
{
    Logging::Log::Warning("inner warning");
    Logging::Log::Error("inner error");
}
} // namespace Inner
} // namespace Tavelund::LogProbe

namespace kit_test {
namespace {

using namespace Tavelund::Logging;

// Relies on no configuration being active, which is why there is no `LogCapture` here and the
// messages are read from the error stream.
TEST(LogTest, WithoutConfigurationOnlyWarningsAndErrorsReachTheConsole)
{
    EXPECT_FALSE(Log::CanDisplayLog(Severity::Info));
    EXPECT_TRUE(Log::CanDisplayLog(Severity::Warning));
    EXPECT_TRUE(Log::CanDisplayLog(Severity::Error));
    testing::internal::CaptureStderr();
    Log::Info("info-probe");
    Log::Warning("warning-probe");
    Log::Error("error-probe");
    std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(console.find("info-probe"), std::string::npos);
    EXPECT_NE(console.find("warning-probe"), std::string::npos);
    EXPECT_NE(console.find("error-probe"), std::string::npos);
}

TEST(LogTest, SubNamespaceCategoryBeatsItsParent)
{
    // Both categories match a call from `Inner`, and the longer one must win. The outer warning is
    // dropped by the `Error` filter, while the inner one passes. The test body itself matches
    // neither category and falls back to the general filter.
    LogCapture log(Severity::All,
        std::vector<CategoryConfig> {
            { .category = "Tavelund.LogProbe", .logTypeFilter = Severity::Error },
            { .category = "Tavelund.LogProbe.Inner", .logTypeFilter = Severity::All },
        });
    Tavelund::LogProbe::WarnAndErr();
    Tavelund::LogProbe::Inner::WarnAndErr();
    Log::Warning("unlisted warning");
    EXPECT_FALSE(log.Contains(Severity::Warning, "outer warning"));
    EXPECT_TRUE(log.Contains(Severity::Error, "outer error"));
    EXPECT_TRUE(log.Contains(Severity::Warning, "inner warning"));
    EXPECT_TRUE(log.Contains(Severity::Error, "inner error"));
    EXPECT_TRUE(log.Contains(Severity::Warning, "unlisted warning"));
}

TEST(LogTest, CategoryMinimumPriority)
{
    // The limit is inclusive: priority 3 is dropped and priority 5 passes. The category applies
    // because the test body lies in `kit_test`.
    LogCapture log(Severity::All,
        std::vector<CategoryConfig> {
            { .category = "kit_test", .logTypeFilter = Severity::All, .minimumPriority = 5 } });
    Log::Warning("low", 3);
    Log::Warning("high", 5);
    EXPECT_FALSE(log.Contains(Severity::Warning, "low"));
    EXPECT_TRUE(log.Contains(Severity::Warning, "high"));
}

TEST(LogTest, CallerNamesAndCategories)
{
    // The input is a function signature as a compiler spells it. Return type, parameters, template
    // arguments and the anonymous namespace are removed, and the rest is joined with dots.
    EXPECT_EQ(FilteredLogger::CallerName("void Tavelund::Host::BehaviourHostService::Initialize()"),
        "Tavelund.Host.BehaviourHostService.Initialize");
    EXPECT_EQ(FilteredLogger::CallerName(
                  "std::string A::(anonymous namespace)::Box<T>::Get(int) const [with T = std::map<int, int>]"),
        "A.Box.Get");
    // The categories run from the shortest prefix to the full name.
    EXPECT_EQ(FilteredLogger::CategoriesOf("A.B.C.M"), (std::vector<std::string> { "A", "A.B", "A.B.C", "A.B.C.M" }));
}

// Counts how often it is written to a stream. The counter is reached through a pointer because the
// operator receives the argument as const.
struct CountingArgument {
    int* formatted;
    friend std::ostream& operator<<(std::ostream& out, const CountingArgument& argument)
    {
        ++*argument.formatted;
        return out << "counted";
    }
};

TEST(LogTest, MessagesAreBuiltOnlyWhenAnOutputAcceptsThem)
{
    LogCapture log(Severity::Error);
    int built = 0;
    int formatted = 0;
    // The filter lets errors through only, so neither the function nor the stream operator may run
    // for these two messages.
    Log::Info([&] {
        ++built;
        return std::string("lazy");
    });
    Log::InfoFormat("value {0}", CountingArgument { &formatted });
    EXPECT_EQ(built, 0);
    EXPECT_EQ(formatted, 0);

    // {0} becomes "counted", {1} becomes 7, and the doubled braces come out as single ones. A
    // count of 1 afterwards means the text is built once, although the configuration leaves the
    // built-in output on.
    Log::ErrorFormat("value {0} {1} {{literal}}", CountingArgument { &formatted }, 7);
    Log::Error([&] {
        ++built;
        return std::string("lazy error");
    });
    EXPECT_EQ(formatted, 1);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(log.Contains(Severity::Error, "value counted 7 {literal}"));
    EXPECT_TRUE(log.Contains(Severity::Error, "lazy error"));
}

TEST(LogTest, AddingTheSameConfigTwiceWarns)
{
    auto config = std::make_shared<CaptureConfig>();
    // Done by hand because this test adds the configuration without a `LogCapture`, which would
    // otherwise register the types.
    EnsureTestTypes();
    Log::AddConfig(config);
    // Emptied between the two calls, so a warning found later stems from the second one. The first
    // call must already have been made, or no output would be there to record it.
    CapturedOutput::entries.clear();
    Log::AddConfig(config);
    Log::RemoveConfig(config);
    bool warned = false;
    for (const auto& entry : CapturedOutput::entries)
        warned = warned || entry.message == "You are trying to load already loaded config.";
    EXPECT_TRUE(warned);
}

class ExceptionsTest : public ::testing::Test {
protected:
    // Detaches from the property first and then turns throwing on, so the next test starts from a
    // known state even if this one failed.
    void TearDown() override
    {
        Tavelund::Exceptions::Deinitialize();
        Tavelund::Exceptions::SetThrowExceptions(true);
    }
};

TEST_F(ExceptionsTest, FollowsTheDiagnosticsPropertyLive)
{
    auto diagnostics = std::make_shared<Tavelund::Data::PropertyTree>();
    // Upper case counts as true, whereas "yes", "1" and the empty text below count as false. The
    // value is changed on the property itself, without another `Initialize`.
    auto property = diagnostics->AddProperty("throwExceptions", "TRUE");
    Tavelund::Exceptions::Initialize(diagnostics);
    EXPECT_TRUE(Tavelund::Exceptions::IsThrowing());
    for (const char* off : { "yes", "1", "" }) {
        property->SetValue(off);
        EXPECT_FALSE(Tavelund::Exceptions::IsThrowing()) << off;
    }
    property->SetValue("true");
    EXPECT_TRUE(Tavelund::Exceptions::IsThrowing());
    Tavelund::Exceptions::Deinitialize();
    // After `Deinitialize` the property has no effect any more, so throwing stays on despite
    // "false".
    property->SetValue("false");
    EXPECT_TRUE(Tavelund::Exceptions::IsThrowing());

    // A tree without the property leaves the switch as it was.
    Tavelund::Exceptions::Initialize(std::make_shared<Tavelund::Data::PropertyTree>());
    EXPECT_TRUE(Tavelund::Exceptions::IsThrowing());
}

TEST_F(ExceptionsTest, OffReportsInsteadOfThrowing)
{
    // The concrete exception type survives the call, so callers can catch `std::logic_error` and
    // not just its base.
    EXPECT_THROW(Tavelund::Exceptions::Throw(std::logic_error("thrown")), std::logic_error);
    Tavelund::Exceptions::SetThrowExceptions(false);
    std::string seen;
    // Kept in a variable so that the same delegate can be removed again. It refers to the local
    // `seen` and must not stay attached after the test.
    auto handler = base::Delegate<void(const std::exception&)>::From([&](const std::exception& e) { seen = e.what(); });
    Tavelund::Exceptions::WouldThrow() += handler;
    testing::internal::CaptureStderr();
    Tavelund::Exceptions::Throw(std::logic_error("kept"));
    std::string console = testing::internal::GetCapturedStderr();
    Tavelund::Exceptions::WouldThrow() -= handler;
    EXPECT_EQ(seen, "kept");
    EXPECT_NE(console.find("Exception has not been thrown! kept"), std::string::npos);
}

} // namespace
} // namespace kit_test
