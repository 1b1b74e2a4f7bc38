#pragma once

#include "kit/core/downloads/TargetDirectory.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Tavelund::Utility {

// The five storage locations as paths, and file access in them. Streaming assets are packed
// in the application package: readable only. Every write, move and delete reports whether it
// happened; a failure is logged, never passed off as success.
class FileUtility {
public:
    static constexpr std::string_view FileProtocol = "file://";
    static constexpr std::string_view DirectorySeparatorString = "/";

    static std::string GetGlobalPathToFile(std::string_view relativePath, TargetDirectory target);
    // As GetGlobalPathToFile, but only for a relative name that stays inside its target folder
    // (none for an empty or absolute path or one that climbs out); `Global` takes any path.
    static std::optional<std::string> GetContainedPathToFile(std::string_view relativePath, TargetDirectory target);

    static std::optional<std::vector<uint8_t>> ReadBinaryFile(std::string_view relativePath, TargetDirectory target);
    static std::optional<std::string> ReadTextFile(std::string_view relativePath, TargetDirectory target);
    // A full path as GetGlobalPathToFile gives it, packed streaming-asset URLs included.
    static std::optional<std::vector<uint8_t>> ReadFileAtPath(const std::string& fullPath);

    // The file is written beside its destination and renamed over it once complete, so a
    // failed write leaves the old file (or none) and no partial one.
    static bool WriteBinaryFile(
        std::string_view relativePath, const std::vector<uint8_t>& data, TargetDirectory target);
    static bool WriteTextFile(std::string_view relativePath, std::string_view text, TargetDirectory target);
    // Written on a worker thread; the callback runs there with the result.
    static void WriteBinaryFileAsync(std::string relativePath, std::vector<uint8_t> data, TargetDirectory target,
        std::function<void(bool)> callback);
    static void WriteTextFileAsync(
        std::string relativePath, std::string text, TargetDirectory target, std::function<void(bool)> callback);

    static bool FileExists(std::string_view relativePath, TargetDirectory target);
    static bool DirectoryExists(std::string_view relativePath, TargetDirectory target);

    static bool CreateDirectory(std::string_view relativePath, TargetDirectory target);
    // Recursive; true when the directory is gone (or never was).
    static bool DeleteDirectory(std::string_view relativePath, TargetDirectory target);
    // True when the file is gone (or never was).
    static bool DeleteFile(std::string_view relativePath, TargetDirectory target);
    // False when the source is missing, the destination is taken or the move failed.
    static bool MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath, TargetDirectory target);
    // Moves a file over its destination in one step, replacing what was there.
    static bool ReplaceFile(const std::string& fromFullPath, const std::string& toFullPath);

    static std::string CombinePath(std::initializer_list<std::string_view> parts);
    static std::string CombinePath(const std::vector<std::string>& parts);
    static std::string FixPathFileProtocol(std::string_view path);
    static std::string GetFilePathInBaseApk(std::string_view path);

    static uint32_t GetHResultFromErrorCode(uint32_t code) { return code | 0x80070000u; }
    static uint32_t GetErrorCodeFromHresult(uint32_t result) { return result ^ 0x80070000u; }

    static bool IsDiskFull(const std::error_code& error);
    // Creates the parent directory of a full path when missing.
    static bool EnsureParentDirectory(const std::string& fullPath);
    // A name beside the full path for a write in progress, unique in this process.
    static std::string TemporarySiblingPath(const std::string& fullPath);
    // Removes the temporary siblings of `fullPath` that an earlier process left behind.
    static void RemoveStaleTemporarySiblings(const std::string& fullPath);

private:
    static bool RefuseStreamingAssets(TargetDirectory target, std::string_view message);
    static bool WriteFile(std::string_view relativePath, std::string_view bytes, TargetDirectory target);
    static std::optional<std::string> ReadPackedFile(std::string_view packageUrl);
    static std::optional<std::string> ReadWholeFile(const std::string& fullPath);
    static void ReportIoError(std::string_view operation, const std::string& path, const std::error_code& error);
};

} // namespace Tavelund::Utility
