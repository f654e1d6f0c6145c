#include "MenuRoomFixture.h"

#include "charts/SongsProvider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Shapes.h"
#include "engine/vr/Interactable.h"
#include "shell/MenuRoomScene.h"
#include "ui/widgets/InputFieldKeyboard.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace {

using namespace menutest;

// The keys and cells a laser can touch now, with their boxes.
struct Target {
    std::string name;
    engine::BoxShape box;
};

std::vector<Target> TouchableNow()
{
    std::vector<Target> out;
    for (engine::Interactable* it : engine::Object::FindObjectsOfType<engine::Interactable>()) {
        if (!it->isActiveAndEnabled()) continue;
        auto* collider = it->gameObject()->GetComponent<engine::BoxCollider>();
        if (!collider || !collider->enabled()) continue;
        out.push_back({it->gameObject()->name(), std::get<engine::BoxShape>(collider->worldShape())});
    }
    return out;
}

// Two boxes of keys facing the player overlap where both cover one spot of
// the view, however far apart they stand: the nearer would take the laser.
bool Overlap(const engine::BoxShape& a, const engine::BoxShape& b)
{
    return std::fabs(a.center.x - b.center.x) < a.halfExtents.x + b.halfExtents.x - 1e-4f &&
           std::fabs(a.center.y - b.center.y) < a.halfExtents.y + b.halfExtents.y - 1e-4f;
}

void ExpectApart(const char* where)
{
    const std::vector<Target> targets = TouchableNow();
    EXPECT_GT(targets.size(), 1u) << where;
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j)
            EXPECT_FALSE(Overlap(targets[i].box, targets[j].box))
                << where << ": " << targets[i].name << " and " << targets[j].name;
}

class MenuRoomLayoutTest : public MenuTest {};

TEST_F(MenuRoomLayoutTest, NoTwoThingsTheLaserCanTouchCoverOneSpot)
{
    // The run-long keyboard, as the game makes it with "[InfoProvider]".
    if (!orvex::Utils::InputFieldKeyboard::s_instance) orvex::BuildKeyboard(nullptr);
    SongSelectionManager* menu = OpenAtHome();
    ExpectApart("home");
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    ExpectApart("song panel");
    // The keyboard opens below the panel and nearer: it covers none of the panel's keys.
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "ShowSearchKeyboard"));
    Frame();
    ASSERT_TRUE(orvex::Utils::InputFieldKeyboard::IsKeyboardOpen());
    ExpectApart("song panel with the search keyboard");
    // The sort panel opens beside the song panel and closes the keyboard.
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "ToggleSongListSortFilterPanel"));
    Frame();
    ASSERT_TRUE(menu->IsSongListSortFilterPanelActive());
    EXPECT_FALSE(orvex::Utils::InputFieldKeyboard::IsKeyboardOpen());
    ExpectApart("song panel with the sort panel");
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "OpenStageSelectionMenu"));
    Frame();
    ASSERT_EQ(menu->currentSelectedPanel, Panel::StageSelection);
    ExpectApart("stage panel");
}

}  // namespace
