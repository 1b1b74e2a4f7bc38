#pragma once

#include "kit/core/json/JsonProperty.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Tavelund::Data {

// A read document as one flat run of nodes in document order, each container followed by its
// members, and one block holding every decoded key and value text. Building it costs a few
// allocations however large the document; the trees read from it unfold one level at a time.
class ParsedJson {
public:
    // An object member's value text follows its key text, so one position serves both.
    struct Node {
        uint32_t text = 0; // the key of an object member, else the value of a scalar
        uint32_t keyLength = 0;
        uint32_t extent = 0; // a scalar's value length; a container's end, the node after its members
        JsonObjectType type = JsonObjectType::Null;

        bool IsContainer() const { return type == JsonObjectType::Object || type == JsonObjectType::Array; }
    };

    // Room for `capacity` bytes of text: decoding never makes a text longer than its source.
    explicit ParsedJson(size_t capacity) : chars_(std::make_unique_for_overwrite<char[]>(capacity)) { }

    char* Chars() { return chars_.get(); }
    std::string_view Text(uint32_t at, uint32_t length) const { return { chars_.get() + at, length }; }
    std::string_view Key(const Node& node) const { return Text(node.text, node.keyLength); }
    std::string_view Value(const Node& node) const { return Text(node.text + node.keyLength, node.extent); }

    // Calls `visit` with the position of each member of the container at `container`.
    template<class F> void ForEachMember(uint32_t container, F&& visit) const
    {
        const uint32_t end = nodes[container].extent;
        for (uint32_t at = container + 1; at < end; at = nodes[at].IsContainer() ? nodes[at].extent : at + 1)
            visit(at);
    }

    std::vector<Node> nodes;

private:
    std::unique_ptr<char[]> chars_;
};

} // namespace Tavelund::Data
