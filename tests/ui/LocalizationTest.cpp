/*
 * Checks the table of translated texts, the labels that show them and the culture chosen by the
 * current language. The table tests fill a Strings object directly, while the fixture goes through
 * the settings object, whose current language decides what labels and culture give. A label
 * changes only when a frame is stepped, so each language change is followed by Frame before the
 * texts are read.
 */
#include "ui/widgets/LocalizationHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "state/Game_InfoProvider.h"
#include "state/Strings.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::Game_InfoProvider;
using orvex::LocalizationHelper;
using orvex::Strings;

TEST(StringsTable, LanguagesListEnglishFirstThenAlphabeticalAndAnEmptyTableKeepsTheLastList)
{
    struct Case {
        std::vector<std::string> keys;
        std::vector<std::string> listed;
    } cases[] = {
        {{"fr", "de", "en"}, {"en", "de", "fr"}},
        {{"fr", "de"}, {"de", "fr"}},
        {{"en"}, {"en"}},
    };
    for (const Case& c : cases) {
        Strings table;
        for (const auto& key : c.keys) table.Languages[key]["valueON"] = key;
        EXPECT_EQ(table.SupportedLanguages(), c.listed);
        // Clearing the table must not empty the list: the second read has to give what the first
        // one gave, so the first read is part of the set-up.
        table.Languages.clear();
        EXPECT_EQ(table.SupportedLanguages(), c.listed) << "the list last read";
    }
    EXPECT_TRUE(Strings().SupportedLanguages().empty());
}

class LocalizationTest : public orvex::testing::GameTest {
protected:
    void TearDown() override
    {
        // The culture is held behind static functions and would outlive this test, so it is reset
        // before the base class takes the game down.
        Strings::ResetCulture();
        GameTest::TearDown();
    }
    Game_InfoProvider* MakeProvider()
    {
        Game_InfoProvider* info = Game_InfoProvider::Create();
        auto& languages = info->orvexStrings->Languages;
        languages["en"] = {{"labelPlay", "Play"}, {"labelBack", "Back"}, {"languageLocale", "en-US"}};
        // French has no labelBack on purpose, which gives the tests a text that is missing in one
        // language only.
        languages["fr"] = {{"labelPlay", "Jouer"}, {"languageLocale", "fr-FR"}};
        Game_InfoProvider::SetCurrentLangString("en");
        return info;
    }
    LocalizationHelper* MakeLabel(const std::string& id, const std::string& sceneText)
    {
        auto* text = engine::GameObject::Create("Label " + id)->AddComponent<engine::Text>();
        text->setText(sceneText);
        auto* helper = text->gameObject()->AddComponent<LocalizationHelper>();
        helper->StringID = id;
        // Labels are kept in the order they are made, so labels[0] is the first MakeLabel call of
        // a test.
        labels.push_back(text);
        return helper;
    }
    static void Frame() { engine::Runtime::Step(1.0 / 72.0); }
    std::vector<engine::Text*> labels;
};

TEST_F(LocalizationTest, ALabelShowsItsTextFromTheFirstFrameWithSettingsAndFollowsTheLanguage)
{
    MakeLabel("labelPlay", "scene text");
    MakeLabel("labelBack", "scene back");
    MakeLabel("", "no id");
    // This frame has to run before MakeProvider, to show that a label copes with having no
    // settings and still picks up its text later.
    Frame();
    EXPECT_EQ(labels[0]->text(), "scene text") << "no settings object yet";

    MakeProvider();
    Frame();
    EXPECT_EQ(labels[0]->text(), "Play");
    EXPECT_EQ(labels[1]->text(), "Back");
    EXPECT_EQ(labels[2]->text(), "no id") << "a label without an id is never changed";

    Game_InfoProvider::SetCurrentLangString("fr");
    Frame();
    EXPECT_EQ(labels[0]->text(), "Jouer");
    EXPECT_EQ(labels[1]->text(), "Back") << "a missing text keeps the old one";

    Game_InfoProvider::SetCurrentLangString("de");
    Frame();
    EXPECT_EQ(labels[0]->text(), "Jouer") << "a language the table lacks changes nothing";

    Game_InfoProvider::SetCurrentLangString("en");
    Frame();
    EXPECT_EQ(labels[0]->text(), "Play");
    // The text is looked up once per language: a label changed meanwhile stays so.
    labels[0]->setText("changed");
    Frame();
    EXPECT_EQ(labels[0]->text(), "changed");
}

TEST_F(LocalizationTest, TheCultureIsTheOneTheLanguageNamesMadeOnlyWhenTheNameChanges)
{
    // This must be read before MakeProvider, while there is no language to take a culture from.
    EXPECT_STREQ(Strings::GetCultureLocale().getName(), "") << "without settings: the invariant culture";
    MakeProvider();
    EXPECT_STREQ(Strings::GetCultureLocale().getName(), "en_US");
    Game_InfoProvider::SetCurrentLangString("fr");
    EXPECT_STREQ(Strings::GetCultureLocale().getName(), "fr_FR");
    EXPECT_STREQ(Strings::GetCultureLocale().getLanguage(), "fr");
    // The language stays fr and only its locale name goes, from fr-FR to nothing. The culture
    // therefore has to follow the locale name and not just the language key.
    Game_InfoProvider::s_instance->orvexStrings->Languages["fr"].erase("languageLocale");
    EXPECT_STREQ(Strings::GetCultureLocale().getName(), "") << "an empty name: the invariant culture";
}

}  // namespace
