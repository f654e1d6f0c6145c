/*
 * Exercises the badge editor against a small fixed catalogue and checks the edited layer, the
 * preview, the stored badge and what is sent to a room. The fixture stores a known badge, builds
 * the panel on an inactive object, fills in its fields and then activates it, so a test starts
 * with the front icon loaded. Edits go to panelDecalElement, the layer being edited; switching
 * layers keeps them in panelDecalData. Cancel goes back to the stored badge, while Apply writes
 * the edits to Game_InfoProvider. A test that needs another stored badge must set it before Build.
 */
#include "ui/colours/PlayerDecalPanel.h"

#include "engine/core/GameObject.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/PlayerDecal.h"
#include "selection/colour/ColorPicker.h"
#include "selection/lists/SongListSortFilterSettings.h"
#include "state/Game_InfoProvider.h"
#include "state/UserManager.h"
#include "support/StateTestFixture.h"
#include "ui/colours/DecalCatalogue.h"
#include "ui/colours/PlayerDecalPositionPicker.h"

#include <gtest/gtest.h>

namespace {

using orvex::Game_InfoProvider;
using orvex::PlayerDecalData;
using orvex::PlayerDecalPanel;

// Three icon seasons; the last one holds only ten icons.
class ThreeSeasons : public orvex::DecalCatalogue {
public:
    // This is a count, while the sprite limits below are last indices: three seasons give the
    // panel a seasonMax of 2, and a limit of 39 means forty sprites.
    int GetSeasonMax() const override { return 3; }
    int GetBackgroundMax(int) const override { return 39; }
    int GetBackMax(int season) const override { return GetFrontMax(season); }
    int GetFrontMax(int season) const override { return season == 2 ? 9 : 39; }
    std::string GetBackgroundName(int season, int index) const override
    {
        // Both numbers go into the name, so a label check shows which season and which sprite were
        // looked up.
        return "bg" + std::to_string(season) + "_" + std::to_string(index);
    }
    std::string GetIconName(int season, int index) const override
    {
        return "icon" + std::to_string(season) + "_" + std::to_string(index);
    }
    std::string GetSeasonName(int season) const override { return "season" + std::to_string(season); }
};

// Keeps the result of the last focus call, so a test can tell which layer button the panel has
// highlighted.
class FocusKey : public orvex::KeyFocus {
public:
    bool focused = false;
    void Focus() override { focused = true; }
    void Unfocus() override { focused = false; }
};

class PlayerDecalPanelTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        CreateProvider();
        // The catalogue is handed over by address; as a fixture member it lives as long as the
        // test body that uses it.
        orvex::DecalCatalogue::SetCurrent(&seasons);
        // The values are chosen to show changes: one step forward takes type 5 to 6, the rotation
        // reads "30.00", and the blue rim differs from the red picked later.
        stored = PlayerDecalData::Preset(1);
        stored.frontIcon.type = 5;
        stored.frontIcon.season = 0;
        stored.frontIcon.rotation = {0, 0, 30};
        stored.frontIcon.scale = {0.5f, 0.5f, 1};
        stored.rim.color = engine::Color::blue;
        Game_InfoProvider::SetMultiPlayerDecalData(stored);
    }
    // Expects the stored badge and the catalogue to be set already, because the tests read loaded
    // values straight after this returns.
    PlayerDecalPanel* Build()
    {
        auto* object = engine::GameObject::Create("Badge");
        object->SetActive(false);
        panel = object->AddComponent<PlayerDecalPanel>();
        panel->panelDecal = orvex::PlayerDecal::Create(engine::GameObject::Create("Preview")->transform());
        panel->colorPicker = engine::GameObject::Create("ColorPicker")->AddComponent<orvex::Utils::ColorPicker>();
        panel->positionPicker =
            engine::GameObject::Create("PositionPicker")->AddComponent<orvex::Utils::PlayerDecalPositionPicker>();
        // The loops go over the addresses of the panel's own pointers, so each new component lands
        // in the field itself.
        for (engine::Text** label :
             {&panel->decalText, &panel->rotationText, &panel->scaleText, &panel->seasonNameText, &panel->subtitleText})
            *label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        for (engine::Toggle** toggle : {&panel->showToggle, &panel->flipXToggle, &panel->flipYToggle})
            *toggle = engine::GameObject::Create("Toggle")->AddComponent<engine::Toggle>();
        // With these listeners in place, a toggle set while a layer loads could write back into
        // that layer, which the toggle test relies on to check the bypass.
        panel->showToggle->onValueChanged.AddListener([this](bool) { panel->ShowToggleAction(); });
        panel->flipXToggle->onValueChanged.AddListener([this](bool) { panel->FlipXToggleAction(); });
        for (std::size_t i = 0; i < 4; ++i) panel->layerButtons[i] = &keys[i];
        // The fields must be filled in by this point; activation and the one frame after it bring
        // the panel to its loaded state.
        object->SetActive(true);
        Frame();
        return panel;
    }
    // Returns a reference, so each call sees the layer as it stands after the latest edit or layer
    // switch.
    const orvex::PlayerDecalElement& Edited() const { return panel->panelDecalElement; }

    ThreeSeasons seasons;
    FocusKey keys[4];
    PlayerDecalData stored;
    PlayerDecalPanel* panel = nullptr;
};

