/*
 * Runs the localisation service inside a started kit and checks what it returns, whom it notifies
 * and what it logs. Most tests build a configuration with ConfigWith, pass it to Start and then
 * call `service`; the active language follows from the device language given to Start, which is
 * English unless a test says otherwise. Log messages are compared by their wording, so rewording
 * one in the service breaks tests here. Composite formatting, the writing of translations and the
 * direction marks are tested without a kit.
 */
#include "tests/kit/localization/LocalizationFixture.h"

#include "kit/core/utility/CompositeFormat.h"
#include "kit/core/utility/FontUtility.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>

namespace {

using namespace Tavelund;
using namespace Tavelund::Localization;
using localization_test::ConfigWith;
using localization_test::Lang;

// English comes first and both languages are supported, so tests can switch between the two.
const std::string EnglishGerman = "[" + Lang("English") + "," + Lang("German") + "]";
// The gaps are deliberate: "only_en" has no German text, and "empty" has a text of length zero,
// which must not be confused with a missing one. The language keys are lower case while the
// configured names are capitalised, so lookups also have to match across case.
const std::string EnglishGermanTexts =
    R"({"english":{"hello":"Hello","score":"{0} of {1}","empty":"","only_en":"English only",
  "a/b":"slashed"},"german":{"hello":"Hallo","score":"{0} von {1}"}})";

class LocalizationServiceTest : public localization_test::LocalizationFixture {
protected:
    // Picks out the messages about resolving the language, in the order they were logged. The
    // search text drops the first letter so that it matches both "Language identifier after save"
    // and "Resolved initial language identifier". The const_cast lets this const helper call
    // Log().
    std::vector<std::string> InfoLines() const
    {
        std::vector<std::string> lines;
        for (const auto& message : const_cast<LocalizationServiceTest*>(this)->Log().Messages(engine::LogLevel::Info)) {
            if (message.find("anguage identifier") != std::string::npos) lines.push_back(message);
        }
        return lines;
    }
};

// One row of the start table: the inputs to Start, then the name that must be active, "(none)" if
// there is none, and the exact info lines.
struct StartCase {
    // Becomes part of the gtest test name, so it must be unique and made of letters and digits.
    const char* name;
    std::string device;
    std::string extra; // node fields before the languages
    std::string languages;
    std::string active;
    std::vector<std::string> infos;
};

class StartResolutionTest : public LocalizationServiceTest, public ::testing::WithParamInterface<StartCase> { };

TEST_P(StartResolutionTest, ResolvesTheActiveLanguageWithItsLogsInOrder)
{
    const auto& c = GetParam();
    // The translations stay empty, so the outcome rests on the language list, the device language
    // and the extra fields.
    Start(ConfigWith(c.languages, "{}", c.extra), c.device);
    EXPECT_EQ(ActiveName(), c.active);
    EXPECT_EQ(InfoLines(), c.infos);
}

// Builds the info lines expected from one start. An empty `fallback` means that the resolved
// language was usable and no fallback line is logged: Logs("German", "German", "", "German") gives
// three lines, while Logs("Japanese", "Japanese", "English", "English") gives four.
std::vector<std::string> Logs(
    const std::string& resolved, const std::string& saved, const std::string& fallback, const std::string& starting)
{
    std::vector<std::string> lines { "Resolved initial language identifier: '" + resolved + "'.",
        "Language identifier after save: '" + saved + "'." };
    if (!fallback.empty()) lines.push_back("Language identifier after fallback: '" + fallback + "'.");
    lines.push_back("Starting localization with language identifier '" + starting + "'.");
    return lines;
}

