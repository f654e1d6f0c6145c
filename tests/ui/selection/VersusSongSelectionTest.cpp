// The versus mode reads the menu's selected song through the hooks the
// song selection sets when it wakes.
#include "charts/Game_Track_Kelvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "selection/menu/SongSelectionManager.h"
#include "ui/charts/SongListFixture.h"
#include "versus/VersusHooks.h"

#include <gtest/gtest.h>

namespace {

using orvex::SongSelectionManager;
using orvex::Versus::VersusHooks;

class VersusSongSelectionTest : public songlisttest::SongListTest {};

TEST_F(VersusSongSelectionTest, TheSelectedSongsNameIsReadWhileTheMenuIsUp)
{
    EXPECT_FALSE(VersusHooks::SongSelectionExists());
    auto* record = engine::GameObject::Create("SelectedTrack")->AddComponent<orvex::Game_Track_Kelvo>();
    record->m_name = "Lantern Run";
    auto* object = engine::GameObject::Create("[SongSelectionManager]");
    object->SetActive(false);
    auto* menu = object->AddComponent<SongSelectionManager>();
    menu->selectedGameTrack = record;
    object->SetActive(true);

    EXPECT_TRUE(VersusHooks::SongSelectionExists());
    EXPECT_EQ(VersusHooks::SelectedTrackName(), "Lantern Run");
    menu->selectedGameTrack = nullptr;
    EXPECT_EQ(VersusHooks::SelectedTrackName(), "");

    engine::Destroy(object);
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_FALSE(VersusHooks::SongSelectionExists());
}

}  // namespace
