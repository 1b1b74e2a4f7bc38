/*
 * Gives the web tests their shared tools: a loop that pumps the main-thread queue, small file
 * helpers, a fixture that prepares the engine and the HTTP client, and a guard that limits file
 * size. The fixture makes the test's thread the main thread, which is what lets PumpUntil run
 * callbacks queued by workers.
 */
#include "WebTestSupport.h"

#include "kit/core/services/Application.h"
#include "kit/core/threads/ThreadUtility.h"
#include "kit/core/web/RequestProcessor.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace kit_test {

namespace fs = std::filesystem;
using Tavelund::Utility::ThreadUtility;

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Draining comes before the check, and the check before the deadline, so even a zero limit
        // gives queued callbacks one chance.
        ThreadUtility::InvokeAwaitingCallbacks();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string ReadAll(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    // A file that can't be opened yields an empty string, so a test can't tell it from an empty
    // file.
    text << stream.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& file, std::string_view text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> FilesBelow(const fs::path& folder)
{
    std::vector<std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // A link to a folder is listed like a file, since the iterator doesn't descend into it.
        // Plain folders are left out, even empty ones.
        if (entry.is_symlink() || !entry.is_directory())
            files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // The iterator's order is unspecified; sorting lets tests compare whole lists.
    std::sort(files.begin(), files.end());
    return files;
}

void WebFixture::SetUp()
{
    EngineFixture::SetUp();
    Tavelund::Host::Application::CacheRuntimeValues();
    ThreadUtility::SetMainThreadId();
    Tavelund::Web::RequestProcessor::SetClientSettings({});
}

void WebFixture::TearDown()
{
    // Late callbacks run while the engine still exists.
    ThreadUtility::InvokeAwaitingCallbacks();
    Tavelund::Web::RequestProcessor::SetClientSettings({});
    EngineFixture::TearDown();
}

FileSizeLimit::FileSizeLimit(size_t bytes)
{
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    previousSoft = limit.rlim_cur;
    // Only the soft limit moves. An ordinary process can't raise a lowered hard limit, so the
    // destructor could not undo that. The limit covers the whole process.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Past the limit a write fails instead of ending the process.
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = previousSoft;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
}

} // namespace kit_test
