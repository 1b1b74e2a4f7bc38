/*
 * Converts text from logical to visual order one line at a time, shaping Arabic letters on the
 * way. SetMappings and Preallocate prepare the two tables and a reusable ICU object;
 * LogicalToVisual then cuts the text into lines and hands each to ReorderLine, which runs Shape
 * before reordering. SetMappings, Preallocate and LogicalToVisual take the mutex that guards this
 * state, so ReorderLine and Shape rely on it being held already.
 */
#include "kit/localization/BidiText.h"

#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>
#include <unicode/utf16.h>

#include <vector>

namespace Tavelund::Localization {

namespace {

constexpr int32_t PreallocatedLength = 1024;

std::u16string ToUtf16(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null. ICU replaces
    // malformed UTF-8 with U+FFFD instead of failing.
    auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    return std::u16string(unicode.getBuffer(), static_cast<size_t>(unicode.length()));
}

std::string ToUtf8(const std::u16string& text)
{
    std::string out;
    icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(out);
    return out;
}

} // namespace

BidiText::BidiText() = default;

BidiText::~BidiText()
{
    if (bidi_) ubidi_close(bidi_);
}

void BidiText::SetMappings(
    std::map<std::string, std::string> decomposition, std::map<std::string, std::string> composition)
{
    std::lock_guard lock(mutex_);
    decomposition_.clear();
    composition_.clear();
    for (const auto& [from, to] : decomposition) {
        auto source = icu::UnicodeString::fromUTF8(from);
        // Shape looks up one code point at a time, so a key of two or more could never match and
        // is dropped.
        if (source.countChar32() == 1) decomposition_[static_cast<char32_t>(source.char32At(0))] = ToUtf16(to);
    }
    for (const auto& [from, to] : composition) {
        auto target = ToUtf16(to);
        // An empty sequence would match everywhere in Shape without moving forward, and the loop
        // there would never end. A target outside the basic plane takes two UTF-16 units and does
        // not fit the table's char16_t, so it is dropped as well.
        if (!from.empty() && target.size() == 1) composition_[ToUtf16(from)] = target[0];
    }
}

void BidiText::Preallocate()
{
    std::lock_guard lock(mutex_);
    if (bidi_) return;
    UErrorCode status = U_ZERO_ERROR;
    bidi_ = ubidi_openSized(PreallocatedLength, 0, &status);
    // With a null bidi_, ReorderLine opens an object of its own for each line.
    if (U_FAILURE(status)) bidi_ = nullptr;
}

std::u16string BidiText::Shape(const std::u16string& line) const
{
    std::u16string decomposed;
    decomposed.reserve(line.size());
    for (size_t at = 0; at < line.size();) {
        // A surrogate pair counts as one character of two units; an unpaired surrogate is taken as
        // a single unit and copied through.
        size_t length = U16_IS_LEAD(line[at]) && at + 1 < line.size() && U16_IS_TRAIL(line[at + 1]) ? 2 : 1;
        char32_t c = length == 2 ? U16_GET_SUPPLEMENTARY(line[at], line[at + 1]) : line[at];
        if (auto found = decomposition_.find(c); found != decomposition_.end())
            decomposed += found->second;
        else
            decomposed.append(line, at, length);
        at += length;
    }
    if (decomposed.empty()) return decomposed;
    // Lam-alef ligatures only shorten the text, so the source length is enough.
    std::vector<UChar> shaped(decomposed.size());
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = u_shapeArabic(decomposed.data(), static_cast<int32_t>(decomposed.size()), shaped.data(),
        static_cast<int32_t>(shaped.size()), U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
    if (U_FAILURE(status)) return decomposed;
    std::u16string result(shaped.data(), static_cast<size_t>(length));
    if (composition_.empty()) return result;
    std::u16string composed;
    for (size_t at = 0; at < result.size();) {
        bool replaced = false;
        // Longest sequences first: the map is ordered descending, so a prefix follows its longer forms.
        for (const auto& [sequence, character] : composition_) {
            // With the sequences AB and A, the text ABA gives the character for AB and then the
            // one for A: at the last position compare sees only one unit left, so AB no longer
            // matches.
            if (result.compare(at, sequence.size(), sequence) == 0) {
                composed += character;
                at += sequence.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) composed += result[at++];
    }
    return composed;
}

std::u16string BidiText::ReorderLine(const std::u16string& line)
{
    std::u16string shaped = Shape(line);
    if (shaped.empty()) return shaped;
    UBiDi* bidi = bidi_ ? bidi_ : nullptr;
    UErrorCode status = U_ZERO_ERROR;
    UBiDi* own = nullptr;
    if (!bidi) bidi = own = ubidi_open();
    // The first strong character sets the line's direction, left to right if there is none. ICU
    // keeps a pointer to the text, so shaped must outlive the write below.
    ubidi_setPara(bidi, shaped.data(), static_cast<int32_t>(shaped.size()), UBIDI_DEFAULT_LTR, nullptr, &status);
    std::u16string visual(shaped.size() * 2, u'\0');
    int32_t length = 0;
    if (U_SUCCESS(status))
        length =
            ubidi_writeReordered(bidi, visual.data(), static_cast<int32_t>(visual.size()), UBIDI_DO_MIRRORING, &status);
    if (own) ubidi_close(own);
    // If ICU fails, the line is still shown, shaped but in logical order.
    if (U_FAILURE(status)) return shaped;
    visual.resize(static_cast<size_t>(length));
    return visual;
}

std::string BidiText::LogicalToVisual(std::string_view text)
{
    if (text.empty()) return {};
    std::lock_guard lock(mutex_);
    std::u16string source = ToUtf16(text);
    std::u16string out;
    out.reserve(source.size());
    size_t start = 0;
    while (true) {
        // Each line is resolved alone, so no text moves across a break. For a\r\nb the pieces are
        // a, an empty line and b, with both break characters copied in between.
        size_t end = source.find_first_of(u"\r\n", start);
        out += ReorderLine(source.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
        if (end == std::u16string::npos) break;
        out += source[end];
        start = end + 1;
    }
    return ToUtf8(out);
}

} // namespace Tavelund::Localization
