/*
 * Checks the smaller parts of the record room: the store of light switches and prop poses, the
 * wall light switch, the car emitter and the list of movie quotes. Each scene test builds its own
 * objects, drives them by direct calls, trigger messages or Runtime::Step, and reads public
 * fields, Prefs and transforms back. Set-up order matters: Prefs are written before the store is
 * made, and the emitter is wired before its object becomes active.
 */
#include "ui/recordroom/Room_Cache.h"
#include "ui/recordroom/Room_CarEmitter.h"
#include "ui/recordroom/Room_Lights.h"
#include "ui/recordroom/Room_QuotesDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

using orvex::Room_Cache;

class RoomPropsTest : public orvex::testing::GameTest {
protected:
    static Room_Cache* MakeStore() { return engine::GameObject::Create("[RoomCache]")->AddComponent<Room_Cache>(); }
};

// The three cases cover a stored 0, a stored number other than 0 or 1, and no stored value. A 7
// reads as on and is written back as 1, while the absent ceilings key reads as on and is created
// with 1.
TEST_F(RoomPropsTest, StoredLightSwitchesReadAsOnUnlessZeroAndComeBackAsOneOrZero)
{
    struct Case {
        const char* key;
        std::optional<int> stored;
        bool on;
        int written;
    };
    const Case cases[] = {{Room_Cache::_areaKey, 0, false, 0},
                          {Room_Cache::_wallsKey, 7, true, 1},
                          {Room_Cache::_ceilingsKey, std::nullopt, true, 1}};
    for (const Case& c : cases)
        if (c.stored) engine::Prefs::SetInt(c.key, *c.stored);
    Room_Cache* store = MakeStore();
    EXPECT_FALSE(store->AreLightsState());
    EXPECT_TRUE(store->WallLightsState());
    EXPECT_TRUE(store->CeilingLightsState());
    for (const Case& c : cases) {
        EXPECT_TRUE(engine::Prefs::HasKey(c.key)) << c.key;
        // The default of -1 tells a missing key from a stored 0, which a default of 0 would hide.
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), c.written) << c.key;
    }
    store->SetWallLightsState(false);
    EXPECT_EQ(engine::Prefs::GetInt(Room_Cache::_wallsKey, -1), 0);
}

