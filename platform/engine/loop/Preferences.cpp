/*
 * Keeps typed values in memory, fills them from a JSON file at construction and writes them back
 * only on Save. Setters and deletes change the map and record the key in changed_, which decides
 * whether Save has work and is emptied only after a save has gone through every step. Save writes
 * the whole map to a temporary file beside the target and renames it over the target, so a reader
 * finds either the old contents or the new. Text that Load cannot fully use is set aside under
 * another name where that is possible, and problems go through Report.
 */
#include "platform/engine/loop/Preferences.h"

#include <atomic>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <iostream>
#include <limits>
#include <optional>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/WholeFile.h"
#include "platform/engine/loop/Trace.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr std::string_view TemporaryMark = ".tmp-";
constexpr std::string_view KeptAsideMark = ".corrupt-";

// Call it straight after the failed system call: a later library call may overwrite errno.
std::error_code LastError()
{
    return { errno, std::generic_category() };
}

// For POSIX calls that signal failure with a negative result; zero or a descriptor such as 3 gives
// an empty error code.
std::error_code Check(int result)
{
    return result < 0 ? LastError() : std::error_code {};
}

// JSON has no NaN or infinities; they are kept as these words.
constexpr std::pair<std::string_view, float> NonFiniteWords[] = {
    { "NaN", std::numeric_limits<float>::quiet_NaN() },
    { "Infinity", std::numeric_limits<float>::infinity() },
    { "-Infinity", -std::numeric_limits<float>::infinity() },
};

