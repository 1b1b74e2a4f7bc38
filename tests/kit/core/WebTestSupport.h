#pragma once

#include "KitTestSupport.h"

#include "tests/support/EngineFixture.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kit_test {

// Runs the main-thread queue until `done` holds or `limit` of real time has passed.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

std::string ReadAll(const std::filesystem::path& file);
void WriteAll(const std::filesystem::path& file, std::string_view text);
// Every file below a folder, as paths relative to it.
std::vector<std::string> FilesBelow(const std::filesystem::path& folder);

// An engine whose paths the kit has cached, this thread as the main thread, and the kit's
// HTTP client with default settings (restored afterwards).
class WebFixture : public support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path Persistent() const { return Paths().persistentDataPath; }

    LogCapture logs;
};

// Writes to files beyond `bytes` fail while it lives, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(size_t bytes);
    ~FileSizeLimit();

private:
    unsigned long long previousSoft;
    void (*previousHandler)(int);
};

} // namespace kit_test
