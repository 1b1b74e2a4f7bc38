#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

struct UBiDi;

namespace Tavelund::Localization {

// The bidirectional-text library: characters decomposed by the decomposition table, Arabic
// letters shaped into presentation forms, sequences composed by the composition table, then
// every line reordered from logical to visual order by the Unicode Bidirectional Algorithm.
class BidiText {
public:
    BidiText();
    ~BidiText();
    BidiText(const BidiText&) = delete;
    BidiText& operator=(const BidiText&) = delete;

    // One character to its decomposition, and a sequence to the one character it composes to.
    void SetMappings(std::map<std::string, std::string> decomposition, std::map<std::string, std::string> composition);
    void Preallocate();
    std::string LogicalToVisual(std::string_view text);

private:
    std::u16string ReorderLine(const std::u16string& line);
    std::u16string Shape(const std::u16string& line) const;

    std::mutex mutex_;
    UBiDi* bidi_ = nullptr;
    std::map<char32_t, std::u16string> decomposition_;
    std::map<std::u16string, char16_t, std::greater<>> composition_;
};

} // namespace Tavelund::Localization
