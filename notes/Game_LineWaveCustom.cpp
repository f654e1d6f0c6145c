#include "notes/Game_LineWaveCustom.h"

#include "engine/render/Renderer.h"

namespace orvex {

void Game_LineWaveCustom::BuildLine()
{
    auto* line = gameObject()->GetComponent<engine::LineRenderer>();
    if (!line) line = gameObject()->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    line->startWidth = traceWidth;
    line->endWidth = traceWidth;
    std::vector<engine::Vector3> points;
    points.reserve(targetOptional.size());
    for (const auto& p : targetOptional) points.emplace_back(p[0], p[1], p[2]);
    line->SetPositions(points);
}

}  // namespace orvex
