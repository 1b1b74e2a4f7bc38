/*
 * Checks how a key or raw string, plus parameters, becomes the final value of a localized text.
 * Most tests run against an English and French table that is loaded before each of them; they read
 * Value() and count the dirty and updated events to see when work is done. Value() computes on
 * demand, while ToString() gives back what was computed before. One test runs with no fixture at
 * all, and the last drives a scene component through frames, a language command and its
 * destruction.
 */
#include "tests/kit/localization/LocalizationFixture.h"

#include "kit/core/localization/LocalizedText.h"
#include "kit/localization/LocalizationCommands.h"
#include "kit/localization/LocalizedTextSetter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Tavelund;
using namespace Tavelund::Localization;
using localization_test::ConfigWith;
using localization_test::Lang;

const std::string Languages = "[" + Lang("English") + "," + Lang("French") + "]";
// "pair" exists in English alone and needs two parameters; "won" needs one in both languages. The
// language names here are lower case, yet "French" still finds its texts.
const std::string EnglishFrenchTexts = R"({"english":{"MMUI_8":"Play","pair":"{0} and {1}","won":"Won {0}"},
  "french":{"MMUI_8":"Jouer","won":"Gagné {0}"}})";

class LocalizedTextTest : public localization_test::LocalizationFixture {
protected:
    void SetUp() override
    {
        LocalizationFixture::SetUp();
        // English is active after this start, which is why the tests can expect "Play" before any
        // switch.
        Start(ConfigWith(Languages, EnglishFrenchTexts));
    }

    // Counts the text's events.
    void Watch(LocalizedText& text)
    {
        // The delegates hold a pointer to the fixture, so a watched text must not outlive the
        // test.
        text.BecameDirty += base::Delegate<void()>::From([this] { ++dirty; });
        text.ValueUpdated += base::Delegate<void()>::From([this] { ++updated; });
    }

    int dirty = 0;
    int updated = 0;
};

TEST_F(LocalizedTextTest, KeysGiveTheActiveTranslationOrTheKey)
{
    EXPECT_EQ(LocalizedText("MMUI_8").Value(), "Play");
    EXPECT_EQ(LocalizedText("MMUI_9").Value(), "MMUI_9");
    EXPECT_EQ(LocalizedEntry("MMUI_8").Value(), "Play");
    // With false the string counts as raw text, so even a key that has a translation comes back
    // unchanged.
    EXPECT_EQ(LocalizedEntry("MMUI_8", false).Value(), "MMUI_8");
    service->SetActiveLanguage("French");
    EXPECT_EQ(LocalizedText("MMUI_8").Value(), "Jouer");
}

TEST_F(LocalizedTextTest, ParametersFillRawAndKeyTexts)
{
    EXPECT_EQ(LocalizedText("Got {0}", false, { LocalizedEntry("5", false) }).Value(), "Got 5");
    // An empty parameter list skips formatting, so the placeholder survives and is not treated as
    // a missing parameter.
    EXPECT_EQ(LocalizedText("Got {0}", false).Value(), "Got {0}");
    // A parameter may itself be a key.
    EXPECT_EQ(LocalizedText("pair", { LocalizedEntry("MMUI_8"), LocalizedEntry("x", false) }).Value(), "Play and x");
}

TEST_F(LocalizedTextTest, TooFewParametersLogAndGiveTheUnformattedText)
{
    LocalizedText text("pair", { LocalizedEntry("1", false) });
    // One parameter for two placeholders makes formatting fail; the value falls back to the
    // translated text, not to the key.
    EXPECT_EQ(text.Value(), "{0} and {1}");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error,
        "Incorrect parameters count (1) in LocalizedText using localized string key \"pair\". FormatException "
        "message:"));
}

