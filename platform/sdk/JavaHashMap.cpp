/*
 * Gives the Java runtime a working java.util.HashMap: Define() registers a class whose New makes
 * empty maps, ignoring any constructor arguments, and Call carries out the map's methods under a
 * lock.
 */
#include "platform/sdk/JavaHashMap.h"

#include "platform/android/JavaRuntime.h"

namespace sdk {

namespace {

class HashMapClass : public android::JavaClassDefinition {
public:
    std::shared_ptr<android::JavaObject> New(const std::string&, const android::JavaArgs&) override
    {
        return std::make_shared<JavaHashMap>();
    }
};

} // namespace

android::JavaValue JavaHashMap::Call(const std::string& method, const android::JavaArgs& args)
{
    std::lock_guard lock(mutex_);
    if (method == "put" && args.size() == 2) {
        auto key = args[0].As<std::string>();
        auto found = entries_.find(key);
        // Copied before the entry is overwritten, as Java's put returns the old value: putting 1
        // and then 2 under one key returns an empty value, then 1.
        android::JavaValue previous = found == entries_.end() ? android::JavaValue {} : found->second;
        entries_[key] = args[1];
        return previous;
    }
    if (method == "get" && args.size() == 1) {
        auto found = entries_.find(args[0].As<std::string>());
        return found == entries_.end() ? android::JavaValue {} : found->second;
    }
    return JavaObject::Call(method, args);
}

std::map<std::string, android::JavaValue> JavaHashMap::Entries() const
{
    // The caller gets a copy, which later puts do not change.
    std::lock_guard lock(mutex_);
    return entries_;
}

void JavaHashMap::Define()
{
    android::JavaRuntime::Define(JavaClassName, std::make_shared<HashMapClass>());
}

} // namespace sdk
