/*
 * Names the letter-case conversions that TextUtility::ToCase switches between.
 */
#pragma once

namespace Tavelund::Utility {

enum class TextCaseFormat { Raw = 0, UpperCase = 1, LowerCase = 2, SentenceCase = 3, TitleCase = 4 };

} // namespace Tavelund::Utility
