/*
 * Records typed put calls under a mutex and passes other calls to the base class.
 */
#include "platform/android/JavaBundle.h"

#include <array>
#include <string_view>

namespace android {

namespace {

constexpr std::array<std::string_view, 6> PutMethods { "putInt", "putLong", "putFloat", "putDouble", "putBoolean",
    "putString" };

} // namespace

JavaValue JavaBundle::Call(const std::string& method, const JavaArgs& args)
{
    bool known = false;
    for (auto put : PutMethods)
        known = known || put == method;
    // A put without exactly two arguments also goes to the base class, so both indexes below
    // exist.
    if (!known || args.size() != 2) return JavaObject::Call(method, args);
    std::lock_guard lock(mutex);
    // Repeated keys are kept: putting "a" twice leaves two entries.
    entries.push_back({ method, args[0].As<std::string>(), args[1] });
    return {};
}

std::vector<JavaBundle::Entry> JavaBundle::Entries() const
{
    std::lock_guard lock(mutex);
    return entries;
}

} // namespace android
