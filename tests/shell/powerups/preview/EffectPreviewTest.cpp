/*
 * Plays the multiplayer effect preview through its desktop keys and checks what can be seen and
 * heard. Z sends a missile, X brings one in, V toggles the shield, C fires the power burst and B
 * toggles the aura. Each test loads the scene into a reset engine and then moves time on by hand,
 * since nothing advances between steps. Results are read from the clip on the master audio source,
 * the particle systems, the animator flags and the pulsing tint.
 */
#include "powerups/preview/EffectPreview.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/vr/Input.h"
#include "shell/EffectPreviewScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
namespace E = orvex::Multyplayer::Effect;

// The preview scene built as the runner opens it, driven by its desktop keys.
class EffectPreviewTest : public ::testing::Test {
protected:
    // Can be called again inside a test: it resets the engine, builds the scene afresh and looks
    // up both components anew. The old pointers must not be used after the reset.
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        orvex::RegisterEffectPreviewScene();
        engine::SceneManager::LoadSceneNow(orvex::EFFECT_PREVIEW_SCENE);
        Frames(1);
        control = engine::Object::FindObjectOfType<E::ControlMultiplayerParticle>();
        pulse = engine::Object::FindObjectOfType<E::PingPongColor>();
        ASSERT_NE(control, nullptr);
        ASSERT_NE(pulse, nullptr);
    }
    void TearDown() override { engine::ResetEngine(); }

    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 72.0);
    }
    // Rounds up to whole frames, so at least the asked time passes: 1.7 s is 122.4 frames and runs
    // 123.
    static void Seconds(double s) { Frames(static_cast<int>(std::ceil(s * 72.0))); }
    // Takes two frames, one with the key down and one with it up, so that pressing the same key
    // twice gives two separate presses.
    static void Press(KeyCode key)
    {
        Input::PressKey(key);
        Frames(1);
        Input::ReleaseKey(key);
        Frames(1);
    }
    static std::size_t Missiles() { return engine::Object::FindObjectsOfType<E::AttackMissile>().size(); }
    // Names the clip that was set last, whether or not it is still sounding, and gives an empty
    // string when there is none.
    std::string Sound() const
    {
        const auto& clip = control->m_audioMaster->clip();
        return clip ? clip->name() : "";
    }
    // A missing or hidden effect is not playing, and one stopped particle system is enough to say
    // no. An effect without particle systems passes as soon as it is active.
    static bool Playing(GameObject* effect)
    {
        if (!effect || !effect->activeSelf()) return false;
        for (auto* p : effect->GetComponentsInChildren<engine::ParticleSystem>())
            if (!p->isPlaying()) return false;
        return true;
    }

    E::ControlMultiplayerParticle* control = nullptr;
    E::PingPongColor* pulse = nullptr;
};

TEST_F(EffectPreviewTest, StartsWithEveryEffectHiddenAndTheShieldOff)
{
    EXPECT_FALSE(control->activeShield);
    for (GameObject* effect :
         {control->m_attack.particleShield, control->m_attack.particleDamage, control->m_attack.apparition,
          control->m_attack.launch, control->m_power.particle, control->m_power.persistent})
        EXPECT_FALSE(effect->activeSelf()) << effect->name();
    EXPECT_EQ(control->m_attack.particles.size(), 2u);
    EXPECT_TRUE(control->m_shield.buttonUnbroke->enabled());
    EXPECT_EQ(pulse->actualColor, pulse->minColor);
    EXPECT_FALSE(pulse->activatePingPong);
}

TEST_F(EffectPreviewTest, TwoMissilesKeepTheTintPulsingUntilOneSecondAfterTheLastArrives)
{
    Press(KeyCode::Z);
    EXPECT_EQ(Sound(), "missile activate");
    EXPECT_TRUE(Playing(control->m_attack.launch));
    // Puts the second launch 38 frames, about 0.53 s, after the first, so that their flights and
    // their pulse times overlap.
    Seconds(0.5);
    Press(KeyCode::Z);
    EXPECT_EQ(Missiles(), 2u);
    EXPECT_TRUE(pulse->activatePingPong);

    // 20 m at 10 m/s: the first lands near 2 s, the second half a second later.
    Seconds(1.7);
    EXPECT_TRUE(control->m_attack.apparition->activeSelf()) << "the first missile has arrived";
    // Now about 3.47 s after the first launch. The first missile's stop fell due near 3 s and the
    // second's is due near 3.53 s, so this moment tells the two apart.
    Seconds(1.2);
    EXPECT_TRUE(pulse->activatePingPong) << "the first arrival's stop must not end the second's pulse";
    EXPECT_EQ(Missiles(), 1u) << "each missile removes itself a second after it lands";
    Seconds(0.3);
    EXPECT_FALSE(pulse->activatePingPong);
    EXPECT_EQ(Missiles(), 0u);
    // Once the pulse has stopped, the tint has to stay at the colour it had reached.
    const engine::Color held = pulse->actualColor;
    Seconds(1);
    EXPECT_EQ(pulse->actualColor, held);
}

TEST_F(EffectPreviewTest, AnIncomingMissileIsStoppedByTheShieldOrHits)
{
    struct Case {
        bool shield;
        const char* sound;
    };
    for (const Case& c : {Case{true, "shield hit"}, Case{false, "missile damage"}}) {
        SCOPED_TRACE(c.sound);
        // Each case needs a new scene, because V toggles: a shield left on by the first case would
        // still be there in the second.
        SetUp();
        if (c.shield) Press(KeyCode::V);
        ASSERT_EQ(control->activeShield, c.shield);
        Press(KeyCode::X);
        EXPECT_EQ(Sound(), "missile coming");
        EXPECT_TRUE(Playing(control->m_attack.apparition)) << "the far end shows where it comes from";
        Seconds(2.5);
        EXPECT_EQ(Sound(), c.sound);
        // Exactly one of the two effects may play, so both are compared with the shield's state.
        EXPECT_EQ(Playing(control->m_attack.particleShield), c.shield);
        EXPECT_EQ(Playing(control->m_attack.particleDamage), !c.shield);
    }
}

TEST_F(EffectPreviewTest, ThePowerUpBurstTheShieldAndTheAuraFollowTheirKeys)
{
    Press(KeyCode::C);
    EXPECT_EQ(Sound(), "power activate");
    EXPECT_TRUE(Playing(control->m_power.particle));

    auto& s = control->m_shield;
    // The same key switches on and then off with the same sound, so only the flags show the
    // direction. The unbroken button is the inverse of the others.
    for (bool on : {true, false}) {
        Press(KeyCode::V);
        EXPECT_EQ(Sound(), "shield activate");
        EXPECT_EQ(control->activeShield, on);
        EXPECT_EQ(s.shieldAnimation->GetBool("ActivateSpine"), on);
        EXPECT_EQ(s.iconAnimation->GetBool("ActivateShield"), on);
        EXPECT_EQ(s.buttonBrokeAnimation->GetBool("ActivateBroke"), on);
        EXPECT_EQ(s.buttonUnbroke->enabled(), !on);
    }

    auto* aura = control->m_power.persistent->GetComponent<engine::ParticleSystem>();
    Press(KeyCode::B);
    EXPECT_EQ(Sound(), "persistent activate");
    EXPECT_TRUE(control->m_power.persistent->activeSelf());
    EXPECT_TRUE(aura->emission.enabled);
    Press(KeyCode::B);
    EXPECT_EQ(Sound(), "persistent deactivate");
    // Off is read from the emission and not from the object being hidden, since particles already
    // out can live on after emission stops.
    EXPECT_FALSE(aura->emission.enabled);
}

}  // namespace
