/*
 * Couples one label to the localisation service and keeps its text, font and size in step with the
 * active language. Initialize comes first, because an update does nothing without a label. The
 * setters and language callbacks refresh the label at once, while the public fields are plain data
 * and take effect only at the next update, so call MarkDirty after changing them.
 */
#pragma once

#include "kit/core/localization/ILanguageChangeObserver.h"
#include "kit/core/utility/TextCaseFormat.h"
#include "kit/localization/ILocalizedLabel.h"
#include "kit/localization/LabelParagraph.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavelund::Localization {

// NotAllowed only shrinks text that is too large; Allowed also looks for line breaks that let it
// shrink less.
enum class WrapMode { NotAllowed = 0, Allowed = 1 };

// The text pipeline behind a localised label: translate and format, apply the case, prepare
// right-to-left text, pick a font with the glyphs, measure with the font's advances, shrink or
// re-wrap to fit the label's box, and hand the label its text, scale and preferred size.
class LocalizedLabelController : public ILanguageChangeObserver {
public:
    ~LocalizedLabelController() override;

    // The label is not owned and must stay alive as long as updates can run.
    void Initialize(ILocalizedLabel* label);
    void Deinitialize();

    void SetText(const std::optional<std::string>& key, std::vector<std::string> parameters = {});
    void SetNonLocalizedText(const std::optional<std::string>& text, std::vector<std::string> parameters = {});
    void SetParameters(const std::vector<std::string>& values);
    void SetParameterValue(int index, std::string value);
    void SetInitialFont(std::shared_ptr<const engine::Font> font);
    void SetUseLanguageFontForNonLocalized(bool value);
    void MarkDirty();

    // These two callbacks alone change the flag, so it reflects what the service confirmed, not
    // what was requested.
    void OnRegisteredToLanguageChanges() override { registeredInLocalizationService_ = true; }
    void OnUnregisteredFromLanguageChanges() override { registeredInLocalizationService_ = false; }
    // The argument is ignored because the update asks the service for the active language itself.
    void OnLanguageChanged(const std::shared_ptr<ILanguage>&) override { MarkDirty(); }
    void OnLanguageChanged(std::string_view) override { MarkDirty(); }

    // Both sizes come from the last finished update and are 0 before it.
    float PreferredWidth() const { return preferredWidth_; }
    float PreferredHeight() const { return preferredHeight_; }
    bool UsingReplacementFont() const { return usingReplacementFont_; }
    bool RegisteredInLocalizationService() const { return registeredInLocalizationService_; }
    const std::shared_ptr<const engine::Font>& InitialFont() const { return initialFont_; }
    bool ApplyBiDi() const { return false; }

    WrapMode wrapMode = WrapMode::NotAllowed;
    // Zero or less means no limit on lines.
    int maxWrapLines = 0;
    Utility::TextCaseFormat caseFormat = Utility::TextCaseFormat::Raw;
    bool alwaysApplyBiDi = false;
    // Full-width comma, ideographic full stop and ideographic comma: a line may break after them,
    // and they stay with the word before.
    std::vector<char32_t> inclusiveWordSplitChars { 0xFF0C, 0x3002, 0x3001 };
    std::vector<char32_t> exclusiveWordSplitChars { U' ', U'\n', U'\r', U'\f' };

private:
    // Label settings read once for a whole paragraph, so its words are all measured alike.
    struct Measure {
        int size = 0;
        engine::FontStyle style = engine::FontStyle::Normal;
        bool richText = false;
    };

    void UpdateIfDirty();
    void Register();
    std::string TranslatedString() const;
    void ChooseFont(const std::string& visualText);
    Paragraph GetLogicalTextStructure(const std::string& text, int spaceWidth) const;
    Word MeasureWord(std::string raw, bool appendSpace, const engine::Font* font, const Measure& measure) const;
    std::pair<float, float> CalculateBounds(const engine::Font* font, const Paragraph& paragraph, float characterSize,
        int spaceWidth, float realLineHeight) const;
    float GetResizeScale(const Paragraph& paragraph, int spaceWidth, float realLineHeight) const;
    std::pair<const Paragraph*, float> WrapText(
        const Paragraph& paragraph, float initialScale, int spaceWidth, float realLineHeight);
    static void GetWrappedText(const Paragraph& source, int target, int spaceWidth, Paragraph& into);
    static std::string BuildText(const Paragraph& paragraph);
    float RealLineHeight(const engine::Font* font) const;

    ILocalizedLabel* label_ = nullptr;
    bool useNonLocalizedTextInput_ = false;
    std::string nonLocalizedText_;
    bool useLanguageFontForNonLocalized_ = false;
    std::string localizedStringKey_;
    std::vector<std::string> parameters_;
    bool usingReplacementFont_ = false;
    bool registeredInLocalizationService_ = false;
    // The preferred font. It is kept while a replacement is shown, so a later update can return to
    // it.
    std::shared_ptr<const engine::Font> initialFont_;
    float preferredWidth_ = 0.0f;
    float preferredHeight_ = 0.0f;
    bool isDirty_ = true;
    // One buffer holds the best wrapping so far while the other takes the next try; as members
    // they keep their capacity between updates.
    Paragraph scratch_[2];
};

} // namespace Tavelund::Localization