Json FloatToJson(float value)
{
    // The indexes rely on the order of NonFiniteWords: NaN first, then positive, then negative
    // infinity.
    if (std::isnan(value)) return NonFiniteWords[0].first;
    if (std::isinf(value)) return value > 0 ? NonFiniteWords[1].first : NonFiniteWords[2].first;
    // Every float is exact as a double, so narrowing it again on load gives the same value.
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& json)
{
    if (json.is_number()) {
        auto value = json.get<double>();
        // Checked before narrowing, because converting an out-of-range double to float is
        // undefined: 1e39 is refused, since a float ends near 3.4e38.
        if (std::abs(value) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(value);
    }
    if (!json.is_string()) return std::nullopt;
    for (auto [word, value] : NonFiniteWords)
        if (json.get_ref<const std::string&>() == word) return value;
    return std::nullopt;
}

std::optional<int> IntFromJson(const Json& json)
{
    // Unsigned comes first because is_number_integer is also true for unsigned numbers, and a huge
    // one would wrap when read as int64_t. 3000000000 exceeds int and 1.0 is not an integer, so
    // both give nullopt.
    if (json.is_number_unsigned()) {
        auto value = json.get<uint64_t>();
        if (value <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(value);
    } else if (json.is_number_integer()) {
        auto value = json.get<int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return static_cast<int>(value);
    }
    return std::nullopt;
}

// A bare name such as "prefs.json" has an empty parent path, which cannot be opened or listed; "."
// names the same folder.
fs::path FolderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Only the name grows, so the result stays in the same folder and a rename between the two never
// crosses file systems. The first file kept aside for prefs.json is prefs.json.corrupt-1.
std::string WithSuffix(const fs::path& file, std::string_view mark, std::string_view suffix)
{
    return file.string() + std::string(mark) + std::string(suffix);
}

// Unique across the objects of this process; a crashed process's leftovers are removed at load.
fs::path TemporaryFor(const fs::path& file)
{
    static std::atomic<uint64_t> saveNumber { 0 };
    return WithSuffix(file, TemporaryMark, std::to_string(::getpid()) + "-" + std::to_string(saveNumber++));
}

// These member names must match the ones Parse compares with; a further alternative in Value needs
// an overload here and a branch there.
struct EntryToJson {
    Json operator()(int value) const { return { { "int", value } }; }
    Json operator()(float value) const { return { { "float", FloatToJson(value) } }; }
    Json operator()(const std::string& value) const { return { { "string", value } }; }
};

} // namespace

std::error_code Preferences::FileOps::Create(const fs::path& file, int& fd)
{
    // O_EXCL makes the call fail when the name already exists instead of writing into whatever is
    // there.
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    return Check(fd);
}

std::error_code Preferences::FileOps::Write(int fd, std::string_view data, size_t& written)
{
    // Repeats only a call interrupted before it wrote anything. A success may still cover just
    // part of data, so the caller must go on from `written`.
    ssize_t result;
    do {
        result = ::write(fd, data.data(), data.size());
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        written = 0;
        return LastError();
    }
    written = static_cast<size_t>(result);
    return {};
}

std::error_code Preferences::FileOps::Flush(int fd)
{
    return Check(::fsync(fd));
}

std::error_code Preferences::FileOps::Close(int fd)
{
    return Check(::close(fd));
}

std::error_code Preferences::FileOps::Rename(const fs::path& from, const fs::path& to)
{
    return Check(::rename(from.c_str(), to.c_str()));
}

std::error_code Preferences::FileOps::SyncFolder(const fs::path& folder)
{
    // The new name of a renamed file is stored in its folder, which syncing the file alone need
    // not cover.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    // The error is captured before close, which could change errno.
    auto ec = Check(::fsync(fd));
    ::close(fd);
    return ec;
}

std::error_code Preferences::FileOps::Remove(const fs::path& file)
{
    return Check(::unlink(file.c_str()));
}

Preferences::Preferences(fs::path file, ErrorReporter onError, std::shared_ptr<FileOps> fileOps)
    : file_(std::move(file)),
      onError_(std::move(onError)),
      fileOps_(fileOps ? std::move(fileOps) : std::make_shared<FileOps>())
{
    // Must come after the members are set: loading already uses fileOps_ to remove and rename
    // files, and onError_ to report.
    Load();
}

// Null means either a missing key or a value of another type. The pointer leads into the map, so
// it is good only until that entry is changed or erased.
template<class T> const T* Preferences::Find(std::string_view key) const
{
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const
{
    auto value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const
{
    auto value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

// Replaces the value whatever type it had, and marks the key changed even when the new value
// equals the old one.
void Preferences::Set(std::string_view key, Value value)
{
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
    Changed(key);
}

void Preferences::Changed(std::string_view key)
{
    if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

bool Preferences::HasKey(std::string_view key) const
{
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key)
{
    auto found = values_.find(key);
    // Deleting a missing key records nothing, so it does not by itself cause a write.
    if (found == values_.end()) return;
    values_.erase(found);
    Changed(key);
}

void Preferences::DeleteAll()
{
    // The keys have to be recorded before the map is cleared, as they are read from it.
    for (const auto& entry : values_)
        Changed(entry.first);
    values_.clear();
}

void Preferences::Load()
{
    RemoveStaleTemporaries();
    std::error_code ec;
    auto text = base::ReadWholeFile(file_, ec);
    if (!text) {
        // No file yet is a first run; anything else there that cannot be read is kept aside.
        if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return;
        KeepAside(
            "is unreadable (" + (base::NoRegularFile(ec) ? std::string("not a regular file") : ec.message()) + ")",
            false);
        return;
    }
    std::string error;
    if (!Parse(*text, error)) {
        values_.clear();
        KeepAside("is unreadable (" + error + ")", false);
    }
}

// Leftovers of a save that never reached its rename; they never hold the current data.
void Preferences::RemoveStaleTemporaries() const
{
    std::error_code ec;
    auto prefix = file_.filename().string() + std::string(TemporaryMark);
    // With ec passed, a folder that does not exist yet gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(FolderOf(file_), ec)) {
        if (entry.path().filename().string().starts_with(prefix)) fileOps_->Remove(entry.path());
    }
}

void Preferences::KeepAside(std::string_view reason, bool copy) const
{
    std::error_code ec;
    uint64_t number = 1;
    auto keptAsideName = [&] { return WithSuffix(file_, KeptAsideMark, std::to_string(number)); };
    // Takes the first free number: with .corrupt-1 and .corrupt-2 present it picks 3.
    // symlink_status does not follow links, so a dangling link also counts as taken.
    while (fs::exists(fs::symlink_status(keptAsideName(), ec)))
        ++number;
    fs::path keptAs = keptAsideName();
    std::error_code moved;
    if (copy)
        fs::copy_file(file_, keptAs, moved);
    else
        moved = fileOps_->Rename(file_, keptAs);
    std::string message = "Preferences file " + file_.string() + " " + std::string(reason);
    message += moved ? "; it could not be kept aside (" + moved.message() + ")" : "; kept aside as " + keptAs.string();
    Report(message + (copy ? "" : "; starting from defaults"));
}

// One member per key, `{"int": 1}`, `{"float": 0.5}` or `{"string": "1"}`, so types survive.
std::string Preferences::Serialize() const
{
    Json root = Json::object();
    for (const auto& [key, value] : values_)
        root[key] = std::visit(EntryToJson {}, value);
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw and stop the save.
    return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

// False means the text as a whole is unusable, and is returned before any value is added. Bad
// single entries still give true.
bool Preferences::Parse(std::string_view text, std::string& error)
{
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        error = e.what();
        return false;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // A foreign or damaged entry costs only itself: every readable key is kept, and the file
    // as read is kept aside before a later save leaves the bad entries out.
    std::vector<std::string> unreadable;
    for (const auto& [key, entry] : root.items()) {
        std::optional<Value> value;
        // Exactly one member is required, so {"int": 1, "float": 2} is unreadable rather than
        // resolved by picking one.
        if (entry.is_object() && entry.size() == 1) {
            const auto& type = entry.begin().key();
            const auto& raw = entry.begin().value();
            if (type == "int") {
                if (auto v = IntFromJson(raw)) value = *v;
            } else if (type == "float") {
                if (auto v = FloatFromJson(raw)) value = *v;
            } else if (type == "string" && raw.is_string()) {
                value = raw.get<std::string>();
            }
        }
        if (!value) {
            unreadable.push_back(key);
            continue;
        }
        // Added directly and not through Set, so loading marks nothing as changed and a Save right
        // after it writes nothing.
        values_.emplace(key, std::move(*value));
    }
    for (const std::string& key : unreadable)
        Report("Preferences entry \"" + key + "\" in " + file_.string() + " is unreadable; it is left out");
    if (!unreadable.empty()) KeepAside("has unreadable entries", true);
    return true;
}

bool Preferences::Save()
{
    if (changed_.empty()) return true;
    fs::path temp = TemporaryFor(file_);
    std::error_code ec;
    // The error is not looked at here: if the folder is still missing, creating the temporary file
    // fails and reports it.
    fs::create_directories(FolderOf(file_), ec);
    if (!WriteTemporary(temp, Serialize())) return false;
    if (auto renamed = fileOps_->Rename(temp, file_)) {
        fileOps_->Remove(temp);
        return Fail("replace", file_, renamed);
    }
    // Until the folder is synced the rename may not survive a power cut; a later save retries.
    if (auto synced = fileOps_->SyncFolder(FolderOf(file_))) return Fail("sync the folder of", file_, synced);
    // Traced before changed_ is cleared, since the keys come from it. Earlier returns on failure
    // leave the set as it was, so the next Save tries again.
    if (Trace::Enabled())
        Trace::Emit("prefs.save", { { "keys", std::vector<std::string>(changed_.begin(), changed_.end()) } });
    changed_.clear();
    return true;
}

bool Preferences::WriteTemporary(const fs::path& temp, std::string_view text)
{
    int fd = -1;
    if (auto created = fileOps_->Create(temp, fd)) return Fail("create", temp, created);
    std::error_code ec;
    // A write may take only part: if 4 of 10 bytes go through, the next call gets the remaining 6.
    while (!text.empty() && !ec) {
        size_t written = 0;
        ec = fileOps_->Write(fd, text, written);
        // No progress without an error would loop forever, so it is treated as a full disk.
        if (!ec && written == 0) ec = std::make_error_code(std::errc::no_space_on_device);
        text.remove_prefix(written);
    }
    // The data must reach the disk before Save renames the file; otherwise a power cut could leave
    // the new name on incomplete contents.
    if (!ec) ec = fileOps_->Flush(fd);
    // Closed even after a failure so the descriptor does not leak; its own error counts only when
    // nothing failed earlier.
    auto closed = fileOps_->Close(fd);
    if (!ec) ec = closed;
    if (!ec) return true;
    fileOps_->Remove(temp);
    return Fail("write", temp, ec);
}

// Returns false so that a failing step can report and return in one statement.
bool Preferences::Fail(std::string_view what, const fs::path& path, std::error_code ec) const
{
    Report("Preferences not saved: cannot " + std::string(what) + " " + path.string() + " (" + ec.message() + ")");
    return false;
}

void Preferences::Report(const std::string& message) const
{
    if (onError_)
        onError_(message);
    else
        std::cerr << message << '\n';
}

} // namespace engine
