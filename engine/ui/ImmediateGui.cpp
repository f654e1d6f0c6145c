/*
 * Runs the registered drawers once a frame and records the controls they draw, so other code can
 * read them and set their values. DrawFrame moves the values in next to now, calls each drawer's
 * OnGUI, and publishes the recorded list as last. A control is known only by its place in the
 * drawing order, so a set value reaches the right one only while that order holds. All of it lives
 * in one static State.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

struct State {
    std::vector<GuiDrawer*> drawers;
    std::vector<GuiControl> drawing;  // this frame's, while drawing
    std::vector<GuiControl> last;     // the last frame's
    std::map<int, float> next;        // set for the frame being drawn next
    std::map<int, float> now;         // taken for the frame being drawn
    bool hooked = false;

    void Hook()
    {
        // Reset leaves hooked set, so registering again afterwards does not add the hook twice.
        if (hooked) return;
        hooked = true;
        Runtime::AddHook(
            FramePhase::PostLateUpdate, [] { ImmediateGui::DrawFrame(); }, 0, true);
        Runtime::AddResetHandler([] { ImmediateGui::Reset(); });
    }
};

State& state()
{
    static State s;
    return s;
}

// The value the control being drawn returns: what was set for it, or its own.
float Take(float own)
{
    State& s = state();
    // The count of controls recorded so far is this control's index, so Take must run before its
    // push_back. Labels count too: a slider drawn after one label has index 1.
    const int index = static_cast<int>(s.drawing.size());
    auto it = s.now.find(index);
    return it == s.now.end() ? own : it->second;
}

}  // namespace

void ImmediateGui::Register(GuiDrawer* drawer)
{
    State& s = state();
    s.Hook();
    if (std::find(s.drawers.begin(), s.drawers.end(), drawer) == s.drawers.end()) s.drawers.push_back(drawer);
}

void ImmediateGui::Unregister(GuiDrawer* drawer)
{
    State& s = state();
    s.drawers.erase(std::remove(s.drawers.begin(), s.drawers.end(), drawer), s.drawers.end());
}

void ImmediateGui::Label(const Rect& rect, const std::string& text)
{
    GuiControl c;
    c.kind = GuiControlKind::Label;
    c.rect = rect;
    c.text = text;
    state().drawing.push_back(std::move(c));
}

int ImmediateGui::Toolbar(const Rect& rect, int selected, const std::vector<std::string>& texts)
{
    int value = static_cast<int>(Take(static_cast<float>(selected)));
    // An out-of-range value falls back to the caller's selection, which is not checked itself:
    // with three texts, a set 3 yields selected.
    if (value < 0 || value >= static_cast<int>(texts.size())) value = selected;
    GuiControl c;
    c.kind = GuiControlKind::Toolbar;
    c.rect = rect;
    c.texts = texts;
    c.value = static_cast<float>(value);
    state().drawing.push_back(std::move(c));
    return value;
}

static float Slider(GuiControlKind kind, const Rect& rect, float value, float a, float b)
{
    // The ends may come in either order: with top 10 and bottom 0, a set 12 becomes 10. The
    // caller's own value is clamped as well.
    const float v = Mathf::Clamp(Take(value), Mathf::Min(a, b), Mathf::Max(a, b));
    GuiControl c;
    c.kind = kind;
    c.rect = rect;
    c.value = v;
    c.min = a;
    c.max = b;
    state().drawing.push_back(std::move(c));
    return v;
}

float ImmediateGui::HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue)
{
    return Slider(GuiControlKind::HorizontalSlider, rect, value, leftValue, rightValue);
}

float ImmediateGui::VerticalSlider(const Rect& rect, float value, float topValue, float bottomValue)
{
    return Slider(GuiControlKind::VerticalSlider, rect, value, topValue, bottomValue);
}

bool ImmediateGui::Toggle(const Rect& rect, bool value, const std::string& text)
{
    const bool v = Take(value ? 1.0f : 0.0f) != 0.0f;
    GuiControl c;
    c.kind = GuiControlKind::Toggle;
    c.rect = rect;
    c.text = text;
    c.value = v ? 1.0f : 0.0f;
    state().drawing.push_back(std::move(c));
    return v;
}

const std::vector<GuiControl>& ImmediateGui::controls() { return state().last; }

const GuiControl* ImmediateGui::Find(GuiControlKind kind, const std::string& text, int nth)
{
    for (const GuiControl& c : state().last) {
        // Empty text matches any control of the kind; nth counts matches from 0.
        if (c.kind != kind || (!text.empty() && c.text != text)) continue;
        if (nth-- == 0) return &c;
    }
    return nullptr;
}

void ImmediateGui::SetNextValue(int index, float value) { state().next[index] = value; }

void ImmediateGui::DrawFrame()
{
    State& s = state();
    s.drawing.clear();
    // Set values serve one frame only. One set from inside OnGUI lands in next and waits for the
    // following frame.
    s.now = std::move(s.next);
    s.next.clear();
    // A drawer may unregister while drawing: walk a copy.
    const std::vector<GuiDrawer*> drawers = s.drawers;
    for (GuiDrawer* d : drawers) {
        // Skips a drawer that an earlier one unregistered this frame, since its pointer may no
        // longer be valid. One registered meanwhile is not in the copy and starts next frame.
        if (std::find(s.drawers.begin(), s.drawers.end(), d) == s.drawers.end()) continue;
        // A drawer that throws keeps the controls it had already recorded, and the others still
        // draw.
        try {
            d->OnGUI();
        } catch (const std::exception& e) {
            Log::Exception(e, "OnGUI");
        }
    }
    s.last = std::move(s.drawing);
    s.drawing.clear();
    s.now.clear();
}

void ImmediateGui::Reset()
{
    State& s = state();
    s.drawers.clear();
    s.drawing.clear();
    s.last.clear();
    s.next.clear();
    s.now.clear();
}

}  // namespace engine
