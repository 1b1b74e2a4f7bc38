/*
 * Resolves a relative name plus a storage location to a full path, and reads, writes, moves and
 * deletes files there. Text and binary writes, direct or posted to a worker, meet in WriteFile,
 * which fills a temporary sibling and renames it into place. Streaming assets resolve to a package
 * URL, which ReadPackedFile maps back to a file in the unpacked folder; the calls that would
 * change a target first ask RefuseStreamingAssets. Failures travel as error codes and end in a log
 * line and a false or empty result. The one mutable value shared between threads is the counter
 * behind temporary names.
 */
#include "kit/core/downloads/FileUtility.h"

#include "base/WholeFile.h"
#include "kit/core/threads/BackgroundWorker.h"

#include "kit/core/logging/Log.h"
#include "kit/core/services/Application.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

namespace Tavelund::Utility {

namespace fs = std::filesystem;
using Logging::Log;

namespace {

constexpr std::string_view PackagePrefix = "jar:file://";
constexpr std::string_view PackageAssets = "!/assets";

std::string PackageUrl(const std::string& package)
{
    return std::string(PackagePrefix) + package + std::string(PackageAssets);
}

// Call it straight after the failing system call, because a later call may overwrite errno.
std::error_code LastError()
{
    return { errno, std::generic_category() };
}

// Creates or truncates the file and returns the first error met, or a clear code on success. After
// an error the partial file stays; WriteFile removes it.
std::error_code WriteAll(const std::string& path, std::string_view bytes)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return LastError();
    std::error_code error;
    // One write may accept fewer bytes than asked: if 4 of 10 go out, the next pass sends the
    // remaining 6 from offset 4. A call interrupted by a signal is repeated and not counted as an
    // error.
    for (size_t written = 0; written < bytes.size() && !error;) {
        const ssize_t count = ::write(file, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno != EINTR)
            error = LastError();
        else if (count > 0)
            written += static_cast<size_t>(count);
    }
    // The data is flushed before WriteFile renames the file, so the final name is not given to
    // content still waiting to reach the disk.
    if (!error && ::fsync(file) != 0) error = LastError();
    // Close runs after an earlier error too, so the descriptor is not leaked, and its own error is
    // kept only when there was none before.
    if (::close(file) != 0 && !error) error = LastError();
    return error;
}

// Looks at the entry itself without following a link, so a link whose target is missing still
// counts as present.
bool ExistsNoThrow(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

} // namespace

// Builds the path as text only and does not check that anything exists there. An absolute name
// replaces the base folder when joined, and ".." is kept as written; GetContainedPathToFile is the
// variant that turns escaping names down.
std::string FileUtility::GetGlobalPathToFile(std::string_view relativePath, TargetDirectory target)
{
    auto join = [&](const std::string& base) { return (fs::path(base) / fs::path(relativePath)).string(); };
    switch (target) {
    case TargetDirectory::Global:
        return std::string(relativePath);
    case TargetDirectory::DataPath:
        return join(Host::Application::DataPath());
    case TargetDirectory::PersistentDataPath:
        return join(Host::Application::PersistentDataPath());
    case TargetDirectory::Cache:
        return join(Host::Application::TemporaryCachePath());
    case TargetDirectory::StreamingAssets:
        return join(PackageUrl(Host::Application::DataPath()));
    }
    // Reached only for a number cast to the enum that matches none of its members.
    throw std::out_of_range("targetDirectory");
}

std::optional<std::string> FileUtility::GetContainedPathToFile(std::string_view relativePath, TargetDirectory target)
{
    if (target == TargetDirectory::Global) return std::string(relativePath);
    const fs::path path(relativePath);
    if (relativePath.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return std::nullopt;
    // Normalising folds inner ".." steps, so an escape can only show at the front: "a/../b"
    // becomes "b" and passes, "a/../../b" becomes "../b" and is refused. "a/.." becomes ".", the
    // target folder itself, and is refused as well. This works on the text alone, so the file need
    // not exist yet.
    const fs::path normal = path.lexically_normal();
    if (normal.empty() || normal == "." || *normal.begin() == "..") return std::nullopt;
    return GetGlobalPathToFile(relativePath, target);
}

// Assets are looked up by package URL, first as resolved and then with the package name changed to
// base.apk; other locations are read straight from disk.
std::optional<std::vector<uint8_t>> FileUtility::ReadBinaryFile(std::string_view relativePath, TargetDirectory target)
{
    std::optional<std::string> bytes;
    if (target == TargetDirectory::StreamingAssets) {
        const std::string path = GetGlobalPathToFile(relativePath, target);
        bytes = ReadPackedFile(path);
        if (!bytes) bytes = ReadPackedFile(GetFilePathInBaseApk(path));
    } else {
        bytes = ReadWholeFile(GetGlobalPathToFile(relativePath, target));
    }
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

// There is no target argument here, so the URL prefix alone decides between a packed asset and an
// ordinary file.
std::optional<std::vector<uint8_t>> FileUtility::ReadFileAtPath(const std::string& fullPath)
{
    auto bytes = fullPath.starts_with(PackagePrefix) ? ReadPackedFile(fullPath) : ReadWholeFile(fullPath);
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

// Only streaming assets have their line ends rewritten: "a\r\nb" comes back as "a\nb\n", with a
// break added after the last line, while empty text stays empty. Other locations return the
// content as read.
std::optional<std::string> FileUtility::ReadTextFile(std::string_view relativePath, TargetDirectory target)
{
    if (target != TargetDirectory::StreamingAssets) return ReadWholeFile(GetGlobalPathToFile(relativePath, target));
    auto bytes = ReadBinaryFile(relativePath, target);
    if (!bytes) return std::nullopt;
    // Packed text is read line by line, each line given its line break.
    std::istringstream lines(std::string(bytes->begin(), bytes->end()));
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += line;
        text += '\n';
    }
    return text;
}

bool FileUtility::WriteBinaryFile(
    std::string_view relativePath, const std::vector<uint8_t>& data, TargetDirectory target)
{
    return WriteFile(relativePath, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), target);
}

bool FileUtility::WriteTextFile(std::string_view relativePath, std::string_view text, TargetDirectory target)
{
    return WriteFile(relativePath, text, target);
}

// The name, the data and the callback are moved into the posted task, so it does not depend on the
// caller's variables when it runs later. An empty callback is allowed and means that the result is
// dropped.
void FileUtility::WriteBinaryFileAsync(
    std::string relativePath, std::vector<uint8_t> data, TargetDirectory target, std::function<void(bool)> callback)
{
    BackgroundWorker::Post(
        [relativePath = std::move(relativePath), data = std::move(data), target, callback = std::move(callback)] {
            const bool written = WriteBinaryFile(relativePath, data, target);
            if (callback) callback(written);
        });
}

void FileUtility::WriteTextFileAsync(
    std::string relativePath, std::string text, TargetDirectory target, std::function<void(bool)> callback)
{
    BackgroundWorker::Post(
        [relativePath = std::move(relativePath), text = std::move(text), target, callback = std::move(callback)] {
            const bool written = WriteTextFile(relativePath, text, target);
            if (callback) callback(written);
        });
}

// The single path for all writes to a target. Missing parent folders are created first, since the
// temporary file is opened in the same folder as the destination.
bool FileUtility::WriteFile(std::string_view relativePath, std::string_view bytes, TargetDirectory target)
{
    if (RefuseStreamingAssets(target, "You can't write to Streaming assets in runtime!")) return false;
    const std::string path = GetGlobalPathToFile(relativePath, target);
    // A bare name such as "notes.txt" under Global has no folder part and is refused here.
    if (!fs::path(path).has_parent_path()) {
        Log::Error("Can't get parent directory of target path " + path);
        return false;
    }
    if (!EnsureParentDirectory(path)) return false;
    const std::string temporary = TemporarySiblingPath(path);
    std::error_code error = WriteAll(temporary, bytes);
    // The rename replaces an existing file in one step, which works because both names lie in the
    // same folder. Until then readers see the old content.
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        // Cleanup uses its own error code, so the one that made the write fail is still there to
        // be reported.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        ReportIoError("write", path, error);
        return false;
    }
    return true;
}

// A packed asset is tested by reading its content, so the check costs as much as the read.
// Elsewhere only a regular file counts, not a directory.
bool FileUtility::FileExists(std::string_view relativePath, TargetDirectory target)
{
    if (target == TargetDirectory::StreamingAssets) {
        const std::string path = GetGlobalPathToFile(relativePath, target);
        return ReadPackedFile(path) || ReadPackedFile(GetFilePathInBaseApk(path));
    }
    std::error_code ignored;
    return fs::is_regular_file(GetGlobalPathToFile(relativePath, target), ignored);
}

bool FileUtility::DirectoryExists(std::string_view relativePath, TargetDirectory target)
{
    std::error_code ignored;
    return fs::is_directory(GetGlobalPathToFile(relativePath, target), ignored);
}

bool FileUtility::CreateDirectory(std::string_view relativePath, TargetDirectory target)
{
    if (RefuseStreamingAssets(target, "You can't modify Streaming Assets in runtime!")) return false;
    const std::string path = GetGlobalPathToFile(relativePath, target);
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        ReportIoError("create directory", path, error);
        return false;
    }
    return true;
}

