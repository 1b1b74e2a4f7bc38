/*
 * Checks the SDK fakes: when their answers arrive, on which thread, and what their calls leave in
 * the trace. By default an answer waits for engine frames to run, while worker delivery brings it
 * from another thread. Recorder notes the answers in order, and the fixture sends the engine's
 * trace to a string stream it owns.
 */
#include "platform/sdk/SdkFakes.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

namespace {

// The fields have no lock, so after a worker delivery they may be read only once the fakes have
// been joined.
class Recorder : public sdk::MediationListener {
public:
    void OnInitializationCompleted() override { seen.push_back("init"); }
    void OnInterstitialReady() override { seen.push_back("ready"); }
    void OnInterstitialLoadFailed(const std::string&) override { seen.push_back("failed"); }
    void OnImpressionDataReady(const sdk::MediationImpression& impression) override
    {
        seen.push_back("impression");
        thread = std::this_thread::get_id();
        revenue = impression.revenue;
    }
    std::vector<std::string> seen;
    std::thread::id thread;
    std::optional<double> revenue;
};

class StandInTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        fakes = sdk::SdkFakes::Install();
        Engine().GetTrace().SetOutput(&trace);
    }
    void TearDown() override
    {
        // Joining comes first so that no worker delivery is still running while the trace output
        // and the engine are taken down.
        fakes.Join();
        Engine().GetTrace().SetOutput(nullptr);
        EngineFixture::TearDown();
    }
    sdk::SdkFakes fakes;
    std::ostringstream trace;
};

TEST_F(StandInTest, AnswersArriveOnTheMainThreadAfterTheirRealTimeDelay)
{
    Recorder recorder;
    auto& mediation = *fakes.mediation;
    mediation.SetListener(&recorder);
    mediation.script.fillDelay = 1.0;
    // The first load fails and the second is filled, each after the one second set above.
    mediation.script.failNextLoads = 1;
    mediation.init("app-key-123");
    mediation.loadInterstitial();
    EXPECT_TRUE(recorder.seen.empty());
    RunFrames(1);
    EXPECT_EQ(recorder.seen, (std::vector<std::string> { "init" }));
    // With game time stopped, the failure can arrive only if its delay counts real time.
    Engine().GetClock().SetTimeScale(0.0f);
    RunSeconds(1.1);
    EXPECT_EQ(recorder.seen, (std::vector<std::string> { "init", "failed" }));
    mediation.loadInterstitial();
    RunSeconds(1.1);
    EXPECT_EQ(recorder.seen.back(), "ready");
    EXPECT_TRUE(mediation.isInterstitialReady());
    // The recorder is a local, while the fakes live on until TearDown, so they must not keep a
    // pointer to it.
    mediation.SetListener(nullptr);
}

TEST_F(StandInTest, AWorkerDeliveryComesFromAnotherThread)
{
    Recorder recorder;
    fakes.mediation->SetListener(&recorder);
    fakes.mediation->dispatcher.SetDelivery(sdk::Delivery::Worker);
    fakes.mediation->ReportImpression(0.5);
    fakes.Join();
    ASSERT_EQ(recorder.seen, (std::vector<std::string> { "impression" }));
    EXPECT_NE(recorder.thread, std::this_thread::get_id());
    EXPECT_EQ(recorder.revenue, 0.5);
    fakes.mediation->SetListener(nullptr);
}

TEST_F(StandInTest, CallsAreTracedWithIdentifiersMasked)
{
    fakes.mediation->init("app-key-123");
    fakes.attribution->initSDK("developer-key", "com.example", nullptr);
    fakes.attribution->setCustomerUserId("customer-42");
    std::string text = trace.str();
    // Finding the method name shows that the trace is not simply empty, which would let the
    // searches below pass.
    EXPECT_NE(text.find(R"("method":"init")"), std::string::npos);
    for (const char* secret : { "app-key-123", "developer-key", "customer-42" })
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    // The nine characters after "deve" turn into four stars, so the mask does not give away the
    // length.
    EXPECT_EQ(fakes.attribution->calls.Of("initSDK")[0].args[0], "deve****");
}

TEST_F(StandInTest, ConversionTextsParseOnlyAsDictionaries)
{
    auto parsed = sdk::AttributionSdk::CallbackStringToDictionary(R"({"af_status":"Organic"})");
    EXPECT_EQ(parsed["af_status"], "Organic");
    // This is valid JSON but not a dictionary, while the next text is not JSON; both raise the
    // same exception.
    EXPECT_THROW(sdk::AttributionSdk::CallbackStringToDictionary("[1,2]"), std::invalid_argument);
    EXPECT_THROW(sdk::AttributionSdk::CallbackStringToDictionary("{af_status"), std::invalid_argument);
}

} // namespace
