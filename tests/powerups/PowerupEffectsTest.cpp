/*
 * Plays power-up effects through the real manager with a fake driver and an empty room, and checks
 * what the player would see, hear and feel. An attack flies in first and takes effect only on
 * arrival, where a shield can absorb it; its aura then lasts as long as the effect. The tests step
 * the engine for a number of seconds and read the effects' list of played names, the remaining
 * times and the driver's haptics count. Auras, icons and the pulsing platform tint are also
 * checked on their own.
 */
#include "powerups/PowerupEffects.h"
#include "PowerupFakes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "powerups/PowerupManager.h"
#include "powerups/PowerupPingPongColor.h"
#include "powerups/PowerupRandom.h"
#include "powerups/PowerupRoom.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using orvex::PType;
using powerupstest::FakeDriver;

// Stands for playing alone: there is no connection, there are no other players, and sending an
// event reports failure. Effects therefore stay on this machine.
struct NoRoom : orvex::PowerupRoom {
    bool ConnectedAndInRoom() const override { return false; }
    int LocalActor() const override { return 1; }
    bool HasLocalPlayer() const override { return false; }
    bool LocalCurrentlyPlaying() const override { return true; }
    std::vector<orvex::PowerupRoomPlayer> Players() const override { return {}; }
    bool RaisePowerupEvent(const nlohmann::json&) override { return false; }
};

class PowerupEffectsTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // A fixed seed makes random power-up types repeat. It is a static, so TearDown clears it
        // for later tests.
        orvex::PowerupRandom::fixedSeed = 1;
        effects = engine::GameObject::Create("effects")->AddComponent<orvex::PowerupEffects>();
        effects->persistentTemplate = AuraTemplate("aura");
        effects->spiralPositiveTemplate = AuraTemplate("spiral boost aura");
        effects->spiralNegativeTemplate = AuraTemplate("spiral attack aura");
        manager = engine::GameObject::Create("manager")->AddComponent<orvex::PowerupManager>();
        // The room, the templates and the effects are all in place before Init connects them to
        // the manager.
        manager->SetRoom(std::make_shared<NoRoom>());
        manager->Init(&driver, nullptr, nullptr, nullptr, effects);
    }
    void TearDown() override
    {
        orvex::PowerupRandom::fixedSeed.reset();
        GameTest::TearDown();
    }
    // An aura as the scene makes it: particles on it and on a child.
    static engine::GameObject* AuraTemplate(const std::string& name)
    {
        auto* aura = engine::GameObject::CreateTemplate(name);
        aura->AddComponent<engine::ParticleSystem>();
        engine::GameObject::CreateChild(aura, "sparks")->AddComponent<engine::ParticleSystem>();
        return aura;
    }
    // Steps of 0.02 s, 50 to a second, rounded to the nearest whole step; 0.5 s is 25 steps.
    void Play(float s) { engine::Runtime::StepFrames(static_cast<int>(s * 50 + 0.5f), 0.02); }
    // Played() grows over the whole test, so a count covers everything since the start and not
    // just the last step.
    std::size_t Count(const std::string& what) const
    {
        return static_cast<std::size_t>(std::count(effects->Played().begin(), effects->Played().end(), what));
    }

    FakeDriver driver;
    orvex::PowerupEffects* effects = nullptr;
    orvex::PowerupManager* manager = nullptr;
};

