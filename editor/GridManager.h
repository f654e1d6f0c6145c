#pragma once

#include <vector>

#include "editor/GridRules.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace orvex {

// The placement grid's lines under "[Grid Lines]": enough cells of the
// current size to cover the play square, redrawn when the size changes.
class GridManager : public engine::Behaviour {
public:
    int sizeX = 40;
    int sizeY = 40;
    float separationSize = GridRules::MAX_SEPARATION;
    engine::Color lineColor = engine::Color::white;

    // The cell size one step larger or smaller, within its limits.
    void ChangeGridSize(bool increment);
    void DrawGrid();
    int lineCount() const { return static_cast<int>(GridLines.size()); }
    engine::GameObject* GridLinesParent = nullptr;

protected:
    void Start() override;

private:
    std::vector<engine::GameObject*> GridLines;
};

}  // namespace orvex
