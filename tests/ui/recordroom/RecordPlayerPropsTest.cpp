/*
 * Checks the record room's props: the record player, a record's sleeve and the stage console. Each
 * test assembles its prop from bare objects, puts an item into the snap zone by force, steps the
 * engine and looks at what may be grabbed, heard or seen. Props are kept inactive until their
 * children and fields are in place, because the components look for these once switched on. Times
 * are simulated, so the checks fall at fixed points of an animation.
 */
#include "ui/recordroom/Game_VinylSleeve.h"
#include "ui/recordroom/Room_Console.h"
#include "ui/recordroom/Room_RecordPlayer.h"

#include "charts/Game_Track.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/vr/SnapDropZone.h"
#include "stages/room/Game_Stage.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::Game_Vinyl;

class RecordPlayerPropsTest : public orvex::testing::GameTest {
protected:
    static void Run(double seconds)
    {
        // Adding a half before the cut rounds to the nearest step, so a quotient that falls just
        // under 30 still gives 30 steps.
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) engine::Runtime::Step(0.02);
    }
    static Game_Vinyl* Record(const std::string& name)
    {
        auto* object = engine::GameObject::Create(name);
        auto* track = object->AddComponent<orvex::Game_Track>();
        // Name and author must be set before the vinyl component is added, because it builds the
        // object's name from them: "Band" and "Song" give "[Vinyl][Band-Song]".
        track->m_name = name;
        track->m_author = "Band";
        return object->AddComponent<Game_Vinyl>();
    }
    // 1000 samples at 1000 per second make a clip of one second, longer than the 0.6 s after which
    // the sleeve test checks for sound.
    static engine::AudioClipPtr Clip(const char* name) { return engine::AudioClip::Create(name, 1000, 1, 1000, false); }
    // A player (the button) beside its turntable zone under one parent.
    orvex::Room_RecordPlayer* MakePlayer()
    {
        auto* root = engine::GameObject::Create("[RecordPlayer]");
        root->SetActive(false);
        // The zone is a sibling of the button, not its child, so the player has to find it through
        // their common parent.
        engine::GameObject::CreateChild(root, "[Turntable]")->AddComponent<engine::SnapDropZone>();
        auto* button = engine::GameObject::CreateChild(root, "[Button]");
        engine::GameObject::CreateChild(button, "Sound")->AddComponent<engine::AudioSource>();
        auto* player = button->AddComponent<orvex::Room_RecordPlayer>();
        player->m_recorderArm = engine::GameObject::CreateChild(root, "Arm")->transform();
        player->m_recorderNeedle = engine::GameObject::CreateChild(root, "Needle")->transform();
        player->m_armRotation = {0.0f, 30.0f, 0.0f};
        player->m_needleRotation = {10.0f, 0.0f, 0.0f};
        player->m_buttonLabel = engine::GameObject::CreateChild(root, "Label")->AddComponent<engine::Text>();
        root->SetActive(true);
        return player;
    }
};

TEST_F(RecordPlayerPropsTest, ARecordLaidDownPlaysAndPressesDuringTheArmInAreIgnored)
{
    auto* player = MakePlayer();
    auto* hand = engine::GameObject::Create("RightController");
    Game_Vinyl* record = Record("Song");
    EXPECT_EQ(record->gameObject()->name(), "[Vinyl][Band-Song]");
    ASSERT_TRUE(player->DropZone()->ForceSnap(record->gameObject()));
    EXPECT_TRUE(player->IsProcessing()) << "it starts playing by itself";
    EXPECT_FALSE(record->isGrabbable);

    Run(0.6);
    // A full press 0.6 s into the arm's movement must change nothing; the arm still arrives on its
    // normal schedule.
    player->StartUsing(hand);
    player->StopUsing(hand);
    EXPECT_TRUE(player->IsProcessing());
    // The checks bracket the end of the movement: 0.6 + 0.8 = 1.4 s is too early, and 0.2 s more,
    // 1.6 s, is enough.
    Run(0.8);
    EXPECT_FALSE(player->ArmIn()) << "still moving at 1.4 s";
    Run(0.2);
    EXPECT_TRUE(player->ArmIn());
    EXPECT_FALSE(player->IsProcessing());
    EXPECT_EQ(player->m_buttonLabel->text(), "stop");
    EXPECT_TRUE(player->Spinning());
    EXPECT_FALSE(record->isGrabbable) << "a spinning record cannot be taken";

    // The release alone works the button; no StartUsing precedes it. The record becomes grabbable
    // again only after the arm has gone back.
    player->StopUsing(hand);
    Run(2.3);
    EXPECT_TRUE(player->ArmOut());
    EXPECT_EQ(player->m_buttonLabel->text(), "play");
    EXPECT_TRUE(record->isGrabbable);
}

