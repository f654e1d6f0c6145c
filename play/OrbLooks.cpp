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
#include "play/OrbLooks.h"
#include "play/TrackController.h"

namespace orvex {

namespace {

// Paints what the player sees of the play's state: orbs and rings, note materials, platform tiles
// and the feet marker, with small helpers that skip missing renderers and materials. DoShader is
// the centre for the orbs, and UpdateTwoHandLook calls it when the hands meet or part in a
// two-hand section. Platform flashes come one tile at a time or all at once, and the flag
// areAllAnimating lets the second kind hold back the first. Tween callbacks reach their objects
// through handles, since a stage can be left while a tween is running.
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

void SetShared(engine::Renderer* renderer, const engine::Color& c)
{
    // Writes to the shared material, where SetColor writes to the renderer's own, so one renderer
    // of a kind is enough to recolour the others that share it. Emission is set along with the
    // base colour.
    if (!renderer || !renderer->sharedMaterial()) return;
    renderer->sharedMaterial()->SetColor("_Color", c);
    renderer->sharedMaterial()->SetColor("_EmissionColor", c);
}

void SetActive(engine::GameObject* object, bool on)
{
    // Lets the callers below pass objects that a stage does not have.
    if (object) object->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------- orbs

void OrbLooks::DoShader(bool chageColor, AllowedControl control)
{
    // Stored even when no colour is to change, so a call with false also sets which hand is
    // allowed.
    g.allowedControl = control;
    engine::Color left = g.m_defaultIndicatorColorLeft, right = g.m_defaultIndicatorColorRight;
    if (chageColor) {
        // In a one-hand section the idle hand is greyed with the disabled colour. For both hands
        // the shared colour shows only while the controllers are close; held apart, each keeps its
        // default.
        if (control == AllowedControl::Right) {
            left = g.m_disabledIndicatorColor;
            right = g.m_OneHandSpecialIndicatorColor;
        } else if (control == AllowedControl::Left) {
            left = g.m_OneHandSpecialIndicatorColor;
            right = g.m_disabledIndicatorColor;
        } else if (g.rightControllerIndicator && g.rightControllerIndicator->areControllsClose) {
            left = right = g.m_TwoHandSpecialIndicatorColor;
        }
    }
    const float strength = g.m_maxMinEmissionStrength[0];
    // Both hands go through the same steps, so a change made here holds for left and right. The
    // orb alone takes emission; the rings and the rim get just the base colour.
    for (auto [orb, ring, punch, rim, c] :
         {std::tuple{g.m_leftIndicatorRenderer, g.m_leftIndicadorRing, g.m_leftIndicadorRingPunch,
                     g.m_leftNeonIndicatorRender, left},
          std::tuple{g.m_rightIndicatorRenderer, g.m_rightIndicadorRing, g.m_rightIndicadorRingPunch,
                     g.m_rightNeonIndicatorRender, right}}) {
        SetColor(orb, c, true);
        if (orb && orb->material()) orb->material()->SetFloat("_EmissionStrength", strength);
        SetColor(ring, c, false);
        SetColor(punch, c, false);
        SetRimColor(rim, c);
    }
    // The boxing fill follows the orbs, so it is set from the same two colours.
    BoxingModeHelper::SetFillColors(left, right);
}

void OrbLooks::UpdatePunchRingsL()
{
    // The objects are looked up once, on the first call that finds a ring. The punch ring is
    // looked up along with it, so it must be set by then: later calls do not search for it again.
    if (!g.m_leftIndicadorGO) {
        g.m_leftIndicadorGO = g.m_leftIndicadorRing ? g.m_leftIndicadorRing->gameObject() : nullptr;
        g.m_leftIndicadorPunchGO = g.m_leftIndicadorRingPunch ? g.m_leftIndicadorRingPunch->gameObject() : nullptr;
    }
    // Exactly one of the two rings is switched on: a threshold of 0 shows the plain ring, 1 or
    // more the punch ring.
    const bool force = g.notePunchThreshold >= 1;
    SetActive(g.m_leftIndicadorGO, !force);
    SetActive(g.m_leftIndicadorPunchGO, force);
}

void OrbLooks::UpdatePunchRingsR()
{
    // Kept in step with the left side, with its own pair of cached objects.
    if (!g.m_rightIndicadorGO) {
        g.m_rightIndicadorGO = g.m_rightIndicadorRing ? g.m_rightIndicadorRing->gameObject() : nullptr;
        g.m_rightIndicadorPunchGO = g.m_rightIndicadorRingPunch ? g.m_rightIndicadorRingPunch->gameObject() : nullptr;
    }
    const bool force = g.notePunchThreshold >= 1;
    SetActive(g.m_rightIndicadorGO, !force);
    SetActive(g.m_rightIndicadorPunchGO, force);
}

void OrbLooks::ToggleChromaControllers()
{
    if (g.rightControllerIndicator) g.rightControllerIndicator->ToggleChromaColors();
    if (g.leftControllerIndicator) g.leftControllerIndicator->ToggleChromaColors();
}

// Hides the idle hand's rings through the objects that UpdatePunchRingsL and UpdatePunchRingsR
// look up, so those must have run before; an object not yet found is silently skipped. A later
// ring update would switch a ring of the hidden hand on again.
void OrbLooks::DisableOneHandeController()
{
    if (!g.OneHandMode()) return;
    // The hand holding the pointer plays; the other one goes.
    const bool hideLeft = g.PointerController() == 0;
    if (hideLeft) {
        SetActive(g.m_leftIndicadorGO, false);
        SetActive(g.m_leftIndicadorPunchGO, false);
        // Just the renderer is switched off, so the orb's object stays active while it cannot be
        // seen.
        if (g.m_leftIndicatorRenderer) g.m_leftIndicatorRenderer->SetEnabled(false);
    } else {
        SetActive(g.m_rightIndicadorGO, false);
        SetActive(g.m_rightIndicadorPunchGO, false);
        if (g.m_rightIndicatorRenderer) g.m_rightIndicatorRenderer->SetEnabled(false);
    }
}

void OrbLooks::HideCloseEffects()
{
    SetActive(g.m_Special1Close, false);
    SetActive(g.m_Special2Close, false);
    // The spin variants are touched only where they can be in use: with rotation mode on or on an
    // experience stage.
    if ((g.hasStateObject() && g.inputs().RotationModeEnabled != 0) || g.IsExperienceStage()) {
        SetActive(g.m_Special1CloseSpin, false);
        SetActive(g.m_Special2CloseSpin, false);
    }
}

void OrbLooks::HideOpenEffects()
{
    SetActive(g.m_Special1Open, false);
    SetActive(g.m_Special2Open, false);
    // Same condition as in HideCloseEffects; the two must agree, or a spin effect of one state
    // could stay on beside the other.
    if ((g.hasStateObject() && g.inputs().RotationModeEnabled != 0) || g.IsExperienceStage()) {
        SetActive(g.m_Special1OpenSpin, false);
        SetActive(g.m_Special2OpenSpin, false);
    }
}

// Repaints the orbs on a change and not in each frame. areTheControllersChecked remembers whether
// the hands were last seen close, and updateControllRenders asks for one repaint.
void OrbLooks::UpdateTwoHandLook()
{
    if (g.isOnSpecialMode && g.isType2Special) {
        const bool close = g.rightControllerIndicator && g.rightControllerIndicator->areControllsClose;
        // Hands that meet set both flags and are painted below in the two-hand colour. While they
        // stay together nothing more happens; when they part, the repaint finds them apart and
        // DoShader falls back to the defaults.
        if (close && !g.areTheControllersChecked) {
            g.updateControllRenders = g.areTheControllersChecked = true;
        } else if (!close && g.areTheControllersChecked) {
            g.updateControllRenders = true;
            g.areTheControllersChecked = false;
        }
    } else if (g.updateControllRenders) {
        // Outside a two-hand section a request still open puts the default colours back. It is
        // cleared here, so the block below does not paint over them.
        g.updateControllRenders = false;
        g.DoShader(false, AllowedControl::Both);
    }
    // Also serves a request raised elsewhere while a two-hand section runs, even if the hands have
    // not moved.
    if (g.updateControllRenders) {
        g.updateControllRenders = false;
        g.DoShader(true, AllowedControl::Both);
    }
}

// ---------------------------------------------------------------- note colours

void OrbLooks::SetNoteColors(const std::vector<engine::Color>& noteColors)
{
    // The order is right, left, one-hand, two-hand. A list of any other length is ignored as a
    // whole, so the colours are not left half changed.
    if (noteColors.size() != 4) return;
    engine::Color* stored[4] = {&g.m_defaultIndicatorColorRight, &g.m_defaultIndicatorColorLeft,
                                &g.m_OneHandSpecialIndicatorColor, &g.m_TwoHandSpecialIndicatorColor};
    for (std::size_t kind = 0; kind < 4; ++kind) {
        // A kind no note has shown yet keeps its colour.
        if (!g.noteRenderers[kind]) continue;
        *stored[kind] = noteColors[kind];
        // The plain note, its holo form and the rail of one kind change together; forms that are
        // not there are skipped.
        SetShared(g.noteRenderers[kind], noteColors[kind]);
        SetShared(g.noteRenderersHolo[kind], noteColors[kind]);
        SetShared(g.railRenderers[kind], noteColors[kind]);
    }
}

// ---------------------------------------------------------------- platform and feet

void OrbLooks::ResetPlatformColors()
{
    // Black is the tiles' resting colour. The flags are rebuilt to the size of the list, which
    // also frees a tile whose flash was cut short.
    for (engine::Renderer* renderer : g.m_platformRenderers)
        if (renderer && renderer->material()) renderer->material()->SetColor("_Color", engine::Color::black);
    g.isPlatformAnimating.assign(g.m_platformRenderers.size(), false);
}

void OrbLooks::DoPlatformColors(const engine::Color& c, float /*glow*/)
{
    // The callback holds a handle and not the driver itself, so a flash that ends after the stage
    // is gone does nothing.
    engine::Handle<GameControlManager> self(&g);
    for (engine::Renderer* renderer : g.m_platformRenderers) {
        if (!renderer || !renderer->material()) continue;
        // Set only once a tile with a material is found; with none, no tween would ever clear it
        // and single flashes would stay blocked.
        g.areAllAnimating = true;
        const auto material = renderer->material();
        // A single flash may still run on this tile, and two tweens would pull its colour both
        // ways.
        engine::Tweens::Kill(material.get());
        engine::Tweens::ColorTo(material, c, g.m_platformColorDurationAll)
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([self] {
                GameControlManager* d = self.get();
                if (!d) return;
                // Each tile's tween ends in this same reset. They start in one call with one
                // duration, so they finish together.
                d->areAllAnimating = false;
                d->ResetPlatformColors();
            });
    }
}

// Flashes the next tile in turn, so that hits in a row travel round the platform. It gives way to
// a flash of all tiles.
void OrbLooks::DoPlatformColorsSingle(const engine::Color& singleColor)
{
    if (g.m_platformRenderers.empty() || g.areAllAnimating) return;
    // The flags must match the list before they are indexed; tiles that are new start as idle.
    if (g.isPlatformAnimating.size() != g.m_platformRenderers.size())
        g.isPlatformAnimating.resize(g.m_platformRenderers.size(), false);
    if (g.currPlatformIndex < 0 || g.currPlatformIndex >= static_cast<int>(g.m_platformRenderers.size()))
        g.currPlatformIndex = 0;
    const std::size_t index = static_cast<std::size_t>(g.currPlatformIndex);
    // When the tile whose turn it is still flashes, this flash is dropped and the turn does not
    // move on.
    if (g.isPlatformAnimating[index]) return;
    engine::Renderer* renderer = g.m_platformRenderers[index];
    if (renderer && renderer->material()) {
        g.isPlatformAnimating[index] = true;
        const auto material = renderer->material();
        engine::Tweens::Kill(material.get());
        engine::Handle<GameControlManager> self(&g);
        engine::Tweens::ColorTo(material, singleColor, g.m_plataformColorDurationSingle)
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([self, index] {
                GameControlManager* d = self.get();
                // The list may have been replaced by a shorter one during the flash, so the index
                // is checked again before it is used.
                if (d && index < d->isPlatformAnimating.size()) d->isPlatformAnimating[index] = false;
            });
    }
    // With 4 tiles, 3 goes back to 0. A tile without a renderer or material is passed over in the
    // same way, so it cannot hold up the turn. The list is not empty here, so the division is
    // sound.
    g.currPlatformIndex = (g.currPlatformIndex + 1) % static_cast<int>(g.m_platformRenderers.size());
}

void OrbLooks::DoPlatformParticles()
{
    if (!g.m_platformSpcParticles) return;
    // The colour is chosen at the start of a burst; a call during one leaves it as it is. Parent
    // and children take the section's colour before they play.
    if (!g.m_platformSpcParticles->isPlaying()) {
        const engine::Color c = g.SectionColor();
        g.m_platformSpcParticles->main.startColor = c;
        for (engine::ParticleSystem* child : g.m_platformSpcParticlesChilds)
            if (child) child->main.startColor = c;
        g.m_platformSpcParticles->Simulate(0, true, true);
    }
    g.m_platformSpcParticles->Play();
}

namespace {

void FadeFeet(engine::SpriteRenderer* feet, const engine::Color& to, float duration)
{
    if (!feet) return;
    // Ends a fade still under way, so that DoFeetColor and ResetFeetColors can interrupt each
    // other. The new fade carries the sprite as its target, which is how the next call finds it.
    engine::Tweens::Kill(feet);
    engine::Handle<engine::SpriteRenderer> handle(feet);
    // Reads the colour through the handle, so the fade starts from what is showing, even in the
    // middle of an earlier one.
    engine::Tweens::To([handle] { return handle ? handle.get()->color : engine::Color::black; },
                       [handle](const engine::Color& c) {
                           if (auto* f = handle.get()) f->color = c;
                       },
                       to, duration)
        .SetTarget(feet)
        .SetLink(handle);
}

}  // namespace

void OrbLooks::DoFeetColor() { FadeFeet(g.m_feetRenderer, g.SectionColor(), g.m_feetColorDuration); }

// The feet rest in the left hand's default colour, not in black like the platform.
void OrbLooks::ResetFeetColors() { FadeFeet(g.m_feetRenderer, g.m_defaultIndicatorColorLeft, g.m_feetColorDuration); }

void OrbLooks::UpdatePlatformRenderers(std::vector<engine::Renderer*> newRenderers)
{
    // The list, its flags and the turn are replaced together; a flag or index kept from the old
    // tiles could block or miss a new one.
    g.m_platformRenderers = std::move(newRenderers);
    g.isPlatformAnimating.assign(g.m_platformRenderers.size(), false);
    g.currPlatformIndex = 0;
}

// ---------------------------------------------------------------- stage hooks

void OrbLooks::CallStageEvents(int evt_target) { g.stageHooks.CallStageEvents(evt_target); }

void OrbLooks::CallStageScoreEvents()
{
    // Without a score manager the stage still gets its event, with a score of 0.
    g.stageHooks.CallStageScoreEvents(Game_ScoreManager::s_instance ? Game_ScoreManager::s_instance->currentScore : 0);
}

void OrbLooks::CallStageTimeEvents() { g.stageHooks.CallStageTimeEvents(g.playTime); }

void OrbLooks::CallStageComboEvents()
{
    // The same holds for the combo: the hook is called with 0 when there is no manager.
    g.stageHooks.CallStageComboEvents(Game_ScoreManager::s_instance ? Game_ScoreManager::s_instance->currentCombo : 0);
}

// ---------------------------------------------------------------- the driver's names

void GameControlManager::DoShader(bool chageColor, AllowedControl control)
{
    m_orbLooks->DoShader(chageColor, control);
}
void GameControlManager::UpdatePunchRingsL() { m_orbLooks->UpdatePunchRingsL(); }
void GameControlManager::UpdatePunchRingsR() { m_orbLooks->UpdatePunchRingsR(); }
void GameControlManager::ToggleChromaControllers() { m_orbLooks->ToggleChromaControllers(); }
void GameControlManager::DisableOneHandeController() { m_orbLooks->DisableOneHandeController(); }
void GameControlManager::HideCloseEffects() { m_orbLooks->HideCloseEffects(); }
void GameControlManager::HideOpenEffects() { m_orbLooks->HideOpenEffects(); }
void GameControlManager::SetNoteColors(const std::vector<engine::Color>& noteColors)
{
    m_orbLooks->SetNoteColors(noteColors);
}
void GameControlManager::ResetPlatformColors() { m_orbLooks->ResetPlatformColors(); }
void GameControlManager::DoPlatformColors(const engine::Color& c, float glow) { m_orbLooks->DoPlatformColors(c, glow); }
void GameControlManager::DoPlatformColorsSingle(const engine::Color& singleColor)
{
    m_orbLooks->DoPlatformColorsSingle(singleColor);
}
void GameControlManager::DoPlatformParticles() { m_orbLooks->DoPlatformParticles(); }
void GameControlManager::DoFeetColor() { m_orbLooks->DoFeetColor(); }
void GameControlManager::ResetFeetColors() { m_orbLooks->ResetFeetColors(); }
void GameControlManager::UpdatePlatformRenderers(std::vector<engine::Renderer*> newRenderers)
{
    m_orbLooks->UpdatePlatformRenderers(newRenderers);
}
void GameControlManager::CallStageEvents(int evt_target) { m_orbLooks->CallStageEvents(evt_target); }
void GameControlManager::CallStageScoreEvents() { m_orbLooks->CallStageScoreEvents(); }
void GameControlManager::CallStageTimeEvents() { m_orbLooks->CallStageTimeEvents(); }
void GameControlManager::CallStageComboEvents() { m_orbLooks->CallStageComboEvents(); }

}  // namespace orvex
