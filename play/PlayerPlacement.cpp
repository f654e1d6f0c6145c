// The player's placement: the eye offsets and the room adjustment from the
// settings, the standing height measured over the first frames and the track
// raised to it, and the walls' positions in seated play.
#include "play/PlayerPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "play/GameControlManager.h"
#include "state/PlayInputs.h"

namespace orvex {

// Copies the player's settings into the driver. Without a state object the earlier values stay.
// The latency loses any fraction in the conversion to int.
void PlayerPlacement::SetOffsetValues()
{
    if (!g.hasStateObject()) return;
    const PlayInputs& in = g.inputs();
    g.eyeCenterOffset = in.CenterOffset;
    g.eyeTopOffset = in.TopOffset;
    g.eyeBottomOffset = in.BottomOffset;
    g.gripScale = in.GripScale;
    g.latencyOffset = static_cast<int>(in.LatencyOffset);
}

// Moves each rig root that exists by the opposite of the room adjustment, so an x adjustment of
// 0.5 places the root at -0.5. The values are set, not added, so repeated calls do not accumulate.
void PlayerPlacement::AdjustRoom()
{
    for (auto* root : {g.roomAdjustOculus, g.roomAdjustOVRSetup, g.roomAdjustSteamVRSetup, g.roomAdjustSimulator,
                       g.roomAdjustPSVR}) {
        if (!root) continue;
        root->transform()->SetPosition(engine::Vector3(-g.roomAdjustX, -g.roomAdjustY, -g.roomAdjustZ));
        root->transform()->SetEulerAngles(engine::Vector3(0, -g.roomAdjustRotation, 0));
    }
}

// Takes the height in one step, without the averaging over frames, and treats it as both the
// measured and the saved height.
void PlayerPlacement::QuickStandingUpdate()
{
    g.standingHeightMedia = GameControlManager::GetUserHeight();
    g.savedHeight = g.standingHeightMedia;
}

// Pushes a wall away from the centre by h sideways and v vertically. The table entry is added to
// the position and the sign of the sum picks the direction: kind 3 at x -0.2 gives 0.352, so x
// grows by h.
engine::Vector3 PlayerPlacement::SeatedObstaclePosition(int kind, engine::Vector3 pos, float h, float v)
{
    // The centre of each wall kind, from which "outwards" is measured.
    static constexpr float CENTRES[9][2] = {
        {0, 0},          {0, 0.833f},    {-0.54f, 0},    {0.552f, 0},   {0, 0},
        {-0.339f, 0.3f}, {0.339f, 0.3f}, {0, -0.25475f}, {0, -0.6388f},
    };
    float cx = 0, cy = 0;
    // A kind outside the table keeps a zero centre, so the sign of the raw position decides.
    if (kind >= 0 && kind < 9) cx = CENTRES[kind][0], cy = CENTRES[kind][1];
    if (pos.x + cx > 0)
        pos.x += h;
    else if (pos.x + cx < 0)
        pos.x -= h;
    // A sum of exactly zero has no outward side, so y stays put, except for the centre wall, which
    // is raised by twice v.
    if (pos.y + cy > 0)
        pos.y += v;
    else if (pos.y + cy < 0)
        pos.y -= v;
    else if (kind == static_cast<int>(GameControlManager::ObstacleKind::WALL_CENTER))
        pos.y += 2 * v;
    return pos;
}

engine::Vector3 PlayerPlacement::AdjustObstaclePositionForSeatedMode(int kind, engine::Vector3 pos) const
{
    const PlayInputs& in = g.inputs();
    if (!in.SeatedModeEnabled) return pos;
    return SeatedObstaclePosition(kind, pos, in.SeatedModeHorizontalObstacleAdjustment,
                                  in.SeatedModeVerticalObstacleAdjustment);
}

// Depth comes from time and speed: 2500 ms at a speed level of 10 gives z 25. The incoming z is
// ignored.
engine::Vector3 PlayerPlacement::CalcObstPosition(float timeMs, engine::Vector3 pos) const
{
    return engine::Vector3(pos.x, pos.y, timeMs / 1000 * g.SpeedLevel());
}

// Called repeatedly, it adds one headset height per call and, on the last needed sample, turns the
// sum into a mean. Calls without a headset are not counted.
void PlayerPlacement::GetStandingHeightMedian()
{
    if (!g.headset) return;
    ++g.currentCalc;
    g.standingHeightMedia += g.headset->position().y;
    if (g.currentCalc < GameControlManager::HEIGHT_CALC_MIN_FRAMES) return;
    // Clearing the count lets a later measurement start from its first frame, and the two flags
    // move the driver on from the height phase.
    g.currentCalc = 0;
    g.calcHeightMedia = false;
    g.calcXPosMedia = true;
    // The sum began from the follower height when the saved height was too
    // low; it is still divided by the 45 frames alone.
    g.standingHeightMedia = g.standingHeightMedia / GameControlManager::HEIGHT_CALC_MIN_FRAMES;
    // An acceptable saved height wins over the measured one unless automatic height is on; the
    // track is then not moved here.
    if (g.doAutoHeight || g.savedHeight < GameControlManager::MIN_ALLOWED_HEIGHT) g.UpdateTrackOffset();
}

void PlayerPlacement::UpdateTrackOffset()
{
    // Decided once, before savedHeight is overwritten below: afterwards the height test could give
    // another answer and the initialization step would be missed.
    const bool measured = g.doAutoHeight || g.savedHeight < GameControlManager::MIN_ALLOWED_HEIGHT;
    // A measured height under the minimum is replaced by the fallback height.
    if (measured)
        g.savedHeight = g.standingHeightMedia < GameControlManager::MIN_ALLOWED_HEIGHT
                            ? GameControlManager::FALLBACK_HEIGHT
                            : g.standingHeightMedia;
    if (g.m_trackObject) {
        engine::Transform* root = g.m_trackObject->transform();
        engine::Vector3 p = root->position();
        // Only y changes. A height of 1.7 with a shadownCenterOffset of 1.2 and an eye offset of
        // 0.1 puts the track at 0.6.
        root->SetPosition(engine::Vector3(p.x, g.savedHeight - g.shadownCenterOffset + g.eyeCenterOffset, p.z));
    }
    if (measured) g.CompleteInitialization(false);
}

// ---------------------------------------------------------------- the driver's names

void GameControlManager::SetOffsetValues() { m_playerPlacement->SetOffsetValues(); }
void GameControlManager::AdjustRoom() { m_playerPlacement->AdjustRoom(); }
void GameControlManager::QuickStandingUpdate() { m_playerPlacement->QuickStandingUpdate(); }
engine::Vector3 GameControlManager::AdjustObstaclePositionForSeatedMode(int kind, engine::Vector3 pos) const
{
    return m_playerPlacement->AdjustObstaclePositionForSeatedMode(kind, pos);
}
engine::Vector3 GameControlManager::CalcObstPosition(float timeMs, engine::Vector3 pos) const
{
    return m_playerPlacement->CalcObstPosition(timeMs, pos);
}
void GameControlManager::GetStandingHeightMedian() { m_playerPlacement->GetStandingHeightMedian(); }
void GameControlManager::UpdateTrackOffset() { m_playerPlacement->UpdateTrackOffset(); }

}  // namespace orvex
