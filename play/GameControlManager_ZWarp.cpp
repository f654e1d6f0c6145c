// The power-up manager of a play and the z-warp power-up's stretch of the
// track outside spin play, with the note power-ups' looks at release.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "notes/Game_Note.h"
#include "play/GameControlManager.h"
#include "powerups/PowerupManager.h"

namespace orvex {

void GameControlManager::MakePowerupManager()
{
    if (powerupManager) return;
    auto* object = engine::GameObject::Create("PowerupManager");
    powerupManager = engine::Handle<PowerupManager>(object->AddComponent<PowerupManager>());
    if (m_platformObject) {
        auto* anchor = engine::GameObject::CreateChild(m_platformObject, "Powerup Anchor");
        anchor->transform()->SetLocalPosition(engine::Vector3(0, 0, 1));
        powerupManager.get()->platformPowerupAnchor = anchor->transform();
    }
}

std::optional<float> GameControlManager::ActiveZWarpScale() const
{
    const PowerupManager* manager = powerupManager.get();
    if (!manager || !manager->ZWarpBonusActive()) return std::nullopt;
    return manager->zWarpCurrentScale;
}

void GameControlManager::SetEndMarker(engine::Transform* marker)
{
    trackEndMarker = marker;
    if (marker) unwarpedTrackEndPosition = marker->localPosition();
}

void GameControlManager::WarpReleasedNote(Game_Note* note, float w)
{
    if (!note) return;
    engine::Vector3 p = note->unspunVector;
    p.z *= w;
    note->transform()->SetLocalPosition(p);
    note->ScaleContainerZ(w);
}

void GameControlManager::WarpActiveObjects(float w)
{
    if (trackEndMarker) {
        engine::Vector3 p = unwarpedTrackEndPosition;
        p.z *= w;
        trackEndMarker->SetLocalPosition(p);
    }
    // Spin play places its own lists.
    const bool spinning = spiralMode || (hasStateObject() && inputs().RotationModeEnabled != 0);
    if (spinning) return;
    for (Game_Note* note : activeListNotes)
        if (note && !note->isOnOtherRail) WarpReleasedNote(note, w);
    for (const SpinObstacle& wall : activeListWalls) {
        if (!wall.wall) continue;
        engine::Vector3 p = wall.unspunVector;
        p.z *= w;
        wall.wall->transform()->SetLocalPosition(p);
    }
    std::erase_if(activeListWalls, [](const SpinObstacle& wall) { return !wall.wall || !wall.wall->activeSelf(); });
}

// When the warp ends every warped thing goes back where it was: the notes
// and walls on the track too, else they would come to the player at the
// warped distance of a track that no longer moves warped.
void GameControlManager::ResetZWarpPowerupScale()
{
    if (trackEndMarker) trackEndMarker->SetLocalPosition(unwarpedTrackEndPosition);
    for (engine::GameObject* holder : {m_trackNotesObject, m_trackWallsObject})
        if (holder && holder->transform()->parent()) holder->transform()->parent()->SetLocalScale(engine::Vector3(1, 1, 1));
    const bool spinning = spiralMode || (hasStateObject() && inputs().RotationModeEnabled != 0);
    if (spinning) return;
    for (Game_Note* note : activeListNotes) {
        if (!note || note->isOnOtherRail) continue;
        note->transform()->SetLocalPosition(note->unspunVector);
        note->ScaleContainerZ(1);
    }
    for (const SpinObstacle& wall : activeListWalls)
        if (wall.wall) wall.wall->transform()->SetLocalPosition(wall.unspunVector);
}

void GameControlManager::ApplyPowerupLooks(Game_Note* note)
{
    if (!note) return;
    if (colorPowerupActive) note->ActivateColorPowerup();
    if (prismaticPowerupActive) note->ActivatePrismaticPowerup();
    if (vanishPowerupActive) note->ActivateVanishPowerup();
    if (smolPowerupActive) note->ActivateSmolPowerup();
    if (enbiggenPowerupActive) note->ActivateEnbiggenPowerup();
}

}  // namespace orvex
