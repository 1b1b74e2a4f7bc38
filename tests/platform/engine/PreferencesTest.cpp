/*
 * Checks that the preferences file keeps each value's type, survives interrupted and failed saves,
 * and that damaged content is set aside rather than lost. Tests open a store on a file in a
 * temporary folder, change and save it, then usually read the file back through a fresh store, as
 * a new process would. A scripted set of file operations can cut a save off at a numbered step or
 * make one kind of operation fail. The stores of a test share the file and the error list, so
 * loops reset both between rounds.
 */
#include "platform/engine/loop/Preferences.h"

#include "base/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using testing::HasSubstr;

// Cuts a save off for good at one step, as a crash or power cut would, or fails every call of
// one operation with an error while the others go on.
class ScriptedFileOps : public Preferences::FileOps {
public:
    // Index of the first step that fails, counted from 0 over all operations; SIZE_MAX means no
    // crash.
    size_t crashAtStep = SIZE_MAX;
    // Name of the operation that fails on every call; while it is empty no operation matches.
    std::string failing;
    std::errc failure = std::errc::io_error;
    // Upper limit of bytes per write. It is small so that even a short file takes several writes
    // and a cut-off can fall between them.
    size_t chunk = 16;
    // Records attempted operations, failed ones included, so its size is also the number of the
    // next step.
    std::vector<std::string> steps;

    // True once the fatal step has been attempted: with crashAtStep 3, that is when a fourth step
    // is recorded.
    bool Crashed() const { return steps.size() > crashAtStep; }

    std::error_code Create(const fs::path& file, int& fd) override
    {
        if (auto ec = Enter("Create")) return ec;
        return FileOps::Create(file, fd);
    }
    std::error_code Write(int fd, std::string_view data, size_t& written) override
    {
        data = data.substr(0, chunk);
        // This has to be worked out before Enter, which appends the step and so changes the size.
        bool tearing = steps.size() == crashAtStep;
        if (auto ec = Enter("Write")) {
            // The write hit by the crash is torn: half of its chunk, 8 bytes of 16, still reaches
            // the file. Writes after it leave nothing, and the caller is told that 0 bytes were
            // written in either case.
            if (tearing) FileOps::Write(fd, data.substr(0, data.size() / 2), written);
            written = 0;
            return ec;
        }
        return FileOps::Write(fd, data, written);
    }
    std::error_code Flush(int fd) override
    {
        if (auto ec = Enter("Flush")) return ec;
        return FileOps::Flush(fd);
    }
    std::error_code Close(int fd) override
    {
        auto ec = Enter("Close");
        auto closed = FileOps::Close(fd); // the system closes a dead process's files too
        // A scripted error takes precedence over the real result, though the descriptor has been
        // closed by then.
        return ec ? ec : closed;
    }
    std::error_code Rename(const fs::path& from, const fs::path& to) override
    {
        if (auto ec = Enter("Rename")) return ec;
        return FileOps::Rename(from, to);
    }
    std::error_code SyncFolder(const fs::path& folder) override
    {
        if (auto ec = Enter("SyncFolder")) return ec;
        return FileOps::SyncFolder(folder);
    }
    std::error_code Remove(const fs::path& file) override
    {
        if (auto ec = Enter("Remove")) return ec;
        return FileOps::Remove(file);
    }

private:
    std::error_code Enter(const std::string& step)
    {
        // Tested before the step is added, so step number crashAtStep is itself the first to fail
        // and every later one fails too. A failure by name leaves the other operations working.
        bool dead = steps.size() >= crashAtStep;
        steps.push_back(step);
        return dead || step == failing ? std::make_error_code(failure) : std::error_code {};
    }
};

class PreferencesTest : public testing::Test {
protected:
    base::TemporaryFolder dir;
    fs::path file = dir.Path() / Preferences::FileName;
    std::vector<std::string> errors;

    Preferences Open(std::shared_ptr<Preferences::FileOps> ops = nullptr)
    {
        // The error callback captures the fixture, so a store must not outlive the test that
        // opened it.
        return Preferences(
            file, [this](std::string_view message) { errors.emplace_back(message); }, std::move(ops));
    }

