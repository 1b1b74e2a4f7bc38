#include "framework/boot/PrefData.h"

#include "platform/engine/loop/Prefs.h"
#include "platform/engine/objects/Object.h"

namespace KV {

template<> void PrefData<float>::setVal(float value)
{
    val_ = value;
    engine::Prefs().SetFloat(PrefName, val_);
}

template<> void PrefData<int>::setVal(int value)
{
    val_ = value;
    engine::Prefs().SetInt(PrefName, val_);
}

template<> void PrefData<std::string>::setVal(std::string value)
{
    val_ = std::move(value);
    engine::Prefs().SetString(PrefName, val_);
}

} // namespace KV
