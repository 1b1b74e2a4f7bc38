/*
 * Defines the crash-reporting operations as a service interface, with one key setter per value
 * type.
 */
#pragma once

#include "kit/core/container/ICoreService.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <cstdint>
#include <exception>
#include <string>

namespace Tavelund::Firebase {

class IFirebaseCrashlyticsService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    // A class that overrides any of these hides the rest, including the text-literal overload, for
    // calls made through its own type, unless it adds a using-declaration.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetCustomKey(const std::string& key, int32_t value) = 0;
    // A double argument is ambiguous between the int32_t, float and bool overloads, so write 1.5f,
    // not 1.5.
    virtual void SetCustomKey(const std::string& key, float value) = 0;
    virtual void SetCustomKey(const std::string& key, bool value) = 0;
    // A literal is text, not a bool.
    void SetCustomKey(const std::string& key, const char* value) { SetCustomKey(key, std::string(value)); }
    virtual void LogMessage(const std::string& message) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogException(const std::exception& error) = 0;
    virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
};

} // namespace Tavelund::Firebase
