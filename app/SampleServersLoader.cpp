#include "app/SampleServersLoader.h"

#include <dlfcn.h>

#include <system_error>

namespace app {

std::filesystem::path SampleServersBesideProgram()
{
    std::error_code failed;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    return program.parent_path() / LARK_SAMPLE_SERVERS_FILE;
}

SampleServers* OpenSampleServers(const std::filesystem::path& module, std::string& error)
{
    // Never closed: the servers' code and what it allocated stay valid until the process ends.
    // An absolute path, so that the loader's search directories never stand in for it.
    void* handle = dlopen(std::filesystem::absolute(module).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = dlerror();
        return nullptr;
    }
    auto entry = reinterpret_cast<SampleServersEntry>(dlsym(handle, SampleServersEntryName));
    if (!entry) {
        error = module.string() + ": no entry point " + SampleServersEntryName;
        return nullptr;
    }
    return entry();
}

} // namespace app
