/*
 * Turns a key or a plain text into the final string, font and scale of one label. The setters
 * store their input and call MarkDirty, which runs the whole update at once or, if the label or
 * Core is not ready, leaves the dirty flag set for a later call. An update translates the text,
 * picks the font, measures the words into a Paragraph, shrinks or wraps that if needed and joins
 * the words again. The font must be settled before measuring, because the advances come from it.
 * Words are measured and broken in logical order, and the finished string gets its right-to-left
 * treatment last.
 */
#include "kit/localization/LocalizedLabelController.h"

#include "kit/core/container/Core.h"
#include "kit/core/localization/RunningLocalization.h"
#include "kit/core/logging/Exceptions.h"
#include "kit/core/logging/Log.h"
#include "kit/core/utility/CompositeFormat.h"
#include "kit/core/utility/FontUtility.h"
#include "kit/core/utility/TextUtility.h"
#include "kit/localization/LocalizationConfigNode.h"

#include "base/Contains.h"
#include "base/Utf8.h"

#include <algorithm>
#include <limits>
#include <regex>
#include <stdexcept>

namespace Tavelund::Localization {

using Logging::Log;

// Shared marker for a line break. It carries no text, so BuildText writes the break itself, and
// loops over words test isNewLine before they use anything else.
const Word Word::NewLine { "", false, 0, true, 0, false };

namespace {

// How far WrapText narrows the line in one try, in the units of glyph advances. A larger step
// tries fewer widths and can pass over a better one.
constexpr int WrapStep = 6;

// Matches simple opening and closing tags, and tags whose value is a number or begins with #, such
// as size=20 or color=#ff0000. It is static so that the pattern is compiled once.
const std::regex& RichTextTag()
{
    static const std::regex pattern(R"((<\/?\w+>)|(<\w+=("?#\w+"?|\d+)>))");
    return pattern;
}

bool StartsRightToLeft(const std::string& text)
{
    // Four bytes are enough for any UTF-8 code point. The cut may split a later character, but
    // only the first one is looked at.
    auto first = base::DecodeUtf8(std::string_view(text).substr(0, std::min<size_t>(text.size(), 4)));
    return !first.empty() && Utility::TextUtility::IsCharacterRAndAlCat(first.front());
}

// Breaks at CR, LF or the pair CR LF, which counts once: "a\r\n\nb" gives "a", "" and "b". Empty
// text still gives one empty line, so the result is never empty.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n') continue;
        lines.push_back(text.substr(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

LocalizedLabelController::~LocalizedLabelController()
{
    // The service may still hold a pointer to this controller, so it has to be withdrawn before
    // the memory goes.
    Deinitialize();
}

// Takes the label's present font as the one to prefer from now on, so it has to run before a
// replacement is put on the label. It does not call MarkDirty itself. A null label is accepted,
// and updates then return early.
void LocalizedLabelController::Initialize(ILocalizedLabel* label)
{
    label_ = label;
    initialFont_ = label ? label->Font() : nullptr;
    usingReplacementFont_ = false;
    Register();
}

void LocalizedLabelController::Register()
{
    // The flag is set by the OnRegisteredToLanguageChanges callback, not here. If no service is
    // running it stays false, and UpdateIfDirty tries again.
    if (registeredInLocalizationService_) return;
    if (auto service = RunningLocalizationService()) service->RegisterILanguageChangeObserver(this);
}

void LocalizedLabelController::Deinitialize()
{
    if (!registeredInLocalizationService_) return;
    if (auto service = RunningLocalizationService()) service->UnregisterILanguageChangeObserver(this);
}

void LocalizedLabelController::SetText(const std::optional<std::string>& key, std::vector<std::string> parameters)
{
    if (!key) Log::Warning("Setting null reference as a key. Make sure this was intended!");
    useNonLocalizedTextInput_ = false;
    // A null key is stored as an empty one and the update still runs.
    localizedStringKey_ = key.value_or("");
    parameters_ = std::move(parameters);
    MarkDirty();
}

void LocalizedLabelController::SetNonLocalizedText(
    const std::optional<std::string>& text, std::vector<std::string> parameters)
{
    if (!text) Log::Warning("Setting null reference as a text. Make sure this was intended!");
    useNonLocalizedTextInput_ = true;
    nonLocalizedText_ = text.value_or("");
    parameters_ = std::move(parameters);
    MarkDirty();
}

// Overwrites by position and never shortens the list: with "a", "b", "c" stored, passing only "x"
// leaves "x", "b", "c".
void LocalizedLabelController::SetParameters(const std::vector<std::string>& values)
{
    for (size_t at = 0; at < values.size(); ++at) {
        if (at < parameters_.size())
            parameters_[at] = values[at];
        else
            parameters_.push_back(values[at]);
    }
    MarkDirty();
}

void LocalizedLabelController::SetParameterValue(int index, std::string value)
{
    if (index < 0) {
        Exceptions::Throw(std::invalid_argument("Index has to be greater than 0"));
        // Keeps a negative index away from the cast to size_t below, where it would become a huge
        // position.
        return;
    }
    auto at = static_cast<size_t>(index);
    // Skipped positions become empty strings: with one parameter stored, index 3 grows the list to
    // four and leaves entries 1 and 2 empty.
    if (at >= parameters_.size()) parameters_.resize(at + 1);
    parameters_[at] = std::move(value);
    MarkDirty();
}

void LocalizedLabelController::SetInitialFont(std::shared_ptr<const engine::Font> font)
{
    initialFont_ = std::move(font);
    MarkDirty();
}

void LocalizedLabelController::SetUseLanguageFontForNonLocalized(bool value)
{
    if (value == useLanguageFontForNonLocalized_) return;
    useLanguageFontForNonLocalized_ = value;
    MarkDirty();
}

// Nothing here waits for a label to become active, so its owner has to call this again once it
// does.
void LocalizedLabelController::MarkDirty()
{
    isDirty_ = true;
    UpdateIfDirty();
}

// A text that cannot be formatted is logged and shown with its placeholders, so the label is not
// left blank. Only FormatException is handled; other exceptions reach the caller.
std::string LocalizedLabelController::TranslatedString() const
{
    auto report = [&](const std::exception& error) {
        Log::ErrorFormat("Incorrect parameters count ({0}) in label using translated string key \"{1}\". "
                         "FormatException message: {2}",
            parameters_.size(), localizedStringKey_, error.what());
    };
    if (useNonLocalizedTextInput_) {
        // Without parameters the text does not go through CompositeFormat, so braces in it stay as
        // typed.
        if (parameters_.empty()) return nonLocalizedText_;
        try {
            return Utility::CompositeFormat(nonLocalizedText_, parameters_);
        } catch (const Utility::FormatException& error) {
            report(error);
            return nonLocalizedText_;
        }
    }
    auto service = RunningLocalizationService();
    // With no service the key itself becomes the visible text.
    if (!service) return localizedStringKey_;
    if (parameters_.empty()) return service->GetString(localizedStringKey_);
    try {
        return service->GetStringFormat(localizedStringKey_, parameters_);
    } catch (const Utility::FormatException& error) {
        report(error);
        return service->GetString(localizedStringKey_);
    }
}

// Expects a label and an initial font, which UpdateIfDirty has checked. It takes the visual text
// so that the characters to be drawn are the ones tested.
void LocalizedLabelController::ChooseFont(const std::string& visualText)
{
    auto service = RunningLocalizationService();
    auto active = service ? service->ActiveLanguage() : nullptr;
    std::shared_ptr<const engine::Font> chosen;
    // Plain text may be in any language, so its own characters decide, unless the language font
    // was asked for. Localised text is judged by whether the font covers the active language as a
    // whole, which keeps the font the same from one text to the next.
    if ((useNonLocalizedTextInput_ && !useLanguageFontForNonLocalized_) || !active)
        chosen = Utility::FontUtility::ValidateText(initialFont_, visualText);
    else
        chosen =
            service->FontSupportsLanguage(initialFont_, active) ? initialFont_ : Utility::FontUtility::DefaultFont();
    if (chosen != label_->Font()) {
        usingReplacementFont_ = chosen != initialFont_;
        label_->SetFont(chosen);
    }
}

void LocalizedLabelController::UpdateIfDirty()
{
    if (!isDirty_ || !label_ || !label_->IsActive() || !initialFont_) return;
    // Registration comes before the Core test, so a label that is too early can still join the
    // observers and be brought back here by the next language change.
    Register();
    if (!Core::IsCreated() || !Core::IsInitialized()) return;
    auto service = RunningLocalizationService();
    auto active = service ? service->ActiveLanguage() : nullptr;
    const std::string culture = active ? active->CultureInfo().Name() : std::string();

    // The case is applied after formatting, so inserted parameters change case too. The culture
    // name is empty when no language is active.
    std::string text = Utility::TextUtility::ToCase(TranslatedString(), caseFormat, culture);
    const bool rightToLeft = Utility::TextUtility::IsAnyCharacterRightToLeft(text);
    auto bidi = [&](const std::string& logical) { return service ? service->ApplyBiDi(logical) : logical; };
    // Used only to choose the font and request glyphs. Layout goes on with the logical text,
    // because line breaks have to be found before the order is changed for display.
    const std::string visual = rightToLeft ? bidi(text) : text;
    if (!visual.empty()) ChooseFont(visual);

    // Read again from the label, since ChooseFont may just have replaced it.
    auto font = label_->Font();
    const int size = label_->FontSize();
    const auto style = label_->FontStyle();
    // A dynamic font needs the glyphs requested at this size and style before their advances are
    // read below. A failure is logged and layout continues without the missing glyphs.
    if (font && font->Dynamic() && !font->RequestCharactersInTexture(visual, size, style)) {
        Log::Error("Could not fetch characters in font. Requested string in next log.");
        Log::Error(visual);
    }
    int spaceWidth = 0;
    if (font) {
        auto space = font->Dynamic() ? font->GetCharacterInfo(U' ', size, style) : font->GetCharacterInfo(U' ');
        spaceWidth = space ? space->advance : 0;
    }
    Paragraph paragraph = GetLogicalTextStructure(text, spaceWidth);
    const float realLineHeight = RealLineHeight(font.get());

    // Points either at the local paragraph or into scratch_, so neither may change before
    // BuildText has read it.
    const Paragraph* laidOut = &paragraph;
    float scale = 1.0f;
    if (label_->Resize() && !text.empty()) {
        if (float fit = GetResizeScale(paragraph, spaceWidth, realLineHeight); fit < 1.0f)
            std::tie(laidOut, scale) = WrapText(paragraph, fit, spaceWidth, realLineHeight);
    }
    // Measured with a character size of 1, so the preferred size belongs to the wrapped but
    // unscaled text.
    std::tie(preferredWidth_, preferredHeight_) =
        CalculateBounds(font.get(), *laidOut, 1.0f, spaceWidth, realLineHeight);

    std::string output = BuildText(*laidOut);
    if (rightToLeft) output = bidi(output);
    label_->ApplyScale(scale);
    label_->SetText(output);
    label_->Updated();
    // Cleared last, so an exception on the way leaves the update pending.
    isDirty_ = false;
}

// Adds the configured offset to the font's line height, or 1 when the font has no entry: a height
// of 20 becomes 23 with an offset of 3 and 21 without an entry. A null font gives 0.
float LocalizedLabelController::RealLineHeight(const engine::Font* font) const
{
    if (!font) return 0.0f;
    std::shared_ptr<Configuration::LocalizationConfigNode> node;
    if (auto config = Core::Config();
        config && config->ContainsPropertyTreeKey(Configuration::LocalizationConfigNode::ConfigKey))
        node = config->GetDeserializedPropertyTree<Configuration::LocalizationConfigNode>(
            Configuration::LocalizationConfigNode::ConfigKey);
    const auto* entry = node ? node->FindFontConfiguration(font->Name()) : nullptr;
    return font->LineHeight() + (entry ? entry->lineHeightOffset : 1.0f);
}

// Measures a copy with tags removed and right-to-left order applied, while the word keeps its raw
// logical text for BuildText. A blank word keeps an advance of 0, and a character the font lacks
// adds nothing.
Word LocalizedLabelController::MeasureWord(
    std::string raw, bool appendSpace, const engine::Font* font, const Measure& measure) const
{
    Word word;
    word.appendSpace = appendSpace;
    std::string measured = measure.richText ? std::regex_replace(raw, RichTextTag(), "") : raw;
    if (Utility::TextUtility::IsAnyCharacterRightToLeft(measured)) {
        if (auto service = RunningLocalizationService()) measured = service->ApplyBiDi(measured);
    }
    const std::u32string characters = base::DecodeUtf8(measured);
    word.isNonWhitespace = std::any_of(characters.begin(), characters.end(), [](char32_t c) {
        return c != U' ' && c != U'\t' && c != U'\n' && c != U'\r' && c != U'\f' && c != U'\v' && c != 0xA0 &&
            c != 0x3000;
    });
    if (word.isNonWhitespace && font) {
        for (char32_t c : characters) {
            auto info =
                font->Dynamic() ? font->GetCharacterInfo(c, measure.size, measure.style) : font->GetCharacterInfo(c);
            if (!info) continue;
            word.advance += info->advance;
            word.maxHeight = std::max(word.maxHeight, info->glyphHeight);
        }
    }
    word.rawLogicalString = std::move(raw);
    return word;
}

// Splits each line into measured words. An inclusive split character ends its word and stays in it
// with no blank after it; an exclusive one is dropped and asks for a blank. "ab cd" with advances
// 10 and 12 and a blank of 4 gives two words and a line length of 26.
Paragraph LocalizedLabelController::GetLogicalTextStructure(const std::string& text, int spaceWidth) const
{
    Paragraph paragraph;
    const auto font = label_->Font();
    const Measure measure { label_->FontSize(), label_->FontStyle(), label_->SupportRichText() };
    const auto lines = SplitLines(text);
    paragraph.lines = static_cast<int>(lines.size());
    for (size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) paragraph.words.push_back(Word::NewLine);
        const std::u32string line = base::DecodeUtf8(lines[index]);
        // Taken after the break marker is pushed, so the length loop below starts at this line's
        // own words.
        size_t firstWord = paragraph.words.size();
        size_t start = 0;
        auto take = [&](size_t end, bool appendSpace) {
            std::string raw;
            for (size_t at = start; at < end; ++at)
                base::AppendUtf8(raw, line[at]);
            paragraph.words.push_back(MeasureWord(std::move(raw), appendSpace, font.get(), measure));
        };
        for (size_t at = 0; at < line.size(); ++at) {
            const char32_t c = line[at];
            if (base::Contains(inclusiveWordSplitChars, c)) {
                take(at + 1, false);
                start = at + 1;
            } else if (base::Contains(exclusiveWordSplitChars, c)) {
                // In a run of blanks the second one finds no text since the first, so the run
                // shrinks to a single gap.
                if (at > start) take(at, true);
                start = at + 1;
            } else if (at + 1 == line.size()) {
                take(at + 1, true);
                start = at + 1;
            }
        }
        // A blank stands between two words only after a word that asks for it.
        int length = 0;
        for (size_t at = firstWord; at < paragraph.words.size(); ++at) {
            const Word& word = paragraph.words[at];
            length += word.advance;
            if (at > firstWord && paragraph.words[at - 1].appendSpace) length += spaceWidth;
            paragraph.longestWordLength = std::max(paragraph.longestWordLength, word.advance);
        }
        paragraph.longestLineLength = std::max(paragraph.longestLineLength, length);
    }
    return paragraph;
}

// Finds the longest line and turns it into label units. A blank counts only between two words on
// the same line, never at its end.
std::pair<float, float> LocalizedLabelController::CalculateBounds(const engine::Font* font, const Paragraph& paragraph,
    float characterSize, int spaceWidth, float realLineHeight) const
{
    if (!label_ || !font) return { 0.0f, 0.0f };
    int longest = 0;
    int line = 0;
    bool previousAppendsSpace = false;
    for (const Word& word : paragraph.words) {
        if (word.isNewLine) {
            longest = std::max(longest, line);
            line = 0;
            previousAppendsSpace = false;
            continue;
        }
        if (!word.isNonWhitespace) continue;
        if (line > 0 && previousAppendsSpace) line += spaceWidth;
        line += word.advance;
        previousAppendsSpace = word.appendSpace;
    }
    longest = std::max(longest, line);
    const float pixelScale = label_->FontPixelScale() * characterSize;
    const float lines = static_cast<float>(paragraph.lines);
    const float fontSize = static_cast<float>(label_->FontSize());
    // At least 1, so the divisions below are defined for a font that reports size 0.
    const float ownSize = static_cast<float>(std::max(font->FontSize(), 1));
    // Advances of a dynamic font were read at the label's size, so only the height needs
    // converting: a real line height of 24, own size 20 and label size 30 give 36 a line before
    // the other factors.
    if (font->Dynamic()) {
        const float perLine = realLineHeight / ownSize;
        return { pixelScale * static_cast<float>(longest),
            pixelScale * perLine * fontSize * lines * label_->LineSpacing() };
    }
    // Advances of a static font are in its own size, so width and height both scale: label size 30
    // over own size 20 makes a width of 100 into 150.
    const float ratio = fontSize / ownSize;
    return { pixelScale * ratio * static_cast<float>(longest),
        pixelScale * ratio * font->LineHeight() * lines * label_->LineSpacing() };
}

// Returns the tighter of the two ratios, capped at 1 so text is never enlarged. A box 100 wide and
// 50 high with text of 200 by 40 gives 0.5 and 1.25, hence 0.5.
float LocalizedLabelController::GetResizeScale(const Paragraph& paragraph, int spaceWidth, float realLineHeight) const
{
    if (paragraph.lines == 0) return 0.0f;
    auto [width, height] = CalculateBounds(label_->Font().get(), paragraph, 1.0f, spaceWidth, realLineHeight);
    auto ratio = [](float maximum, float size) {
        // An extent of zero always fits, and infinity lets the other ratio decide.
        return size > 0.0f ? maximum / size : std::numeric_limits<float>::infinity();
    };
    return std::min({ ratio(label_->MaximumHeight(), height), ratio(label_->MaximumWidth(), width), 1.0f });
}

// Tries ever narrower lines and keeps the break-up that allows the largest scale. The returned
// pointer refers to the caller's paragraph or to scratch_, so it holds only until the next call.
std::pair<const Paragraph*, float> LocalizedLabelController::WrapText(
    const Paragraph& paragraph, float initialScale, int spaceWidth, float realLineHeight)
{
    if (wrapMode == WrapMode::NotAllowed) return { &paragraph, initialScale };
    const float scale = GetResizeScale(paragraph, spaceWidth, realLineHeight);
    if (scale >= 1.0f) return { &paragraph, 1.0f };
    const Paragraph* best = &paragraph;
    float bestScale = scale;
    int current = 0;
    int worseTries = 0;
    // Tries with a worse scale tolerated since the last gain. With a longest word of 60 this is
    // 11, and the twelfth ends the search.
    const int limit = paragraph.longestWordLength / WrapStep + 1;
    int target = paragraph.longestLineLength - WrapStep;
    // Staying above the longest word means every word fits on a line of its own.
    while (target > paragraph.longestWordLength + WrapStep) {
        Paragraph& wrap = scratch_[current];
        GetWrappedText(paragraph, target, spaceWidth, wrap);
        // Narrower lines can only add breaks, so once the limit is passed no later try can meet
        // it.
        if (maxWrapLines > 0 && wrap.lines > maxWrapLines) break;
        const float wrapScale = GetResizeScale(wrap, spaceWidth, realLineHeight);
        if (wrapScale < bestScale) {
            if (++worseTries > limit) break;
        } else if (wrapScale > bestScale) {
            best = &wrap;
            if (wrapScale >= 1.0f) {
                bestScale = 1.0f;
                break;
            }
            bestScale = wrapScale;
            worseTries = 0;
            // The buffer just filled now holds the best result, so the next try must write into
            // the other one.
            current ^= 1;
        }
        // Widths between the longest line produced and the target would break the same way, so
        // they are skipped: target 194 with a longest line of 150 goes on at 144. Each pass drops
        // at least one step, so the loop ends.
        target = std::min(wrap.longestLineLength, target) - WrapStep;
    }
    return { best, bestScale };
}

// Fills each line until the next word would pass the target. With target 100, a blank of 5 and
// words of 60, 30 and 20, the first line reaches 95 and the third word moves down. Breaks already
// in the source are kept, and blank words are dropped. The target must be at least the longest
// word, or a break would come before a word that has the line to itself.
void LocalizedLabelController::GetWrappedText(const Paragraph& source, int target, int spaceWidth, Paragraph& into)
{
    into.words.clear();
    into.words.reserve(source.words.size() + 10);
    into.longestLineLength = 0;
    into.longestWordLength = source.longestWordLength;
    into.lines = source.words.empty() ? 0 : 1;
    int line = 0;
    int gap = 0;
    auto breakLine = [&] {
        into.longestLineLength = std::max(into.longestLineLength, line);
        ++into.lines;
        line = 0;
        gap = 0;
    };
    for (const Word& word : source.words) {
        if (word.isNewLine) {
            into.words.push_back(word);
            breakLine();
            continue;
        }
        if (!word.isNonWhitespace) continue;
        if (line + gap + word.advance > target) {
            into.words.push_back(Word::NewLine);
            breakLine();
        }
        into.words.push_back(word);
        line += gap + word.advance;
        gap = word.appendSpace ? spaceWidth : 0;
    }
    into.longestLineLength = std::max(into.longestLineLength, line);
}

// Joins the words in logical order, with a blank only where the word before asked for one and
// stands on the same line.
std::string LocalizedLabelController::BuildText(const Paragraph& paragraph)
{
    const bool rightToLeft = !paragraph.words.empty() && StartsRightToLeft(paragraph.words.front().rawLogicalString);
    std::string text;
    bool wordOnLine = false;
    bool previousAppendsSpace = false;
    for (const Word& word : paragraph.words) {
        if (word.isNewLine) {
            // The right-to-left mark opens the new line, so a line that begins with a number or a
            // Latin word keeps the direction of the text.
            text += rightToLeft ? "\n\u200F" : "\n";
            wordOnLine = false;
            continue;
        }
        if (wordOnLine && previousAppendsSpace) text += ' ';
        text += word.rawLogicalString;
        wordOnLine = true;
        previousAppendsSpace = word.appendSpace;
    }
    return text;
}

} // namespace Tavelund::Localization
