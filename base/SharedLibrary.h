#pragma once

#include <string>

namespace base {

// A shared library opened at run time, its symbols bound at once, and never closed: what its
// code made stays valid until the process ends.
class SharedLibrary {
public:
    // Opens `file` as the dynamic loader finds it (a bare name searches its directories).
    explicit SharedLibrary(const char* file);

    bool Opened() const { return handle_ != nullptr; }
    // Why it could not be opened; empty once opened.
    const std::string& Error() const { return error_; }

    // The function `name` as a `Function` pointer, or nullptr when the library has none.
    template<class Function> Function Find(const char* name) const
    {
        return reinterpret_cast<Function>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name) const;

    void* handle_ = nullptr;
    std::string error_;
};

} // namespace base