// Together the rows fix the order of choice: a forced default, then the device language regardless
// of case, then the default, then an English variant, then the first language in the list. The
// logs keep the device's own spelling, so "german" is logged although the active language is
// "German". The device value "Unknown" already resolves to English in the first line and so needs
// no fallback, whereas "Japanese" is resolved, saved and then replaced. An empty list yields none
// of these lines.
INSTANTIATE_TEST_SUITE_P(Table, StartResolutionTest,
    ::testing::Values(StartCase { "DeviceLanguageConfigured", "German", "", EnglishGerman, "German",
                          Logs("German", "German", "", "German") },
        StartCase { "DeviceMatchesIgnoringCase", "german", "", EnglishGerman, "German",
            Logs("german", "german", "", "german") },
        StartCase { "UnknownDeviceFallsBackToDefault", "Japanese", "",
            "[" + Lang("English") + "," + Lang("French") + "]", "English",
            Logs("Japanese", "Japanese", "English", "English") },
        StartCase { "UndeterminedDeviceTakesDefault", "Unknown", "", EnglishGerman, "English",
            Logs("English", "English", "", "English") },
        StartCase { "ForcedDefaultWinsOverDevice", "German",
            R"("forceDefaultLanguage":true,"defaultLanguage":"French",)",
            "[" + Lang("English") + "," + Lang("German") + "," + Lang("French") + "]", "French",
            Logs("French", "French", "", "French") },
        StartCase { "MissingDefaultPicksAnEnglishVariant", "Japanese", R"("defaultLanguage":"Klingon",)",
            "[" + Lang("French") + "," + Lang("English (US)") + "]", "English (US)",
            Logs("Japanese", "Japanese", "English (US)", "English (US)") },
        StartCase { "WithoutEnglishPicksTheFirst", "Japanese", R"("defaultLanguage":"Klingon",)",
            "[" + Lang("French") + "," + Lang("German") + "]", "French",
            Logs("Japanese", "Japanese", "French", "French") },
        StartCase { "UnsupportedDeviceLanguageIsNeverActive", "German", "",
            "[" + Lang("English") + "," + Lang("German", false) + "]", "English",
            Logs("German", "German", "English", "English") },
        StartCase { "NoLanguagesNoActiveLanguage", "German", "", "[]", "(none)", {} }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationServiceTest, FallbackAndUnsupportedLanguagesAreLogged)
{
    // Japanese is not in the list at all, which is logged as an error; German is listed but
    // unsupported, which the lookup below reports as a warning.
    Start(ConfigWith("[" + Lang("English") + "," + Lang("German", false) + "]", "{}"), "Japanese");
    EXPECT_TRUE(Log().Contains(
        engine::LogLevel::Error, "There's no language with identifier: 'Japanese' in the Localization Config Node."));
    // The upper-case name still finds the German entry, as the warning shows, yet the caller gets
    // null because the entry is unsupported.
    EXPECT_EQ(service->GetLanguage("GERMAN"), nullptr);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "Language `German` is in config, but is unsupported."));
    EXPECT_EQ(service->GetAllLanguageNames(), std::vector<std::string> { "English" });
}

TEST_F(LocalizationServiceTest, LookupsFindTranslationsAndStandInWithTheKey)
{
    Start(ConfigWith(EnglishGerman, EnglishGermanTexts), "German");
    std::string text;
    EXPECT_TRUE(service->TryGetString("hello", text));
    EXPECT_EQ(text, "Hallo");
    EXPECT_EQ(service->GetString("hello", "English"), "Hello");
    EXPECT_EQ(service->GetString("a/b", "english"), "slashed");
    // A key whose text is empty counts as found, so the result is true and the key does not stand
    // in.
    EXPECT_TRUE(service->TryGetString("empty", "English", text));
    EXPECT_EQ(text, "");

    // There is no fall back to the English text: the key itself is written to `text` and the call
    // returns false.
    EXPECT_FALSE(service->TryGetString("only_en", text));
    EXPECT_EQ(text, "only_en");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "Key 'only_en' not found in localization data for 'German'"));

    // Cleared so that the count at the end covers just the next two calls. The empty key must add
    // no warning and the null language exactly one.
    Log().Clear();
    EXPECT_FALSE(service->TryGetString("", text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(service->GetString("hello", LanguagePtr {}), "hello");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "Language passed to 'TryGetString' is null."));
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 1u);
}

TEST_F(LocalizationServiceTest, DebugInfoReplacesTheKeyOfMissingTexts)
{
    // With this flag the reason comes back in place of the bare key, followed by a slash and the
    // key; an empty key leaves the reason alone.
    Start(ConfigWith(EnglishGerman, EnglishGermanTexts, R"("returnDebugInfoInLocalizedStrings":true,)"), "German");
    EXPECT_EQ(service->GetString(""), "key is empty");
    EXPECT_EQ(service->GetString("only_en"), "key not found in lang German / only_en");
    EXPECT_EQ(service->GetString("hello", LanguagePtr {}), "language is null / hello");
}