TEST_F(LocalizedTextTest, ParameterSettersGrowTheListAndRejectNegativeIndexes)
{
    LocalizedText text("won");
    // Writing index 2 of an empty list grows it to three entries; the skipped slots 0 and 1 become
    // entries with an empty key.
    text.SetLocalizedStringParameter(2, "MMUI_8");
    ASSERT_EQ(text.localizedTextParams.size(), 3u);
    EXPECT_TRUE(text.localizedTextParams[0].isValueLocalizedStringKey);
    EXPECT_EQ(text.localizedTextParams[0].localizedStringKey, "");
    EXPECT_EQ(text.Parameters()[2], "Play");
    text.SetRawStringParameter(0, "7");
    // "Won {0}" uses slot 0 alone, so the two surplus entries do no harm.
    EXPECT_EQ(text.Value(), "Won 7");
    EXPECT_THROW(text.SetRawStringParameter(-1, "x"), std::invalid_argument);
    // The negative index is refused before the list is touched, so it keeps its three entries.
    EXPECT_EQ(text.localizedTextParams.size(), 3u);
}

TEST_F(LocalizedTextTest, BatchEditsRecomputeOnceAtTheEnd)
{
    LocalizedText text("won");
    Watch(text);
    text.BeginBatchEdit();
    text.SetRawStringParameter(0, "1");
    text.SetRawStringParameter(0, "2");
    text.SetLocalizedStringKey(std::string("won"));
    // Each of the three edits raises the dirty event, even when the text is dirty already, but
    // nothing is computed until the batch ends.
    EXPECT_EQ(dirty, 3);
    EXPECT_EQ(updated, 0);
    text.EndBatchEdit();
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(text.ToString(), "Won 2");
    // The batch is closed by now, so a second end has no matching begin.
    EXPECT_THROW(text.EndBatchEdit(), std::logic_error);
}

TEST_F(LocalizedTextTest, ValueIsComputedOnceUntilMarkedDirty)
{
    LocalizedText text("MMUI_8");
    Watch(text);
    // Nothing has asked for the value yet, and ToString() does not trigger the computation.
    EXPECT_EQ(text.ToString(), "");
    text.Value();
    text.Value();
    EXPECT_EQ(updated, 1);
    // A missing string gives an empty value and a warning, while the key in the entry stays as it
    // was.
    text.SetRawString(std::nullopt);
    EXPECT_TRUE(
        Log().Contains(engine::LogLevel::Warning, "Setting null reference as a text. Make sure this was intended!"));
    EXPECT_EQ(text.Value(), "");
    EXPECT_EQ(text.localizedEntry.localizedStringKey, "MMUI_8");
}

TEST(LocalizedTextWithoutKitTest, KeysAndRawTextsStandAsTheyAre)
{
    // Plain TEST is used, so no fixture starts the service. The key stands for itself, and
    // parameters are not filled in even for raw text.
    LocalizedText text("MMUI_8", { LocalizedEntry("x", false) });
    EXPECT_EQ(text.Value(), "MMUI_8");
    EXPECT_EQ(LocalizedText("raw {0}", false, { LocalizedEntry("x", false) }).Value(), "raw {0}");
}

// A setter in a scene: its listeners get the text at start and after every language change.
TEST_F(LocalizedTextTest, SetterFollowsLanguageChangesAndCommands)
{
    auto& object = TestScene().CreateObject("Label");
    auto& setter = object.AddComponent<LocalizedTextSetter>();
    auto& parameter = object.AddComponent<LanguageParam>();
    setter.localizedStringKey = "MMUI_8"; // the older layout's key
    std::vector<std::string> shown;
    setter.textChanged +=
        base::Delegate<void(const std::string&)>::From([&](const std::string& text) { shown.push_back(text); });
    // The component needs a frame to start; after it, the setter is registered and the old key has
    // moved into localizedText.
    RunFrames(1);
    EXPECT_TRUE(setter.RegisteredInLocalizationService());
    EXPECT_EQ(setter.localizedText.localizedEntry.localizedStringKey, "MMUI_8");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Play");

    parameter.language = "French";
    LocalizationCommands::SetActiveLanguage(parameter);
    EXPECT_EQ(shown.back(), "Jouer");

    engine::Scenes().Destroy(object);
    RunFrames(1);
    // Clearing after the destroying frame means that whatever is recorded next could come only
    // from a setter still listening.
    shown.clear();
    service->SetActiveLanguage("English");
    EXPECT_TRUE(shown.empty());
}

} // namespace
