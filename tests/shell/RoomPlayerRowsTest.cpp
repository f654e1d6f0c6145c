// The room panel's player rows, the per-player settings panel and the
// favourites control, with the in-process room service: the local player
// hosts the room unless a test hands the host to another.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/NetworkView.h"
#include "engine/services/RoomService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "multiplayer/MultiplayerFavoritesController.h"
#include "multiplayer/MultiplayerPlayerItem.h"
#include "multiplayer/MultiplayerPlayerSettings.h"
#include "multiplayer/MultiplayerRoomController.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/OrvexSessionStats.h"
#include "multiplayer/SessionPlayerTemplate.h"
#include "shell/RoomPlayerRowLayout.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "state/RoomEvents.h"
#include "state/Strings.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvex::Game_InfoProvider;
using orvex::MultiplayerPlayerItem;
using orvex::MultiplayerPlayerSettings;
using orvex::OrvexSessionPlayer;

// Hosts a room as "me" and supplies the pieces of a player row. Player() makes a session player
// from the template, entering it as a member first unless it is "me", and RowFor() adds that
// player to the controller's list and binds a row to it. Rows find their player by list index, so
// a test that builds a list by hand must fill filterPlayers before binding.
class RoomPlayerRowsTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // These statics outlive a test, so they are cleared here and again in TearDown.
        orvex::PlatformStatus::ResetStatics();
        info = Game_InfoProvider::Create();
        rooms().SetNickName("me");
        rooms().ConnectUsingSettings();
        rooms().DispatchCallbacks();
        rooms().CreateRoom("room", orvex::RoomEvents::MakeRoomOptions(true));
        rooms().DispatchCallbacks();
        // The row and panel tests start from host rights, so a failed connection or room creation
        // stops here rather than showing up later as hidden buttons.
        ASSERT_TRUE(rooms().isMasterClient());
        original = orvex::MakeSessionPlayerTemplate();
        controller = engine::GameObject::Create("Room Panel")->AddComponent<orvex::MultiplayerRoomController>();
        // The controller is also reached through its static Instance; this makes sure it is the
        // one just created and not one left from an earlier test.
        ASSERT_EQ(orvex::MultiplayerRoomController::Instance, controller);
    }
    void TearDown() override
    {
        orvex::PlatformStatus::ResetStatics();
        GameTest::TearDown();
    }

    static engine::RoomService& rooms() { return engine::RoomService::Instance(); }
    static void Frame(int n = 1) { engine::Runtime::StepFrames(n, 0.1); }

    // The local player's copy, or a copy of another member's player that
    // enters the room now.
    OrvexSessionPlayer* Player(const std::string& nick, const std::string& userId, int wins = 0)
    {
        const int local = rooms().localPlayer().actorNumber;
        // "me" is already in the room as its creator, so its actor number is reused. Any other
        // nick joins now and gets a new one.
        const int actor = nick == "me" ? local : rooms().SimulatePlayerEntered(nick, userId);
        rooms().DispatchCallbacks();
        engine::GameObject* copy = engine::Object::Instantiate(original);
        auto* view = copy->GetComponent<engine::NetworkView>();
        // Ownership follows from comparing these two numbers: they are equal for "me" and differ
        // for the others. Both are set, with the instantiation data, before the copy is activated,
        // so components that start up on activation find them in place.
        view->localActorNumber = local;
        view->ownerActorNumber = actor;
        view->instantiationData = nlohmann::json::array({userId, false});
        copy->SetActive(true);
        auto* player = copy->GetComponent<OrvexSessionPlayer>();
        // Written after activation, so these values replace whatever the start-up code put there.
        player->id = userId;
        player->wins = wins;
        player->isMuted = false;
        return player;
    }

    // A row bound to `player` as the list binds its cells.
    MultiplayerPlayerItem* RowFor(OrvexSessionPlayer* player)
    {
        // Added before the bind below, because the row looks its player up by position: the second
        // player added gets index 1, the new size minus one.
        controller->filterPlayers.emplace_back(player);
        engine::GameObject* row = engine::Object::Instantiate(orvex::BuildMultiplayerPlayerRowTemplate(nullptr));
        row->SetActive(true);
        auto* item = row->GetComponent<MultiplayerPlayerItem>();
        item->ScrollCellIndex(static_cast<int>(controller->filterPlayers.size()) - 1);
        return item;
    }

    // Null counts as hidden. The object's own flag is read, not its parents', so a button can
    // count as shown while the group around it is switched off.
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
    template <class T>
    static bool Shown(const engine::Handle<T>& part)
    {
        // A handle to a GameObject is tested directly, while a handle to a component goes through
        // the object it sits on. The choice is made at compile time, so neither branch has to
        // compile for the other kind.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return Shown(part.get());
        else
            return part.get() && part->gameObject()->activeSelf();
    }

    Game_InfoProvider* info = nullptr;
    // The template the players are copied from; it does not enter the room itself.
    engine::GameObject* original = nullptr;
    orvex::MultiplayerRoomController* controller = nullptr;
};

