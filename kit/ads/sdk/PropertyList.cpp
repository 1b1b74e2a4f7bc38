/*
 * Turns a bundled property list into a flat map from key to text. LoadConfiguration reads the
 * resource bytes and hands them to Parse, which walks the top-level dictionary and converts each
 * value through NodeText. Failures come back from Parse as an error text, which LoadConfiguration
 * logs before falling back to an empty map.
 */
#include "kit/ads/sdk/PropertyList.h"

#include "base/NumberText.h"
#include "kit/core/logging/Log.h"
#include "platform/engine/loop/Engine.h"

#include <plist/plist.h>

#include <memory>

namespace Pellora::LM {

namespace {

constexpr const char* ResourcePath = "Android/AndroidConfiguration";

struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};

// Takes ownership of a malloc'd string from libplist: copies it, then frees it. Null gives an
// empty string, since std::string cannot be built from null.
std::string TakeText(char* text)
{
    std::string value = text ? text : "";
    free(text);
    return value;
}

// Numbers and booleans become text, so an integer 42 yields "42" and true yields "True" with a
// capital T. Other kinds, such as nested dictionaries, arrays and dates, yield an empty string,
// yet their keys still enter the map.
std::string NodeText(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        char* text = nullptr;
        plist_get_string_val(node, &text);
        return TakeText(text);
    }
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return value ? "True" : "False";
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return std::to_string(value);
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return base::ToText(value);
    }
    default:
        return {};
    }
}

} // namespace

std::optional<PropertyList::Values> PropertyList::Parse(std::string_view data, std::string& error)
{
    plist_t root = nullptr;
    plist_from_memory(data.data(), static_cast<uint32_t>(data.size()), &root);
    // Owns the whole tree, so the early returns below free it too; a null root is never passed to
    // the deleter.
    std::unique_ptr<void, PlistFree> owned(root);
    if (!root) {
        error = "not a property list";
        return std::nullopt;
    }
    if (plist_get_node_type(root) != PLIST_DICT) {
        error = "the top level is not a dictionary";
        return std::nullopt;
    }
    Values values;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(root, &iter);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(root, iter, &key, &value);
        // A null key is how libplist signals the end of the dictionary.
        if (!key) break;
        // The key is an allocated copy to release, but the value still belongs to root and must
        // not be freed here.
        values[TakeText(key)] = NodeText(value);
    }
    free(iter);
    return values;
}

PropertyList::Values PropertyList::LoadConfiguration()
{
    auto bytes = engine::Content().LoadBytes(ResourcePath);
    if (!bytes) {
        Tavelund::Logging::Log::Warning(std::string("LMSDK :: LoadConfiguration :: missing resource ") + ResourcePath);
        return {};
    }
    std::string error;
    auto values = Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
    if (!values) {
        Tavelund::Logging::Log::Error(std::string("LMSDK :: LoadConfiguration :: ") + ResourcePath + ": " + error);
        return {};
    }
    return *values;
}

} // namespace Pellora::LM
