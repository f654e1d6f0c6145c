// The looks of one play: the orbs' colours and rings, the special-section
// effect objects, the note colours of each kind, the platform flashes, the
// feet marker and the stage's hooks.
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "notes/BoxingModeHelper.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_ScoreManager.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"

namespace orvex {

namespace {

// A missing renderer or material is skipped, so DoShader can pass its optional orb and ring slots
// without testing them first. The emission colour is written when asked for: the orbs glow, the
// rings take the base colour alone.
void SetColor(engine::Renderer* renderer, const engine::Color& c, bool emission)
{
    if (!renderer) return;
    const auto material = renderer->material();
    if (!material) return;
    material->SetColor("_Color", c);
    if (emission) material->SetColor("_EmissionColor", c);
}

// The neon rim's colour is its last material.
void SetRimColor(engine::Renderer* renderer, const engine::Color& c)
{
    if (!renderer) return;
    auto materials = renderer->materials();
    if (!materials.empty() && materials.back()) materials.back()->SetColor("_Color", c);
}

// Writes through sharedMaterial() where SetColor uses material(), and sets the emission colour
// together with the base colour. SetNoteColors relies on the null test for kinds that lack a holo
// or rail renderer.
void SetShared(engine::Renderer* renderer, const engine::Color& c)
{
    if (!renderer || !renderer->sharedMaterial()) return;
    renderer->sharedMaterial()->SetColor("_Color", c);
    renderer->sharedMaterial()->SetColor("_EmissionColor", c);
}

void SetActive(engine::GameObject* object, bool on)
{
    if (object) object->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------- orbs

void GameControlManager::DoShader(bool chageColor, AllowedControl control)
{
    // The control is stored even when chageColor is false, and in that case it has no say in the
    // colours: both hands go back to their defaults.
    allowedControl = control;
    engine::Color left = m_defaultIndicatorColorLeft, right = m_defaultIndicatorColorRight;
    // With Right, the left orb takes the disabled colour and the right one the one-hand special
    // colour; Left mirrors that. Any other control gives both hands the two-hand colour, but just
    // while the right indicator reports the controllers close. With the hands apart, or with no
    // right indicator, no branch applies and the defaults set above stay.
    if (chageColor) {
        if (control == AllowedControl::Right) {
            left = m_disabledIndicatorColor;
            right = m_OneHandSpecialIndicatorColor;
        } else if (control == AllowedControl::Left) {
            left = m_OneHandSpecialIndicatorColor;
            right = m_disabledIndicatorColor;
        } else if (rightControllerIndicator && rightControllerIndicator->areControllsClose) {
            left = right = m_TwoHandSpecialIndicatorColor;
        }
    }
    const float strength = m_maxMinEmissionStrength[0];
    // Each tuple ties one hand's orb, ring, punch ring and neon rim to its colour, so both hands
    // pass through the same steps. A missing piece is skipped without holding back the rest of
    // that hand.
    for (auto [orb, ring, punch, rim, c] :
         {std::tuple{m_leftIndicatorRenderer, m_leftIndicadorRing, m_leftIndicadorRingPunch, m_leftNeonIndicatorRender, left},
          std::tuple{m_rightIndicatorRenderer, m_rightIndicadorRing, m_rightIndicadorRingPunch, m_rightNeonIndicatorRender,
                     right}}) {
        SetColor(orb, c, true);
        if (orb && orb->material()) orb->material()->SetFloat("_EmissionStrength", strength);
        SetColor(ring, c, false);
        SetColor(punch, c, false);
        SetRimColor(rim, c);
    }
    // The boxing fill takes the same pair of colours, so it has to be updated whenever the orbs
    // are or the two would disagree.
    BoxingModeHelper::SetFillColors(left, right);
}

// Shows one of the left hand's two rings, picked by notePunchThreshold: 0 gives the plain ring, 1
// or more the punch ring. It must run again after the threshold changes, as
// EnableForceModeForTutorial does.
void GameControlManager::UpdatePunchRingsL()
{
    // Both objects are looked up together, and the test is on the plain ring's object alone. Once
    // that is held, later calls skip the lookup; without a plain ring it is repeated on each call.
    if (!m_leftIndicadorGO) {
        m_leftIndicadorGO = m_leftIndicadorRing ? m_leftIndicadorRing->gameObject() : nullptr;
        m_leftIndicadorPunchGO = m_leftIndicadorRingPunch ? m_leftIndicadorRingPunch->gameObject() : nullptr;
    }
    const bool force = notePunchThreshold >= 1;
    SetActive(m_leftIndicadorGO, !force);
    SetActive(m_leftIndicadorPunchGO, force);
}

// The right hand's counterpart of UpdatePunchRingsL, with its own cached objects and the same
// threshold, so both hands show the same kind of ring after the pair is called.
void GameControlManager::UpdatePunchRingsR()
{
    if (!m_rightIndicadorGO) {
        m_rightIndicadorGO = m_rightIndicadorRing ? m_rightIndicadorRing->gameObject() : nullptr;
        m_rightIndicadorPunchGO = m_rightIndicadorRingPunch ? m_rightIndicadorRingPunch->gameObject() : nullptr;
    }
    const bool force = notePunchThreshold >= 1;
    SetActive(m_rightIndicadorGO, !force);
    SetActive(m_rightIndicadorPunchGO, force);
}

void GameControlManager::ToggleChromaControllers()
{
    if (rightControllerIndicator) rightControllerIndicator->ToggleChromaColors();
    if (leftControllerIndicator) leftControllerIndicator->ToggleChromaColors();
}

// The rings are reached through the objects that UpdatePunchRingsL and UpdatePunchRingsR look up,
// and one that is still null is passed over. Call this after those two: either of them switches
// one ring of its hand on again, whatever was hidden here.
void GameControlManager::DisableOneHandeController()
{
    if (!OneHandMode()) return;
    // The hand holding the pointer plays; the other one goes.
    const bool hideLeft = PointerController() == 0;
    // Pointer value 0 hides the left hand and any other value the right. The rings go by
    // deactivating their objects, while the orb's object stays active and just its renderer is
    // disabled.
    if (hideLeft) {
        SetActive(m_leftIndicadorGO, false);
        SetActive(m_leftIndicadorPunchGO, false);
        if (m_leftIndicatorRenderer) m_leftIndicatorRenderer->SetEnabled(false);
    } else {
        SetActive(m_rightIndicadorGO, false);
        SetActive(m_rightIndicadorPunchGO, false);
        if (m_rightIndicatorRenderer) m_rightIndicatorRenderer->SetEnabled(false);
    }
}

// Switches off the close-hands effect of both specials. The spin variants are touched in rotation
// mode or on an experience stage; otherwise they are left as they are. hasStateObject() comes
// first in the test so that inputs() is not asked without a state object.
void GameControlManager::HideCloseEffects()
{
    SetActive(m_Special1Close, false);
    SetActive(m_Special2Close, false);
    if ((hasStateObject() && inputs().RotationModeEnabled != 0) || IsExperienceStage()) {
        SetActive(m_Special1CloseSpin, false);
        SetActive(m_Special2CloseSpin, false);
    }
}

// The open-hands counterpart of HideCloseEffects, under the same condition for the spin variants.
// A condition changed in one of the two has to be changed in the other.
void GameControlManager::HideOpenEffects()
{
    SetActive(m_Special1Open, false);
    SetActive(m_Special2Open, false);
    if ((hasStateObject() && inputs().RotationModeEnabled != 0) || IsExperienceStage()) {
        SetActive(m_Special1OpenSpin, false);
        SetActive(m_Special2OpenSpin, false);
    }
}

// Repaints the orbs when the hands meet or part during a type 2 special, rather than on every
// call. areTheControllersChecked remembers the last state acted on, and updateControllRenders is
// the request that the end of the method serves and clears.
void GameControlManager::UpdateTwoHandLook()
{
    if (isOnSpecialMode && isType2Special) {
        const bool close = rightControllerIndicator && rightControllerIndicator->areControllsClose;
        // Say the hands start apart: nothing happens. When they meet, both flags go up and
        // DoShader paints the two-hand colour. While they stay close neither branch matches. When
        // they part, the request is raised again, and DoShader then finds them apart and falls
        // back to the default colours.
        if (close && !areTheControllersChecked) {
            updateControllRenders = areTheControllersChecked = true;
        } else if (!close && areTheControllersChecked) {
            updateControllRenders = true;
            areTheControllersChecked = false;
        }
    } else if (updateControllRenders) {
        // Outside the section a pending request means going back to the defaults. It is cleared
        // before DoShader, so the check further down does not ask for the special colours in the
        // same call.
        updateControllRenders = false;
        DoShader(false, AllowedControl::Both);
    }
    if (updateControllRenders) {
        updateControllRenders = false;
        DoShader(true, AllowedControl::Both);
    }
}

// ---------------------------------------------------------------- note colours

void GameControlManager::SetNoteColors(const std::vector<engine::Color>& noteColors)
{
    // A list of any other length is ignored whole, so a partial palette cannot leave the kinds
    // half updated. The order is fixed by the table below: right, left, one-hand special, two-hand
    // special.
    if (noteColors.size() != 4) return;
    engine::Color* stored[4] = {&m_defaultIndicatorColorRight, &m_defaultIndicatorColorLeft,
                                &m_OneHandSpecialIndicatorColor, &m_TwoHandSpecialIndicatorColor};
    for (std::size_t kind = 0; kind < 4; ++kind) {
        // A kind no note has shown yet keeps its colour.
        if (!noteRenderers[kind]) continue;
        *stored[kind] = noteColors[kind];
        // The three note materials change at once, but the orbs do not: they pick up the stored
        // colours the next time DoShader runs.
        SetShared(noteRenderers[kind], noteColors[kind]);
        SetShared(noteRenderersHolo[kind], noteColors[kind]);
        SetShared(railRenderers[kind], noteColors[kind]);
    }
}

// ---------------------------------------------------------------- platform and feet

void GameControlManager::ResetPlatformColors()
{
    for (engine::Renderer* renderer : m_platformRenderers)
        if (renderer && renderer->material()) renderer->material()->SetColor("_Color", engine::Color::black);
    // The flags are sized to the renderer list again and cleared, so DoPlatformColorsSingle may
    // use any panel next.
    isPlatformAnimating.assign(m_platformRenderers.size(), false);
}

// Flashes the whole platform: every panel that has a material goes to c and back in two yoyo
// loops, then is set to black. While that runs, areAllAnimating makes DoPlatformColorsSingle
// refuse its flashes.
void GameControlManager::DoPlatformColors(const engine::Color& c, float /*glow*/)
{
    // The tween can outlive the driver, so the callback holds a handle and gives up when it no
    // longer resolves.
    engine::Handle<GameControlManager> self(this);
    for (engine::Renderer* renderer : m_platformRenderers) {
        if (!renderer || !renderer->material()) continue;
        // Raised inside the loop, after the null test: if no panel can flash there is no tween to
        // lower the flag again, and single flashes would stay blocked.
        areAllAnimating = true;
        const auto material = renderer->material();
        // A single flash may still be running on this material. It is stopped first so that two
        // tweens do not write the same colour.
        engine::Tweens::Kill(material.get());
        engine::Tweens::ColorTo(material, c, m_platformColorDurationAll)
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([self] {
                GameControlManager* d = self.get();
                if (!d) return;
                d->areAllAnimating = false;
                d->ResetPlatformColors();
            });
    }
}

// Flashes one panel per call and moves round the platform. currPlatformIndex is the panel to try
// next, and isPlatformAnimating holds one flag per panel, matched by position.
void GameControlManager::DoPlatformColorsSingle(const engine::Color& singleColor)
{
    // The empty test also protects the modulo at the end, which would otherwise divide by zero.
    if (m_platformRenderers.empty() || areAllAnimating) return;
    if (isPlatformAnimating.size() != m_platformRenderers.size())
        isPlatformAnimating.resize(m_platformRenderers.size(), false);
    // The index is brought back to 0 if the list no longer reaches that far.
    if (currPlatformIndex < 0 || currPlatformIndex >= static_cast<int>(m_platformRenderers.size())) currPlatformIndex = 0;
    const std::size_t index = static_cast<std::size_t>(currPlatformIndex);
    // A panel that is still flashing swallows this call. The index is not moved, so the next call
    // tries the same panel again.
    if (isPlatformAnimating[index]) return;
    engine::Renderer* renderer = m_platformRenderers[index];
    if (renderer && renderer->material()) {
        isPlatformAnimating[index] = true;
        const auto material = renderer->material();
        engine::Tweens::Kill(material.get());
        engine::Handle<GameControlManager> self(this);
        engine::Tweens::ColorTo(material, singleColor, m_plataformColorDurationSingle)
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([self, index] {
                GameControlManager* d = self.get();
                // The flag list may have been replaced by a shorter one since the flash began, as
                // UpdatePlatformRenderers does, so the captured index is checked again before use.
                if (d && index < d->isPlatformAnimating.size()) d->isPlatformAnimating[index] = false;
            });
    }
    // The step is taken even when the slot had no renderer or material, so an empty slot costs one
    // call and does not stop the round. With four panels, index 3 is followed by 0.
    currPlatformIndex = (currPlatformIndex + 1) % static_cast<int>(m_platformRenderers.size());
}

void GameControlManager::DoPlatformParticles()
{
    if (!m_platformSpcParticles) return;
    // The section colour is given to the system and its children just when it is stopped. A call
    // that comes while it is playing goes straight to Play and leaves the start colours alone.
    if (!m_platformSpcParticles->isPlaying()) {
        const engine::Color c = SectionColor();
        m_platformSpcParticles->main.startColor = c;
        for (engine::ParticleSystem* child : m_platformSpcParticlesChilds)
            if (child) child->main.startColor = c;
        m_platformSpcParticles->Simulate(0, true, true);
    }
    m_platformSpcParticles->Play();
}

namespace {

// Fades the feet sprite from whatever colour it has now, so a fade that interrupts another carries
// on without a jump.
void FadeFeet(engine::SpriteRenderer* feet, const engine::Color& to, float duration)
{
    if (!feet) return;
    // This finds the earlier fade because each one is registered with SetTarget(feet) below.
    // Without that target, DoFeetColor and ResetFeetColors could pull the sprite two ways at once.
    engine::Tweens::Kill(feet);
    engine::Handle<engine::SpriteRenderer> handle(feet);
    // Getter and setter go through the handle since the sprite may be gone while the tween still
    // runs. The black is just a value to return in that case.
    engine::Tweens::To([handle] { return handle ? handle.get()->color : engine::Color::black; },
                       [handle](const engine::Color& c) {
                           if (auto* f = handle.get()) f->color = c;
                       },
                       to, duration)
        .SetTarget(feet)
        .SetLink(handle);
}

}  // namespace

void GameControlManager::DoFeetColor() { FadeFeet(m_feetRenderer, SectionColor(), m_feetColorDuration); }

// The resting colour is the left hand's default, which SetNoteColors can change, so the feet
// return to the current left colour and not to a fixed one.
void GameControlManager::ResetFeetColors() { FadeFeet(m_feetRenderer, m_defaultIndicatorColorLeft, m_feetColorDuration); }

void GameControlManager::UpdatePlatformRenderers(std::vector<engine::Renderer*> newRenderers)
{
    m_platformRenderers = std::move(newRenderers);
    // Flags and index refer to positions in the list, so they start afresh together with it.
    isPlatformAnimating.assign(m_platformRenderers.size(), false);
    currPlatformIndex = 0;
}

// ---------------------------------------------------------------- stage hooks

void GameControlManager::CallStageEvents(int evt_target) { stageHooks.CallStageEvents(evt_target); }

void GameControlManager::CallStageScoreEvents()
{
    // Without a score manager the hooks are still called, with a score of 0.
    stageHooks.CallStageScoreEvents(Game_ScoreManager::s_instance ? Game_ScoreManager::s_instance->currentScore : 0);
}

void GameControlManager::CallStageTimeEvents() { stageHooks.CallStageTimeEvents(playTime); }

void GameControlManager::CallStageComboEvents()
{
    stageHooks.CallStageComboEvents(Game_ScoreManager::s_instance ? Game_ScoreManager::s_instance->currentCombo : 0);
}

}  // namespace orvex
