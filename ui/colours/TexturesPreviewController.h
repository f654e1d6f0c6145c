#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Material;
class Renderer;
class Text;
class Texture;
}  // namespace engine

namespace orvex::Utils {
class VRTKButtonHelper;
}

namespace Util::View {

// The note texture page of the settings menu: sample notes of the four kinds,
// a wall with its rim and the three score prompts in the player's colours,
// and a texture choice for each note kind. It re-reads the colours about
// once a second, so a change on the colours page shows here too. The samples
// use the renderers' shared materials: whatever shares one changes with it.
class TexturesPreviewController : public engine::Behaviour {
public:
    // By note kind: left, right, one-hand special, two-hand special.
    std::array<engine::Renderer*, 4> NotesRenders{};
    engine::Renderer* WallRenders = nullptr;
    engine::Renderer* WallBorderRenderer = nullptr;
    engine::Text* PerfectPrompt = nullptr;
    engine::Text* GoodPrompt = nullptr;
    engine::Text* BadPrompt = nullptr;
    std::array<engine::Text*, 4> NoteTexLabels{};
    // The reset of the four choices, greyed while every kind has its first texture.
    orvex::Utils::VRTKButtonHelper* resetKey = nullptr;

    engine::Color controllColorLeft = engine::Color::white, controllColorRight = engine::Color::white;
    engine::Color controllColorSpecialOne = engine::Color::black, controllColorSpecialTwo = engine::Color::black;
    engine::Color obstacleColor = engine::Color::black, obstacleRimColor = engine::Color::black;
    float obstacleOpacity = 0;
    engine::Color perfectColor = engine::Color::black, goodColor = engine::Color::black,
                  badColor = engine::Color::black;

    static constexpr float PREVIEW_CHANGE_INTERVAL = 1.0f;
    // A see-through wall: the sample never gets more opaque than this.
    static constexpr float MAX_WALL_ALPHA = 0.5f;
    float lastChangeCheck = 0;

    void Interface__ChangeLeftNoteTexture(int direction) { ChangeIdTexture(0, direction); }
    void Interface__ChangeRightNoteTexture(int direction) { ChangeIdTexture(1, direction); }
    void Interface__ChangeOneHandNoteTexture(int direction) { ChangeIdTexture(2, direction); }
    void Interface__ChangeBothHandsNoteTexture(int direction) { ChangeIdTexture(3, direction); }
    void Interface__ResetNotesTexture();

    void ChangeIdTexture(int index, int direction);
    void ChangeMaterialsTexture(int index);
    void UpdatePreviewItems();

    // The stored texture index of a note kind, and its settings key.
    static int StoredIndex(int kind);
    static void StoreIndex(int kind, int index);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    std::vector<std::shared_ptr<engine::Material>> wallMats;
    std::shared_ptr<engine::Material> borderMat;
    bool looked = false;
};

}  // namespace Util::View
