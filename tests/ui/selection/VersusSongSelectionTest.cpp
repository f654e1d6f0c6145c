// The versus mode reads the menu's selected song through the interface the
// song selection answers once it wakes.
#include "charts/Game_Track_Kelvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "selection/menu/SongSelectionManager.h"
#include "ui/charts/SongListFixture.h"
#include "versus/VersusSeams.h"

#include <gtest/gtest.h>

namespace {

using orvex::SongSelectionManager;

class VersusSongSelectionTest : public songlisttest::SongListTest {};

TEST_F(VersusSongSelectionTest, TheSelectedSongsNameIsReadWhileTheMenuIsUp)
{
    // Before a menu exists the lookup gives null.
    EXPECT_EQ(orvex::Versus::SongSelection(), nullptr);
    auto* record = engine::GameObject::Create("SelectedTrack")->AddComponent<orvex::Game_Track_Kelvo>();
    record->m_name = "Lantern Run";
    auto* object = engine::GameObject::Create("[SongSelectionManager]");
    // The object is off while the component is added and given its record, so the menu registers,
    // on waking, with a song already selected.
    object->SetActive(false);
    auto* menu = object->AddComponent<SongSelectionManager>();
    menu->selectedGameTrack = record;
    object->SetActive(true);

    EXPECT_EQ(orvex::Versus::SongSelection(), menu);
    EXPECT_EQ(orvex::Versus::SelectedTrackName(), "Lantern Run");
    // A menu without a selected song is a separate case from no menu: the name is then empty and
    // no record is read.
    menu->selectedGameTrack = nullptr;
    EXPECT_EQ(orvex::Versus::SelectedTrackName(), "");

    engine::Destroy(object);
    // Destroying takes effect as the frame runs, so one step is needed before the menu has
    // withdrawn and the lookup gives null again.
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(orvex::Versus::SongSelection(), nullptr);
}

}  // namespace
