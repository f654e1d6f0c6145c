/*
 * Builds a small texture preview page by hand and checks how the page changes the note textures
 * and colours its samples. Build wires four note samples, a wall, its rim and a prompt to the
 * controller, and keeps some of the materials so that the tests can look at what was drawn into
 * them. The stored indices, live settings and session textures are shared statics, so the room is
 * opened first and the values a test depends on are set by it.
 */
#include "ui/colours/TexturesPreviewController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "shell/selection/MenuRoomFixture.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/PauseMenuView.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <gtest/gtest.h>

namespace {

using Util::View::TexturesPreviewController;

class TexturesPreviewTest : public menutest::MenuTest {
protected:
    TexturesPreviewController* Build()
    {
        orvex::InfoProviderSession::Current()
            ->NotesTexture.clear();  // the pause menu's own set, replaced by three known ones
        for (int i = 0; i < 3; ++i)
            orvex::InfoProviderSession::Current()->NotesTexture.push_back(std::make_shared<engine::Texture2D>(2, 2));
        auto* object = engine::GameObject::Create("Texture Preview");
        // The object stays inactive until its renderers and labels are filled in. Activating it at
        // the end lets the controller start with them in place; the colour test relies on this, as
        // it reads the materials straight after Build without running a frame.
        object->SetActive(false);
        auto* page = object->AddComponent<TexturesPreviewController>();
        noteMaterial = std::make_shared<engine::Material>("Standard");
        for (std::size_t kind = 0; kind < 4; ++kind) {
            page->NotesRenders[kind] = engine::GameObject::Create("Note")->AddComponent<engine::MeshRenderer>();
            // Kinds 0 and 1 share one material, as notes of a scene do.
            page->NotesRenders[kind]->setSharedMaterial(kind < 2 ? noteMaterial
                                                                 : std::make_shared<engine::Material>("Standard"));
            page->NoteTexLabels[kind] = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        }
        wall = std::make_shared<engine::Material>("Standard");
        page->WallRenders = engine::GameObject::Create("Wall")->AddComponent<engine::MeshRenderer>();
        // The wall has two material slots, both filled with the same material, so a colour set
        // through either slot is seen in the one the test keeps.
        page->WallRenders->setSharedMaterials({wall, wall});
        rim = std::make_shared<engine::Material>("Standard");
        page->WallBorderRenderer = engine::GameObject::Create("Rim")->AddComponent<engine::MeshRenderer>();
        page->WallBorderRenderer->setSharedMaterial(rim);
        page->PerfectPrompt = engine::GameObject::Create("Perfect")->AddComponent<engine::Text>();
        object->SetActive(true);
        return page;
    }
    // Held by the fixture so that a test can read back what the page wrote. For the notes this is
    // the material of kinds 0 and 1; kinds 2 and 3 have their own, which are not kept.
    std::shared_ptr<engine::Material> noteMaterial, wall, rim;
};

TEST_F(TexturesPreviewTest, AKindsTextureWrapsOverTheListAndTheResetAsksTheMenuToSaveOnceAKind)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    TexturesPreviewController* page = Build();
    const auto& textures = orvex::InfoProviderSession::Current()->NotesTexture;

    // Index 2 is the last of three, so one step forward wraps to 0 and one back returns to 2. The
    // label counts from one: index 0 shows "1" and index 2 shows "3".
    orvex::InfoProviderSettings::SetTextureIdNote01(2);
    page->Interface__ChangeRightNoteTexture(1);
    EXPECT_EQ(orvex::InfoProviderSettings::TextureIdNote01(), 0);
    EXPECT_EQ(page->NoteTexLabels[1]->text(), "1");
    EXPECT_EQ(noteMaterial->GetTexture("_MainTex"), textures[0]);
    page->Interface__ChangeRightNoteTexture(-1);
    EXPECT_EQ(orvex::InfoProviderSettings::TextureIdNote01(), 2);
    EXPECT_EQ(page->NoteTexLabels[1]->text(), "3");
    EXPECT_EQ(noteMaterial->GetTexture("_EmissionTex"), textures[2]);
    EXPECT_TRUE(orvex::PauseMenuView::ReestartRequired);

