/*
 * Works out the path of a shared module, opens it and calls its entry point to get the servers.
 * Each step that fails before that call puts its reason in `error` and returns nullptr.
 */
#include "app/SampleServersLoader.h"

#include "base/SharedLibrary.h"

#include <system_error>

namespace app {

SampleServers* OpenSampleServers(const std::filesystem::path& module, std::string& error)
{
    std::error_code failed;
    std::filesystem::path path = module;
    if (path.empty()) {
        std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
        if (failed) {
            error = "cannot find the running program: " + failed.message();
            return nullptr;
        }
        // The module is looked for beside the program, whatever the working directory: a program
        // at /opt/game/run gives the folder /opt/game.
        path = program.parent_path() / LARK_SAMPLE_SERVERS_FILE;
    }
    // An absolute path, so that the loader's search directories never stand in for it.
    path = std::filesystem::absolute(path, failed);
    if (failed) {
        error = failed.message();
        return nullptr;
    }
    const base::SharedLibrary library(path.c_str());
    if (!library.Opened()) {
        error = library.Error();
        return nullptr;
    }
    auto entry = library.Find<SampleServersEntry>(SampleServersEntryName);
    if (!entry) {
        error = path.string() + ": no entry point " + SampleServersEntryName;
        return nullptr;
    }
    return entry();
}

} // namespace app
