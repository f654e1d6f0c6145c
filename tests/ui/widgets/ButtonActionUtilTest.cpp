/*
 * Checks a menu key from the outside: whether it stays visible for its platform flag, which clip a
 * click records, and whether a click reaches the achievements list it was given. Each test gets
 * its key from the same fixture helper, adds or leaves out one collaborator, and calls the click
 * handler directly, so no pointer or frame stepping is involved.
 */
#include "ui/widgets/ButtonActionUtil.h"

#include "engine/core/GameObject.h"
#include "rig/ExtraSFXAudioController.h"
#include "state/AchievementsList.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::ButtonActionUtil;
using orvex::ExtraSFXAudioController;

class ButtonActionUtilTest : public orvex::testing::GameTest {
protected:
    static ButtonActionUtil* MakeKey(bool consoleOnly)
    {
        auto* object = engine::GameObject::Create("AchievementsKey");
        // Its scene flag is set before it wakes, as a scene's values are.
        object->SetActive(false);
        auto* key = object->AddComponent<ButtonActionUtil>();
        key->ItemIsVisibleWhenOnPlayStationEnvt = consoleOnly;
        object->SetActive(true);
        return key;
    }
};

TEST_F(ButtonActionUtilTest, AConsoleOnlyKeyHidesItselfWhenMade)
{
    for (bool consoleOnly : {false, true})
        EXPECT_EQ(MakeKey(consoleOnly)->gameObject()->activeSelf(), !consoleOnly) << "console only " << consoleOnly;
}

TEST_F(ButtonActionUtilTest, AClickPlaysTheBackSoundWhenTheMenuHasItsSounds)
{
    ButtonActionUtil* key = MakeKey(false);
    // Without the sounds controller the click only asks for the list.
    ASSERT_EQ(ExtraSFXAudioController::s_instance, nullptr);
    key->OnButtonClickAction();

    auto* sounds = engine::GameObject::Create("[ExtraSFX]")->AddComponent<ExtraSFXAudioController>();
    sounds->extraSFX = ExtraSFXAudioController::MakeOwnClips();
    // Starts at 7 so that the 0 expected below can come only from the click.
    sounds->lastPlayedClip = 7;
    key->OnButtonClickAction();
    EXPECT_EQ(sounds->lastPlayedClip, 0);
    EXPECT_EQ(sounds->playedCount, 1);
}

TEST_F(ButtonActionUtilTest, AClickOpensTheListOfTheHandedOverAchievementsService)
{
    // The key is handed the address of this local, so no click may follow once the test body ends.
    struct CountingList : orvex::AchievementsList {
        int opened = 0;
        void OpenAchievementsList() override { ++opened; }
    } list;
    ButtonActionUtil* key = MakeKey(false);
    key->OnButtonClickAction();  // none handed over: nothing to open
    key->achievements = &list;
    key->OnButtonClickAction();
    key->OnButtonClickAction();
    // Three clicks, but the first came before the hand-over, which leaves 2.
    EXPECT_EQ(list.opened, 2);
}

}  // namespace