TEST_F(RoomPlayerRowsTest, TheListsCellsShowTheControllersPlayersInOrderNumberedFromOne)
{
    OrvexSessionPlayer* host = Player("me", "u1");
    OrvexSessionPlayer* three = Player("three", "u3", 3);
    OrvexSessionPlayer* five = Player("five", "u5", 5);
    // The controller's order: non-hosts by wins, the host last.
    controller->filterPlayers = {five, three, host};

    auto* listObject = engine::GameObject::Create("Players");
    engine::RectTransform::Of(listObject);
    auto* list = listObject->AddComponent<engine::RecycledList>();
    list->cellTemplate = orvex::BuildMultiplayerPlayerRowTemplate(listObject->transform());
    list->viewportSize = 4;
    list->totalCount = 3;
    // Builds the cells from the template and count set above, so those must be assigned first.
    list->RefillCells();

    struct Expect {
        std::string number, name, score;
        bool crown, settings;
    };
    // Outside a song the score column holds the wins: 5, 3 and 0. The host's row has the crown; it
    // is also the local player's own row, so it has no settings button.
    const std::vector<Expect> expected{
        {"1", "five", "5", false, true}, {"2", "three", "3", false, true}, {"3", "me", "0", true, false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        engine::GameObject* cell = list->CellForIndex(static_cast<int>(i));
        ASSERT_NE(cell, nullptr) << i;
        auto* row = cell->GetComponent<MultiplayerPlayerItem>();
        // The list counts from 0 and the row from 1, so cell 0 has searchIndex 1 and shows "1".
        EXPECT_EQ(row->searchIndex, static_cast<int>(i) + 1);
        EXPECT_EQ(row->numberField->text(), expected[i].number) << i;
        EXPECT_EQ(row->nameField->text(), expected[i].name) << i;
        EXPECT_EQ(row->scoreField->text(), expected[i].score) << i;
        EXPECT_EQ(Shown(row->hostIcon), expected[i].crown) << i;
        EXPECT_EQ(Shown(row->settingsButton), expected[i].settings) << i;
        // The row borrows the audio source on the player's head, so a volume set through the row
        // acts on that player's voice.
        EXPECT_EQ(row->voiceSource.get(), row->baseClient->HeadAudioSource()) << i;
    }
    // The template itself never takes part.
    EXPECT_FALSE(list->cellTemplate->activeSelf());
}

TEST_F(RoomPlayerRowsTest, ARowRedrawsOnlyWhenAShownValueChanges)
{
    Player("me", "u1");
    OrvexSessionPlayer* other = Player("other", "u2", 1);
    MultiplayerPlayerItem* row = RowFor(other);
    ASSERT_EQ(row->nameField->text(), "other");

    // A marker written behind the row's back: any redraw would overwrite it with the real name, so
    // its survival proves that none took place.
    row->nameField->setText("stale");
    Frame(3);
    EXPECT_EQ(row->nameField->text(), "stale") << "nothing changed, nothing drawn";

    other->wins = 2;
    Frame();
    // Only the wins changed, yet the name is restored too: a redraw rewrites the row's fields
    // together.
    EXPECT_EQ(row->nameField->text(), "other");
    EXPECT_EQ(row->scoreField->text(), "2");

    // While anyone plays, the column follows the song's score.
    other->SessionStats()->score = 1234567;
    other->inGame = true;
    Frame();
    // The same column switches from wins to the song's score, grouped in thousands: 1234567
    // becomes "1,234,567".
    EXPECT_EQ(row->scoreField->text(), "1,234,567");
    EXPECT_EQ(row->numberField->color(), row->inGameColor);
    EXPECT_FALSE(Shown(row->readyIcon)) << "no ready mark in a song";

    // The score alone changes here, which shows that it is among the watched values during a song.
    other->SessionStats()->score = 2000000;
    Frame();
    EXPECT_EQ(row->scoreField->text(), "2,000,000");

    // The stored volume reaches the voice source with the next redraw.
    Game_InfoProvider::SetMultiplayerPlayerVolume("u2", 0.4f);
    Frame();
    EXPECT_FLOAT_EQ(row->voiceSource->volume(), 0.4f);
}

TEST_F(RoomPlayerRowsTest, ReadyAndMissingSongMarks)
{
    OrvexSessionPlayer* host = Player("me", "u1");
    OrvexSessionPlayer* other = Player("other", "u2");
    MultiplayerPlayerItem* hostRow = RowFor(host);
    MultiplayerPlayerItem* otherRow = RowFor(other);
    struct Case {
        bool ready, inGame, target;
        bool hostReadyMark, otherReadyMark, missing;
    };
    // The first case separates the two rows: nobody has pressed ready, but the host holds the song
    // and gets the mark while the other player does not. In the last case both have pressed ready
    // without the song, so neither gets the mark and the missing-song icon appears instead.
    const Case cases[] = {
        {false, false, true, true, false, false},  // the host is ready by holding the song
        {true, false, true, true, true, false},
        {true, true, true, false, false, false},   // in a song
        {true, false, false, false, false, true},  // without the song
    };
    for (const Case& c : cases) {
        // Both players get the same flags, so a difference between their marks can come only from
        // who is the host.
        for (OrvexSessionPlayer* p : {host, other}) {
            p->isSetAsReady = c.ready;
            p->inGame = c.inGame;
            p->hasTargetSong = c.target;
        }
        Frame();
        // The flags are printed as digits on failure: 101 means ready, not in a song, song
        // present.
        EXPECT_EQ(Shown(hostRow->readyIcon), c.hostReadyMark) << c.ready << c.inGame << c.target;
        EXPECT_EQ(Shown(otherRow->readyIcon), c.otherReadyMark) << c.ready << c.inGame << c.target;
        EXPECT_EQ(Shown(otherRow->missingSongIcon), c.missing) << c.ready << c.inGame << c.target;
    }
}

TEST_F(RoomPlayerRowsTest, OwnerControlsShowOnlyToTheHostWithItsSettingsOpenOnOtherRows)
{
    OrvexSessionPlayer* me = Player("me", "u1");
    OrvexSessionPlayer* other = Player("other", "u2");
    MultiplayerPlayerItem* ownRow = RowFor(me);
    MultiplayerPlayerItem* otherRow = RowFor(other);

    Frame();
    EXPECT_FALSE(Shown(otherRow->ownerControls)) << "host settings closed";
    // The change-host button does not depend on the settings being open; its own flag is set even
    // while the owner controls are hidden.
    EXPECT_TRUE(Shown(otherRow->changeHostButton));
    controller->showOwnerSettings = true;
    Frame();
    EXPECT_TRUE(Shown(otherRow->ownerControls));
    EXPECT_FALSE(Shown(ownRow->ownerControls));
    EXPECT_FALSE(Shown(ownRow->changeHostButton));
    EXPECT_TRUE(Shown(otherRow->globalMuteButton));
    EXPECT_FALSE(Shown(otherRow->globalUnmuteButton));

    // The host's kick closes the player's connection.
    otherRow->kickButton->onClick.Invoke();
    // The kick goes through the room service, so the member is gone only after a dispatch; looking
    // up its actor number then gives null.
    rooms().DispatchCallbacks();
    EXPECT_EQ(rooms().currentRoom()->Player(other->OwnerActorNumber()), nullptr);

    // Another host: this client's rows lose the controls, and its kick and
    // room-wide mute change nothing.
    OrvexSessionPlayer* third = Player("third", "u3");
    MultiplayerPlayerItem* thirdRow = RowFor(third);
    // The new host is in effect after the dispatch below. showOwnerSettings stays true from here
    // on, so controls that disappear do so because of the lost role and not because the settings
    // were closed.
    ASSERT_TRUE(rooms().SetMasterClient(third->OwnerActorNumber()));
    rooms().DispatchCallbacks();
    ASSERT_FALSE(rooms().isMasterClient());
    // Enters after the hand-over, so this row is bound by a client that is no longer the host,
    // while the third player's row was bound before. Both ways must end without the controls.
    OrvexSessionPlayer* fourth = Player("fourth", "u4");
    MultiplayerPlayerItem* fourthRow = RowFor(fourth);
    Frame();
    for (MultiplayerPlayerItem* row : {thirdRow, fourthRow}) {
        EXPECT_FALSE(Shown(row->ownerControls));
        EXPECT_FALSE(Shown(row->changeHostButton));
    }
    EXPECT_TRUE(Shown(thirdRow->hostIcon));
    EXPECT_FALSE(Shown(ownRow->hostIcon));
    // Called directly, as the buttons are hidden by now: the methods have to refuse by themselves
    // and not rely on the user being unable to press them.
    fourthRow->KickPlayer();
    fourthRow->GlobalMute();
    rooms().DispatchCallbacks();
    EXPECT_NE(rooms().currentRoom()->Player(fourth->OwnerActorNumber()), nullptr);
    EXPECT_FALSE(fourth->globalMuted);
}

TEST_F(RoomPlayerRowsTest, TheMuteIconShowsRoomMuteMuteAndSpeaking)
{
    Player("me", "u1");
    OrvexSessionPlayer* other = Player("other", "u2");
    MultiplayerPlayerItem* row = RowFor(other);
    struct Case {
        bool muted, roomMuted, speaking;
        bool mutedSprite;
        // A pointer to a member rather than a colour, so the table names which of the row's
        // colours is meant and the value is read from the row itself in the check below.
        engine::Color MultiplayerPlayerItem::*colour;
    };
    // The states have an order of precedence: room mute, then the local mute, then speaking. With
    // the room mute on and the player speaking, the icon still takes the room mute's colour and
    // the muted sprite.
    const Case cases[] = {
        {false, false, false, false, &MultiplayerPlayerItem::unmutedColor},
        {false, false, true, false, &MultiplayerPlayerItem::speakingColor},
        {true, false, true, true, &MultiplayerPlayerItem::mutedColor},  // no speaking colour while muted
        {false, true, true, true, &MultiplayerPlayerItem::roomMutedColor},
        {true, true, false, true, &MultiplayerPlayerItem::roomMutedColor},
    };
    for (const Case& c : cases) {
        other->isMuted = c.muted;
        other->globalMuted = c.roomMuted;
        other->speaking = c.speaking;
        // Redraws at once without stepping a frame, so the result depends on the three flags just
        // set.
        row->Refresh();
        const std::string at = std::to_string(c.muted) + std::to_string(c.roomMuted) + std::to_string(c.speaking);
        EXPECT_EQ(row->muteIcon->sprite(), c.mutedSprite ? row->mutedSprite : row->unmutedSprite) << at;
        EXPECT_EQ(row->muteIcon->color(), row->*c.colour) << at;
    }
}

// --- the per-player panel ---

class PlayerSettingsPanelTest : public RoomPlayerRowsTest {
protected:
    void SetUp() override
    {
        RoomPlayerRowsTest::SetUp();
        Player("me", "u1");
        first = Player("first", "u2");
        second = Player("second", "u3");
        firstRow = RowFor(first);
        secondRow = RowFor(second);
        panel = orvex::BuildMultiplayerPlayerSettingsPanel(nullptr);
        // Set before a test first shows the panel, because the ban question is filled from this
        // text: {0} becomes the player's name, giving "Ban first?".
        info->orvexStrings->Languages["en"]["copyConfirmBanPlayer"] = "Ban {0}?";
        Game_InfoProvider::SetCurrentLangString("en");
    }
    std::string Volume() const { return panel->volumeField->text(); }

    OrvexSessionPlayer* first = nullptr;
    OrvexSessionPlayer* second = nullptr;
    MultiplayerPlayerItem* firstRow = nullptr;
    MultiplayerPlayerItem* secondRow = nullptr;
    MultiplayerPlayerSettings* panel = nullptr;
};

TEST_F(PlayerSettingsPanelTest, ASecondRowClosesTheOpenPanelAndOpensItOnTheNextPress)
{
    // Before the first Show every action does nothing.
    panel->ChangeLocalVolume(false);
    panel->DefaultAction();
    panel->ConfirmBanAction();
    // A player without a stored volume reads as 1.0, so this also shows that the calls above
    // stored nothing for the first guest.
    EXPECT_EQ(Game_InfoProvider::GetMultiplayerPlayerVolume("u2"), 1.0f);

    // Toggle opens a closed panel on the given row and closes an open one, even when the row is a
    // different one. Moving from one player to the next therefore takes two presses.
    panel->Toggle(firstRow);
    EXPECT_TRUE(panel->Active());
    EXPECT_EQ(panel->PlayerItem(), firstRow);
    EXPECT_EQ(panel->playerNameField->text(), "first");
    EXPECT_EQ(panel->animator->currentStateName(), "Show");
    EXPECT_EQ(panel->confirmString, "Ban first?");
    EXPECT_EQ(panel->confirmText->text(), panel->confirmString);

    panel->Toggle(secondRow);
    EXPECT_FALSE(panel->Active());
    EXPECT_EQ(panel->animator->currentStateName(), "Hide");
    panel->Toggle(secondRow);
    EXPECT_TRUE(panel->Active());
    EXPECT_EQ(panel->playerNameField->text(), "second");

    // The ban asks first; cancel and a new Show both drop the question.
    panel->banButton->onClick.Invoke();
    EXPECT_TRUE(Shown(panel->confirmBanWrap));
    panel->cancelBanButton->onClick.Invoke();
    EXPECT_FALSE(Shown(panel->confirmBanWrap));
    // Leaves the question open on purpose, so the Show that follows has something to drop. Without
    // that, an agreed ban could be carried over to another player.
    panel->BanAction();
    panel->Show(firstRow);
    EXPECT_FALSE(Shown(panel->confirmBanWrap));
    panel->BanAction();
    panel->confirmBanButton->onClick.Invoke();
    EXPECT_FALSE(Shown(panel->confirmBanWrap));
    // Confirming closes the question and the whole panel, whereas cancelling closed just the
    // question.
    EXPECT_FALSE(panel->Active());
}

TEST_F(PlayerSettingsPanelTest, VolumeStepsByTenthsBetweenSilenceAndFull)
{
    panel->Show(firstRow);
    EXPECT_EQ(Volume(), "100%");
    // Three steps of a tenth take 100% to 70%. The result is checked in the label, the voice
    // source and the stored setting, since one press has to update all three.
    for (int i = 0; i < 3; ++i) panel->volumeDownButton->onClick.Invoke();
    EXPECT_EQ(Volume(), "70%");
    EXPECT_FLOAT_EQ(firstRow->voiceSource->volume(), 0.7f);
    EXPECT_FLOAT_EQ(Game_InfoProvider::GetMultiplayerPlayerVolume("u2"), 0.7f);
    EXPECT_EQ(Game_InfoProvider::GetMultiplayerPlayerVolume("u3"), 1.0f) << "only that player";
    // From 70% seven steps reach silence and the other three must change nothing. Upwards, ten of
    // the twelve steps reach full volume and two are held there.
    for (int i = 0; i < 10; ++i) panel->ChangeLocalVolume(false);
    EXPECT_EQ(Volume(), "0%");
    for (int i = 0; i < 12; ++i) panel->volumeUpButton->onClick.Invoke();
    EXPECT_EQ(Volume(), "100%");

    // The local mute greys the number and swaps the image; the number stays.
    panel->ChangeLocalVolume(false);
    panel->muteButton->onClick.Invoke();
    EXPECT_TRUE(firstRow->voiceSource->mute());
    EXPECT_EQ(panel->muteImage->sprite(), panel->mutedSprite);
    EXPECT_EQ(panel->volumeField->color(), MultiplayerPlayerSettings::MUTED_VOLUME_COLOR);
    // Muting leaves the level alone, so lifting the mute brings the player back at 90% and not at
    // full volume.
    EXPECT_EQ(Volume(), "90%");
    panel->ToggleMuteAction();
    EXPECT_FALSE(firstRow->voiceSource->mute());
    EXPECT_EQ(panel->muteImage->sprite(), panel->unmutedSprite);
    EXPECT_EQ(panel->volumeField->color(), engine::Color::white);
}

TEST_F(PlayerSettingsPanelTest, TheHostsResetLiftsTheRoomMuteAndANonHostsResetOnlyTheLocalVolume)
{
    panel->Show(firstRow);
    EXPECT_TRUE(Shown(panel->banButton));
    EXPECT_TRUE(Shown(panel->GlobalMuteGO()));
    EXPECT_FALSE(Shown(panel->GlobalUnmuteGO()));
    panel->globalMuteButton->onClick.Invoke();
    // Seen without a dispatch: the host's own copy of the player changes as soon as the button is
    // pressed, and the mute and unmute buttons swap with it.
    EXPECT_TRUE(first->globalMuted);
    EXPECT_FALSE(Shown(panel->GlobalMuteGO()));
    EXPECT_TRUE(Shown(panel->GlobalUnmuteGO()));

    // With the room mute above, three things now differ from the defaults: the volume at 90%, the
    // local mute and the room mute. One reset has to clear them all.
    panel->ChangeLocalVolume(false);
    panel->ToggleMuteAction();
    panel->defaultButton->onClick.Invoke();
    EXPECT_FALSE(first->globalMuted) << "the host's reset lifts the room mute";
    EXPECT_TRUE(Shown(panel->GlobalMuteGO()));
    EXPECT_FALSE(Shown(panel->GlobalUnmuteGO()));
    EXPECT_FALSE(firstRow->voiceSource->mute());
    EXPECT_EQ(Volume(), "100%");

    // Another host: the open panel drops the host's controls at its next update.
    second->globalMuted = true;
    panel->Show(secondRow);
    // The panel was opened with host rights and stays open over the hand-over, so the buttons
    // already on screen have to be withdrawn.
    ASSERT_TRUE(rooms().SetMasterClient(first->OwnerActorNumber()));
    rooms().DispatchCallbacks();
    panel->UpdatePanel();
    EXPECT_FALSE(Shown(panel->banButton));
    EXPECT_FALSE(Shown(panel->GlobalMuteGO()));
    // Both room-mute buttons are hidden now, not swapped, even though the player is muted for the
    // room.
    EXPECT_FALSE(Shown(panel->GlobalUnmuteGO()));

    panel->ChangeLocalVolume(false);
    panel->ToggleMuteAction();
    panel->GlobalUnmuteAction();
    // A reset by a non-host is not refused as a whole: the local volume and mute go back to their
    // defaults, and the room mute is left out.
    panel->DefaultAction();
    EXPECT_TRUE(second->globalMuted) << "a non-host cannot lift it";
    EXPECT_FALSE(secondRow->voiceSource->mute());
    EXPECT_EQ(Volume(), "100%");
}

// --- the favourites control ---

TEST_F(RoomPlayerRowsTest, TheFavouritesControlAddsAndRemovesTheRoomsSong)
{
    auto* root = engine::GameObject::Create("Favourites");
    // Kept inactive until both buttons are assigned, so start-up code that runs on activation can
    // already find them.
    root->SetActive(false);
    auto* control = root->AddComponent<orvex::MultiplayerFavoritesController>();
    auto button = [root](const char* name) {
        return engine::GameObject::CreateChild(root, name)->AddComponent<engine::Button>();
    };
    control->addButton = button("Add");
    control->removeButton = button("Remove");
    root->SetActive(true);

    // A song is identified by title, artist and hash together, the same three values the
    // favourites lookup takes.
    control->SetSong("Lantern Run", "Orvex", "abc");
    EXPECT_TRUE(Shown(control->addButton));
    EXPECT_FALSE(Shown(control->removeButton));
    // The click stores the song and updates the control at once: one of the two buttons is shown
    // at a time, matching the song's current state.
    control->addButton->onClick.Invoke();
    EXPECT_TRUE(Game_InfoProvider::IsFavoritesList("Lantern Run", "Orvex", "abc"));
    EXPECT_FALSE(Shown(control->addButton));
    EXPECT_TRUE(Shown(control->removeButton));

    // Another song shows its own state; the first stays a favourite.
    control->SetSong("Other", "Band", "def");
    EXPECT_TRUE(Shown(control->addButton));
    // Coming back to the first song must bring back its remove button from the stored list, as the
    // control showed another song in between.
    control->SetSong("Lantern Run", "Orvex", "abc");
    control->removeButton->onClick.Invoke();
    EXPECT_FALSE(Game_InfoProvider::IsFavoritesList("Lantern Run", "Orvex", "abc"));
    EXPECT_TRUE(Shown(control->addButton));
}

}  // namespace
