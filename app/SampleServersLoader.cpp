#include "app/SampleServersLoader.h"

#include <dlfcn.h>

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
        path = program.parent_path() / LARK_SAMPLE_SERVERS_FILE;
    }
    // An absolute path, so that the loader's search directories never stand in for it. Never
    // closed: the servers' code and what it allocated stay valid until the process ends.
    path = std::filesystem::absolute(path, failed);
    void* handle = failed ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = failed ? failed.message() : dlerror();
        return nullptr;
    }
    auto entry = reinterpret_cast<SampleServersEntry>(dlsym(handle, SampleServersEntryName));
    if (!entry) {
        error = path.string() + ": no entry point " + SampleServersEntryName;
        return nullptr;
    }
    return entry();
}

} // namespace app
