/*
 * Wraps dlopen and dlsym, keeping the loader's message when opening fails.
 */
#include "base/SharedLibrary.h"

#include <dlfcn.h>

namespace base {

SharedLibrary::SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL))
{
    // Read at once, before another dl call replaces it.
    if (!handle_) error_ = dlerror();
}

void* SharedLibrary::FindSymbol(const char* name) const
{
    return handle_ ? dlsym(handle_, name) : nullptr;
}

} // namespace base
