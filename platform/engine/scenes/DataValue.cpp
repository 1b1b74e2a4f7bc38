#include "platform/engine/scenes/DataValue.h"

namespace engine {

DataValue::DataValue() = default;

DataValue::DataValue(std::string_view value) : DataValue(std::make_shared<const ContentDocument>(TextNode(), value))
{
}

ContentDocument::Node DataValue::TextNode()
{
    ContentDocument::Node node;
    node.kind = ContentDocument::Kind::String;
    return node;
}

DataValue::DataValue(std::shared_ptr<const ContentDocument> owned)
    : owner_(std::move(owned)), document_(owner_.get()), node_(document_->Root())
{
}

DataValue DataValue::View(const ContentDocument& document)
{
    DataValue view;
    view.document_ = &document;
    view.node_ = document.Root();
    return view;
}

DataValue DataValue::Owned() const
{
    if (owner_ || !document_) return *this;
    return DataValue(std::make_shared<const ContentDocument>(document_->Subtree(node_)));
}

const ContentDocument::Node& DataValue::Node() const
{
    static const ContentDocument::Node null;
    return document_ ? document_->At(node_) : null;
}

bool DataValue::AsBool() const
{
    if (!IsBool()) throw KindError("not true or false");
    return Node().boolean;
}

std::string_view DataValue::AsString() const
{
    if (!IsString()) throw KindError("not a text");
    return document_->Text(Node().text);
}

std::size_t DataValue::Size() const
{
    return IsArray() || IsObject() ? Node().children.count : 0;
}

DataValue DataValue::operator[](std::size_t index) const
{
    if (index >= Size()) return DataValue();
    return DataValue(*this, Node().children.first + static_cast<std::uint32_t>(index));
}

std::string_view DataValue::KeyAt(std::size_t index) const
{
    if (!IsObject() || index >= Size()) return {};
    return document_->Text(document_->At(Node().children.first + static_cast<std::uint32_t>(index)).key);
}

std::optional<DataValue> DataValue::Find(std::string_view key) const
{
    if (!IsObject()) return std::nullopt;
    // Members are ordered by name.
    const std::uint32_t first = Node().children.first;
    const std::uint32_t count = Node().children.count;
    std::uint32_t low = 0, high = count;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (document_->Text(document_->At(first + middle).key) < key)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == count || document_->Text(document_->At(first + low).key) != key) return std::nullopt;
    return DataValue(*this, first + low);
}

} // namespace engine