TEST_F(LocalizationServiceTest, FormattingFillsValuesAndFailuresReachTheCaller)
{
    Start(ConfigWith(EnglishGerman, EnglishGermanTexts));
    EXPECT_EQ(service->GetStringFormat("score", { "3", "10" }), "3 of 10");
    // An unknown key is returned as it stands, without formatting, so its own braces survive even
    // though a value was passed.
    EXPECT_EQ(service->GetStringFormat("missing {0}", { "3" }), "missing {0}");
    // The text "{0} of {1}" needs two values. A shortfall is thrown to the caller, and the Try
    // form below throws as well instead of returning false.
    EXPECT_THROW(service->GetStringFormat("score", { "3" }), Utility::FormatException);
    std::string text;
    EXPECT_THROW(service->TryGetStringFormat("score", text, {}), Utility::FormatException);
}

struct FormatCase {
    std::string format;
    std::vector<std::string> values;
    std::string expected; // empty: a FormatException
};

TEST(CompositeFormatTest, PlaceholdersAlignmentFormatsAndBraces)
{
    // Alignment pads on the left for a positive width and on the right for a negative one: "ab" in
    // width 4 gets two blanks. A width smaller than the text cuts nothing, and width counts
    // characters, not bytes, so "你" in width 3 gets two blanks. A format such as D2 leaves a
    // string value unchanged. In "{{{0}}}" the outer pairs become single braces around the value.
    // The last six rows are malformed or point past the values.
    const std::vector<FormatCase> cases {
        { "{0} and {1}", { "a", "b" }, "a and b" },
        { "{1}{0}{1}", { "a", "b" }, "bab" },
        { "[{0,4}]", { "ab" }, "[  ab]" },
        { "[{0,-4}]", { "ab" }, "[ab  ]" },
        { "[{0,1}]", { "abc" }, "[abc]" },
        { "[{0,3}]", { "你" }, "[  你]" },
        { "{0:D2}!", { "7" }, "7!" },
        { "{{0}} {{{0}}}", { "x" }, "{0} {x}" },
        { "no placeholders", {}, "no placeholders" },
        { "{1}", { "a" }, "" },
        { "{0", { "a" }, "" },
        { "a}b", { "a" }, "" },
        { "{x}", { "a" }, "" },
        { "{-1}", { "a" }, "" },
        { "{0,x}", { "a" }, "" },
    };
    for (const auto& c : cases) {
        // Adds the format string to a failure message, since the rows share the same expectations.
        SCOPED_TRACE(c.format);
        if (c.expected.empty())
            EXPECT_THROW(Utility::CompositeFormat(c.format, c.values), Utility::FormatException);
        else
            EXPECT_EQ(Utility::CompositeFormat(c.format, c.values), c.expected);
    }
}

// Records what the service tells it; `onChange` runs inside the notification.
class RecordingObserver : public ILanguageChangeObserver {
public:
    void OnRegisteredToLanguageChanges() override { ++registered; }
    void OnUnregisteredFromLanguageChanges() override { ++unregistered; }
    void OnLanguageChanged(const std::shared_ptr<ILanguage>& language) override
    {
        // A null language is recorded as an empty name.
        changes.push_back(language ? language->Name() : "");
        // Runs after the change is recorded, so a callback that changes registrations cannot lose
        // the entry.
        if (onChange) onChange();
    }
    void OnLanguageChanged(std::string_view) override { ADD_FAILURE() << "the older form is never called"; }

    int registered = 0;
    int unregistered = 0;
    std::vector<std::string> changes;
    std::function<void()> onChange;
};

