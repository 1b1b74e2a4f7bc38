#pragma once

#include "kit/core/json/PropertyTree.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tavelund::Serialization::Json {

// Text to property tree and back.
class JsonParser {
public:
    // Containers nested deeper than this are refused, so hostile input cannot exhaust the stack.
    static constexpr int MaxDepth = 100;

    // Reads the container starting at `start` (leading white space skipped); `end` receives the
    // position of its closing bracket. Empty text gives an empty tree. Throws
    // InvalidJsonFormatException for malformed text.
    static std::shared_ptr<Data::PropertyTree> ParseJsonToPropertyTree(
        std::string_view text, size_t start, size_t& end);
    static std::shared_ptr<Data::PropertyTree> ParseJsonToPropertyTree(std::string_view text);

    // Compact text: scalar members first, then nested ones, each in insertion order.
    static std::string GetJsonFromPropertyTree(const Data::PropertyTree& tree);
    static void AppendJson(std::string& out, const Data::PropertyTree& tree);
};

} // namespace Tavelund::Serialization::Json
