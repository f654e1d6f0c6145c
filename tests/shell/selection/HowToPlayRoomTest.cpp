// The how-to-play panel of the menu room "1.Room": its tab bar pages it, a
// page's hints show two at a time, and from the song panel it opens on the
// page of the chosen play mode.
#include "MenuRoomFixture.h"

#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "modes/Modifiers.h"
#include "ui/widgets/HowToPlayController.h"
#include "ui/widgets/NavBarButtonHelper.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace menutest;
using orvex::VRKey;
using orvex::Utils::HowToPlayController;

// The helpers look up the panel's live objects again at each call and keep nothing, so a check
// after Frame() sees the state of that frame. Those that go through Pages() use the controller
// without a null check, so they must not be called once a test has destroyed it.
class HowToPlayRoomTest : public MenuTest {
protected:
    static HowToPlayController* Pages(SongSelectionManager* menu)
    {
        return menu->howToPlayPanel->GetComponent<HowToPlayController>();
    }
    // The names of the pages shown.
    static std::vector<std::string> ShownPages(SongSelectionManager* menu)
    {
        // The result keeps the order of tabs, so comparing it with a list of one name proves two
        // things at once: that page is shown and the others are hidden.
        std::vector<std::string> shown;
        for (engine::GameObject* page : Pages(menu)->tabs)
            if (page->activeInHierarchy()) shown.push_back(page->name());
        return shown;
    }
    // The names of the tab keys that show their focus.
    static std::vector<std::string> FocussedTabs(SongSelectionManager* menu)
    {
        std::vector<std::string> focussed;
        for (engine::Animator* key : Pages(menu)->tabButtons) {
            auto* helper = key->gameObject()->GetComponent<orvex::NavBarButtonHelper>();
            // A key counts only when the helper's flag and the animator's current state agree. Run
            // Frame() after a press before asking, as the tests do. A key without the helper is
            // passed over and counts as not focussed.
            if (helper && helper->Focussed() && key->currentStateName() == orvex::NavBarButtonHelper::FOCUSSED)
                focussed.push_back(key->gameObject()->name());
        }
        return focussed;
    }
    // The hints of a page shown, in their order.
    static std::vector<std::string> ShownHints(engine::GameObject* page)
    {
        std::vector<std::string> shown;
        for (engine::GameObject* item : page->GetComponent<orvex::ScrollList>()->Items)
            if (item->activeInHierarchy()) shown.push_back(item->name());
        return shown;
    }
    // Gives false for a key that is hidden and also for one that does not exist. An EXPECT_FALSE
    // on it is therefore only telling together with an EXPECT_TRUE for the same key elsewhere in
    // the test.
    static bool Shown(engine::GameObject* page, const char* key)
    {
        engine::GameObject* object =
            page->transform()->Find(key) ? page->transform()->Find(key)->gameObject() : nullptr;
        return object && object->activeInHierarchy();
    }
    // Matches the whole name and finds hidden pages too; an unknown name gives nullptr, which the
    // caller has to check before use.
    static engine::GameObject* Page(SongSelectionManager* menu, const std::string& name)
    {
        for (engine::GameObject* page : Pages(menu)->tabs)
            if (page->name() == name) return page;
        return nullptr;
    }
};

TEST_F(HowToPlayRoomTest, TheTabKeysPageThePanelAndTheBarMarksTheKeyOfThePageShown)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenTutorialPanel"));
    Frame();
    EXPECT_EQ(menu->currentSelectedPanel, Panel::Tutorial);
    EXPECT_TRUE(menu->howToPlayPanel->activeInHierarchy());
    EXPECT_FALSE(menu->homePanel->activeInHierarchy());
    EXPECT_EQ(ShownPages(menu), std::vector<std::string>{"RhythmTabPage"}) << "home opens the first page";
    EXPECT_EQ(FocussedTabs(menu), std::vector<std::string>{"RhythmTab"});

    engine::GameObject* bar = menu->howToPlayPanel->transform()->Find("TabBar")->gameObject();
    // RhythmTab is already shown here and the key of the shown page refuses a press, so the round
    // starts at another key and no key follows itself. ControlsTab comes twice, which checks a
    // page that was left and is entered again.
    for (const char* tab : {"ForceTab", "ControlsTab", "ChallengeTab", "RhythmTab", "ControlsTab"}) {
        ASSERT_TRUE(VRKey::Press(bar, tab)) << tab;
        Frame();
        EXPECT_EQ(ShownPages(menu), std::vector<std::string>{std::string(tab) + "Page"}) << tab;
        EXPECT_EQ(FocussedTabs(menu), std::vector<std::string>{tab}) << "one key marked, the page's";
        EXPECT_FALSE(VRKey::Press(bar, tab)) << tab << ": the key of the page shown takes no press";
    }

    // Away and back: the bar still marks the page it shows.
    ASSERT_TRUE(VRKey::Press(menu->howToPlayPanel, "BackFromTutorial"));
    Frame();
    EXPECT_EQ(menu->currentSelectedPanel, Panel::Home);
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenTutorialPanel"));
    Frame();
    // The round ended on ControlsTab, so finding the rhythm page here shows that opening from home
    // picks the first page anew and does not keep the last one.
    EXPECT_EQ(ShownPages(menu), std::vector<std::string>{"RhythmTabPage"});
    EXPECT_EQ(FocussedTabs(menu), std::vector<std::string>{"RhythmTab"});
}