TEST_F(LocalizationServiceTest, SetActiveLanguageTellsObserversThenTheEventAndIgnoresTheSameLanguage)
{
    Start(ConfigWith(EnglishGerman, EnglishGermanTexts));
    RecordingObserver first;
    RecordingObserver second;
    service->RegisterILanguageChangeObserver(&first);
    // Registering the same observer again calls its registration hook again, but it must still be
    // told of a change once, which the order below confirms.
    service->RegisterILanguageChangeObserver(&first);
    service->RegisterILanguageChangeObserver(&second);
    EXPECT_EQ(first.registered, 2);
    std::vector<std::string> order;
    first.onChange = [&] { order.push_back("first"); };
    second.onChange = [&] { order.push_back("second"); };
    // Kept in a variable because the same delegate is needed later to remove it from the event.
    auto listener = base::Delegate<void(const LanguagePtr&)>::From(
        [&](const LanguagePtr& language) { order.push_back("event " + language->Name()); });
    service->LanguageChanged() += listener;

    // Neither the active language object nor its name in another case counts as a change, so
    // nobody is notified.
    service->SetActiveLanguage(service->ActiveLanguage());
    service->SetActiveLanguage("english");
    EXPECT_TRUE(order.empty());

    service->SetActiveLanguage("German");
    EXPECT_EQ(order, (std::vector<std::string> { "first", "second", "event German" }));
    EXPECT_EQ(first.changes, std::vector<std::string> { "German" });
    EXPECT_EQ(service->ActiveLanguageIdentifier(), "German");
    EXPECT_EQ(service->GetString("hello"), "Hallo");
    // The listener and the observers are locals, while the service lives on after the test body.
    // They must be removed before they go out of scope, or the service would be left with dangling
    // pointers. One call is enough for `first`, although it was registered twice.
    service->LanguageChanged() -= listener;
    service->UnregisterILanguageChangeObserver(&first);
    service->UnregisterILanguageChangeObserver(&second);
}

TEST_F(LocalizationServiceTest, ObserversMayCallBackAndUnregisterWhileTold)
{
    Start(ConfigWith(EnglishGerman, EnglishGermanTexts));
    RecordingObserver leaving;
    RecordingObserver staying;
    std::string seen;
    // Runs in the middle of a notification. The new language must already be in force, so the
    // lookup gives "Hallo". Removing itself and registering `staying` again must neither upset the
    // round in progress nor make `staying` hear of the change twice.
    leaving.onChange = [&] {
        seen = service->GetString("hello") + "/" + service->ActiveLanguage()->Name();
        service->UnregisterILanguageChangeObserver(&leaving);
        service->RegisterILanguageChangeObserver(&staying);
    };
    service->RegisterILanguageChangeObserver(&leaving);
    service->RegisterILanguageChangeObserver(&staying);

    service->SetActiveLanguage("German");
    EXPECT_EQ(seen, "Hallo/German");
    EXPECT_EQ(leaving.unregistered, 1);
    EXPECT_EQ(staying.changes, std::vector<std::string> { "German" });

    // A second change shows that the removal lasted: `leaving` keeps its single entry while
    // `staying` gains another.
    service->SetActiveLanguage("English");
    EXPECT_EQ(leaving.changes.size(), 1u);
    EXPECT_EQ(staying.changes, (std::vector<std::string> { "German", "English" }));

    // Stopping the kit unregisters the observers that remain. It happens here, while `staying`
    // still exists, so that the call can be counted.
    StopKit();
    EXPECT_EQ(staying.unregistered, 1);
}

TEST_F(LocalizationServiceTest, SetActiveLanguageRejectsUnknownLanguages)
{
    Start(ConfigWith(EnglishGerman, EnglishGermanTexts));
    // An unknown name throws, whereas an unknown language object is logged as an error and
    // ignored.
    EXPECT_THROW(service->SetActiveLanguage("Klingon"), std::invalid_argument);
    // Shares its name with a configured language but is a separate object, so a matching name is
    // not enough to be accepted.
    auto stranger = std::make_shared<Language>("German", "Deutsch", false, "de-DE");
    service->SetActiveLanguage(stranger);
    EXPECT_TRUE(
        Log().Contains(engine::LogLevel::Error, "Attempting to set language 'German' but it is not defined in Config"));
    EXPECT_EQ(ActiveName(), "English");
}

// A font lacking some characters that counts how often each one is asked for.
struct CountingFont {
    // The coverage function captures `this` to count requests. The object must therefore stay
    // where it was built, neither copied nor moved, and outlive any use of its font.
    explicit CountingFont(std::u32string missing, std::string name = "Test")
        : font(std::make_shared<Utility::Font>(name, [this, missing](char32_t c) {
              ++asked[c];
              return missing.find(c) == std::u32string::npos;
          }))
    {
    }
    std::map<char32_t, int> asked;
    std::shared_ptr<Utility::Font> font;
};