TEST_F(RoomPropsTest, ASecondStoreRemovesItselfAndTheFirstKeepsItsPoses)
{
    Room_Cache* first = MakeStore();
    first->SetEnableCollisions(true);
    auto* prop = engine::GameObject::Create("Trumpet");
    prop->SetTag("Prop");
    auto* collider = prop->AddComponent<engine::BoxCollider>();
    prop->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    // The first Enter stores (1, 2, 3) for the prop. The second is sent from (9, 9, 9) and must
    // not replace that pose, or a prop that was moved and touched again would be restored to the
    // wrong place.
    engine::SendTriggerMessage(*first->gameObject(), engine::TriggerMessage::Enter, *collider);
    prop->transform()->SetLocalPosition({9.0f, 9.0f, 9.0f});
    engine::SendTriggerMessage(*first->gameObject(), engine::TriggerMessage::Enter, *collider);
    ASSERT_NE(first->GetFromCache("Trumpet"), nullptr);
    EXPECT_EQ(first->GetFromCache("Trumpet")->at(0), (engine::Vector3{1.0f, 2.0f, 3.0f})) << "the first touch's pose";
    EXPECT_EQ(prop->tag(), "Untagged");

    Room_Cache* second = MakeStore();
    engine::Runtime::Step(0.02);
    EXPECT_EQ(Room_Cache::s_instance, first);
    (void)second;
    // The count is taken after a step, by which time the second store is gone. The static instance
    // must still point at the first one.
    EXPECT_EQ(engine::Object::FindObjectsOfType<Room_Cache>().size(), 1u);
    EXPECT_NE(first->GetFromCache("Trumpet"), nullptr);

    auto* room = engine::GameObject::Create("[Room]");
    // The prop still stands at (9, 9, 9) when it goes under the room, so it is the restore that
    // has to bring back (1, 2, 3).
    prop->transform()->SetParent(room->transform(), false);
    first->RestoreRoomState(room->transform());
    EXPECT_EQ(prop->transform()->localPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
}

TEST_F(RoomPropsTest, LightSwitchesActOnlyWhileTheLightsAreOn)
{
    auto* lights = engine::GameObject::Create("[Lights]")->AddComponent<orvex::Room_Lights>();
    lights->m_mainWrapperVol = engine::GameObject::Create("[Wrapper]");
    lights->m_wallLightsVol = engine::GameObject::CreateChild(lights->m_mainWrapperVol, "Walls");
    lights->TurnOffAllLights();
    // The wall state starts as on, and this toggle must be dropped, not remembered. If it counted,
    // the toggle after TurnOnAllLights would turn the walls on again and the last check would
    // fail.
    lights->ToggleWalls();
    EXPECT_TRUE(lights->WallLightsState()) << "all lights off: the switch changes nothing";
    lights->TurnOnAllLights(false);
    lights->ToggleWalls();
    EXPECT_FALSE(lights->WallLightsState());
}

class CarEmitterTest : public orvex::testing::GameTest {
protected:
    orvex::Room_CarEmitter* MakeEmitter(float acceleration)
    {
        auto* object = engine::GameObject::Create("[Cars]");
        // The object stays inactive until the prefab and the acceleration are set, because
        // activation starts the emitter with these values. The pool of 20 cars is already there
        // when this function returns.
        object->SetActive(false);
        auto* emitter = object->AddComponent<orvex::Room_CarEmitter>();
        emitter->m_carPrefab = engine::GameObject::CreateTemplate("Car");
        emitter->m_carsAcceleration = acceleration;
        object->SetActive(true);
        return emitter;
    }
    // Steps until the next car leaves.
    static void NextEmission(orvex::Room_CarEmitter* emitter)
    {
        const int before = emitter->m_currentCar;
        // A change of m_currentCar is the sign that a car has left. The limit of 100 steps of 0.1
        // s, ten seconds in all, makes a stalled emitter fail its test instead of hanging it.
        for (int i = 0; i < 100 && emitter->m_currentCar == before; ++i) engine::Runtime::Step(0.1);
    }
};

TEST_F(CarEmitterTest, TheTwentyFirstCarIsCarZeroAgain)
{
    // Without acceleration the cars stay where they start, so none is hidden for distance and all
    // 20 can be active at once.
    auto* emitter = MakeEmitter(0.0f);
    ASSERT_EQ(emitter->m_carsStorage.size(), 20u);
    EXPECT_EQ(emitter->m_carsStorage[0]->name(), orvex::Room_CarEmitter::CAR_NAME);
    for (int i = 0; i < 20; ++i) NextEmission(emitter);
    for (auto* car : emitter->m_carsStorage) EXPECT_TRUE(car->activeSelf());
    // m_currentCar is the index of the car that leaves next: after cars 0 to 19 it wraps to 0, and
    // after the 21st departure it is 1.
    EXPECT_EQ(emitter->m_currentCar, 0);
    // Car 0 is pushed off its start so that the check for zero proves its position is reset on
    // reuse.
    emitter->m_carsStorage[0]->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    NextEmission(emitter);
    EXPECT_EQ(emitter->m_carsStorage[0]->transform()->localPosition(), engine::Vector3::zero);
    EXPECT_EQ(emitter->m_currentCar, 1);
}

TEST_F(CarEmitterTest, ACarAtTheClippingDistanceIsHiddenInThatFrame)
{
    auto* emitter = MakeEmitter(15.0f);
    auto* far = emitter->m_carsStorage[0];
    auto* near = emitter->m_carsStorage[1];
    // Both cars are switched on by hand, without waiting for an emission. They differ only in
    // their start, 5 against 4 along z, so a single step must hide one and keep the other.
    far->SetActive(true);
    near->SetActive(true);
    far->transform()->SetLocalPosition({0.0f, 0.0f, 5.0f});
    near->transform()->SetLocalPosition({0.0f, 0.0f, 4.0f});
    engine::Runtime::Step(0.1);
    EXPECT_FALSE(far->activeSelf());
    EXPECT_TRUE(near->activeSelf());
    // An acceleration of 15 over a step of 0.1 s gives 1.5 units.
    EXPECT_NEAR(near->transform()->localPosition().x, -1.5f, 1e-4f) << "along minus its right axis";
}

TEST(MovieQuotes, TheScreenDrawsFromFiftySevenLines)
{
    // The set drops repeated lines, so 57 means 57 different texts. Quotes() is called twice, and
    // both calls must refer to the same container for the two iterators to form a range.
    std::set<std::string> distinct(orvex::Utill_MovieQuotes::Quotes().begin(),
                                   orvex::Utill_MovieQuotes::Quotes().end());
    EXPECT_EQ(distinct.size(), 57u);
    EXPECT_EQ(distinct.count(""), 0u);
}

}  // namespace