bool FileUtility::DeleteDirectory(std::string_view relativePath, TargetDirectory target)
{
    if (RefuseStreamingAssets(target, "You can't modify Streaming Assets in runtime!")) return false;
    const std::string path = GetGlobalPathToFile(relativePath, target);
    std::error_code error;
    // The status is that of the entry itself, so a link to a directory is not followed and the
    // directory behind it is left alone. A path that is no directory counts as already done.
    if (!fs::is_directory(fs::symlink_status(path, error))) return true;
    fs::remove_all(path, error);
    if (error) {
        ReportIoError("delete directory", path, error);
        return false;
    }
    return true;
}

bool FileUtility::DeleteFile(std::string_view relativePath, TargetDirectory target)
{
    if (RefuseStreamingAssets(target, "You can't modify Streaming Assets in runtime!")) return false;
    const std::string path = GetGlobalPathToFile(relativePath, target);
    std::error_code error;
    // Removing a file that is not there leaves the error clear, so it reports success.
    fs::remove(path, error);
    if (error) {
        ReportIoError("delete", path, error);
        return false;
    }
    return true;
}

// A missing source returns false without a log line, while an occupied destination is logged.
bool FileUtility::MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath, TargetDirectory target)
{
    if (RefuseStreamingAssets(target, "You can't modify Streaming Assets in runtime!")) return false;
    const std::string from = GetGlobalPathToFile(oldRelativePath, target);
    const std::string to = GetGlobalPathToFile(newRelativePath, target);
    if (!ExistsNoThrow(from)) return false;
    // A rename would silently replace the destination, so it is checked first. The check and the
    // move are separate steps: a file created between them would be overwritten.
    if (ExistsNoThrow(to)) {
        Log::Error("Cannot move file to the occupied path.");
        return false;
    }
    return EnsureParentDirectory(to) && ReplaceFile(from, to);
}

