#pragma once

#include <string>
#include <vector>

namespace Tavelund::Localization {

// One measured word of a label, or a line break.
struct Word {
    std::string rawLogicalString;
    bool isNonWhitespace = false;
    int advance = 0;
    bool isNewLine = false;
    int maxHeight = 0;
    // A blank follows the word before the next one on its line.
    bool appendSpace = false;

    static const Word NewLine;
};

// A measured text, in font units.
struct Paragraph {
    std::vector<Word> words;
    int lines = 0;
    int longestLineLength = 0;
    int longestWordLength = 0;
};

} // namespace Tavelund::Localization
