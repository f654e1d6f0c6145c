/*
 * Loads the older room scene and drives its colours page through the pickers, to show which of the
 * room's static colours the page shares. A hand colour travels both ways: from the static into the
 * panel when the panel is shown, and from a picked colour back into the static. A prompt colour
 * picked on the same panel must leave the room's static alone.
 */
#include "shell/Room_SceneManager.h"

#include "charts/OrvexsFinder.h"
#include "editor/charts/SerializerFixture.h"
#include "engine/core/GameObject.h"
#include "selection/colour/ColorPicker.h"
#include "shell/StartupScenes.h"
#include "ui/colours/ColorsPanelController.h"

#include <gtest/gtest.h>

namespace {

using orvex::Room_SceneManager;
using Panel = orvex::Utils::ColorsPanelController;

class OlderRoomColoursTest : public charttest::SerializerTest {
protected:
    void SetUp() override
    {
        SerializerTest::SetUp();
        orvex::RegisterStartupScenes();
        for (const char* scene : {"4.PreloaderRoom", "0.AWarning"}) engine::SceneManager::RegisterScene(scene, [] {});
        // The finder is added while its object is inactive, so GetFilesOnStart is already false
        // when it first wakes.
        auto* object = engine::GameObject::Create("[OrvexsFinder]");
        object->SetActive(false);
        object->AddComponent<orvex::OrvexsFinder>()->GetFilesOnStart = false;
        object->SetActive(true);
    }
};

TEST_F(OlderRoomColoursTest, InTheOlderRoomTheColoursPageReadsAndWritesTheRoomsColoursButNotItsPrompts)
{
    engine::SceneManager::LoadSceneNow("1.Room 2");
    ASSERT_NE(Room_SceneManager::s_instance, nullptr);
    // Both statics are set before the panel is shown, because the panel takes its colours from the
    // room at that moment.
    Room_SceneManager::DefaultIndicatorColorLeft = engine::Color::red;
    Room_SceneManager::PerfectPromtColor = engine::Color::blue;

    auto* object = engine::GameObject::Create("Colours");
    object->SetActive(false);
    auto* panel = object->AddComponent<Panel>();
    for (auto*& picker : panel->colorPickers)
        picker = engine::GameObject::Create("Picker")->AddComponent<orvex::Utils::ColorPicker>();
    object->SetActive(true);
    EXPECT_EQ(panel->colors[orvex::SlotLeft], engine::Color::red);

    panel->SetActivePanel(0);
    panel->SetActiveButton(static_cast<int>(Panel::ColorButtonType::LeftHand));
    panel->colorPickers[0]->ColorSelected(engine::Color::green, engine::Vector3(0, 0, 0));
    EXPECT_EQ(Room_SceneManager::DefaultIndicatorColorLeft, engine::Color::green);

    // Panel index 2 also selects the picker that has to report, so colorPickers[2] speaks for the
    // prompts' page as colorPickers[0] did for the hands.
    panel->SetActivePanel(2);
    panel->SetActiveButton(static_cast<int>(Panel::ColorButtonType::PerfectPoints));
    panel->colorPickers[2]->ColorSelected(engine::Color::yellow, engine::Vector3(0, 0, 0));
    EXPECT_EQ(Room_SceneManager::PerfectPromtColor, engine::Color::blue) << "the room's prompts are its own";
}

}  // namespace
