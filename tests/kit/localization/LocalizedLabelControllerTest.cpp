/*
 * Drives the label controller against a fake label whose font has fixed advances, so widths, wraps
 * and scales can be worked out by hand. The fixture starts the kit first; a test then initialises
 * the controller with the label and sets a key or plain text. The controller translates, formats
 * and cases it, picks a font, wraps and scales, and hands the result back through SetText,
 * ApplyScale and Updated, which the fake records. Setup must be complete before the controller is
 * initialised, and the controller is released before the kit.
 */
#include "tests/kit/localization/LocalizationFixture.h"

#include "kit/core/utility/FontUtility.h"
#include "kit/localization/LocalizedLabelController.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavelund;
using namespace Tavelund::Localization;
using localization_test::ConfigWith;
using localization_test::Lang;

// Letters advance 10 font units, wide East Asian characters 20, the space 5; lines are 12 high.
std::shared_ptr<const engine::Font> FixedFont(std::function<bool(char32_t)> covers = [](char32_t) { return true; })
{
    // The name "Fixed" ties the font to the entry in the fixture's fontsConfiguration.
    return std::make_shared<engine::Font>("Fixed", std::move(covers),
        engine::FontMetrics {
            .fontSize = 10, .lineHeight = 12.0f, .advance = 10, .spaceAdvance = 5, .glyphHeight = 9 });
}

// Stands in for a real label: the tests set its limits and flags through public fields and read
// back what the controller wrote.
class FakeLabel : public ILocalizedLabel {
public:
    base::Event<ILocalizedLabel&>& FontChanged() override { return fontChanged; }
    float MaximumWidth() const override { return maxWidth; }
    float MaximumHeight() const override { return maxHeight; }
    float LineSpacing() const override { return 1.0f; }
    int FontSize() const override { return 10; }
    bool Resize() const override { return resize; }
    bool IsActive() const override { return active; }
    bool SupportRichText() const override { return richText; }
    bool AlwaysApplyBiDi() const override { return false; }
    void SetAlwaysApplyBiDi(bool) override { }
    std::shared_ptr<const engine::Font> Font() const override { return font; }
    void SetFont(std::shared_ptr<const engine::Font> value) override { font = std::move(value); }
    engine::FontStyle FontStyle() const override { return engine::FontStyle::Normal; }
    std::string Context() const override { return "Label"; }
    float FontPixelScale() const override { return 1.0f; }
    void ApplyScale(float value) override { scale = value; }
    void SetText(const std::string& value) override { text = value; }
    void Updated() override { ++updates; }

    base::Event<ILocalizedLabel&> fontChanged;
    float maxWidth = 1000.0f;
    float maxHeight = 1000.0f;
    bool resize = true;
    bool active = true;
    bool richText = false;
    std::shared_ptr<const engine::Font> font = FixedFont();
    // Starts at zero, so an expected scale of 1 also proves that ApplyScale was called.
    float scale = 0.0f;
    std::string text;
    int updates = 0;
};

class LocalizedLabelControllerTest : public localization_test::LocalizationFixture {
protected:
    void SetUp() override
    {
        LocalizationFixture::SetUp();
        Start(ConfigWith("[" + Lang("English") + "," + Lang("Arabic") + "]",
            R"({"english":{"greet":"Hello {0}","play":"Play"},"arabic":{"play":"العب"}})",
            R"("fontsConfiguration":[{"fontName":"Fixed","lineHeightOffset":0.5}],)"));
    }

    void TearDown() override
    {
        // Must come before the base class drops the service, with which the controller registers
        // itself.
        controller.Deinitialize();
        LocalizationFixture::TearDown();
    }

    // Sets the limits before the text, so that the one layout which follows already uses them. A
    // `maxLines` of 0 means no limit.
    void Show(const std::string& text, float maxWidth, WrapMode mode = WrapMode::Allowed, int maxLines = 0)
    {
        label.maxWidth = maxWidth;
        controller.wrapMode = mode;
        controller.maxWrapLines = maxLines;
        controller.Initialize(&label);
        controller.SetNonLocalizedText(text);
    }

    // Declared before the controller, which keeps a pointer to it, so the label is destroyed after
    // the controller.
    FakeLabel label;
    LocalizedLabelController controller;
};

// `width` and `height` are the sizes before scaling: a word of ten letters is 100 wide and is
// shown in a space of 50 at scale 0.5, yet its width stays 100.
struct LayoutCase {
    const char* name;
    std::string text;
    float maxWidth;
    WrapMode mode;
    int maxLines;
    std::string shown;
    float scale;
    float width;
    float height;
};

