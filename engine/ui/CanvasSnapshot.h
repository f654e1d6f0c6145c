#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;
class Texture2D;

// How a canvas snapshot is drawn.
struct SnapshotStyle {
    // A TrueType font for the texts; empty takes DefaultFontPath().
    std::string fontPath;
    // Pixels per unit of the drawn object's own plane (metres for the game's panels).
    float pixelsPerUnit = 400.0f;
    Color background{0.07f, 0.07f, 0.09f, 1.0f};
    // Plane units one unit of font size takes on an unscaled object: the
    // texts' layout is in font units, and a world-space canvas is not. The
    // labels that fit their rects fit them at the world canvases' unit.
    float fontUnit = Text::WORLD_FONT_UNIT;
};

// $ORVEX_FONT_PATH, else DejaVu Sans where Debian puts it.
std::string DefaultFontPath();

// A picture of a world-space canvas, or of an object under one, drawn from
// the front: the object's rectangle (its RectTransform, else the canvas's
// size about the object) on the style's background, then every image of it
// and below it in hierarchy order (later ones over earlier ones): its colour
// times its texture or sprite (or, for a material with "_TopColor" and
// "_BottomColor", the gradient between them) and the alpha of the canvas
// groups above it; and every text, its glyphs where the headless rich-text
// layout puts them, in the font, with their <color> and <size>. Hidden
// objects and disabled graphics are not drawn. Null for an object on no
// world-space canvas. The texture's row 0 is the bottom, as every texture's.
std::shared_ptr<Texture2D> SnapshotCanvas(const GameObject* object, const SnapshotStyle& style = {});

// The snapshot as a PNG file; false (and no file) when there is nothing to
// draw or the file cannot be written.
bool SaveCanvasSnapshot(const GameObject* object, const std::filesystem::path& file, const SnapshotStyle& style = {});

}  // namespace engine