TEST_F(PowerupEffectsTest, AnIncomingAttackFliesInAndAShieldAbsorbsItWithoutHaptics)
{
    manager->TriggerNewPowerup(PType::Shield);
    ASSERT_TRUE(effects->activeShield);
    // The remaining time stays 0 while the attack is in flight, since its effect starts on
    // arrival.
    manager->ForcePowerupEffect(PType::Smol);
    EXPECT_EQ(manager->TimeRemaining(PType::Smol), 0) << "still on its way";
    Play(3);  // 100 units at the missile's speed, past the 1 s deflect window
    // The absorbed attack leaves only the impact behind: no damage, no running effect and no
    // haptics.
    EXPECT_EQ(Count("shield impact"), 1u);
    EXPECT_EQ(Count("damage"), 0u);
    EXPECT_EQ(manager->TimeRemaining(PType::Smol), 0);
    EXPECT_EQ(driver.haptics, 0);

    Play(3);  // the shield is gone
    EXPECT_FALSE(effects->activeShield);
    // The same attack again, now without a shield, is the counterpart: damage is played once, the
    // effect runs and the driver gives one haptic pulse.
    manager->ForcePowerupEffect(PType::Smol);
    Play(3);
    EXPECT_EQ(Count("damage"), 1u);
    EXPECT_GT(manager->TimeRemaining(PType::Smol), 0);
    EXPECT_EQ(driver.haptics, 1);
    // Its aura shows while it runs and goes when it ends.
    EXPECT_EQ(effects->Auras().size(), 1u);
    // Long enough to outlast the effect, after which its aura must have been taken down without
    // any further call.
    Play(15);
    EXPECT_TRUE(effects->Auras().empty());
}

TEST_F(PowerupEffectsTest, AnAuraIsACopyOfThePlaysTemplateInTheColourOfItsSide)
{
    orvex::InfoProviderStatics::Create();
    effects->positiveAuraColor = engine::Color(0, 1, 0.5f, 1);
    effects->negativeAuraColor = engine::Color(1, 0.2f, 0, 1);
    struct Case {
        bool spiral;
        bool positive;
        const engine::GameObject* source;
    };
    // Without spiral mode both sides share one template and differ only in colour; in spiral mode
    // each side has a template of its own.
    const Case cases[] = {
        {false, true, effects->persistentTemplate},
        {false, false, effects->persistentTemplate},
        {true, true, effects->spiralPositiveTemplate},
        {true, false, effects->spiralNegativeTemplate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spiral ? "spiral " : "") + (c.positive ? "boost" : "attack"));
        orvex::ModifierSelection::SetCurrentSpiralIntensity(c.spiral ? orvex::SpiralIntensity::Styled
                                                                     : orvex::SpiralIntensity::None);
        // If the mode had not switched, the expected template below would be the wrong one, so the
        // test stops here.
        ASSERT_EQ(orvex::ModifierSelection::SpiralModeEnabled(), c.spiral);
        orvex::Powerup* owner = manager->SpawnPowerup();
        // The power-up is the aura's owner, and the same pointer is needed to take the aura down
        // again.
        engine::GameObject* aura = effects->ActivatePersistent(c.positive, owner);
        ASSERT_NE(aura, nullptr);
        // Compares only the start of the name, so a copy may carry a suffix. The template names
        // are chosen so that none begins with another, which makes the prefix enough to tell them
        // apart.
        EXPECT_EQ(aura->name().rfind(c.source->name(), 0), 0u) << aura->name();
        EXPECT_EQ(aura->transform()->position(), engine::Vector3::zero);
        const auto particles = aura->GetComponentsInChildren<engine::ParticleSystem>(true);
        // The aura itself and its child, both of which have to take the side's colour.
        ASSERT_EQ(particles.size(), 2u);
        const engine::Color wanted = c.positive ? effects->positiveAuraColor : effects->negativeAuraColor;
        for (const auto* p : particles) EXPECT_EQ(p->main.startColor.color(), wanted);
        // The template keeps its own colour.
        EXPECT_NE(c.source->GetComponent<engine::ParticleSystem>()->main.startColor.color(), wanted);
        effects->DeactivatePersistent(owner);
        EXPECT_FALSE(aura->activeSelf());
    }

    // A scene without the template shows no aura and says so.
    engine::LogCapture log;
    // A null template is tolerated: activation returns null, and both it and the deactivation
    // write a log line instead of failing.
    effects->spiralNegativeTemplate = nullptr;
    orvex::ModifierSelection::SetCurrentSpiralIntensity(orvex::SpiralIntensity::Wild);
    orvex::Powerup* owner = manager->SpawnPowerup();
    EXPECT_EQ(effects->ActivatePersistent(false, owner), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "persistentEffect is null during activation for PowerupEffects"));
    effects->DeactivatePersistent(owner);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "_persistentEffect is null during deactivation for PowerupEffects"));
}

