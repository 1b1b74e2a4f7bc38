#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The values of one content file in flat arrays: the nodes, with the children of each array or
// object side by side, and the texts in one buffer. Content is read at every start: a tree of
// maps and vectors costs an allocation for each value and each member, and freeing them as many
// again. An object's members are kept ordered by name, a later duplicate replacing the earlier.
class ContentDocument {
public:
    enum class Kind : std::uint8_t { Null, Bool, Signed, Unsigned, Double, String, Array, Object };

    struct Node {
        Kind kind = Kind::Null;
        std::uint32_t key = 0; // an object member's name, as a text index
        union {
            std::uint64_t bits = 0;
            bool boolean;
            std::int64_t signedNumber;
            std::uint64_t unsignedNumber;
            double number;
            std::uint32_t text; // a text index
            struct {
                std::uint32_t first; // the node index of the first child
                std::uint32_t count;
            } children;
        };
    };

    ContentDocument(); // null
    explicit ContentDocument(Node value, std::string_view text = {}); // one plain value; `text` for a text

    std::uint32_t Root() const { return root_; }
    const Node& At(std::uint32_t node) const { return nodes_[node]; }
    std::string_view Text(std::uint32_t text) const
    {
        return std::string_view(characters_).substr(texts_[text].offset, texts_[text].length);
    }

    // The value at `node` with all it holds, as a document of its own.
    ContentDocument Subtree(std::uint32_t node) const;

private:
    friend class ContentJsonReader;

    struct Span {
        std::uint32_t offset;
        std::uint32_t length;
    };
    struct Empty { };
    explicit ContentDocument(Empty) { }
    Node CopyInto(ContentDocument& into, const Node& node) const;
    std::uint32_t AddText(std::string_view text);

    std::vector<Node> nodes_;
    std::vector<Span> texts_;
    std::string characters_;
    std::uint32_t root_ = 0;
};

} // namespace engine