TEST_F(RecordPlayerPropsTest, ARecordFromTheStoreStaysGrabbableAndDoesNotPlay)
{
    auto* player = MakePlayer();
    Game_Vinyl* record = Record("Song");
    // Must come before the snap, which uses the flag up. Without it, a snapped record starts
    // playing and is locked, as in the test above.
    player->SetIsFromCache(true);
    ASSERT_TRUE(player->DropZone()->ForceSnap(record->gameObject()));
    EXPECT_TRUE(record->isGrabbable);
    EXPECT_FALSE(player->IsProcessing());
    EXPECT_TRUE(player->ArmOut());
    EXPECT_TRUE(player->isUsable);
    EXPECT_FALSE(player->IsFromCache()) << "the flag serves one record";
    EXPECT_EQ(player->Track(), record->GameTrack());
}

TEST_F(RecordPlayerPropsTest, AnInactiveSongsRecordStaysInItsSleeve)
{
    auto* sleeveObject = engine::GameObject::Create("[Sleeve]");
    sleeveObject->SetActive(false);
    engine::GameObject::CreateChild(sleeveObject, "[Zone]")->AddComponent<engine::SnapDropZone>();
    auto* sleeve = sleeveObject->AddComponent<orvex::Game_VinylSleeve>();
    sleeve->m_restPoint = engine::GameObject::CreateChild(sleeveObject, "Rest")->transform();
    sleeve->m_useEndPoint = engine::GameObject::CreateChild(sleeveObject, "Out")->transform();
    sleeve->m_useEndPoint->SetLocalPosition({0.0f, 0.3f, 0.0f});
    sleeve->m_useClip = Clip("slide");
    sleeveObject->SetActive(true);
    Game_Vinyl* record = Record("Song");
    auto* zone = sleeveObject->GetComponentInChildren<engine::SnapDropZone>();
    ASSERT_TRUE(zone->ForceSnap(record->gameObject()));
    EXPECT_EQ(sleeve->GetInteractable(), record);
    // The sleeve appends the name of the record it holds to its own.
    EXPECT_EQ(sleeveObject->name(), "[Sleeve][Vinyl][Band-Song]");
    Run(0.4);
    EXPECT_FALSE(record->gameObject()->activeSelf()) << "inside and not held: hidden";

    auto* hand = engine::GameObject::Create("RightController");
    record->GameTrack()->m_trackIsActive = false;
    // Taken while the record rests in the sleeve, so an exact match later proves that it did not
    // move at all.
    const engine::Vector3 before = record->transform()->localPosition();
    sleeve->StartUsing(hand);
    Run(0.6);
    EXPECT_EQ(record->transform()->localPosition(), before);
    EXPECT_FALSE(record->isGrabbable);
    // The slide clip lasts a second, so it would still be playing after 0.6 s had it been started.
    // Silence here means that it was not.
    EXPECT_FALSE(sleeveObject->GetComponent<engine::AudioSource>()->isPlaying()) << "no sound either";

    // The refused use is ended first, so that the next StartUsing is a new one that sees the track
    // as active. The record then slides to the end point, 0.3 up.
    sleeve->StopUsing(hand);
    record->GameTrack()->m_trackIsActive = true;
    sleeve->StartUsing(hand);
    Run(0.6);
    EXPECT_NEAR(record->transform()->localPosition().y, 0.3f, 1e-4f);
    EXPECT_TRUE(record->isGrabbable);
}

TEST_F(RecordPlayerPropsTest, ALockedStagesCartridgeNeitherLightsNorSounds)
{
    auto* root = engine::GameObject::Create("[ConsoleRoot]");
    root->SetActive(false);
    engine::GameObject::CreateChild(root, "[Slot]")->AddComponent<engine::SnapDropZone>();
    auto* consoleObject = engine::GameObject::CreateChild(root, "[Console]");
    engine::GameObject::CreateChild(consoleObject, "Sound")->AddComponent<engine::AudioSource>();
    auto* console = consoleObject->AddComponent<orvex::Room_Console>();
    console->m_led = engine::GameObject::CreateChild(root, "Led")->AddComponent<engine::MeshRenderer>();
    // Both materials have the same name, so the lamp is judged by which object it holds, not by
    // what the material is called.
    console->m_OnMaterial = std::make_shared<engine::Material>("Standard");
    console->m_OffMaterial = std::make_shared<engine::Material>("Standard");
    console->m_cartridgeAttachedClip = Clip("attached");
    root->SetActive(true);
    auto* sound = consoleObject->GetComponentInChildren<engine::AudioSource>();

    struct Case {
        bool unlocked;
        bool lit;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        auto* cartridge = engine::GameObject::Create("Cartridge");
        cartridge->AddComponent<engine::Interactable>();
        // The lock state is set before the snap because the console decides at that moment whether
        // to accept the cartridge.
        cartridge->AddComponent<orvex::Game_Stage>()->m_stageIsActive = c.unlocked;
        ASSERT_TRUE(console->DropZone()->ForceSnap(cartridge));
        EXPECT_EQ(console->HasCartridge(), c.lit) << c.unlocked;
        EXPECT_EQ(console->m_led->sharedMaterial() == console->m_OnMaterial, c.lit) << c.unlocked;
        EXPECT_EQ(sound->isPlaying(), c.lit) << c.unlocked;
        // Empties the slot, lets a step pass and silences the source, so the next case cannot pass
        // or fail on what this one left behind.
        console->DropZone()->ForceUnsnap();
        engine::Runtime::Step(0.02);
        sound->Stop();
    }
}

}  // namespace
