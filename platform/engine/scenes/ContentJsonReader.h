#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Reads the content files' JSON into nlohmann-json values, accepting what nlohmann-json's own
// parser accepts and giving the same values (a leading byte-order mark, UTF-8 checked, integers
// as signed or unsigned, a later duplicate key winning, a number too large for a double
// refused). Content is read at every start, and nlohmann-json's parser keeps a copy of every
// token for its messages: it took a third of a short run's instructions.
class ContentJsonReader {
public:
    // Containers nested deeper than this are refused, so that no input can exhaust the stack.
    static constexpr int MaxDepth = 512;

    // The document, or nothing when `text` is not one JSON value.
    static std::optional<nlohmann::json> Parse(std::string_view text);

private:
    explicit ContentJsonReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) { }

    bool Value(nlohmann::json& into, int depth);
    bool Object(nlohmann::json& into, int depth);
    bool Array(nlohmann::json& into, int depth);
    // The members of the container opening at the reader, up to `close`, each read by `readMember`.
    template<class ReadMember> bool Members(char close, ReadMember readMember);
    bool String(std::string& into);
    bool Escape(std::string& into);
    bool Number(nlohmann::json& into);
    bool Literal(std::string_view word);
    void SkipSpace();

    const char* at_;
    const char* end_;
};

} // namespace engine
