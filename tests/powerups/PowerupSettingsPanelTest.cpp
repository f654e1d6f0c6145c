// The room's power-up settings panel as the host and the other players use
// it: presses through the tiles' buttons, event 8 through a stand-in of the
// room controller on the room service's simulation, and the tiles' looks.
#include "powerups/PowerupSettingsPanel.h"
#include "powerups/PowerupIncompatibleModsPanel.h"
#include "powerups/PowerupModItem.h"
#include "powerups/TabFocus.h"

#include "engine/core/SceneSingletons.h"
#include "engine/render/Animator.h"
#include "engine/services/RoomService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "state/InfoProviderSettings.h"
#include "state/LocalisedText.h"
#include "state/MenuRoomHooks.h"
#include "state/PowerupRules.h"
#include "state/RoomEvents.h"
#include "support/StateTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvex::PCategory;
using orvex::PowerupMode;
using orvex::PowerupModItem;
using orvex::PowerupRules;
using orvex::PowerupSettingsPanel;

// Takes the place of a tab's focus look. It remembers whether Focus or Unfocus was called last, so
// a test can read which tab button the panel treats as open. It starts unfocussed, so a true value
// shows that the panel called Focus.
struct FakeTab : engine::Behaviour, orvex::TabFocus {
    bool focussed = false;
    void Focus() override { focussed = true; }
    void Unfocus() override { focussed = false; }
    bool Focussed() const override { return focussed; }
};

// What the room controller does with event 8: sends the room's rules, and on
// receipt applies them and lets the panel redraw. It answers as the menu's
// room panel while its slot holds it.
struct RoomControllerStandIn : engine::RoomCallbacks, orvex::MenuRoomPanel {
    // SceneSingletons is given the address of this pointer, not its value, so a test that sets it
    // to null puts the controller out of reach without registering anything again.
    static inline RoomControllerStandIn* s_instance = nullptr;
    // Counts event 8 alone. The host's own echoes are in the count too, because Send addresses all
    // receivers, so a test compares it with an earlier reading instead of expecting a fixed
    // number.
    int received = 0;
    // The rules must be applied before the panel is told, because the panel redraws from the rules
    // and would otherwise show the old ones. Find gives null while the panel is disabled or
    // destroyed; the rules are then still applied and only the redraw is left out.
    void OnEvent(const engine::RoomEvent& e) override
    {
        if (e.code != 8) return;
        ++received;
        orvex::RoomEvents::HandleSelectedPowerupsData(e.content);
        if (auto* panel = engine::SceneSingletons::Find<orvex::PowerupPanelView>())
            panel->SyncPanelAfterEventReceived();
    }
    int TotalNotReady() const override { return 0; }
    void SendSelectedPowerupsEvent() override { Send(); }
    void ClearAvatarJoinedRoom() override {}
    void ClearRoomPlayerCells() override {}
    static void Send()
    {
        // The switches are filled by position, so this list has to keep the order of the struct's
        // fields: two swapped bools would still compile and send the wrong rules. The second entry
        // is the bonus number, the others are flags. The mode travels beside them as one bool,
        // true for every mode but None.
        const orvex::PowerupSwitches s{PowerupRules::scoreMultiplier,
                                       PowerupRules::scoreMultiplierBonus,
                                       PowerupRules::vanishNotes,
                                       PowerupRules::zWarp,
                                       PowerupRules::shieldPowerup,
                                       PowerupRules::colorPowerup,
                                       PowerupRules::prismatic,
                                       PowerupRules::zorbits,
                                       PowerupRules::smol,
                                       PowerupRules::enbiggen};
        engine::RoomService::Instance().RaiseEvent(
            8,
            orvex::RoomEvents::SelectedPowerupsItems(
                orvex::InfoProviderSettings::PowerupModeEnabled() != PowerupMode::None, s),
            engine::ReceiverGroup::All, true);
    }
};