// Takes full paths and creates no folders. A rename cannot cross file systems, so such a move
// fails and is reported.
bool FileUtility::ReplaceFile(const std::string& fromFullPath, const std::string& toFullPath)
{
    std::error_code error;
    fs::rename(fromFullPath, toFullPath, error);
    if (error) {
        ReportIoError("move " + fromFullPath + " to", toFullPath, error);
        return false;
    }
    return true;
}

std::string FileUtility::CombinePath(std::initializer_list<std::string_view> parts)
{
    return CombinePath(std::vector<std::string>(parts.begin(), parts.end()));
}

// Adds a separator only where the part before lacks one: both "a", "b" and "a/", "b" give "a/b". A
// separator at the start of a part is kept, so "a", "/b" gives "a//b". An empty list gives an
// empty string.
std::string FileUtility::CombinePath(const std::vector<std::string>& parts)
{
    std::string path;
    for (size_t i = 0; i < parts.size(); ++i) {
        path += parts[i];
        const bool last = i + 1 == parts.size();
        if (!last && !parts[i].ends_with(DirectorySeparatorString)) path += DirectorySeparatorString;
    }
    return path;
}

std::string FileUtility::FixPathFileProtocol(std::string_view path)
{
    if (path.find("://") != std::string_view::npos) return std::string(path);
    return CombinePath({ FileProtocol, path });
}

