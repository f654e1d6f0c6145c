#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Rect.h"

namespace engine {

// The immediate-mode screen interface of the developer panels, headless: a
// panel draws its controls every frame in OnGUI, and each call returns the
// control's value for this frame. Nothing is shown; each frame's controls are
// recorded with their rectangles (screen pixels, top-left origin), labels and
// values, so a test or a developer can read them and set a control's value
// for the next frame, as a click or a drag would.
enum class GuiControlKind { Label, Toolbar, HorizontalSlider, VerticalSlider, Toggle };

struct GuiControl {
    GuiControlKind kind = GuiControlKind::Label;
    Rect rect;
    std::string text;                // a label's or toggle's text
    std::vector<std::string> texts;  // a toolbar's buttons
    float value = 0;                 // slider value, toolbar index, toggle 0/1
    float min = 0, max = 0;          // a slider's ends as drawn (left/top, right/bottom)
};

// A behaviour that draws immediate-mode controls derives from this and
// registers while it is enabled.
class GuiDrawer {
public:
    virtual ~GuiDrawer() = default;
    virtual void OnGUI() = 0;
};

class ImmediateGui {
public:
    static void Register(GuiDrawer* drawer);
    static void Unregister(GuiDrawer* drawer);

    // The controls, for OnGUI.
    static void Label(const Rect& rect, const std::string& text);
    static int Toolbar(const Rect& rect, int selected, const std::vector<std::string>& texts);
    static float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue);
    static float VerticalSlider(const Rect& rect, float value, float topValue, float bottomValue);
    static bool Toggle(const Rect& rect, bool value, const std::string& text);

    // The controls drawn in the last frame, in drawing order.
    static const std::vector<GuiControl>& controls();
    // The first control of the last frame of that kind with that text (a
    // toolbar or slider has none: "" finds the first of its kind), or null.
    static const GuiControl* Find(GuiControlKind kind, const std::string& text = {}, int nth = 0);
    // Sets what the control drawn `index`-th in the next frame returns (a
    // slider's value is kept within its ends; a toolbar index within its buttons).
    static void SetNextValue(int index, float value);

    // Runs the drawers once now (the frame loop does it after LateUpdate).
    static void DrawFrame();
    static void Reset();
};

}  // namespace engine
