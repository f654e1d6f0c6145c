#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "ui/colours/ColourCopies.h"

#include <array>
#include <cstdint>

namespace engine {
class GameObject;
class Graphic;
class Renderer;
class Text;
class Transform;
}  // namespace engine

namespace orvex::Utils {

class ColorPicker;
class VRTKButtonHelper;

// The colours page of the settings menu, in the menu room and in a song's
// pause menu: nine colours in three groups (notes, obstacles with their rim,
// score prompts), each group on its own sub-panel with its own pointer
// picker, plus the obstacle opacity, the controllers' chroma option, the
// hand-colour swap, the note texture and a spinning preview note that runs
// through the four note colours. A pick goes at once into the live copies of
// whatever controller runs and into the settings; during a song it asks for a
// restart when the menu is left.
class ColorsPanelController : public engine::Behaviour {
public:
    enum class ColorPanelType { Controller = 0, Obstacles = 1, PointsPromt = 2, NONE = 3 };
    enum class ColorButtonType {
        LeftHand = 0,
        RightHand,
        SpecialOne,
        SpecialTwo,
        Obstacles,
        PerfectPoints,
        GoodPoints,
        BadPoints,
        ObstaclesRim,
        NONE
    };

    // While a colour is edited its reset key is usable (unless the colour and
    // its thumb already stand at their defaults, where a reset would change
    // nothing) and its select key not; otherwise the reverse. The swatch
    // shows the colour.
    struct ColorButtonComposite {
        VRTKButtonHelper* ResetButton = nullptr;
        VRTKButtonHelper* SelectButton = nullptr;
        engine::Graphic* swatch = nullptr;
    };

    static constexpr float PANEL_WAIT = 0.2f;

    // --- scene references ---
    std::array<engine::GameObject*, 3> colorPanels{};    // by ColorPanelType
    std::array<VRTKButtonHelper*, 3> panelButtons{};     // their tabs
    std::array<ColorButtonComposite, 9> colorButtons{};  // by ColorButtonType
    std::array<ColorPicker*, 3> colorPickers{};          // by ColorPanelType
    engine::Text* opacityField = nullptr;
    engine::Text* chromaControllField = nullptr;
    // The group resets (notes, obstacles, prompts) and the reset of all:
    // each greyed while what it resets stands at its defaults.
    enum ResetKey { NotesReset = 0, ObstaclesReset, PromptsReset, AllReset };
    std::array<VRTKButtonHelper*, 4> resetKeys{};

    // --- defaults (scene values) ---
    engine::Color defaultLeftColor = engine::Color::white, defaultRightColor = engine::Color::white;
    engine::Color defaultSpecialOneColor = engine::Color::black, defaultSpecialTwoColor = engine::Color::black;
    engine::Color defaultOpstacleColor = engine::Color::black;  // the rim's too
    float defaultOpacity = 0.7f;
    engine::Color defaultPerfectColor = engine::Color::black, defaultGoodColor = engine::Color::black,
                  defaultBadColor = engine::Color::black;

    // --- working values ---
    // By ColourSlot (the rim last).
    std::array<engine::Color, SlotCount> colors{engine::Color::white, engine::Color::white, engine::Color::black,
                                                engine::Color::black, engine::Color::black, engine::Color::black,
                                                engine::Color::black, engine::Color::black, engine::Color::black};
    float obstacleOpacity = 0;
    // Far outside every picker image: the thumb out of sight.
    static constexpr engine::Vector3 defaultPostVector{-2000, -5000, 0};
    // The eight thumb positions: the four notes, obstacles (shared with the
    // rim), perfect, good, bad.
    std::array<engine::Vector3, 8> positions{defaultPostVector, defaultPostVector, defaultPostVector,
                                             defaultPostVector, defaultPostVector, defaultPostVector,
                                             defaultPostVector, defaultPostVector};
    ColorPanelType currentColorPanel = ColorPanelType::NONE;
    ColorButtonType currentColorButton = ColorButtonType::NONE;
    bool chromaCollors = false;

    // --- preview note ---
    engine::Transform* noteTransform = nullptr;
    float degPerSec = 60;
    engine::Vector3 rotAxis{1, 1, 0};
    float speedColor = 4;
    engine::Text* textureIndexField = nullptr;
    engine::Graphic* textureHover = nullptr;
    engine::Renderer* note = nullptr;
    int idTexture = 0;
    int currentTextColor = 0;  // the note colour the preview heads for

    // --- bound to the page's keys ---
    void SetActivePanel(int panelIndex);
    void SetActiveButton(int buttonIndex);
    void RestButtonColor();
    void ResetNotes();
    void ResetObstacles();
    void ResetScore();
    void ResetAllColors();
    void SetObstacleOpcity(bool increment);
    void SetChromaControll(bool increment);
    void SwapControlColors();
    void ChangeIdTexture(int direction);

    void OnColorSelectedController(const engine::Color& color, const engine::Vector3& position);
    void OnColorSelectedObstacle(const engine::Color& color, const engine::Vector3& position);
    void OnColorSelectedPoints(const engine::Color& color, const engine::Vector3& position);

    // The panel whose picker a colour uses, and its slot in `positions`.
    static ColorPanelType GroupOf(ColorButtonType button);
    static int PositionSlot(ColorButtonType button);

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine PanelsRoutine(ColorPanelType panel);
    engine::Routine ButtonsRoutine(ColorButtonType button);
    engine::Routine CompositeRoutine(ColorButtonType button);
    void Restart(engine::RoutineHandle& pending, engine::Routine routine);
    void OnColorSelected(ColorPanelType group, const engine::Color& color, const engine::Vector3& position);
    // Positions of the group to the settings, its colours to the live copies.
    void StoreGroup(ColorPanelType group);
    void StorePositions(std::initializer_list<int> slots);
    void StoreColours(std::initializer_list<int> slots, bool olderRoom);
    void ShowPicker(ColorPanelType group, const engine::Color& color, const engine::Vector3& position);
    engine::Color DefaultOf(int slot) const;
    void ChromaOff();
    void PaintSwatches();
    // The edited colour differs from its default, or its thumb shows.
    bool OffDefault(ColorButtonType button) const;
    // Whether each group reset would change something.
    bool GroupOffDefault(ResetKey key) const;
    void ShowResetKeys();
    void ShowOpacity();
    void ShowChroma();
    void ApplyNoteTexture();
    engine::Color PreviewTarget() const;
    void PaintPreview(const engine::Color& color, float hoverAlpha);

    engine::RoutineHandle m_panelsRoutine, m_buttonsRoutine, m_compositeRoutine;
    bool m_compositeShown = false;  // the edited colour's keys show it as edited
    std::array<std::uint64_t, 3> m_pickerTokens{};
    // The pickers may go first when the scene is torn down.
    std::array<engine::Handle<ColorPicker>, 3> m_pickerHandles{};
};

}  // namespace orvex::Utils