class LabelLayoutTest : public LocalizedLabelControllerTest, public ::testing::WithParamInterface<LayoutCase> { };

// Wrapping goes on until the text fits or the line limit is reached, and only then does the scale
// shrink it. With a width of 30 and two lines at most, "aa bb" is still 45 wide, giving a scale of
// 30/45. A line may also break after the fullwidth comma: "你好，" is three characters of 20, so 60
// fits into 70 while the whole 100 does not. A carriage return with a line feed becomes a single
// line break.
TEST_P(LabelLayoutTest, WrapsAndScalesWithTheFontsAdvances)
{
    const auto& c = GetParam();
    Show(c.text, c.maxWidth, c.mode, c.maxLines);
    EXPECT_EQ(label.text, c.shown);
    EXPECT_FLOAT_EQ(label.scale, c.scale);
    EXPECT_FLOAT_EQ(controller.PreferredWidth(), c.width);
    EXPECT_FLOAT_EQ(controller.PreferredHeight(), c.height);
    // Initialising without text causes no layout, so the whole of Show counts as one update.
    EXPECT_EQ(label.updates, 1);
}

// "aa bb cc dd" is 95 units on one line, 45 on two and 20 on four.
INSTANTIATE_TEST_SUITE_P(Table, LabelLayoutTest,
    ::testing::Values(LayoutCase { "TwoWordsFit", "abc def", 100, WrapMode::Allowed, 0, "abc def", 1, 65, 12 },
        LayoutCase { "LongWordOnlyShrinks", "abcdefghij", 50, WrapMode::Allowed, 0, "abcdefghij", 0.5f, 100, 12 },
        LayoutCase { "WrapsUntilItFits", "aa bb cc dd", 50, WrapMode::Allowed, 0, "aa bb\ncc dd", 1, 45, 24 },
        LayoutCase { "WrapsIntoManyLines", "aa bb cc dd", 30, WrapMode::Allowed, 0, "aa\nbb\ncc\ndd", 1, 20, 48 },
        LayoutCase {
            "LineLimitKeepsTheBestSoFar", "aa bb cc dd", 30, WrapMode::Allowed, 2, "aa bb\ncc dd", 30.0f / 45, 45, 24 },
        LayoutCase {
            "NoWrapOnlyShrinks", "aa bb cc dd", 50, WrapMode::NotAllowed, 0, "aa bb cc dd", 50.0f / 95, 95, 12 },
        LayoutCase { "TabIsNoSplit", "a\tb", 100, WrapMode::Allowed, 0, "a\tb", 1, 30, 12 },
        LayoutCase { "ExplicitLinesKept", "ab\r\ncd e", 100, WrapMode::Allowed, 0, "ab\ncd e", 1, 35, 24 },
        LayoutCase {
            "FullwidthCommaStaysWithItsWord", "你好，世界", 1000, WrapMode::Allowed, 0, "你好，世界", 1, 100, 12 },
        LayoutCase {
            "FullwidthCommaWrapsWithoutBlank", "你好，世界", 70, WrapMode::Allowed, 0, "你好，\n世界", 1, 60, 24 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizedLabelControllerTest, KeysAreTranslatedFormattedAndCased)
{
    controller.caseFormat = Utility::TextCaseFormat::UpperCase;
    controller.Initialize(&label);
    // Casing comes after formatting, so the inserted value is raised to capitals too.
    controller.SetText(std::string("greet"), { "ann" });
    EXPECT_EQ(label.text, "HELLO ANN");
    // Changing one value lays the label out again without setting the key anew.
    controller.SetParameterValue(0, "bo");
    EXPECT_EQ(label.text, "HELLO BO");
    EXPECT_THROW(controller.SetParameterValue(-1, "x"), std::invalid_argument);

    controller.caseFormat = Utility::TextCaseFormat::Raw;
    // Without values the text is not formatted and its placeholder stays visible.
    controller.SetText(std::string("greet"));
    EXPECT_EQ(label.text, "Hello {0}");
    controller.SetText(std::string("greet"), { "a" });
    // Two placeholders with one value: unlike the service's own formatting, the controller does
    // not throw but shows the raw text and logs an error.
    controller.SetNonLocalizedText(std::string("{0} {1}"), { "a" });
    EXPECT_EQ(label.text, "{0} {1}");
    EXPECT_TRUE(
        Log().Contains(engine::LogLevel::Error, "Incorrect parameters count (1) in label using translated string key"));
}

TEST_F(LocalizedLabelControllerTest, ArabicLinesGetTheMarkAndTheWholeTextIsReordered)
{
    // Letter by letter the line is 40 + 5 + 50 = 95 units, too wide for 55, so it breaks at the
    // space.
    Show("سلام عليكم", 55);
    ASSERT_NE(label.text.find('\n'), std::string::npos);
    // ApplyBiDi marks only the start of the whole text, so the controller has to put a mark before
    // the second line itself. The next check shows that leaving it out would give a different
    // result.
    EXPECT_EQ(label.text, service->ApplyBiDi("سلام\n\u200Fعليكم"));
    EXPECT_NE(label.text, service->ApplyBiDi("سلام\nعليكم"));
}

TEST_F(LocalizedLabelControllerTest, LanguageChangesLayTheLabelOutAgain)
{
    controller.Initialize(&label);
    EXPECT_TRUE(controller.RegisteredInLocalizationService());
    controller.SetText(std::string("play"));
    EXPECT_EQ(label.text, "Play");
    // The controller keeps the key rather than the translated text, so it can fetch the Arabic
    // text when the service notifies it.
    service->SetActiveLanguage("Arabic");
    EXPECT_EQ(label.text, service->ApplyBiDi("العب"));
    // TearDown calls this once more, so a second call has to be harmless.
    controller.Deinitialize();
    EXPECT_FALSE(controller.RegisteredInLocalizationService());
}

TEST_F(LocalizedLabelControllerTest, MissingGlyphsSwitchToTheDefaultFont)
{
    // Covers ASCII only, so "abc" keeps the font and "é" does not.
    label.font = FixedFont([](char32_t c) { return c < 0x80; });
    Show("abc", 100);
    EXPECT_FALSE(controller.UsingReplacementFont());
    controller.SetNonLocalizedText(std::string("é"));
    EXPECT_TRUE(controller.UsingReplacementFont());
    EXPECT_EQ(label.font, Utility::FontUtility::DefaultFont());

    // "Play" is plain ASCII, and the choice of font is made again for the new text, so the
    // original font returns.
    controller.SetText(std::string("play"));
    EXPECT_FALSE(controller.UsingReplacementFont());
    EXPECT_EQ(label.font, controller.InitialFont());
}

TEST_F(LocalizedLabelControllerTest, InactiveLabelWaitsAndRichTextTagsDoNotCount)
{
    // While the label is inactive the text is kept but not laid out; MarkDirty does the layout
    // once the label is active.
    label.active = false;
    label.richText = true;
    Show("<b>ab</b> <color=#ff0000>cd</color>", 1000);
    EXPECT_EQ(label.updates, 0);
    label.active = true;
    controller.MarkDirty();
    EXPECT_EQ(label.text, "<b>ab</b> <color=#ff0000>cd</color>");
    // The tags take no width: 20 for "ab", 5 for the space and 20 for "cd".
    EXPECT_FLOAT_EQ(controller.PreferredWidth(), 45);
}

} // namespace

namespace {

TEST_F(LocalizedLabelControllerTest, DynamicFontsMeasureAtTheLabelSizeWithTheConfiguredLineHeight)
{
    // The font is made for size 20 and the label uses 10, so advances are halved: 5 for a letter
    // and 3 for the space, 23 in all. The configured offset joins the line height before that
    // scaling, giving 12.5 / 20 * 10 = 6.25.
    label.font = std::make_shared<engine::Font>(
        "Fixed", [](char32_t) { return true; },
        engine::FontMetrics {
            .fontSize = 20, .lineHeight = 12.0f, .advance = 10, .spaceAdvance = 6, .glyphHeight = 9, .dynamic = true });
    Show("ab cd", 1000);
    EXPECT_FLOAT_EQ(controller.PreferredWidth(), 5 + 5 + 3 + 5 + 5);
    EXPECT_FLOAT_EQ(controller.PreferredHeight(), (12.0f + 0.5f) / 20 * 10);
}

} // namespace

namespace {

// The direction marks the layout adds are never drawn, so a font with the letters keeps the text.
TEST_F(LocalizedLabelControllerTest, RightToLeftTextKeepsAFontWithItsLetters)
{
    // Covers the space, the Arabic letters and their presentation forms, but not U+200F.
    label.font =
        FixedFont([](char32_t c) { return c == U' ' || (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFE70 && c <= 0xFEFF); });
    Show("سلام عليكم", 55);
    // Confirms that the mark really is in the text; otherwise keeping the font would prove
    // nothing.
    EXPECT_NE(label.text.find("\u200F"), std::string::npos);
    EXPECT_FALSE(controller.UsingReplacementFont());
    EXPECT_EQ(label.font, controller.InitialFont());
}

} // namespace
