#include "framework/boot/PrefData.h"

#include "platform/engine/loop/Engine.h"

namespace KV {

template <>
void PrefData<float>::setVal(float value) {
    _val = value;
    engine::Prefs().SetFloat(PrefName, _val);
}

template <>
void PrefData<int>::setVal(int value) {
    _val = value;
    engine::Prefs().SetInt(PrefName, _val);
}

template <>
void PrefData<std::string>::setVal(std::string value) {
    _val = std::move(value);
    engine::Prefs().SetString(PrefName, _val);
}

} // namespace KV