class PowerupSettingsPanelTest : public statetest::StateTest {
protected:
    // The order matters: the room service is replaced before anything is attached to it, the
    // controller listens before the first callback can arrive, and connecting must be dispatched
    // before a room can be created. Creating the room is what makes this player the master client,
    // which the assertion confirms before a test relies on it.
    void SetUp() override
    {
        StateTest::SetUp();
        engine::RoomService::ResetInstance();
        CreateProvider();
        auto& rooms = Rooms();
        rooms.AddCallbackTarget(&controller);
        rooms.ConnectUsingSettings();
        rooms.DispatchCallbacks();
        rooms.CreateRoom("room", orvex::RoomEvents::MakeRoomOptions(true));
        rooms.DispatchCallbacks();
        ASSERT_TRUE(rooms.isMasterClient());
        RoomControllerStandIn::s_instance = &controller;
        engine::SceneSingletons::Register<RoomControllerStandIn, orvex::MenuRoomPanel>(
            &RoomControllerStandIn::s_instance);
    }
    void TearDown() override
    {
        // The controller is a member of the fixture and goes away with it, so the room service
        // must drop its pointer to it first.
        Rooms().RemoveCallbackTarget(&controller);
        StateTest::TearDown();
        engine::RoomService::ResetInstance();
    }
    static engine::RoomService& Rooms() { return engine::RoomService::Instance(); }

