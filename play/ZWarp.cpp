// The power-up manager of a play and the z-warp power-up's stretch of the
// track outside spin play, with the note power-ups' looks at release.
#include "play/ZWarp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "notes/Game_Note.h"
#include "play/GameControlManager.h"
#include "powerups/PowerupManager.h"

namespace orvex {

void ZWarp::MakePowerupManager()
{
    if (g.powerupManager) return;
    auto* object = engine::GameObject::Create("PowerupManager");
    g.powerupManager = engine::Handle<PowerupManager>(object->AddComponent<PowerupManager>());
    if (g.m_platformObject) {
        auto* anchor = engine::GameObject::CreateChild(g.m_platformObject, "Powerup Anchor");
        anchor->transform()->SetLocalPosition(engine::Vector3(0, 0, 1));
        g.powerupManager.get()->platformPowerupAnchor = anchor->transform();
    }
}

std::optional<float> ZWarp::ActiveZWarpScale() const
{
    const PowerupManager* manager = g.powerupManager.get();
    if (!manager || !manager->ZWarpBonusActive()) return std::nullopt;
    return manager->zWarpCurrentScale;
}

void ZWarp::SetEndMarker(engine::Transform* marker)
{
    g.trackEndMarker = marker;
    if (marker) g.unwarpedTrackEndPosition = marker->localPosition();
}

void ZWarp::WarpReleasedNote(Game_Note* note, float w)
{
    if (!note) return;
    engine::Vector3 p = note->unspunVector;
    p.z *= w;
    note->transform()->SetLocalPosition(p);
    note->ScaleContainerZ(w);
}

void ZWarp::WarpActiveObjects(float w)
{
    if (g.trackEndMarker) {
        engine::Vector3 p = g.unwarpedTrackEndPosition;
        p.z *= w;
        g.trackEndMarker->SetLocalPosition(p);
    }
    // Spin play places its own lists.
    const bool spinning = g.spiralMode || (g.hasStateObject() && g.inputs().RotationModeEnabled != 0);
    if (spinning) return;
    for (Game_Note* note : g.activeListNotes)
        if (note && !note->isOnOtherRail) WarpReleasedNote(note, w);
    for (const SpinObstacle& wall : g.activeListWalls) {
        if (!wall.wall) continue;
        engine::Vector3 p = wall.unspunVector;
        p.z *= w;
        wall.wall->transform()->SetLocalPosition(p);
    }
    std::erase_if(g.activeListWalls, [](const SpinObstacle& wall) { return !wall.wall || !wall.wall->activeSelf(); });
}

// When the warp ends every warped thing goes back where it was: the notes
// and walls on the track too, else they would come to the player at the
// warped distance of a track that no longer moves warped.
void ZWarp::ResetZWarpPowerupScale()
{
    if (g.trackEndMarker) g.trackEndMarker->SetLocalPosition(g.unwarpedTrackEndPosition);
    for (engine::GameObject* holder : {g.m_trackNotesObject, g.m_trackWallsObject})
        if (holder && holder->transform()->parent())
            holder->transform()->parent()->SetLocalScale(engine::Vector3(1, 1, 1));
    const bool spinning = g.spiralMode || (g.hasStateObject() && g.inputs().RotationModeEnabled != 0);
    if (spinning) return;
    for (Game_Note* note : g.activeListNotes) {
        if (!note || note->isOnOtherRail) continue;
        note->transform()->SetLocalPosition(note->unspunVector);
        note->ScaleContainerZ(1);
    }
    for (const SpinObstacle& wall : g.activeListWalls)
        if (wall.wall) wall.wall->transform()->SetLocalPosition(wall.unspunVector);
}

void ZWarp::ApplyPowerupLooks(Game_Note* note)
{
    if (!note) return;
    if (g.colorPowerupActive) note->ActivateColorPowerup();
    if (g.prismaticPowerupActive) note->ActivatePrismaticPowerup();
    if (g.vanishPowerupActive) note->ActivateVanishPowerup();
    if (g.smolPowerupActive) note->ActivateSmolPowerup();
    if (g.enbiggenPowerupActive) note->ActivateEnbiggenPowerup();
}

// ---------------------------------------------------------------- the driver's names

std::optional<float> GameControlManager::ActiveZWarpScale() const { return m_zWarp->ActiveZWarpScale(); }
void GameControlManager::SetEndMarker(engine::Transform* marker) { m_zWarp->SetEndMarker(marker); }
void GameControlManager::ResetZWarpPowerupScale() { m_zWarp->ResetZWarpPowerupScale(); }

}  // namespace orvex
