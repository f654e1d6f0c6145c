/*
 * Draws the placement grid as one line object per grid line and rebuilds the whole set whenever
 * the cell size changes.
 */
#include "editor/GridManager.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace orvex {

void GridManager::Start()
{
    // Made before the first draw, because lines drawn without this parent would not be attached to
    // the grid object.
    GridLinesParent = engine::GameObject::Create("[Grid Lines]");
    GridLinesParent->transform()->SetParent(transform(), false);
    DrawGrid();
}

void GridManager::ChangeGridSize(bool increment)
{
    separationSize = GridRules::ClampSeparation(separationSize +
                                                (increment ? GridRules::SEPARATION_STEP : -GridRules::SEPARATION_STEP));
    DrawGrid();
}

void GridManager::DrawGrid()
{
    // Clamped here too, since the field is public and may have been set without ChangeGridSize.
    separationSize = GridRules::ClampSeparation(separationSize);
    sizeX = GridRules::CellsFor(GridRules::MAX_SIZE_X, separationSize);
    sizeY = GridRules::CellsFor(GridRules::MAX_SIZE_Y, separationSize);
    for (auto* line : GridLines) engine::Object::Destroy(line);
    GridLines.clear();
    const float s = separationSize;
    auto line = [this](const engine::Vector3& from, const engine::Vector3& to) {
        auto* go = engine::GameObject::Create("[Grid Line]");
        if (GridLinesParent) go->transform()->SetParent(GridLinesParent->transform(), false);
        auto* renderer = go->AddComponent<engine::LineRenderer>();
        // Local coordinates let the lines follow the grid object when it moves.
        renderer->useWorldSpace = false;
        renderer->SetPositions({from, to});
        renderer->startColor = lineColor;
        renderer->endColor = lineColor;
        GridLines.push_back(go);
    };
    // The bounds are inclusive because n cells need n + 1 lines: 4 by 3 cells give 5 vertical and
    // 4 horizontal lines.
    for (int i = 0; i <= sizeX; ++i) line({s * i, 0, 0}, {s * i, -s * sizeY, 0});
    for (int j = 0; j <= sizeY; ++j) line({0, -s * j, 0}, {s * sizeX, -s * j, 0});
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::GridManager);
