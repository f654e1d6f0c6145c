#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {

// A floating label with a line to what it explains (a controller button, a
// prop). Shown and hidden by activating its object. The line is data: its
// ends are recomputed each frame by DrawLine, which subclasses may replace.
class ObjectTooltip : public Behaviour {
public:
    std::string displayText;
    int fontSize = 14;
    Handle<Transform> drawLineTo;  // the line's target; none draws no line

    void UpdateText(const std::string& text) { displayText = text; }
    // Re-reads the text and line after the owner changed them.
    virtual void ResetTooltip() { DrawLine(); }

    bool hasLine() const { return m_hasLine; }
    Vector3 lineStart() const { return m_lineStart; }
    Vector3 lineEnd() const { return m_lineEnd; }

    ObjectTooltip() = default;
    ObjectTooltip(const ObjectTooltip& other) = default;

protected:
    void Start() override { ResetTooltip(); }
    void Update() override { DrawLine(); }
    // From the label to the target's world position.
    virtual void DrawLine();

private:
    bool m_hasLine = false;
    Vector3 m_lineStart;
    Vector3 m_lineEnd;
};

}  // namespace engine
