#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scenes/ContentDocument.h"

namespace engine {

// Reads the content files' JSON: a leading byte-order mark skipped, UTF-8 checked, integers as
// signed or unsigned, a later duplicate key winning, a number too large for a double refused.
class ContentJsonReader {
public:
    // Containers nested deeper than this are refused, so that no input can exhaust the stack.
    static constexpr int MaxDepth = 512;

    // The document, or nothing when `text` is not one JSON value.
    static std::optional<ContentDocument> Parse(std::string_view text);

private:
    using Kind = ContentDocument::Kind;
    using Node = ContentDocument::Node;

    ContentJsonReader(std::string_view text, ContentDocument& document)
        : at_(text.data()), end_(text.data() + text.size()), document_(document)
    {
    }

    // Each value read waits in `pending_` until its container closes.
    bool Value(int depth);
    bool Object(int depth);
    bool Array(int depth);
    // The members of the container opening at the reader, up to `close`, each read by `readMember`.
    template<class ReadMember> bool Members(char close, ReadMember readMember);
    void OrderMembers(std::size_t base);
    // Moves the values waiting from `base` on into the document as one container's children.
    void Close(Kind kind, std::size_t base);
    // A text into the document's buffer; `text` its index.
    bool String(std::uint32_t& text);
    bool Escape(std::string& into);
    bool Number(Node& into);
    bool Literal(std::string_view word);
    void SkipSpace();

    const char* at_;
    const char* end_;
    ContentDocument& document_;
    std::vector<Node> pending_;
};

} // namespace engine