    std::set<std::string> FolderNames() const
    {
        std::set<std::string> names;
        // Listing the whole folder exposes temporary files that a save has left behind.
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    static std::string ReadBytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void WriteBytes(const fs::path& path, const std::string& bytes)
    {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before the next line runs.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST_F(PreferencesTest, MissingKeyGivesTheDefault)
{
    auto prefs = Open();
    EXPECT_FALSE(prefs.HasKey("MusicState"));
    EXPECT_EQ(prefs.GetInt("MusicState"), 0);
    EXPECT_EQ(prefs.GetInt("MusicState", 1), 1);
    EXPECT_EQ(prefs.GetFloat("Speed", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("Name"), "");
    EXPECT_EQ(prefs.GetString("Name", "none"), "none");

    prefs.SetInt("MusicState", 0);
    // A deleted key must yield the caller's default again, not the 0 that was stored.
    prefs.DeleteKey("MusicState");
    EXPECT_EQ(prefs.GetInt("MusicState", 1), 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(FolderNames().empty()) << "loading must not create the file";
}

TEST_F(PreferencesTest, ValuesKeepTheirTypeThroughTheFile)
{
    const std::vector<std::pair<std::string, int>> ints = { { "zero", 0 }, { "negative", -7 }, { "min", INT_MIN },
        { "max", INT_MAX }, { "Level Ä/1", 3 } };
    // A whole float such as 2.0 must not return as an int, and JSON has no numbers for infinity or
    // NaN, so these values test how floats are written.
    const std::vector<std::pair<std::string, float>> floats = { { "tenth", 0.1f }, { "whole", 2.0f },
        { "negativeZero", -0.0f }, { "tiny", std::numeric_limits<float>::denorm_min() },
        { "huge", std::numeric_limits<float>::max() }, { "infinity", std::numeric_limits<float>::infinity() },
        { "minusInfinity", -std::numeric_limits<float>::infinity() },
        { "nan", std::numeric_limits<float>::quiet_NaN() } };
    // Several of these strings look like numbers, which must not change their type on the way
    // through the file.
    const std::vector<std::pair<std::string, std::string>> strings = { { "digits", "12" }, { "decimal", "1.5" },
        { "word", "NaN" }, { "empty", "" }, { "text", "Grüße \"quoted\"\n\t€" } };
    {
        auto prefs = Open();
        for (const auto& [key, value] : ints)
            prefs.SetInt(key, value);
        for (const auto& [key, value] : floats)
            prefs.SetFloat(key, value);
        for (const auto& [key, value] : strings)
            prefs.SetString(key, value);
        ASSERT_TRUE(prefs.Save());
    }
    auto loaded = Open();
    for (const auto& [key, value] : ints) {
        EXPECT_EQ(loaded.GetInt(key, 99), value) << key;
        // Asking for a type the key does not hold gives the default, just as a missing key does.
        EXPECT_EQ(loaded.GetString(key, "default"), "default") << key;
    }
    for (const auto& [key, value] : floats) {
        // Bits are compared because NaN is not equal to itself, while -0.0f equals 0.0f and a lost
        // sign would pass unnoticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(loaded.GetFloat(key, 99.0f)), std::bit_cast<uint32_t>(value)) << key;
        EXPECT_EQ(loaded.GetInt(key, 99), 99) << key << " must stay a float";
    }
    for (const auto& [key, value] : strings) {
        EXPECT_EQ(loaded.GetString(key, "default"), value) << key;
        EXPECT_EQ(loaded.GetInt(key, 99), 99) << key << " must stay a string";
        EXPECT_EQ(loaded.GetFloat(key, 99.0f), 99.0f) << key << " must stay a string";
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesTest, SettingAnotherTypeReplacesTheValue)
{
    {
        auto prefs = Open();
        prefs.SetString("value", "text");
        // A key holds one value whatever its type, so the earlier string must not come back beside
        // the int.
        prefs.SetInt("value", 4);
        ASSERT_TRUE(prefs.Save());
    }
    auto loaded = Open();
    EXPECT_EQ(loaded.GetInt("value"), 4);
    EXPECT_EQ(loaded.GetString("value", "none"), "none");
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters)
{
    {
        auto prefs = Open();
        // Neither byte can be part of valid UTF-8, so each becomes one replacement character; the
        // save still succeeds and reports nothing.
        prefs.SetString("name", "a\xff\xfe");
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(Open().GetString("name"), "a\uFFFD\uFFFD");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesTest, DeletionsReachTheFile)
{
    {
        auto prefs = Open();
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        ASSERT_TRUE(prefs.Save());
        // The deletion is the only change since the last save, so it alone must be enough to
        // rewrite the file.
        prefs.DeleteKey("a");
        ASSERT_TRUE(prefs.Save());
    }
    {
        auto prefs = Open();
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("b"), 2);
        prefs.DeleteAll();
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_FALSE(Open().HasKey("b"));
}

using Snapshot = std::tuple<int, float, std::string, bool, std::string>;

Snapshot Read(const Preferences& prefs)
{
    // The defaults for count, speed and name differ from both expected snapshots, so losing one of
    // them matches neither. "gone" exists only in the old state and "added" only in the new.
    return { prefs.GetInt("count", -1), prefs.GetFloat("speed", -1.0f), prefs.GetString("name", "<none>"),
        prefs.HasKey("gone"), prefs.GetString("added", "<none>") };
}

const Snapshot OldValues { 1, 1.5f, "old", true, "<none>" };
const Snapshot NewValues { 2, 2.5f, "new", false, "added" };

TEST_F(PreferencesTest, SaveCutOffAtAnyStepLeavesTheOldOrTheNewFile)
{
    {
        auto prefs = Open();
        prefs.SetInt("count", 1);
        prefs.SetFloat("speed", 1.5f);
        prefs.SetString("name", "old");
        prefs.SetInt("gone", 0);
        ASSERT_TRUE(prefs.Save());
    }
    const std::string oldBytes = ReadBytes(file);
    std::set<Snapshot> outcomes;
    // The loop needs no bound: each round cuts the save one step later, until a round's save
    // finishes before reaching its step and breaks out.
    for (size_t step = 0;; ++step) {
        SCOPED_TRACE("cut off at step " + std::to_string(step));
        auto ops = std::make_shared<ScriptedFileOps>();
        ops->crashAtStep = step;
        {
            auto prefs = Open(ops);
            // Opening must still show the old values, as the previous round put the old file back.
            ASSERT_EQ(Read(prefs), OldValues);
            prefs.SetInt("count", 2);
            prefs.SetFloat("speed", 2.5f);
            prefs.SetString("name", "new");
            prefs.DeleteKey("gone");
            prefs.SetString("added", "added");
            bool saved = prefs.Save();
            if (!ops->Crashed()) {
                ASSERT_TRUE(saved);
                const auto& s = ops->steps;
                // Gives the position of the first step with that name, so comparing two positions
                // compares their order.
                auto at = [&](const char* name) { return std::find(s.begin(), s.end(), name) - s.begin(); };
                EXPECT_GT(std::count(s.begin(), s.end(), "Write"), 2) << "the cut-offs must fall between writes";
                EXPECT_LT(at("Flush"), at("Rename")) << "data must be on disk before it replaces the old file";
                EXPECT_LT(at("Close"), at("Rename"));
                EXPECT_LT(at("Rename"), at("SyncFolder"));
                break;
            }
        }
        errors.clear();
        // A new store with the regular file operations plays the next start after the crash.
        // Comparing whole snapshots also rejects a mixture of old and new values.
        auto seen = Read(Open());
        EXPECT_TRUE(seen == OldValues || seen == NewValues);
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(FolderNames(), std::set<std::string> { "prefs.json" }) << "leftovers must be cleaned at load";
        outcomes.insert(seen);
        // Some cut-offs leave the new file in place, so the old bytes are restored for the next
        // round.
        WriteBytes(file, oldBytes);
    }
    // The set keeps distinct outcomes, so a size of 2 means that both the old and the new state
    // were seen.
    EXPECT_EQ(outcomes.size(), 2u) << "cut-offs before and after the rename were both exercised";
}

TEST_F(PreferencesTest, UnsyncedSavesStillReplaceTheFile)
{
    {
        // The second save replaces a file that the first has just written, and both values must be
        // there afterwards.
        auto prefs = Open(std::make_shared<Preferences::UnsyncedFileOps>());
        prefs.SetInt("count", 3);
        ASSERT_TRUE(prefs.Save());
        prefs.SetString("name", "later");
        ASSERT_TRUE(prefs.Save());
    }
    auto prefs = Open();
    EXPECT_EQ(prefs.GetInt("count"), 3);
    EXPECT_EQ(prefs.GetString("name"), "later");
    EXPECT_EQ(FolderNames(), std::set<std::string> { "prefs.json" });
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesTest, FailedWriteReportsFalseAndKeepsTheOldFile)
{
    // These steps run up to and including the rename, so a failure in any of them must leave the
    // old file untouched. The folder sync follows the rename, when the new file is already in
    // place.
    const std::pair<const char*, std::errc> faults[] = {
        { "Create", std::errc::permission_denied },
        { "Write", std::errc::no_space_on_device },
        { "Flush", std::errc::io_error },
        { "Close", std::errc::io_error },
        { "Rename", std::errc::permission_denied },
    };
    {
        auto prefs = Open();
        prefs.SetInt("count", 1);
        ASSERT_TRUE(prefs.Save());
    }
    const std::string oldBytes = ReadBytes(file);
    for (auto [step, failure] : faults) {
        SCOPED_TRACE(step);
        errors.clear();
        auto ops = std::make_shared<ScriptedFileOps>();
        ops->failing = step;
        ops->failure = failure;
        auto prefs = Open(ops);
        prefs.SetInt("count", 2);

        EXPECT_FALSE(prefs.Save());
        ASSERT_EQ(errors.size(), 1u);
        // The report must carry the system's message for the injected error, so that a full disk
        // can be told from a denied permission.
        EXPECT_THAT(errors[0], HasSubstr(std::make_error_code(failure).message()));
        EXPECT_EQ(ReadBytes(file), oldBytes);
        // A partly written temporary file must not stay behind after the failure.
        EXPECT_EQ(FolderNames(), std::set<std::string> { "prefs.json" });
        EXPECT_EQ(prefs.GetInt("count"), 2) << "the values stay in memory";

        // The same store is used again with working operations. It must still regard the value as
        // unsaved, or this save would have nothing to write.
        ops->failing.clear();
        EXPECT_TRUE(prefs.Save()) << "a later save must write what the failed one could not";
        EXPECT_EQ(Open().GetInt("count"), 2);
        WriteBytes(file, oldBytes);
    }
}

TEST_F(PreferencesTest, ReadOnlyFolderFailsTheSaveAndKeepsTheOldFile)
{
    {
        auto prefs = Open();
        prefs.SetInt("count", 1);
        ASSERT_TRUE(prefs.Save());
    }
    const std::string oldBytes = ReadBytes(file);
    auto prefs = Open();
    prefs.SetInt("count", 2);
    ::chmod(dir.Path().c_str(), 0555);
    // Some users, such as root, can write despite the mode. The folder is made writable again
    // before skipping, so that it can be cleaned up.
    if (::access(dir.Path().c_str(), W_OK) == 0) {
        ::chmod(dir.Path().c_str(), 0755);
        GTEST_SKIP() << "folder permissions do not bind this user";
    }
    // The result is stored first so that the permissions are restored before any check can fail.
    bool saved = prefs.Save();
    ::chmod(dir.Path().c_str(), 0755);
    EXPECT_FALSE(saved);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(ReadBytes(file), oldBytes);
}

TEST_F(PreferencesTest, UnreadableFileIsKeptAsideAndStoreStartsEmpty)
{
    using namespace std::string_literals;
    // The s suffix keeps the whole literal: as a plain C string the second sample would end at its
    // leading zero byte. The last two are an object that lacks its closing brace and valid JSON
    // whose top level is an array.
    const std::string damaged[] = {
        ""s,
        "\x00\xff not json"s,
        R"({"count": {"int": 1})",
        R"([1, 2])",
    };
    const fs::path keptAside = file.string() + ".corrupt-1";
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes);
        errors.clear();
        WriteBytes(file, bytes);

        auto prefs = Open();
        EXPECT_FALSE(prefs.HasKey("count"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("kept aside as " + keptAside.string()));
        // The damaged file is moved, not copied, so its bytes now exist only under the new name.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(ReadBytes(keptAside), bytes);
        // Removing it lets the next round use the number 1 again.
        fs::remove(keptAside);
    }
}

TEST_F(PreferencesTest, DamagedEntryCostsOnlyItself)
{
    // Each entry breaks one rule: no type given, 4294967296 (2 to the power 32) too large for an
    // int, a fraction as int, text as float, 1e300 beyond the range of float, a number as string,
    // two types at once, and an unknown type.
    const std::string damagedEntries[] = {
        R"({"count": 1})",
        R"({"count": {"int": 4294967296}})",
        R"({"count": {"int": 1.5}})",
        R"({"count": {"float": "1.5"}})",
        R"({"count": {"float": 1e300}})",
        R"({"count": {"string": 3}})",
        R"({"count": {"int": 1, "float": 2.0}})",
        R"({"count": {"bool": true}})",
    };
    const fs::path keptAside = file.string() + ".corrupt-1";
    for (const auto& entry : damagedEntries) {
        SCOPED_TRACE(entry);
        errors.clear();
        // Dropping the entry's opening brace joins it to a valid one; the first sample becomes
        // {"name": {"string": "ok"}, "count": 1}.
        std::string bytes = R"({"name": {"string": "ok"}, )" + entry.substr(1);
        WriteBytes(file, bytes);

        auto prefs = Open();
        EXPECT_FALSE(prefs.HasKey("count"));
        EXPECT_EQ(prefs.GetString("name"), "ok");
        // One error names the bad key and the other tells where the copy went. Here the file is
        // copied, so the original stays in place as well.
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_THAT(errors[0], HasSubstr("\"count\""));
        EXPECT_THAT(errors[1], HasSubstr("kept aside as " + keptAside.string()));
        EXPECT_EQ(ReadBytes(keptAside), bytes) << "the unreadable value survives aside";
        EXPECT_EQ(ReadBytes(file), bytes) << "nothing is written away on load";
        fs::remove(keptAside);
    }
}

TEST_F(PreferencesTest, ForeignAndUnreadableEntriesLeaveEveryOtherKey)
{
    WriteBytes(file,
        R"({"CurrentFloor": {"int": 1}, "foreign": [1, 2], "CurrentStep": {"int": 3},)"
        R"( "Money": {"float": "lots"}, "Name": {"string": "Ann"}})");
    {
        auto prefs = Open();
        prefs.SetInt("Level", 2);
        ASSERT_TRUE(prefs.Save());
    }
    // Two unusable entries, "foreign" and "Money", give one error each, and the copy kept aside
    // gives the third.
    EXPECT_EQ(errors.size(), 3u);
    auto prefs = Open();
    EXPECT_EQ(prefs.GetInt("CurrentFloor"), 1);
    EXPECT_EQ(prefs.GetInt("CurrentStep"), 3);
    EXPECT_EQ(prefs.GetString("Name"), "Ann");
    EXPECT_EQ(prefs.GetInt("Level"), 2);
    // The save wrote only what had been understood, so both bad entries are gone from the file and
    // opening it again adds no error.
    EXPECT_FALSE(prefs.HasKey("foreign"));
    EXPECT_FALSE(prefs.HasKey("Money"));
    EXPECT_EQ(errors.size(), 3u) << "the saved file is clean";
}

TEST_F(PreferencesTest, ChangedKeysAreThoseSetOrDeletedSinceTheLastSave)
{
    auto prefs = Open();
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(prefs.ChangedKeys().empty());
    prefs.SetString("c", "x");
    prefs.DeleteKey("a");
    // Deleting a key that does not exist changes nothing, so it is not listed.
    prefs.DeleteKey("missing");
    EXPECT_EQ(prefs.ChangedKeys(), (std::set<std::string, std::less<>> { "a", "c" }));
    // This adds "b", the one key untouched since the save. "c" stays listed although it was set
    // and deleted without ever being saved.
    prefs.DeleteAll();
    EXPECT_EQ(prefs.ChangedKeys(), (std::set<std::string, std::less<>> { "a", "b", "c" }));
}

TEST_F(PreferencesTest, EarlierKeptAsideFileIsNeverOverwritten)
{
    WriteBytes(file, "first");
    // Opening alone moves the bad file aside, so the store itself is not needed.
    Open();
    WriteBytes(file, "second");
    auto prefs = Open();
    // A store that has just set its file aside must still accept and save new values.
    prefs.SetInt("count", 3);
    ASSERT_TRUE(prefs.Save());

    EXPECT_EQ(ReadBytes(file.string() + ".corrupt-1"), "first");
    // The second damaged file takes the next free number, since 1 already belongs to the first.
    EXPECT_EQ(ReadBytes(file.string() + ".corrupt-2"), "second");
    EXPECT_EQ(Open().GetInt("count"), 3);
    EXPECT_EQ(errors.size(), 2u);
}

} // namespace