// Changes the package file's name and keeps its folder: "/x/split_one.apk" becomes "/x/base.apk".
// Text without a match is returned as it was.
std::string FileUtility::GetFilePathInBaseApk(std::string_view path)
{
    static const std::regex apkName(R"((/)([A-Za-z0-9_\.]*)(\.apk))");
    return std::regex_replace(std::string(path), apkName, "$1base$3");
}

// An exhausted user quota counts as a full disk too.
bool FileUtility::IsDiskFull(const std::error_code& error)
{
    return error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

bool FileUtility::EnsureParentDirectory(const std::string& fullPath)
{
    const fs::path parent = fs::path(fullPath).parent_path();
    std::error_code error;
    // A bare file name has no parent to create, so it succeeds. The error left by this test for a
    // missing folder is reset by the create call below.
    if (parent.empty() || fs::is_directory(parent, error)) return true;
    fs::create_directories(parent, error);
    if (error) {
        ReportIoError("create directory", parent.string(), error);
        return false;
    }
    return true;
}

// For "/d/a.bin" in process 4242 the third call gives "/d/a.bin.4242-3.tmp". The atomic counter
// keeps threads apart, and RemoveStaleTemporarySiblings relies on this exact shape, so change both
// together.
std::string FileUtility::TemporarySiblingPath(const std::string& fullPath)
{
    static std::atomic<uint64_t> counter { 0 };
    return fullPath + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
}

void FileUtility::RemoveStaleTemporarySiblings(const std::string& fullPath)
{
    const fs::path target(fullPath);
    const std::string prefix = target.filename().string() + ".";
    const std::string own = prefix + std::to_string(::getpid()) + "-";
    std::error_code error;
    // A folder that cannot be opened sets the error and the loop does not start; stepping with an
    // error code also ends it without throwing.
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Only what an earlier run left: this process's own temporaries may still be written.
        if (name.starts_with(prefix) && name.ends_with(".tmp") && !name.starts_with(own)) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

// True means refused and logged, so callers return false at once.
bool FileUtility::RefuseStreamingAssets(TargetDirectory target, std::string_view message)
{
    if (target != TargetDirectory::StreamingAssets) return false;
    Log::Error(std::string(message));
    return true;
}

// Packed files of this build lie unpacked in the streaming-assets folder; only package URLs of
// the application (or its base package) with a path that stays inside that folder are served.
std::optional<std::string> FileUtility::ReadPackedFile(std::string_view packageUrl)
{
    const std::string dataPath = Host::Application::DataPath();
    // The base package is accepted beside the application's own, because readers retry with the
    // name from GetFilePathInBaseApk.
    for (const std::string& package : { PackageUrl(dataPath), PackageUrl(GetFilePathInBaseApk(dataPath)) }) {
        if (!packageUrl.starts_with(package)) continue;
        // What follows the package, such as "/cfg/a.json", must lose its leading slash: joining an
        // absolute path below would discard the streaming-assets folder. Normalising brings any
        // escaping ".." to the front, where the next line refuses it.
        const fs::path inner = fs::path(packageUrl.substr(package.size())).relative_path().lexically_normal();
        if (inner.empty() || *inner.begin() == "..") return std::nullopt;
        return ReadWholeFile((fs::path(Host::Application::StreamingAssetsPath()) / inner).string());
    }
    return std::nullopt;
}

std::optional<std::string> FileUtility::ReadWholeFile(const std::string& fullPath)
{
    std::error_code error;
    auto content = base::ReadWholeFile(fullPath, error);
    // No file there is an answer; one that is there and cannot be read is a fault.
    if (!content && !base::NoRegularFile(error)) Log::ErrorFormat("Cannot read file {0}.", fullPath);
    return content;
}

void FileUtility::ReportIoError(std::string_view operation, const std::string& path, const std::error_code& error)
{
    if (IsDiskFull(error))
        Log::ErrorFormat("Cannot {0} {1}: the disk is full.", operation, path);
    else
        Log::ErrorFormat("Cannot {0} {1}: {2}", operation, path, error.message());
}

} // namespace Tavelund::Utility
