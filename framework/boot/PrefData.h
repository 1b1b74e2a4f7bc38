/*
 * Pairs a typed value with its name and default, and fixes the type in three derived records that
 * forward to the shared val and setVal.
 */
#pragma once

#include <string>

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A saved preference with its default: reading `val` gives the current value, writing it
// saves at once under `PrefName`.
template<class T> struct PrefData {
    std::string PrefName;
    T DefaultValue {};
    // Starts as the type's empty value, not as DefaultValue; the default arrives here only when a
    // load finds no saved key.
    T val_ {};

    const T& val() const { return val_; }
    // Has no general body, so a type without a specialisation fails to link.
    void setVal(T value);
};

// These specialisations must be declared before the structs below call setVal.
template<> void PrefData<float>::setVal(float value);
template<> void PrefData<int>::setVal(int value);
template<> void PrefData<std::string>::setVal(std::string value);

struct PrefFloatData : PrefData<float> {
    static void Describe(engine::ComponentRegistry& registry);

    void SetFloat(float value) { setVal(value); }
    float GetFloatValue() const { return val(); }
};

struct PrefIntData : PrefData<int> {
    static void Describe(engine::ComponentRegistry& registry);

    void SetInt(int value) { setVal(value); }
    int GetIntValue() const { return val(); }
};

struct PrefStringData : PrefData<std::string> {
    static void Describe(engine::ComponentRegistry& registry);

    void SetString(std::string value) { setVal(std::move(value)); }
    const std::string& GetStringValue() const { return val(); }
};

} // namespace KV
