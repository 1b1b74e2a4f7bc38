#pragma once

#include <string>

namespace KV::Data {

// A named entry of a data asset's list.
template<class T> struct DictionaryData {
    std::string key;
    T value {};

    void Dispose() { }
};

} // namespace KV::Data