TEST_F(PowerupEffectsTest, AnIconOfAnyHeightIsShownPoint64Tall)
{
    auto* hud = engine::GameObject::Create("hud")->AddComponent<orvex::PowerupHUD>();
    hud->effects = effects;
    hud->icon = engine::GameObject::Create("icon")->AddComponent<engine::SpriteRenderer>();
    for (float pixels : {16.0f, 64.0f, 300.0f}) {
        auto texture = std::make_shared<engine::Texture2D>(8, static_cast<int>(pixels));
        // At 100 pixels per unit the sprites are 0.16, 0.64 and 3 units tall. To show each at 0.64
        // the icon must be scaled by 4, by 1 and by about 0.213.
        effects->icons[static_cast<std::size_t>(PType::Smol)] =
            engine::Sprite::Create(texture, engine::Rect(0, 0, 8, pixels), {0.5f, 0.5f}, 100.0f);
        hud->Show(PType::Smol);
        // The shown height is the sprite's own height times the icon's scale.
        const float shown = hud->icon->sprite->boundsSize().y * hud->icon->transform()->localScale().y;
        EXPECT_NEAR(shown, orvex::kPowerupIconHeight, 1e-5) << pixels;
    }
    // The held power-up shows until it is fired.
    hud->wrapper = engine::GameObject::Create("hud wrapper");
    // Hidden at first, so that being visible later can only come from collecting the power-up.
    hud->wrapper->SetActive(false);
    effects->hud = hud;
    // Init is run again now that the effects have a HUD.
    manager->Init(&driver, nullptr, nullptr, nullptr, effects);
    orvex::Powerup* p = manager->SpawnPowerup();
    manager->CollectPowerup(p);
    EXPECT_TRUE(hud->wrapper->activeSelf());
    EXPECT_EQ(hud->icon->sprite, effects->icons[static_cast<std::size_t>(p->Type())]);
    // Firing empties the held slot, and the HUD hides with it.
    manager->ActivatePowerup(true, nullptr);
    EXPECT_FALSE(hud->wrapper->activeSelf());
    // An unknown type shows the "none" icon.
    EXPECT_EQ(effects->GetPowerupSpriteByPType(static_cast<PType>(12)), effects->icons[0]);
}

TEST_F(PowerupEffectsTest, ThePlatformTintPulsesWhileAMissileFliesAndStopsASecondAfterItArrives)
{
    auto* pulse = engine::GameObject::Create("platform")->AddComponent<orvex::PowerupPingPongColor>();
    auto material = std::make_shared<engine::Material>("platform");
    pulse->materials = {material};
    // Brightness rises by 2 a second, so 25 steps of 0.02 s reach exactly 1.
    pulse->speedInterpolate = 2;  // black to white in half a second
    effects->pingPong = pulse;
    // The flight takes 110 / 200 = 0.55 s, so the pulse should end at about 1.55 s. The speed is
    // set before the attack is triggered.
    effects->speedMissile = 200;  // 110 units: just over half a second
    effects->TriggerAttack(true, PType::Smol);
    EXPECT_TRUE(pulse->active);
    Play(0.5f);
    EXPECT_FLOAT_EQ(material->GetColor("_TintColor").r, 1) << "at the bright end";
    EXPECT_FLOAT_EQ(material->GetColor("_TintColor").b, 1);
    // Now at 1.6 s. White was reached at 0.5 s and held for a second, so the way back began at
    // about 1.5 s and red has dropped below 1.
    Play(1.1f);  // waits a second at white, then heads back
    EXPECT_LT(material->GetColor("_TintColor").r, 1);
    Play(1.5f);
    EXPECT_FALSE(pulse->active) << "a second after the arrival";
    // The tint stays at whatever shade it had when the pulse stopped; it is not put back to its
    // starting colour.
    const engine::Color held = material->GetColor("_TintColor");
    Play(0.5f);
    EXPECT_EQ(material->GetColor("_TintColor"), held);
}

}  // namespace