TEST_F(LocalizationServiceTest, FontWalkChecksEscapedBracesOnceAndSkipsPlaceholders)
{
    Start(ConfigWith(EnglishGerman, R"({"english":{"a":"x{{y}}","b":"{0} and {12}"},"german":{"a":"ß"}})"));
    // The font lacks the digits 0, 1 and 2, which occur in the texts only inside the placeholders
    // {0} and {12}. It can pass only if placeholders are skipped.
    CountingFont font(U"012");
    auto english = service->GetLanguage("English");
    EXPECT_TRUE(service->FontSupportsLanguage(font.font, english));
    // "{{" stands for one visible brace, so the font is asked about it once and not twice.
    EXPECT_EQ(font.asked[U'{'], 1);
    EXPECT_EQ(font.asked[U'}'], 1);
    EXPECT_EQ(font.asked[U'0'] + font.asked[U'1'] + font.asked[U'2'], 0);

    // The counts must go before the second call, and reading them through operator[] above also
    // added entries of zero, so empty() would fail without this.
    font.asked.clear();
    EXPECT_TRUE(service->FontSupportsLanguage(font.font, english));
    EXPECT_TRUE(font.asked.empty()); // kept for the font

    // This font has the same name, "Test", as the one before and still gets its own answer, so
    // results are not shared between fonts by name.
    CountingFont noBrace(U"{");
    EXPECT_FALSE(service->FontSupportsLanguage(noBrace.font, english));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "Unsupported character '{' (123) in text \"x{{y}}\""));
    // A negative result is kept too: the second call answers without asking the font again.
    noBrace.asked.clear();
    EXPECT_FALSE(service->FontSupportsLanguage(noBrace.font, english));
    EXPECT_TRUE(noBrace.asked.empty());
}

TEST_F(LocalizationServiceTest, FontWalkWarnsOfBadBraces)
{
    Start(ConfigWith(EnglishGerman, R"({"english":{"a":"x}y","b":"{0{1}}"}})"));
    CountingFont font(U"");
    // Stray or nested braces bring a warning for each phrase but do not make the font unsuitable,
    // as it lacks no character.
    EXPECT_TRUE(service->FontSupportsLanguage(font.font, service->GetLanguage("English")));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "Incorrect curly brackets sequence in phrase 'x}y'"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "Incorrect curly brackets sequence in phrase '{0{1}}'"));
}

TEST_F(LocalizationServiceTest, FontConfigurationCanRuleALanguageOut)
{
    Start(ConfigWith(EnglishGerman, R"({"english":{"a":"x"}})",
        R"("fontsConfiguration":[{"fontName":"Plain","unsupportedLanguages":["German"]}],)"));
    // The font covers every character, so the refusal of German can come only from the
    // configuration entry, which is matched by the name "Plain".
    CountingFont font(U"", "Plain");
    EXPECT_TRUE(service->FontSupportsLanguage(font.font, service->GetLanguage("German")) == false);
    EXPECT_TRUE(service->FontSupportsLanguage(font.font, service->GetLanguage("English")));
    EXPECT_THROW(service->FontSupportsLanguage(nullptr, service->GetLanguage("English")), std::invalid_argument);
    EXPECT_THROW(service->FontSupportsLanguage(font.font, nullptr), std::invalid_argument);
}

TEST_F(LocalizationServiceTest, ValidateFontForCurrentLanguage)
{
    Start(ConfigWith(EnglishGerman, R"({"english":{"a":"x"}})"));
    CountingFont covers(U"");
    CountingFont lacksX(U"x");
    EXPECT_EQ(service->ValidateFontForCurrentLanguage(covers.font), covers.font);
    // The English text is "x", which this font lacks, so the default font takes its place.
    EXPECT_EQ(service->ValidateFontForCurrentLanguage(lacksX.font), Utility::FontUtility::DefaultFont());
}

