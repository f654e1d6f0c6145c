#pragma once

#include <vector>

#include "chartdata/Note.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace orvex {

class Game_Note;

// The body of a rail note, built once when the note is set up: the line
// through the smoothed node path, a segment collider every `collidersGap`
// smoothed points (never at the head, point 0, nor at the last point), a ring
// per collider and the end point at the far end of the path.
class Game_LineWaveCustom : public engine::Behaviour {
public:
    // The rail nodes, in the track's chart units (x, y, z): the chart's
    // segments, or in spiral mode the spiral node positions.
    std::vector<Note::Point> targetOptional;
    float traceWidth = 0.3f;
    int size = 300;  // at most this many rows, the last ones, are used
    int collidersGap = 5;
    // Depth of the default segment collider along the rail, in metres.
    static constexpr float SEGMENT_COLLIDER_LENGTH = 0.8f;
    std::string collitionTag = "ContactPoint";
    static constexpr int SEGMENT_LAYER = 22;
    // Scene references are handles so that a copied note points at its own
    // parts. Without a segment original an inactive "col" is made under
    // "Colliders"; without an end point the child "EndPoint" serves.
    engine::Handle<engine::GameObject> colliderGO;
    engine::Handle<engine::GameObject> endPointGO;
    engine::Handle<engine::GameObject> m_RingObject;  // no rings without it
    float m_RingScale = 2;
    int m_ringEvery = 1;
    bool m_randomizeScale = false;
    engine::Color RingColor = engine::Color::white;
    std::vector<float> StartPos;  // an optional start position (x, y, z)
    Game_Note* parentNote = nullptr;
    // The rail as the chart holds it (the editor's view): points in the
    // chart's own units, none of the player's grid, seat, mirror, spiral or
    // speed settings, and no hit colliders or rings. Set before the object wakes.
    bool chartView = false;

    std::vector<engine::Vector3> smoothedPoints;
    std::vector<engine::GameObject*> colliders;  // made by RenderLine on this copy
    bool isLineInit = false;

    // A segment original of its own (a template), for the rails of a note
    // template to share instead of each carrying an unused one.
    static engine::GameObject* MakeSharedSegmentCollider();
    // Builds the rail; only the first call does anything.
    void RenderLine();
    // Spiral play: smoothed points closer to the pipe axis than leastRadius go out to it.
    void PushOutOfPipe(engine::Vector3 centre, float leastRadius);
    // The same, kept for the note's set-up.
    void BuildLine() { RenderLine(); }

    // The segment colliders made (the note adds its head and end point).
    int TotalColliders() const { return static_cast<int>(colliders.size()); }
    // The holder "Colliders" of the segment colliders; "RingsWrap" holds the
    // rings, made with the first ring.
    engine::GameObject* collidersObject() const { return m_collidersObject.get(); }
    engine::GameObject* ringsWrap() const { return m_ringsWrap.get(); }
    engine::LineRenderer* lrComp() const { return m_line.get(); }
    // Replaces the line's colour gradient.
    void SetGradient(const engine::Gradient& gradient);

protected:
    void Awake() override;

private:
    void EnsureParts();
    engine::Handle<engine::LineRenderer> m_line;
    engine::Handle<engine::GameObject> m_collidersObject;
    engine::Handle<engine::GameObject> m_ringsWrap;
};

}  // namespace orvex