    // Together with the right note, left at 2 above, three kinds now differ from 0, so the reset
    // has real work to do before the last loop reads zeros.
    orvex::InfoProviderSettings::SetTextureIdNote(1);
    orvex::InfoProviderSettings::SetTextureIdNote03(2);
    // The menu controller saves: it turns its live colours into the settings.
    rooms->DefaultIndicatorColorLeft = engine::Color::red;
    // Emptied first, so the text can only come back through a save. Red is then written as four
    // pairs of digits, FF 00 00 FF, with the alpha last.
    orvex::InfoProviderLiveSettings::Current()->DefaultIndicatorColorLeft.clear();
    page->Interface__ResetNotesTexture();
    EXPECT_EQ(orvex::InfoProviderLiveSettings::Current()->DefaultIndicatorColorLeft, "FF0000FF");
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(TexturesPreviewController::StoredIndex(kind), 0) << kind;
}

TEST_F(TexturesPreviewTest, TheResetIsGreyedWhileEveryKindHasItsFirstTexture)
{
    OpenAtHome();
    TexturesPreviewController* page = Build();
    // Build leaves resetKey unset. The key made here does two jobs: its helper is what the page
    // greys, and its press runs the page's reset.
    page->resetKey = orvex::VRKey::Make(page->gameObject(), "Reset", "Reset", [page] {
                         page->Interface__ResetNotesTexture();
                     }).helper;
    Frame();
    EXPECT_TRUE(page->resetKey->isInactive) << "a fresh player's choices";
    // A single kind off its first texture is enough to light the key. The grey state is read after
    // a frame each time, because the page updates it as frames run.
    page->Interface__ChangeOneHandNoteTexture(1);
    Frame();
    EXPECT_FALSE(page->resetKey->isInactive);
    ASSERT_TRUE(orvex::VRKey::Press(page->gameObject(), "Reset"));
    Frame();
    EXPECT_TRUE(page->resetKey->isInactive);
}

TEST_F(TexturesPreviewTest, TheSamplesTakeTheLiveColoursWithTheWallAtMostHalfOpaqueAndRefreshAboutOnceASecond)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    // The right-hand sample comes after the left, on the material both share.
    rooms->DefaultIndicatorColorRight = engine::Color::red;
    rooms->ObstaclesColor = engine::Color::blue;
    rooms->ObstaclesRimColor = engine::Color::green;
    rooms->PerfectPromtColor = engine::Color::yellow;
    // Each pair is the opacity set and the alpha expected on the wall. 0.7 is cut to 0.5, while
    // 0.3 is under the limit and passes unchanged.
    const std::pair<float, float> opacities[] = {{0.7f, 0.5f}, {0.3f, 0.3f}};
    orvex::InfoProviderSettings::SetObstaclesOpacity(opacities[0].first);
    TexturesPreviewController* page = Build();
    EXPECT_EQ(noteMaterial->GetColor("_Color"), engine::Color::red);
    EXPECT_EQ(noteMaterial->GetColor("_EmissionColor"), engine::Color::red);
    EXPECT_EQ(wall->GetColor("_Color"), engine::Color(0, 0, 1, opacities[0].second));
    EXPECT_EQ(wall->GetColor("_TintColor"), engine::Color(0, 0, 1, opacities[0].second));
    EXPECT_EQ(rim->GetColor("_TintColor"), engine::Color::green);
    EXPECT_EQ(page->PerfectPrompt->color(), engine::Color::yellow);

    // A change made elsewhere shows within about a second.
    orvex::InfoProviderSettings::SetObstaclesOpacity(opacities[1].first);
    rooms->DefaultIndicatorColorRight = engine::Color::cyan;
    // A quarter of a second is too soon for a refresh, so the old red must still be there. Eight
    // more such frames bring the total to 2.25 seconds, well past one refresh whatever moment the
    // last one fell on.
    Frame(0.25);
    EXPECT_EQ(noteMaterial->GetColor("_Color"), engine::Color::red) << "not every frame";
    for (int i = 0; i < 8; ++i) Frame(0.25);
    EXPECT_EQ(noteMaterial->GetColor("_Color"), engine::Color::cyan);
    EXPECT_FLOAT_EQ(wall->GetColor("_Color").a, opacities[1].second);
}

}  // namespace
