#include "platform/engine/scenes/ContentDocument.h"

namespace engine {

ContentDocument::ContentDocument() : nodes_(1)
{
}

ContentDocument::ContentDocument(Node value, std::string_view text)
{
    if (value.kind == Kind::String) value.text = AddText(text);
    nodes_.push_back(value);
}

std::uint32_t ContentDocument::AddText(std::string_view text)
{
    texts_.push_back({ static_cast<std::uint32_t>(characters_.size()), static_cast<std::uint32_t>(text.size()) });
    characters_.append(text);
    return static_cast<std::uint32_t>(texts_.size() - 1);
}

ContentDocument ContentDocument::Subtree(std::uint32_t node) const
{
    ContentDocument copy { Empty {} };
    copy.nodes_.emplace_back();
    copy.nodes_[0] = CopyInto(copy, At(node));
    return copy;
}

ContentDocument::Node ContentDocument::CopyInto(ContentDocument& into, const Node& node) const
{
    Node copied = node;
    copied.key = 0;
    switch (node.kind) {
    case Kind::String:
        copied.text = into.AddText(Text(node.text));
        break;
    case Kind::Array:
    case Kind::Object: {
        // The children's places first, so that they stay side by side; theirs come after.
        const auto first = static_cast<std::uint32_t>(into.nodes_.size());
        copied.children.first = first;
        into.nodes_.resize(first + node.children.count);
        for (std::uint32_t i = 0; i < node.children.count; ++i) {
            const Node& child = At(node.children.first + i);
            Node childCopy = CopyInto(into, child);
            if (node.kind == Kind::Object) childCopy.key = into.AddText(Text(child.key));
            into.nodes_[first + i] = childCopy;
        }
        break;
    }
    default:
        break;
    }
    return copied;
}

} // namespace engine