TEST_F(PlayerDecalPanelTest, SpritesWrapOverTheSeasonsLastIndexAndSeasonsOverTheCatalogue)
{
    Build();
    // The last season index, one less than the catalogue's count of 3.
    EXPECT_EQ(panel->seasonMax, 2);
    EXPECT_EQ(panel->currentElementType, PlayerDecalPanel::FrontIcon);
    // Buttons are indexed by layer: 2 belongs to the front icon here and 3 to the rim in the
    // cancel test.
    EXPECT_TRUE(keys[2].focused);
    EXPECT_FALSE(keys[0].focused);

    panel->panelDecalElement.type = 39;
    panel->ChangeDecal(true);
    EXPECT_EQ(Edited().type, 0);
    // The panel looks the sprite name up through GetString, so the expected text takes the same
    // route instead of comparing with the raw name.
    EXPECT_EQ(panel->decalText->text(), Game_InfoProvider::GetString("icon0_0"));
    panel->ChangeDecal(false);
    EXPECT_EQ(Edited().type, 39);

    // Both lists begin with the season before the first step. Three steps up come round to 0
    // again, which is why the downward list can start from the same season.
    std::vector<int> up{Edited().season}, down{Edited().season};
    for (int i = 0; i < 3; ++i) panel->ChangeSeason(true), up.push_back(Edited().season);
    for (int i = 0; i < 3; ++i) panel->ChangeSeason(false), down.push_back(Edited().season);
    EXPECT_EQ(up, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(down, (std::vector<int>{0, 2, 1, 0}));

    // The third season holds ten icons: sprite 39 lies beyond it.
    panel->panelDecalElement.type = 39;
    // Going down from season 0 wraps to 2, where the last index is 9. Sprite 39 does not exist
    // there, and the selection falls back to 0 instead of being cut to 9.
    panel->ChangeSeason(false);
    EXPECT_EQ(Edited().season, 2);
    EXPECT_EQ(Edited().type, 0);
    EXPECT_EQ(panel->decalMax, 9);
    EXPECT_EQ(panel->seasonNameText->text(), Game_InfoProvider::GetString("season2"));
    EXPECT_EQ(panel->PreviewData().frontIcon.season, 2) << "the preview follows";
}

TEST_F(PlayerDecalPanelTest, RotationWrapsAtTheFullTurnAndScaleStopsAtItsBoundsWithTwoDecimals)
{
    Build();
    struct Case {
        float from;
        bool up;
        float to;
        const char* label;
    };
    // A step is 15 degrees. Going up, 345 + 15 reaches the full turn and becomes 0; going down, 15
    // - 15 becomes 360. The same angle is therefore stored as 0 or 360 depending on the direction.
    const Case rotations[] = {
        {345, true, 0, "0.00"}, {0, true, 15, "15.00"}, {15, false, 360, "360.00"}, {360, false, 345, "345.00"}};
    for (const Case& c : rotations) {
        panel->panelDecalElement.rotation = {0, 0, c.from};
        panel->ChangeRotation(c.up);
        EXPECT_FLOAT_EQ(Edited().rotation.z, c.to) << c.from;
        EXPECT_EQ(panel->rotationText->text(), c.label);
    }
    // A step is 0.05 within 0.1 to 1.0. 0.15 goes down to 0.10 and 0.95 up to 1.00, and a further
    // step at either bound leaves the value there instead of wrapping.
    const Case scales[] = {{0.15f, false, 0.1f, "0.10"},
                           {0.1f, false, 0.1f, "0.10"},
                           {0.95f, true, 1.0f, "1.00"},
                           {1.0f, true, 1.0f, "1.00"},
                           {0.5f, true, 0.55f, "0.55"}};
    for (const Case& c : scales) {
        panel->panelDecalElement.scale = {c.from, c.from, 1};
        panel->ChangeScale(c.up);
        // Steps of 0.05 are not exact in binary floating point, so the scale is compared with a
        // tolerance, while the label must match to the letter.
        EXPECT_NEAR(Edited().scale.x, c.to, 1e-5) << c.from;
        EXPECT_EQ(Edited().scale.z, 1.0f);
        EXPECT_EQ(panel->scaleText->text(), c.label);
    }
}

TEST_F(PlayerDecalPanelTest, CancelRestoresEveryLayerEditedSinceTheLastApply)
{
    Build();
    EXPECT_EQ(panel->rotationText->text(), "30.00") << "loaded from the stored badge";
    panel->ChangeDecal(true);
    // Switching layers has to put the front icon's edit into panelDecalData before the rim
    // replaces it in panelDecalElement.
    panel->SetCurrentElement(PlayerDecalPanel::Rim);
    EXPECT_TRUE(keys[3].focused);
    EXPECT_FALSE(keys[2].focused);
    panel->OnColorSelected(engine::Color::red, {1, 2, 0});
    EXPECT_EQ(panel->PreviewData().rim.color, engine::Color::red);
    EXPECT_EQ(panel->panelDecalData.frontIcon.type, 6) << "the front icon's edit kept while another layer is edited";

    panel->Cancel();
    // The rim is still the layer being edited, so Cancel must reload panelDecalElement as well as
    // the copy of the whole badge.
    EXPECT_EQ(Edited().color, engine::Color::blue);
    EXPECT_EQ(panel->panelDecalData.frontIcon.type, 5);
    EXPECT_EQ(panel->PreviewData().rim.color, engine::Color::blue);
    // Comparing the JSON covers the serialized badge in one check and shows that neither the edits
    // nor Cancel changed the stored one.
    EXPECT_EQ(Game_InfoProvider::MultiPlayerDecalData().SerializeToJSON(), stored.SerializeToJSON());
}

TEST_F(PlayerDecalPanelTest, LoadingSetsTheTogglesWithoutWritingThemBackAndAToggleEditsTheCopy)
{
    stored.frontIcon.enabled = true;
    stored.frontIcon.flipX = true;
    stored.backIcon.enabled = false;
    stored.backIcon.flipX = false;
    // SetUp has already stored an earlier badge, so the changed one is stored again, before Build
    // loads it.
    Game_InfoProvider::SetMultiPlayerDecalData(stored);
    Build();
    EXPECT_TRUE(panel->showToggle->isOn());
    EXPECT_TRUE(panel->flipXToggle->isOn());
    // The flag must be down again once loading ends, or the toggle set further down could not
    // reach the edited copy.
    EXPECT_FALSE(panel->bypassToggleActions);

    // The back icon is hidden and not mirrored: loading it flips both toggles
    // while the copy is already the back icon's.
    panel->SetCurrentElement(PlayerDecalPanel::BackIcon);
    EXPECT_FALSE(panel->showToggle->isOn());
    EXPECT_EQ(Edited().enabled, stored.backIcon.enabled);
    // The show toggle went off for the back icon; the front icon's kept copy must not pick that
    // up.
    EXPECT_EQ(panel->panelDecalData.frontIcon.enabled, true);
    // Outside a load, the same toggle raises its action, which changes both the edited copy and
    // the preview.
    panel->flipXToggle->setIsOn(true);
    EXPECT_TRUE(Edited().flipX);
    EXPECT_TRUE(panel->PreviewData().backIcon.flipX);
}

TEST_F(PlayerDecalPanelTest, ApplyStoresAndSavesAndSendsTheBadgeOnlyInARoom)
{
    auto& rooms = engine::RoomService::Instance();
    rooms.ConnectUsingSettings();
    // Connecting, and later creating the room, are each followed by a dispatch so that their
    // callbacks have run before the panel applies anything.
    rooms.DispatchCallbacks();
    Build();
    panel->ChangeDecal(true);
    panel->Apply();
    EXPECT_EQ(Game_InfoProvider::MultiPlayerDecalData().frontIcon.type, 6);
    EXPECT_TRUE(rooms.sentEvents().empty()) << "no room, nothing sent";

    ASSERT_TRUE(rooms.CreateRoom("lantern"));
    rooms.DispatchCallbacks();
    auto* player = engine::GameObject::Create("OrvexSessionPlayer")->AddComponent<orvex::OrvexSessionPlayer>();
    // Apply finds the local player through this handle and gives it the new badge too, as the
    // check on player shows.
    Game_InfoProvider::s_instance->CurrentSessionPlayer = engine::Handle<orvex::SessionPlayerBadge>(player);
    panel->ChangeDecal(true);
    panel->Apply();
    EXPECT_EQ(player->MultiplayerDecalData().frontIcon.type, 7);
    // The first Apply ran outside a room, so exactly one event proves that the second one sent it.
    // The assertion also guards the index below.
    ASSERT_EQ(rooms.sentEvents().size(), 1u);
    const engine::RoomEvent& sent = rooms.sentEvents()[0];
    EXPECT_EQ(sent.code, Game_InfoProvider::DecalChangeEvent);
    EXPECT_EQ(sent.receivers, engine::ReceiverGroup::All);
    EXPECT_TRUE(sent.reliable);
    // The event carries the sender's user id first and the badge second, so a receiver has to read
    // them in that order.
    EXPECT_EQ(sent.content[0], orvex::UserManager::GetUserID());
    const auto received = PlayerDecalData::FromRoomValue(sent.content[1]);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->frontIcon.type, 7);
}

TEST_F(PlayerDecalPanelTest, WithoutASettingsObjectThePageRemovesItself)
{
    // SetUp has created a provider, so the statics and the engine are both reset to reach a state
    // without one.
    Game_InfoProvider::ResetStatics();
    engine::ResetEngine();
    ASSERT_FALSE(Game_InfoProvider::ImAlive());
    auto* object = engine::GameObject::Create("Badge");
    object->AddComponent<PlayerDecalPanel>();
    // Two frames give the panel time to ask for its removal and the engine time to carry it out.
    // The object itself stays and is used for the lookup.
    Frame();
    Frame();
    EXPECT_EQ(object->GetComponent<PlayerDecalPanel>(), nullptr);
}

}  // namespace
