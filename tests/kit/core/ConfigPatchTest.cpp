/*
 * Tests how configuration patches are merged, stored and recovered. A patch changes the shipped
 * JSON, and a counter-patch holding the replaced values is stored with it, so the next patch can
 * start again from the unpatched state. Two files in the data folder and two preferences, the
 * patch's MD5 and the hash of the configuration it was made for, must agree at the next start.
 * Restart simulates that start on the same files, optionally with failing writes or another hash.
 * Faults in stored data or patches must leave a usable configuration and a log entry.
 */
#include "KitTestSupport.h"

#include "kit/core/config/ConfigTools.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/utility/CryptographyUtility.h"
#include "platform/engine/loop/Preferences.h"
#include "platform/engine/scenes/Resources.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace Tavelund;
using Data::ConfigTools;
using Logging::Severity;
namespace fs = std::filesystem;

// There is no "b" here, so a patch that adds it needs null in its counter-patch.
constexpr std::string_view Shipped = R"({"a":{"x":"1","inner":{"p":"1","q":"1"}}})";

// A nested record with two fields, so that patching q alone can show that p keeps its value.
struct InnerRecord {
    std::string p;
    std::string q;
    static void DescribeJson(Serialization::Json::Fields<InnerRecord>& fields)
    {
        fields.Add("p", &InnerRecord::p);
        fields.Add("q", &InnerRecord::q);
    }
};

// Typed view of the node "a". The initial value of x is distinct from the shipped one, which shows
// whether a value was read or defaulted.
class SampleNode : public Data::ConfigNode {
public:
    static constexpr std::string_view ConfigKey = "a";
    std::string x = "default";
    InnerRecord inner;
    std::string Key() const override { return std::string(ConfigKey); }
    static void DescribeJson(Serialization::Json::Fields<SampleNode>& fields)
    {
        fields.Add("x", &SampleNode::x);
        fields.Add("inner", &SampleNode::inner);
        ConfigNode::DescribeJson(fields);
    }
};

// Fails the write with the given number, as a full disk or a crash between the writes would.
class FailingWrites : public Data::PatchFileOps {
public:
    explicit FailingWrites(int failingWrite) : failingWrite(failingWrite) { }
    bool Write(const fs::path& file, std::string_view text) override
    {
        // The count rises before the comparison, so writes are numbered from 1. The chosen write
        // returns false without reaching the disk: with 2, the first write succeeds, the second
        // fails and later ones succeed again.
        return ++writes != failingWrite && PatchFileOps::Write(file, text);
    }

private:
    int failingWrite;
    int writes = 0;
};

class ConfigPatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteFile(dir.Path() / "content" / "Resources" / "Core" / "config.json", Shipped);
        // Created once per test and kept across Restart, as stored preferences outlive a run of
        // the program.
        preferences = std::make_unique<engine::Preferences>(dir.Path() / "prefs.json");
        Restart("hash-1");
    }

    void TearDown() override
    {
        // The storage holds raw pointers to this fixture's resources and preferences, so it is
        // emptied before they are destroyed.
        ConfigTools::SetStorage({});
        ConfigTools::ResetConfigCache();
    }

    // A new start of the program: the configuration is built again from the files.
    void Restart(std::string hash, std::shared_ptr<Data::PatchFileOps> fileOps = nullptr)
    {
        // This destroys the previous resources, to which the storage still points. SetStorage must
        // follow before anything loads the configuration, and the cache reset then makes the next
        // load read the files again.
        resources = std::make_unique<engine::Resources>(dir.Path() / "content");
        ConfigTools::SetStorage({ resources.get(), preferences.get(), DataDir(), std::move(hash), std::move(fileOps) });
        ConfigTools::ResetConfigCache();
    }

    fs::path DataDir() const { return dir.Path() / "data"; }

    static void WriteFile(const fs::path& file, std::string_view text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::string FileText(std::string_view name) const
    {
        std::ifstream in(DataDir() / name, std::ios::binary);
        // The marker keeps a missing file apart from an empty one, which gives "".
        if (!in) return "<missing>";
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Reads through the shared configuration. "<missing>" means that there is no property at the
    // path; a property holding JSON null gives "null" instead.
    static std::string Value(std::string_view path)
    {
        auto property = ConfigTools::LoadConfig()->GetProperty(path);
        return property ? property->Value() : "<missing>";
    }

    std::string Preference(std::string_view key) const { return preferences->GetString(key); }

    support::TempDir dir;
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::Preferences> preferences;
};

TEST_F(ConfigPatchTest, EachPatchIsMergedAgainstTheUnpatchedValues)
{
    ConfigTools::ApplyPatch(R"({"a":{"x":"2"}})", true);
    // The counter-patch names just what the patch touched, with the value before it: x goes from 1
    // to 2, so 1 is kept.
    EXPECT_EQ(FileText("lastCounterPatch.json"), R"({"a":{"x":"1"}})");
    EXPECT_EQ(FileText("lastPatch.json"), R"({"a":{"x":"2"}})");
    EXPECT_EQ(Value("a/x"), "2");
    EXPECT_EQ(Preference("Core_LastPatchId"), Utility::CryptographyUtility::MD5(R"({"a":{"x":"2"}})"));
    EXPECT_EQ(Preference("Core_PatchedConfigHash"), "hash-1");

    // The first counter-patch is applied before the merge, which puts x back to 1. The new patch
    // then adds b, whose counter value is null because the shipped text has none. Patches
    // therefore replace one another rather than add up.
    ConfigTools::ApplyPatch(R"({"b":"5"})", true);
    EXPECT_EQ(FileText("lastCounterPatch.json"), R"({"b":null})");
    EXPECT_EQ(Value("a/x"), "1");
    EXPECT_EQ(Value("b"), "5");

    ConfigTools::ApplyPatch(R"({"a":{"x":"3"}})", true);
    EXPECT_EQ(FileText("lastCounterPatch.json"), R"({"a":{"x":"1"}})");
    EXPECT_EQ(Value("a/x"), "3");
    // Undoing the added b sets it to null; the property itself stays in the running configuration.
    EXPECT_EQ(Value("b"), "null");

    Restart("hash-1");
    EXPECT_EQ(Value("a/x"), "3");
}

TEST_F(ConfigPatchTest, TheSamePatchAgainChangesNothing)
{
    ConfigTools::ApplyPatch(R"({"a":{"x":"2"}})", true);
    auto x = ConfigTools::LoadConfig()->GetProperty("a/x");
    int changes = 0;
    // Listening from after the first patch catches an undo and redo as well, which would end at
    // the same value of 2 but report changes on the way.
    x->ValueChanged += base::Delegate<void(const std::string&)>::From([&](const std::string&) { ++changes; });
    kit_test::LogCapture log;

    ConfigTools::ApplyPatch(R"({"a":{"x":"2"}})", true);

    EXPECT_TRUE(log.Contains(Severity::Info, "New patch is identical to currently applied one"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(FileText("lastCounterPatch.json"), R"({"a":{"x":"1"}})");
}

TEST_F(ConfigPatchTest, ANewShippedConfigurationDiscardsTheStoredPatch)
{
    ConfigTools::ApplyPatch(R"({"a":{"x":"2"}})", true);
    // The stored patch was made for hash-1. Under another hash its counter-patch may no longer fit
    // the shipped values, so both files and both preferences are dropped and x is 1 again.
    Restart("hash-2");
    EXPECT_EQ(Value("a/x"), "1");
    EXPECT_EQ(FileText("lastPatch.json"), "<missing>");
    EXPECT_EQ(FileText("lastCounterPatch.json"), "<missing>");
    EXPECT_EQ(Preference("Core_LastPatchId"), "");
    EXPECT_EQ(Preference("Core_PatchedConfigHash"), "");
}

TEST_F(ConfigPatchTest, ANodeHandedOutBeforeAPatchIsRefreshedInPlace)
{
    auto config = ConfigTools::LoadConfig();
    auto node = config->GetConfigNode<SampleNode>();
    ASSERT_EQ(node->x, "1");
    int refreshed = 0;
    // Two values change in the patch, yet holders of the node are told once. The node stays the
    // same object, so pointers handed out earlier remain valid and see the new values.
    node->UpdatedExternally += base::Delegate<void()>::From([&] { ++refreshed; });

    ConfigTools::ApplyPatch(R"({"a":{"x":"2","inner":{"q":"2"}}})", true);

    EXPECT_EQ(config->GetConfigNode<SampleNode>(), node);
    EXPECT_EQ(node->x, "2");
    EXPECT_EQ(node->inner.p, "1");
    EXPECT_EQ(node->inner.q, "2");
    EXPECT_EQ(refreshed, 1);
}

TEST_F(ConfigPatchTest, AMissingNodeGivesTheSameDefaultsWhileTheyAreHeld)
{
    kit_test::LogCapture log;
    auto config = ConfigTools::LoadConfigFromText(std::nullopt);
    // Without any text there is no tree to read, so the node keeps its initial values. While the
    // first pointer is held, a second request must return the same object instead of another set
    // of defaults.
    auto node = config->GetDeserializedPropertyTree<SampleNode>("absent");
    EXPECT_EQ(node->x, "default");
    EXPECT_EQ(config->GetDeserializedPropertyTree<SampleNode>("absent"), node);
    EXPECT_TRUE(log.Contains(Severity::Info, "Could not find property tree data under absent. Defaulting values!"));
}

// Writes: 1 the counter-patch, 2 the patch.
class InterruptedPatchStoreTest : public ConfigPatchTest, public ::testing::WithParamInterface<int> { };

// Both parameters must give the same outcome: whichever write fails, the files, the patch ID and
// the running values still belong to the first patch.
TEST_P(InterruptedPatchStoreTest, LeavesTheConfigurationAsBeforeThePatch)
{
    ConfigTools::ApplyPatch(R"({"a":{"x":"2"}})", true);
    // The failing writer comes in after the first patch, so its count covers the second patch
    // alone.
    Restart("hash-1", std::make_shared<FailingWrites>(GetParam()));
    kit_test::LogCapture log;

    ConfigTools::ApplyPatch(R"({"b":"5"})", true);

    EXPECT_TRUE(log.Contains(Severity::Error, "Could not save patch on the disk because of I/O Exception"));
    EXPECT_EQ(Value("a/x"), "2");
    EXPECT_EQ(Value("b"), "<missing>");
    EXPECT_EQ(FileText("lastPatch.json"), R"({"a":{"x":"2"}})");
    EXPECT_EQ(FileText("lastCounterPatch.json"), R"({"a":{"x":"1"}})");
    EXPECT_EQ(FileText("lastPatch.json.tmp"), "<missing>");
    EXPECT_EQ(FileText("lastCounterPatch.json.tmp"), "<missing>");
    // With the old ID kept, the second patch isn't taken for the applied one, and the retry after
    // the restart goes through.
    EXPECT_EQ(Preference("Core_LastPatchId"), Utility::CryptographyUtility::MD5(R"({"a":{"x":"2"}})"));

    Restart("hash-1");
    EXPECT_EQ(Value("a/x"), "2");
    ConfigTools::ApplyPatch(R"({"b":"5"})", true);
    EXPECT_EQ(Value("a/x"), "1");
    EXPECT_EQ(FileText("lastCounterPatch.json"), R"({"b":null})");
}

INSTANTIATE_TEST_SUITE_P(EitherWrite, InterruptedPatchStoreTest, ::testing::Values(1, 2));

// One way of damaging the stored patch. idMatchesFile decides whether the ID preference is
// recomputed from the damaged text, in which case the ID check can't catch it and the reading of
// the JSON has to.
struct StoredPatchFault {
    const char* name;
    const char* fileText;
    bool idMatchesFile;
};

class CorruptStoredPatchTest : public ConfigPatchTest, public ::testing::WithParamInterface<StoredPatchFault> { };

TEST_P(CorruptStoredPatchTest, StartsWithTheShippedConfiguration)
{
    ConfigTools::ApplyPatch(R"({"a":{"x":"2"}})", true);
    WriteFile(DataDir() / "lastPatch.json", GetParam().fileText);
    if (GetParam().idMatchesFile)
        preferences->SetString("Core_LastPatchId", Utility::CryptographyUtility::MD5(GetParam().fileText));
    // Capturing begins before the restart, so an error logged at any point of the start is
    // counted. Exactly one is expected, without follow-up errors from the clean-up.
    kit_test::LogCapture log;

    Restart("hash-1");

    EXPECT_EQ(Value("a/x"), "1");
    EXPECT_EQ(log.Count(Severity::Error), 1u);
    EXPECT_EQ(FileText("lastPatch.json"), "<missing>");
    EXPECT_EQ(FileText("lastCounterPatch.json"), "<missing>");
    EXPECT_EQ(Preference("Core_LastPatchId"), "");
    EXPECT_EQ(Preference("Core_PatchedConfigHash"), "");
}

// The third case is well-formed JSON and is rejected only because its MD5 differs from the stored
// ID. The repeated key counts as damage although some parsers would accept it and keep one of the
// values.
INSTANTIATE_TEST_SUITE_P(Faults, CorruptStoredPatchTest,
    ::testing::Values(StoredPatchFault { "Malformed", R"({"a":{"x":"2")", true },
        StoredPatchFault { "RepeatedKey", R"({"a":{"x":"2","x":"3"}})", true },
        StoredPatchFault { "NotTheAppliedOne", R"({"a":{"x":"9"}})", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigPatchTest, RefusesToMergeWithoutTheCounterPatch)
{
    ConfigTools::ApplyPatch(R"({"a":{"x":"2"}})", true);
    // Without this file the values from before the first patch can't be restored, so a merge would
    // build on x = 2 and the new counter-patch would record the wrong origin. The new patch is
    // refused.
    fs::remove(DataDir() / "lastCounterPatch.json");
    kit_test::LogCapture log;

    ConfigTools::ApplyPatch(R"({"b":"5"})", true);

    EXPECT_TRUE(log.Contains(
        Severity::Error, "Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!"));
    EXPECT_EQ(Value("b"), "<missing>");
}

TEST_F(ConfigPatchTest, AMalformedPatchChangesNothing)
{
    // One text is cut off, the other repeats the key "a". Both are rejected before anything is
    // merged or stored, so the next round starts from the same state.
    for (const char* patch : { R"({"a":{"x":"2")", R"({"a":{"x":"2"},"a":{"x":"3"}})" }) {
        SCOPED_TRACE(patch);
        kit_test::LogCapture log;
        ConfigTools::ApplyPatch(patch, true);
        EXPECT_TRUE(
            log.Contains(Severity::Error, "Unable to apply patch. Invalid json format. Details in exception:\n"));
        EXPECT_EQ(Value("a/x"), "1");
        EXPECT_EQ(FileText("lastPatch.json"), "<missing>");
    }
}

TEST_F(ConfigPatchTest, ABrokenConfigurationFileStartsOnTheDefaultsAndKeepsTheStoredPatch)
{
    ConfigTools::ApplyPatch(R"({"a":{"x":"2"}})", true);
    const std::string storedPatch = FileText("lastPatch.json");
    // A cut-off object, bytes that are not JSON, a repeated key, and balanced arrays nested 200
    // deep: all must end in the same error and the defaults.
    for (std::string text : { std::string(R"({"a":{"x":"1")"), std::string("\x89PNG garbage"),
             std::string(R"({"a":1,"a":2})"), std::string(200, '[') + std::string(200, ']') }) {
        SCOPED_TRACE(text.substr(0, 20));
        WriteFile(dir.Path() / "content" / "Resources" / "Core" / "config.json", text);
        kit_test::LogCapture log;
        Restart("hash-1");
        // The stored patch sets x to 2, but it is not applied on top of the defaults. It stays on
        // disk unchanged, so a broken configuration file does not cost the user the patch.
        EXPECT_EQ(Value("a/x"), "<missing>");
        EXPECT_TRUE(
            log.Contains(Severity::Error, "Corrupted config file. Check config.json. Starting on default values."));
        EXPECT_EQ(FileText("lastPatch.json"), storedPatch);
    }
}

TEST_F(ConfigPatchTest, AByteOrderMarkBeforeTheConfigurationIsSkipped)
{
    // These three bytes are the UTF-8 byte order mark, which is not part of the JSON text and
    // would make a strict parser fail.
    WriteFile(dir.Path() / "content" / "Resources" / "Core" / "config.json",
        std::string("\xEF\xBB\xBF") + std::string(Shipped));
    Restart("hash-1");
    EXPECT_EQ(Value("a/x"), "1");
}

TEST_F(ConfigPatchTest, ATemporaryPatchIsMergedButNotStored)
{
    // With false as the second argument the merge happens in memory only, so the restart finds no
    // patch and x returns to 1.
    ConfigTools::ApplyPatch(R"({"a":{"x":"2"}})", false);
    EXPECT_EQ(Value("a/x"), "2");
    Restart("hash-1");
    EXPECT_EQ(Value("a/x"), "1");
}

} // namespace