    static engine::Button* AddButton(engine::GameObject* parent, const std::string& name)
    {
        return engine::GameObject::CreateChild(parent, name)->AddComponent<engine::Button>();
    }
    // Builds a tile with all the parts the panel and the tile write to. The look states are added
    // to the animator before the tile's first frame, so that a look it asks for by name exists.
    // Button, animator and tile share one object, while label, tooltip and border are children
    // that can be shown on their own.
    static PowerupModItem* AddItem(engine::GameObject* parent, const std::string& name)
    {
        auto* object = engine::GameObject::CreateChild(parent, name);
        auto* item = object->AddComponent<PowerupModItem>();
        item->animator = object->AddComponent<engine::Animator>();
        PowerupModItem::AddLookStates(item->animator);
        item->label = engine::GameObject::CreateChild(object, "Label")->AddComponent<engine::Text>();
        item->tooltip = engine::GameObject::CreateChild(object, "Tooltip")->AddComponent<engine::Text>();
        item->borderOverlay = engine::GameObject::CreateChild(object, "Border");
        item->button = object->AddComponent<engine::Button>();
        return item;
    }
    // The panel as a scene holds it; it starts on the next frame.
    PowerupSettingsPanel* MakePanel()
    {
        // All references are filled in before the first Frame, since the panel starts there and
        // already uses its buttons, containers and tiles.
        auto* root = engine::GameObject::Create("PowerupSettingsPanel");
        panel = root->AddComponent<PowerupSettingsPanel>();
        panel->enableButton = engine::GameObject::CreateChild(root, "EnableAction");
        panel->disableButton = engine::GameObject::CreateChild(root, "DisableAction");
        panel->hostWarningWrap = engine::GameObject::CreateChild(root, "HostWarning");
        panel->boostsButton = AddButton(root, "Boosts");
        panel->attacksButton = AddButton(root, "Attacks");
        panel->boostsButton->gameObject()->AddComponent<FakeTab>();
        panel->attacksButton->gameObject()->AddComponent<FakeTab>();
        panel->boostsContainer = engine::GameObject::CreateChild(root, "BoostsContainer");
        panel->attacksContainer = engine::GameObject::CreateChild(root, "AttacksContainer");
        // Multiplier and shield sit under the boosts container and the other seven under the
        // attacks container. This decides which tiles can be pressed: the panel opens on attacks,
        // so a test has to click the boosts button before it presses either of these two.
        panel->multiplierItem = AddItem(panel->boostsContainer, "Multiplier");
        panel->shieldItem = AddItem(panel->boostsContainer, "Shield");
        panel->warpItem = AddItem(panel->attacksContainer, "ZWarp");
        panel->colorItem = AddItem(panel->attacksContainer, "Color");
        panel->prismaticItem = AddItem(panel->attacksContainer, "Prismatic");
        panel->vanishItem = AddItem(panel->attacksContainer, "Vanish");
        panel->smolItem = AddItem(panel->attacksContainer, "Smol");
        panel->enbiggenItem = AddItem(panel->attacksContainer, "Enbiggen");
        panel->zorbitsItem = AddItem(panel->attacksContainer, "Zorbits");
        auto* settingsKey = engine::GameObject::CreateChild(root, "MultiplayerSettings");
        panel->multiplayerSettingsButtonInteractable = settingsKey->AddComponent<engine::Interactable>();
        panel->openSettingsPanel = [this](int page) { settingsPages.push_back(page); };
        // The frame runs the panel's start, which sends one event 8 when the player is host and a
        // controller is registered. The dispatch then delivers its echo, so that it can't arrive
        // in the middle of a test and redraw the panel there.
        Frame();
        Rooms().DispatchCallbacks();
        return panel;
    }
    static void Click(engine::Button* button)
    {
        // Calls the button's handler directly, so the listeners have run when Click returns and no
        // frame passes. Two clicks in a row therefore happen at the same moment of simulated time.
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    // Past the lock-out of the last press.
    static void WaitOutThrottle()
    {
        // 30 frames of 1/72 s are about 0.42 s, well over the 0.25 s for which the panel ignores
        // presses.
        for (int i = 0; i < 30; ++i) Frame(1.0 / 72.0);
    }
    // Counts what this client has sent since the service was reset in SetUp, the start's event
    // included. Events fed in through Receive don't add to it.
    static int Events8()
    {
        int n = 0;
        for (const auto& e : Rooms().sentEvents()) n += e.code == 8 ? 1 : 0;
        return n;
    }
    // The other player takes over as host.
    void BecomeGuest()
    {
        // The role moves in two steps, each dispatched, because the new player must be in the room
        // before it can become master. A failed assertion here ends only this helper, not the
        // calling test.
        const int other = Rooms().SimulatePlayerEntered("Host", "host-id");
        Rooms().DispatchCallbacks();
        Rooms().SetMasterClient(other);
        Rooms().DispatchCallbacks();
        ASSERT_FALSE(Rooms().isMasterClient());
    }
    // Feeds in an event 8 as if the given player had sent it. OnEvent has run by the time this
    // returns, so rules and panel can be checked at once.
    static void Receive(bool modeOn, const orvex::PowerupSwitches& s, int sender)
    {
        Rooms().SimulateEvent(8, orvex::RoomEvents::SelectedPowerupsItems(modeOn, s), sender);
        Rooms().DispatchCallbacks();
    }

    RoomControllerStandIn controller;
    PowerupSettingsPanel* panel = nullptr;
    std::vector<int> settingsPages;
};

TEST_F(PowerupSettingsPanelTest, TheHostsStartSendsOneEventAndShowsTheAttacksTab)
{
    MakePanel();
    EXPECT_EQ(Events8(), 1);
    EXPECT_EQ(panel->activeCategory, PCategory::Attacks);
    EXPECT_TRUE(panel->attacksContainer->activeSelf());
    EXPECT_FALSE(panel->boostsContainer->activeSelf());
    EXPECT_TRUE(panel->attacksButton->GetComponent<FakeTab>()->focussed);
    // Mode off on the host: only the enable key.
    EXPECT_TRUE(panel->enableButton->activeSelf());
    EXPECT_FALSE(panel->disableButton->activeSelf());
    EXPECT_EQ(panel->shieldItem->label->text(), orvex::LocalisedText::GetString("powerupShield"));
    EXPECT_EQ(panel->zorbitsItem->tooltip->text(), orvex::LocalisedText::GetString("hintPowerupZorbits"));

    Click(panel->boostsButton);
    EXPECT_EQ(panel->activeCategory, PCategory::Boosts);
    EXPECT_TRUE(panel->boostsContainer->activeSelf());
    EXPECT_FALSE(panel->attacksContainer->activeSelf());
    EXPECT_TRUE(panel->boostsButton->GetComponent<FakeTab>()->focussed);
    EXPECT_FALSE(panel->attacksButton->GetComponent<FakeTab>()->focussed);

    // The settings key is pressed through its Interactable, not a Button. The panel answers by
    // calling openSettingsPanel, which the fixture turns into an entry in settingsPages, so the
    // comparison also proves that it was called just once.
    panel->multiplayerSettingsButtonInteractable->StartUsing(panel->gameObject());
    EXPECT_EQ(settingsPages, std::vector<int>{7});
}

TEST_F(PowerupSettingsPanelTest, TheMultiplierStepsThroughItsOptions)
{
    // The mode is left off here, and presses still change the rule and send it: a tile can be set
    // up before power-ups are switched on.
    MakePanel();
    Click(panel->boostsButton);  // a hidden tab's tiles take no press
    const std::string off = orvex::LocalisedText::GetString("valueOFF");
    const std::string head = orvex::LocalisedText::GetString("powerupMultiplier") + ": \n<color=#918F8F>";
    EXPECT_EQ(panel->multiplierItem->label->text(), head + "3x");
    // One press: the bonus before it, then the bonus, flag and label text expected after it. The
    // flag has to follow the bonus, false at 0 and true otherwise.
    struct Case {
        int from;
        int to;
        bool on;
        std::string shown;
    };
    // The presses run 3, 6, 9, off and back to 3. Thus 9 becomes 0, with the flag cleared and the
    // OFF text shown, and 0 becomes 3. A bonus that isn't one of the options, here 5, also goes to
    // 3.
    const Case cases[] = {
        {3, 6, true, "6x"}, {9, 0, false, off}, {0, 3, true, "3x"}, {5, 3, true, "3x"}, {6, 9, true, "9x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // The rules are written behind the panel's back and the label isn't redrawn, so the step
        // must be worked out from the current rule and not from what the tile shows.
        PowerupRules::scoreMultiplierBonus = c.from;
        PowerupRules::scoreMultiplier = c.from != 0;
        const int before = Events8();
        Click(panel->multiplierItem->button);
        EXPECT_EQ(PowerupRules::scoreMultiplierBonus, c.to);
        EXPECT_EQ(PowerupRules::scoreMultiplier, c.on);
        EXPECT_EQ(panel->multiplierItem->label->text(), head + c.shown);
        EXPECT_EQ(Events8(), before + 1);
        Rooms().DispatchCallbacks();
        // The host's echo applies the same rules and leaves its panel alone.
        EXPECT_EQ(PowerupRules::scoreMultiplierBonus, c.to);
        WaitOutThrottle();
    }
}

TEST_F(PowerupSettingsPanelTest, PressesCountOnlyFromTheHostOutsideTheLockOut)
{
    orvex::InfoProviderSettings::SetPowerupModeEnabled(PowerupMode::Flat);
    MakePanel();
    // A baseline is needed because the panel's start has already sent an event.
    const int start = Events8();
    Click(panel->warpItem->button);
    Click(panel->warpItem->button);   // within 0.25 s: ignored
    Click(panel->colorItem->button);  // the lock-out is the panel's, not the tile's
    EXPECT_FALSE(PowerupRules::zWarp);
    EXPECT_TRUE(PowerupRules::colorPowerup);
    EXPECT_EQ(Events8(), start + 1);
    // The first press of the warp tile was at 0 s. At 0.2 s the panel is still locked; at 0.3 s
    // the press counts. Had the ignored press at 0.2 s started the lock-out again, it would last
    // until 0.45 s and the last click would fail, so ignored presses don't extend it.
    Frame(0.2);
    Click(panel->colorItem->button);
    EXPECT_TRUE(PowerupRules::colorPowerup);
    Frame(0.1);
    Click(panel->colorItem->button);
    EXPECT_FALSE(PowerupRules::colorPowerup);
    EXPECT_EQ(Events8(), start + 2);
    WaitOutThrottle();

    // Every toggle flips its own rule and redraws its tile.
    struct Toggle {
        // A pointer to member, so that the table can be built without naming a panel object; the
        // loop applies it to the fixture's panel.
        PowerupModItem* PowerupSettingsPanel::*item;
        bool* flag;
    };
    const Toggle toggles[] = {{&PowerupSettingsPanel::prismaticItem, &PowerupRules::prismatic},
                              {&PowerupSettingsPanel::vanishItem, &PowerupRules::vanishNotes},
                              {&PowerupSettingsPanel::smolItem, &PowerupRules::smol},
                              {&PowerupSettingsPanel::enbiggenItem, &PowerupRules::enbiggen},
                              {&PowerupSettingsPanel::zorbitsItem, &PowerupRules::zorbits},
                              {&PowerupSettingsPanel::warpItem, &PowerupRules::zWarp},
                              {&PowerupSettingsPanel::shieldItem, &PowerupRules::shieldPowerup}};
    // The attacks tiles come first because that tab is open, and the shield needs a change of tab.
    // The shield click follows the tab click at once, which works only because changing tabs
    // doesn't start the lock-out. A tile whose flag was on is now off, so onDisableState must
    // equal the old flag.
    for (const Toggle& t : toggles) {
        if (t.item == &PowerupSettingsPanel::shieldItem) Click(panel->boostsButton);
        const bool was = *t.flag;
        Click((panel->*t.item)->button);
        EXPECT_EQ(*t.flag, !was);
        EXPECT_EQ((panel->*t.item)->onDisableState, was);
        WaitOutThrottle();
    }

    // The boosts tab is still open and the lock-out has run out, so only the lost host role can
    // stop the presses that follow.
    BecomeGuest();
    const int guestStart = Events8();
    const bool shield = PowerupRules::shieldPowerup;
    const int bonus = PowerupRules::scoreMultiplierBonus;
    Click(panel->shieldItem->button);
    Click(panel->multiplierItem->button);
    panel->EnableAction();
    panel->DisableAction();
    EXPECT_EQ(PowerupRules::shieldPowerup, shield);
    EXPECT_EQ(PowerupRules::scoreMultiplierBonus, bonus);
    // DisableAction would have changed the mode to None. EnableAction could leave Flat as it is,
    // so for that call the unchanged event count is the telling check. The false throttled
    // afterwards shows that a refused press doesn't start the lock-out either.
    EXPECT_EQ(orvex::InfoProviderSettings::PowerupModeEnabled(), PowerupMode::Flat);
    EXPECT_EQ(Events8(), guestStart);
    EXPECT_FALSE(panel->throttled);
}

TEST_F(PowerupSettingsPanelTest, DisablingTheModeKeepsTheFlagsForTheNextEnable)
{
    MakePanel();
    // One flag is off while the others keep their starting values, so that drawing by flag can be
    // told from drawing all tiles alike. The tile isn't redrawn by this line; EnableAction does
    // it.
    PowerupRules::smol = false;
    panel->EnableAction();
    EXPECT_EQ(orvex::InfoProviderSettings::PowerupModeEnabled(), PowerupMode::Flat);
    EXPECT_FALSE(panel->enableButton->activeSelf());
    EXPECT_TRUE(panel->disableButton->activeSelf());
    EXPECT_FALSE(panel->shieldItem->onDisableState);
    EXPECT_TRUE(panel->smolItem->onDisableState);
    // One event came from the panel's start and one from EnableAction.
    EXPECT_EQ(Events8(), 2);
    WaitOutThrottle();

    panel->DisableAction();
    EXPECT_EQ(orvex::InfoProviderSettings::PowerupModeEnabled(), PowerupMode::None);
    EXPECT_EQ(Events8(), 3);
    // With the mode off on the host, tiles look disabled whatever their flags say. The rules
    // themselves must stay as they were, since the next EnableAction draws the tiles from them.
    for (PowerupModItem* item : {panel->multiplierItem, panel->shieldItem, panel->zorbitsItem, panel->smolItem})
        EXPECT_TRUE(item->onDisableState);
    EXPECT_TRUE(PowerupRules::shieldPowerup);
    EXPECT_FALSE(PowerupRules::smol);
    EXPECT_TRUE(panel->enableButton->activeSelf());
    EXPECT_FALSE(panel->disableButton->activeSelf());
    WaitOutThrottle();

    panel->EnableAction();
    EXPECT_FALSE(panel->shieldItem->onDisableState);
    EXPECT_FALSE(panel->zorbitsItem->onDisableState);
    EXPECT_TRUE(panel->smolItem->onDisableState);
}

TEST_F(PowerupSettingsPanelTest, AGuestRedrawsFromTheHostsEvent)
{
    orvex::InfoProviderSettings::SetPowerupModeEnabled(PowerupMode::Flat);
    MakePanel();
    BecomeGuest();
    const int host = Rooms().currentRoom()->masterClientId;
    // Called through the interface the room controller uses, because a change of host alone isn't
    // expected here to have redrawn the buttons. A guest gets neither key, only the warning.
    engine::SceneSingletons::Find<orvex::PowerupPanelView>()->ShowEnableButtons();
    EXPECT_FALSE(panel->enableButton->activeSelf());
    EXPECT_FALSE(panel->disableButton->activeSelf());
    EXPECT_TRUE(panel->hostWarningWrap->activeSelf());

    // The host switched power-ups off, with shield and z-warp off.
    orvex::PowerupSwitches s{true, 6, true, false, false, true, true, true, true, true};
    // Put into a wrong state on purpose: the guest's enable key was already hidden, so without
    // this the check below would pass even if the event redrew nothing.
    panel->enableButton->SetActive(true);
    const int heard = controller.received;
    Receive(false, s, host);
    EXPECT_EQ(controller.received, heard + 1);
    EXPECT_EQ(orvex::InfoProviderSettings::PowerupModeEnabled(), PowerupMode::None);
    EXPECT_FALSE(panel->enableButton->activeSelf());
    EXPECT_FALSE(panel->disableButton->activeSelf());
    EXPECT_TRUE(panel->hostWarningWrap->activeSelf());
    // Drawn by flag, not all disabled.
    EXPECT_FALSE(panel->multiplierItem->onDisableState);
    EXPECT_FALSE(panel->vanishItem->onDisableState);
    EXPECT_TRUE(panel->shieldItem->onDisableState);
    EXPECT_TRUE(panel->warpItem->onDisableState);
    EXPECT_EQ(panel->multiplierItem->label->text(),
              orvex::LocalisedText::GetString("powerupMultiplier") + ": \n<color=#918F8F>6x");
    // The guest applied the rules and redrew without sending them on; an answer from each receiver
    // would make the room's clients trigger one another.
    EXPECT_EQ(Events8(), 1);  // only the start's, while it was host

    // Back as host when the host leaves: the buttons follow the role, the warning hides.
    Rooms().SimulatePlayerLeft(host);
    Rooms().DispatchCallbacks();
    ASSERT_TRUE(Rooms().isMasterClient());
    // The mode is still None from the host's last event, so the returning host is offered the
    // enable key and not the disable key.
    engine::SceneSingletons::Find<orvex::PowerupPanelView>()->ShowEnableButtons();
    EXPECT_TRUE(panel->enableButton->activeSelf());
    EXPECT_FALSE(panel->disableButton->activeSelf());
    EXPECT_FALSE(panel->hostWarningWrap->activeSelf());
}

TEST_F(PowerupSettingsPanelTest, TheRoomControllerReachesThePanelWhileItIsEnabled)
{
    const auto reached = [] { return engine::SceneSingletons::Find<orvex::PowerupPanelView>(); };
    MakePanel();
    EXPECT_EQ(reached(), panel);
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(reached(), nullptr);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(reached(), panel);
    engine::GameObject::Destroy(panel->gameObject());
    // The check for destruction comes after a frame, which lets the engine finish removing the
    // object.
    Frame();
    EXPECT_EQ(reached(), nullptr);

    // Without a room controller nothing is sent and nothing fails.
    RoomControllerStandIn::s_instance = nullptr;
    MakePanel();
    Click(panel->warpItem->button);
    EXPECT_FALSE(PowerupRules::zWarp);
    // The one event is from the first panel's start. The second panel started and took a press
    // with no controller in reach, so its rule changed but nothing was added.
    EXPECT_EQ(Events8(), 1);
}

TEST_F(PowerupSettingsPanelTest, ATilesLookIsDisabledThenModifiedThenUnmodified)
{
    // The mode has to be on, since a shown tile disables itself while the mode is off and the
    // looks below would be lost. No panel takes part; the tile is driven directly.
    orvex::InfoProviderSettings::SetPowerupModeEnabled(PowerupMode::Flat);
    auto* parent = engine::GameObject::Create("Tiles");
    PowerupModItem* item = AddItem(parent, "Tile");
    Frame();
    item->SetModified();
    EXPECT_TRUE(item->borderOverlay->activeSelf());
    item->SetDisabled();
    EXPECT_FALSE(item->borderOverlay->activeSelf());
    // Being modified is remembered under the disabled look. Only the border is hidden, which is
    // how SetEnabled can bring it back further down.
    EXPECT_TRUE(item->modified);
    Frame();
    EXPECT_EQ(item->animator->currentStateName(), "Disabled");

    // Shown again while disabled: the disabled look wins, and the animator,
    // reset while away, is asked again until it shows it.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(item->borderOverlay->activeSelf());
    Frame();
    Frame();
    EXPECT_EQ(item->animator->currentStateName(), "Disabled");

    item->SetEnabled();
    Frame();
    Frame();
    EXPECT_EQ(item->animator->currentStateName(), "Normal");
    EXPECT_TRUE(item->borderOverlay->activeSelf());  // modified again
    // Clearing the mark must last through hiding and showing, because a tile picks its look again
    // when it is shown.
    item->SetUnmodified();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(item->borderOverlay->activeSelf());

    // Mode off: a shown tile disables itself, and SetEnabled cannot undo it.
    orvex::InfoProviderSettings::SetPowerupModeEnabled(PowerupMode::None);
    Frame();
    EXPECT_TRUE(item->onDisableState);
    item->SetEnabled();
    EXPECT_TRUE(item->onDisableState);
}

TEST(PowerupIncompatibleModsPanelTest, ShowsHidesAndItsKeysDoNothing)
{
    // There is no fixture here, so the test clears the engine itself at both ends and leaves no
    // objects to the next test.
    engine::ResetEngine();
    auto* object = engine::GameObject::Create("Incompatible");
    auto* panel = object->AddComponent<orvex::PowerupIncompatibleModsPanel>();
    panel->animator = object->AddComponent<engine::Animator>();
    for (const char* state : {"Show", "Hide"}) panel->animator->stateMachine().AddState(state);
    panel->disablePowerupsButton = engine::GameObject::CreateChild(object, "A")->AddComponent<engine::Button>();
    panel->disableModsButton = engine::GameObject::CreateChild(object, "B")->AddComponent<engine::Button>();
    // The panel attaches its listeners during this first frame. A count of exactly one catches a
    // listener that is missing as well as one added twice.
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(panel->disablePowerupsButton->onClick.listenerCount(), 1);
    EXPECT_EQ(panel->disableModsButton->onClick.listenerCount(), 1);
    panel->Toggle();
    EXPECT_TRUE(panel->Active());
    EXPECT_EQ(panel->animator->currentStateName(), "Show");
    engine::PointerEventData data;
    panel->disablePowerupsButton->OnPointerClick(data);
    EXPECT_TRUE(panel->Active());
    panel->Toggle();
    EXPECT_FALSE(panel->Active());
    EXPECT_EQ(panel->animator->currentStateName(), "Hide");
    engine::ResetEngine();
}

}  // namespace