TEST_F(HowToPlayRoomTest, APageShowsItsHintsTwoAtATimeWithAKeyOnlyWhereThereAreMore)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenTutorialPanel"));
    Frame();
    engine::GameObject* bar = menu->howToPlayPanel->transform()->Find("TabBar")->gameObject();
    using Hints = std::vector<std::string>;
    // Two hints fill a page, so three hints split into 2 + 1 and four into 2 + 2. The second case
    // covers a full last page, where ScrollDown must go away although no slot is empty.
    struct Case {
        const char* tab;
        Hints first, second;
    } cases[] = {{"ForceTab", {"Hint1", "Hint2"}, {"Hint3"}}, {"RhythmTab", {"Hint1", "Hint2"}, {"Hint3", "Hint4"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(VRKey::Press(bar, c.tab));
        Frame();
        engine::GameObject* page = Page(menu, std::string(c.tab) + "Page");
        ASSERT_NE(page, nullptr);
        auto* list = page->GetComponent<orvex::ScrollList>();
        EXPECT_EQ(ShownHints(page), c.first);
        EXPECT_FALSE(Shown(page, "ScrollUp"));
        EXPECT_TRUE(Shown(page, "ScrollDown"));
        // Read before scrolling, while the first hint stands in the top slot; after the scroll
        // Items[2], the first hint of the second page, must have exactly this height.
        const float firstSlot = list->Items[0]->transform()->localPosition().y;

        ASSERT_TRUE(VRKey::Press(page, "ScrollDown"));
        Frame();
        EXPECT_EQ(ShownHints(page), c.second);
        EXPECT_EQ(list->Items[2]->transform()->localPosition().y, firstSlot) << "a page starts at the first slot";
        EXPECT_TRUE(Shown(page, "ScrollUp"));
        EXPECT_FALSE(Shown(page, "ScrollDown")) << "nothing after the last page";

        ASSERT_TRUE(VRKey::Press(page, "ScrollUp"));
        Frame();
        EXPECT_EQ(ShownHints(page), c.first);
        EXPECT_FALSE(Shown(page, "ScrollUp"));
    }
}

TEST_F(HowToPlayRoomTest, FromTheSongPanelItOpensBesideItOnThePageOfTheChosenMode)
{
    SongSelectionManager* menu = OpenAtHome();
    // The cases run on one open menu, and each starts with the mode and sub-mode the one before
    // left. Mode 2 leads to two pages, chosen by the sub-mode: 1 gives ChallengeTabPage and 0
    // RhythmTabPage, so those rows set it themselves.
    struct Case {
        const char* modeKey;
        int subMode;  // -1: left as it is
        const char* page;
    } cases[] = {{"SetTrackModifierMode(1)", -1, "ForceTabPage"},
                 {"SetTrackModifierMode(2)", 1, "ChallengeTabPage"},
                 {"SetTrackModifierMode(2)", 0, "RhythmTabPage"},
                 {"SetTrackModifierMode(0)", -1, "RhythmTabPage"}};
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.modeKey) + " sub-mode " + std::to_string(c.subMode));
        // Holds for the first case through the press above the loop and for the later ones through
        // BackFromTutorial at the loop's end.
        ASSERT_EQ(menu->currentSelectedPanel, Panel::SongSelection);
        ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, c.modeKey));
        Frame();
        if (c.subMode >= 0) {
            // The argument is part of the key's name: sub-mode 1 looks for
            // SetTrackModifierSubMode(1).
            const std::string key = "SetTrackModifierSubMode(" + std::to_string(c.subMode) + ")";
            ASSERT_NE(orvex::Modifiers::s_instance, nullptr);
            ASSERT_TRUE(VRKey::Press(orvex::Modifiers::s_instance->EndurancePanel, key));
            // The modifiers panel takes the sub-mode as it next shows.
            ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "BackFromSongSelection"));
            Frame();
            // The song panel has to be shown anew for the sub-mode to count, and it is also where
            // the next press looks for OpenTutorialPanel.
            ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
            Frame();
        }
        ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "OpenTutorialPanel"));
        Frame();
        EXPECT_EQ(menu->currentSelectedPanel, Panel::Tutorial);
        EXPECT_FALSE(menu->songSelectionPanel->activeInHierarchy());
        EXPECT_EQ(ShownPages(menu), std::vector<std::string>{c.page});
        const engine::Vector3 at = menu->howToPlayPanel->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, 2.737f);
        EXPECT_FLOAT_EQ(at.z, 1.34f);
        ASSERT_TRUE(VRKey::Press(menu->howToPlayPanel, "BackFromTutorial"));
        Frame();
        EXPECT_EQ(menu->currentSelectedPanel, Panel::SongSelection) << "back to the song panel";
    }
}

TEST_F(HowToPlayRoomTest, APanelThatCannotShowAPageStillOpensAndTheLogSaysWhy)
{
    SongSelectionManager* menu = OpenAtHome();
    // The panel as a broken scene would leave it: without its pages.
    engine::Object::DestroyImmediate(Pages(menu));
    // Only the controller component is gone and the panel object is still there, so opening can
    // switch the panel on but finds no pages. ShownPages() and FocussedTabs() would dereference
    // null from here on.
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenTutorialPanel"));
    Frame();
    EXPECT_EQ(menu->currentSelectedPanel, Panel::Tutorial);
    EXPECT_TRUE(menu->howToPlayPanel->activeInHierarchy());
    EXPECT_FALSE(menu->homePanel->activeInHierarchy()) << "the other panels are put away all the same";
    EXPECT_NE(logText().find("There was a error while loading how to play the how-to-play panel has no tab pages"),
              std::string::npos);
    ASSERT_TRUE(VRKey::Press(menu->howToPlayPanel, "BackFromTutorial"));
    Frame();
    EXPECT_EQ(menu->currentSelectedPanel, Panel::Home) << "the player can leave it";
}

}  // namespace