TEST_F(LocalizationServiceTest, WithoutActiveLanguageFontsAreKeptAndLookupsGiveKeys)
{
    // An empty language list starts the service with no active language. The font below is kept
    // although it lacks "x", since there is no language to check it against, and lookups return
    // the key.
    Start(ConfigWith("[]", "{}"));
    CountingFont font(U"x");
    EXPECT_EQ(service->ValidateFontForCurrentLanguage(font.font), font.font);
    EXPECT_EQ(service->GetString("hello"), "hello");
    EXPECT_TRUE(service->GetAllStrings().empty());
}

TEST(LanguageTranslationsCollectionTest, WritesOneSubtreePerNamedLanguage)
{
    Configuration::LanguageTranslationsCollection collection;
    // Holds one entry with an empty key and one language with an empty name. Neither may reach the
    // output, which leaves one subtree with one property.
    collection.languageTranslations = { { "ChineseSimplified", { { "play", "玩" }, { "", "dropped" } } },
        { "", { { "lost", "x" } } } };
    auto tree = collection.Serialize();
    ASSERT_EQ(tree->PropertyTrees().size(), 1u);
    // The subtree is looked up in lower case, although the language was added as
    // "ChineseSimplified".
    auto chinese = tree->GetPropertyTree("chinesesimplified");
    ASSERT_TRUE(chinese);
    ASSERT_EQ(chinese->Properties().size(), 1u);
    EXPECT_EQ(chinese->GetProperty("play")->Value(), "玩");
}

TEST(FontUtilityTest, DirectionMarksAreCoveredByEveryFont)
{
    // A font that denies every character, so a positive answer for the marks must come from
    // FontHasCharacter itself; the letter shows that other characters still depend on the font.
    Utility::Font bare("Bare", [](char32_t) { return false; });
    for (char32_t mark : { U'\u200E', U'\u200F', U'\u061C' })
        EXPECT_TRUE(Utility::FontUtility::FontHasCharacter(bare, mark));
    EXPECT_FALSE(Utility::FontUtility::FontHasCharacter(bare, U'a'));
}

TEST_F(LocalizationServiceTest, ApplyBiDiMarksAndReordersRightToLeftText)
{
    Start(ConfigWith(EnglishGerman, "{}"));
    // Text without right-to-left letters comes back unchanged and gets no mark.
    EXPECT_EQ(service->ApplyBiDi(""), "");
    EXPECT_EQ(service->ApplyBiDi("abc 123"), "abc 123");
    EXPECT_EQ(service->ApplyBiDi("1 abc"), "1 abc");

    // Hebrew has no shaping: the letters come out reversed, the leading mark at the visual end.
    const std::string hebrew = service->ApplyBiDi("\u05E9\u05DC\u05D5\u05DD");
    EXPECT_EQ(hebrew, "\u05DD\u05D5\u05DC\u05E9\u200F");

    // Arabic letters become presentation forms; the lam-alef pair one ligature.
    const std::u32string arabic = base::DecodeUtf8(service->ApplyBiDi("\u0644\u0627 \u0628\u0628"));
    ASSERT_FALSE(arabic.empty());
    EXPECT_EQ(arabic.back(), U'\u200F');
    // The first beh takes its initial form FE91 and the second its final form FE90; reversal puts
    // the final form in front. Lam and alef merge into FEFB, and the mark set before the text ends
    // up last.
    EXPECT_EQ(arabic, (std::u32string { 0xFE90, 0xFE91, U' ', 0xFEFB, 0x200F }));
    // Lines are reordered one by one and stay in their order, but the mark is added just once, to
    // the first line.
    EXPECT_EQ(service->ApplyBiDi("\u0644\u0627\n\u05D0\u05D1"), "\uFEFB\u200F\n\u05D1\u05D0");
}

TEST_F(LocalizationServiceTest, MissingBidiDataIsLoggedAndReorderingStillWorks)
{
    // Removed after SetUp has copied it and before Start, because the service looks for the data
    // when it starts.
    std::filesystem::remove(content.Path() / "content" / "Resources" / "Localization" / "bidi.json");
    Start(ConfigWith(EnglishGerman, "{}"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Localization/bidi"));
    // Plain reversal and the leading mark do not depend on the data file.
    EXPECT_EQ(service->ApplyBiDi("\u05D0\u05D1"), "\u05D1\u05D0\u200F");
}

} // namespace
