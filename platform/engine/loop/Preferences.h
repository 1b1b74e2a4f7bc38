#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace engine {

// Typed key-value store kept in memory and written to one JSON file on Save.
// Reading a key with the wrong type's getter gives the default, as for a missing key:
// a value never changes type on the way out.
class Preferences {
public:
    using ErrorReporter = std::function<void(std::string_view)>;

    // The few file operations a save is made of. Virtual so that tests can stop a save after
    // any step (a crash) or fail one step (disk full, access denied).
    class FileOps {
    public:
        virtual ~FileOps() = default;
        virtual std::error_code Create(const std::filesystem::path& file, int& fd);
        virtual std::error_code Write(int fd, std::string_view data, size_t& written);
        virtual std::error_code Flush(int fd);
        virtual std::error_code Close(int fd);
        virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);
        virtual std::error_code SyncFolder(const std::filesystem::path& folder);
        virtual std::error_code Remove(const std::filesystem::path& file);
    };

    // For a folder removed when the process ends: saves stay atomic, but nothing waits for the
    // disk, since no later run reads them.
    class UnsyncedFileOps final : public FileOps {
    public:
        std::error_code Flush(int) override { return {}; }
        std::error_code SyncFolder(const std::filesystem::path&) override { return {}; }
    };

    static constexpr std::string_view FileName = "prefs.json";

    // Loads `file` at once; an unreadable one is kept aside and the store starts empty.
    // Without a reporter, errors go to stderr.
    explicit Preferences(
        std::filesystem::path file, ErrorReporter onError = {}, std::shared_ptr<FileOps> fileOps = nullptr);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Replaces the file atomically; false (and the old file untouched) when the write failed.
    // A save that writes anything is traced with the keys changed since the last one.
    bool Save();
    // Keys set or deleted since the last successful save, in key order.
    const std::set<std::string, std::less<>>& ChangedKeys() const { return changed_; }

    const std::filesystem::path& FilePath() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;

    template<class T> const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Changed(std::string_view key);
    void Load();
    void RemoveStaleTemporaries() const;
    // Moves the file aside (`copy` keeps the original in place too).
    void KeepAside(std::string_view reason, bool copy) const;
    std::string Serialize() const;
    bool Parse(std::string_view text, std::string& error);
    bool WriteTemporary(const std::filesystem::path& temp, std::string_view text);
    bool Fail(std::string_view what, const std::filesystem::path& path, std::error_code ec) const;
    void Report(const std::string& message) const;

    std::filesystem::path file_;
    ErrorReporter onError_;
    std::shared_ptr<FileOps> fileOps_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;
};

} // namespace engine
