// The --tour run: from start-up the simulated player walks the menus by
// their keys, pictures each panel and names the keys that do nothing.

#include "app/MenuTour.h"
#include "RunnerTestFixture.h"
#include "app/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/vr/Interactable.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class MenuTourTest : public orvex::testing::RunnerTest {
protected:
    int Tour()
    {
        orvex::RunOptions run = RunHere();
        run.tourFolder = (m_tmp / "pictures").string();
        std::string error;
        const int code = orvex::RunGame(run, error);
        EXPECT_EQ(error, "");
        return code;
    }

    static bool Has(const std::vector<std::string>& lines, const std::string& part)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

engine::GameObject* Find(engine::GameObject* object, const std::string& name)
{
    if (object->name() == name) return object;
    for (std::size_t i = 0; i < object->transform()->childCount(); ++i)
        if (engine::GameObject* found = Find(object->transform()->GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

TEST_F(MenuTourTest, WalksFromTheFirstPagesThroughHomeToTheSettingsPagesByTheirKeysAndPicturesEach)
{
    Tour();
    const orvex::TourRecord& tour = orvex::LastTour();
    std::vector<std::string> names;
    for (const auto& panel : tour.panels) {
        names.push_back(panel.name);
        EXPECT_TRUE(std::filesystem::exists(panel.picture)) << panel.name;
    }
    // None of them is on a list: each is found by a key of the one before.
    for (const char* panel : {"OnboardingMainWrap LightsMovementPanel", "HomePanel", "SongSelectionPanel",
                              "PlaylistPanel", "Canvas Body Page", "Canvas Controls Page", "KeyboardWrapper",
                              "HowToPlayPanel", "PlayableTutorialPanel", "CreditsPanel"})
        EXPECT_TRUE(Has(names, panel)) << panel;
    // The first pages come in the order their keys lead.
    ASSERT_GE(names.size(), 7u);
    EXPECT_EQ(names[0], "OnboardingMainWrap");
    EXPECT_EQ(names[6], "HomePanel");
    // The settings pages' keys take the laser (an event system carries its clicks
    // in the menu room too). A key that starts a song is known by the scene it
    // loads and listed; the player leaves the song and goes on in the menu, so
    // the panels after it (credits) are reached.
    EXPECT_FALSE(Has(tour.unreached, "Canvas Audio Page")) << tour.unreached.front();
    EXPECT_FALSE(Has(tour.unreached, "Canvas Tabs: Body"));
    EXPECT_TRUE(
        Has(tour.skipped, "PlayableTutorialPanel: PlayTutorialBasic ('Tutorial') (starts a song: loads 01.Stage)"));
    EXPECT_GT(tour.pressed, 300);
    // A song's start is the key's that made the room begin to leave, however
    // long the fade before the load: the song panel's Select, not a key
    // pressed while the room faded out.
    EXPECT_TRUE(Has(tour.skipped,
                    "SongSelectionPanel: SongSelectionPlayButtonAction ('Select') (starts a song: loads 01.Stage)"));
    EXPECT_FALSE(Has(tour.skipped, " late)"));
    // The side panels' keys (sort and filter, stages, the cover editor) are
    // pressed while their panel shows, and the tour finds its way back to
    // every panel with keys left.
    EXPECT_FALSE(Has(tour.unreached, "could not come back to")) << orvex::TourSummary(tour);
    // Walking back ends: a key whose press from a screen was seen is not
    // guessed, from where it led elsewhere, to lead to another screen, so the
    // walk does not go there and back until the press cap stops it.
    EXPECT_FALSE(Has(tour.unreached, "the tour stopped after")) << orvex::TourSummary(tour);
    // The interface page's menu scene step brings up the reload key, and the
    // room reloads as the record-player room; the tour walks it too, then
    // comes back to the menu room for the keys left there.
    EXPECT_TRUE(Has(tour.scenes, "1.Room 2"));
    EXPECT_EQ(tour.scenes.front(), "1.Room");
    // The swap key swaps the note colours (the settings change): it has an effect.
    EXPECT_FALSE(Has(tour.noEffect, "Interface__OnTrySwapControlCollors"));
    // The body and rig keys act on what the tour watches (the body settings
    // before a save, the VR runtime), or are greyed while they could change
    // nothing (a reset at the defaults, a measure where the head already is,
    // the song-only grip rows in the room, paste with an empty clipboard).
    for (const char* key :
         {"Interface__OnDetectHeight", "Measure Height", "Reset Room", "Recentre", "Grip Scale", "Top Offset",
          "Bottom Offset", "Refresh Offsets", "Reset Orbs", "Personal Space", "Paste", "Reset Volumes"})
        EXPECT_FALSE(Has(tour.noEffect, key)) << key;
    // Keys that grey after the tour first saw them lit (a reset whose values
    // went back, the display rows immersion dims) are not pressed while
    // greyed: neither without effect nor out of the laser's reach.
    for (const char* key : {"RestButtonColor RightHand", "Default Colour", "ResetNotesTexture", "Display Rows"}) {
        EXPECT_FALSE(Has(tour.noEffect, key)) << key;
        EXPECT_FALSE(Has(tour.unreached, key)) << key;
    }
    EXPECT_TRUE(Has(tour.skipped, "Display Rows/Combo#1 (greyed whenever the tour came to it)"))
        << orvex::TourSummary(tour);
    // The colour pickers' typed entry keys are greyed while they could do
    // nothing; the record room's pause menu takes the laser; the other page's
    // rows are waited for while the avatar's load hides the laser; the
    // latency handle is dragged.
    for (const char* key : {"ColorPicker: ShowRGBColorInput", "ColorPicker: HideKeyboard", "Canvas Other Page",
                            "Canvas Buttons", "Canvas Navigation", "Latency Slider 3D"}) {
        EXPECT_FALSE(Has(tour.noEffect, key)) << key << "\n" << orvex::TourSummary(tour);
        EXPECT_FALSE(Has(tour.unreached, key)) << key << "\n" << orvex::TourSummary(tour);
    }
    EXPECT_TRUE(Has(tour.skipped, "Canvas Buttons: Exit (quits the game)")) << orvex::TourSummary(tour);
}

TEST_F(MenuTourTest, AKeyThatDoesNothingIsNamedAndFailsTheRun)
{
    // The onboarding colours page's swap key comes without its action.
    int spoilt = 0;
    const auto token = engine::SceneManager::sceneLoaded().Add([&spoilt](engine::Scene scene, engine::LoadSceneMode) {
        if (scene.name() != "1.Room") return;
        for (engine::GameObject* root : scene.GetRootGameObjects())
            if (engine::GameObject* key = Find(root, "Interface__OnTrySwapControlCollors")) {
                key->GetComponent<engine::Interactable>()->InteractableObjectUsed.Clear();
                ++spoilt;
            }
    });
    const int code = Tour();
    engine::SceneManager::sceneLoaded().Remove(token);
    // Spoilt each time the menu room loads (the tour comes back to it after the songs' keys).
    EXPECT_GE(spoilt, 1);
    EXPECT_EQ(code, orvex::EXIT_ERROR);
    const orvex::TourRecord& tour = orvex::LastTour();
    const std::string key = "OnboardingMainWrap ColorsPanel: Interface__OnTrySwapControlCollors";
    const auto named = std::find_if(tour.noEffect.begin(), tour.noEffect.end(),
                                    [&](const std::string& line) { return line.rfind(key, 0) == 0; });
    ASSERT_NE(named, tour.noEffect.end());
    EXPECT_NE(orvex::TourSummary(tour).find("tour: without effect: " + *named + "\n"), std::string::npos);
}

}  // namespace
