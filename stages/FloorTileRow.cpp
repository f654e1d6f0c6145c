/*
 * Slides the whole row backwards along its own forward axis every frame and recycles its tiles one
 * by one to the far end. currentIndex and lastZ carry the state between calls, so UpdateTile
 * expects one call per tile passed, in row order. Start records the positions that PutTilesBack
 * restores, so it has to run first.
 */
#include "stages/FloorTileRow.h"

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace orvex {

void FloorTileRow::Start()
{
    // The size is unsigned, so an empty row is caught before 1 is subtracted; otherwise it would
    // wrap to a huge count.
    lastZ = m_tileSize * static_cast<float>(m_tiles.size() > 0 ? m_tiles.size() - 1 : 0);
    defaultPositions.clear();
    // A null tile still takes an entry, which keeps both vectors matched index for index.
    for (engine::Transform* tile : m_tiles)
        defaultPositions.push_back(tile ? tile->localPosition() : engine::Vector3::zero);
    defaultStagePos = transform()->position();
}

void FloorTileRow::LateUpdate()
{
    const float speed = SlideSpeed();
    if (speed == 0) return;
    engine::Transform* row = transform();
    row->SetPosition(row->position() - row->forward() * (engine::Time::deltaTime() * speed));
}

void FloorTileRow::UpdateTile()
{
    if (m_tiles.empty()) return;
    if (currentIndex < 0 || currentIndex >= static_cast<int>(m_tiles.size())) currentIndex = 0;
    engine::Transform* tile = m_tiles[static_cast<std::size_t>(currentIndex)];
    // Depth is local to the row, so sliding does not change it: four tiles of size 4 start with
    // lastZ at 12, and the first recycle makes it 16.
    lastZ += m_tileSize;
    currentIndex = (currentIndex + 1) % static_cast<int>(m_tiles.size());
    // Depth and index have already advanced, so a null entry keeps its slot in the row and the
    // tiles after it still land in their own places.
    if (!tile) return;
    engine::Tweens::Kill(tile);
    const float down = -m_tileSize / 3;
    // Handles: the row or the tile may be gone by the time a tween ends.
    const engine::Handle<FloorTileRow> self(this);
    const engine::Handle<engine::Transform> moved(tile);
    engine::Tweens::LocalMoveY(*tile, down, m_elevationDuration)
        .SetEase(m_elevationEase)
        .OnComplete([self, moved, down] {
            if (!self || !moved) return;
            // The far end as it lies now: a later recycle may have moved it on
            // while this tile was sinking.
            const engine::Vector3 far(moved->localPosition().x, down, self->lastZ);
            engine::Tweens::LocalMove(*moved.get(), far, 0).OnComplete([self, moved] {
                if (!self || !moved) return;
                // The rise takes a third of the sinking time, about 0.67 seconds for a duration of
                // 2.
                engine::Tweens::LocalMoveY(*moved.get(), 0, self->m_elevationDuration / 3)
                    .SetEase(self->m_elevationEase);
            });
        });
}

void FloorTileRow::PutTilesBack()
{
    currentIndex = 0;
    lastZ = m_tileSize * static_cast<float>(m_tiles.size() > 0 ? m_tiles.size() - 1 : 0);
    for (std::size_t i = 0; i < m_tiles.size() && i < defaultPositions.size(); ++i)
        if (m_tiles[i]) m_tiles[i]->SetLocalPosition(defaultPositions[i]);
    transform()->SetPosition(defaultStagePos);
}

}  // namespace orvex
