/*
 * Builds a rail's visible line and its hit colliders from chart nodes. RenderLine turns the nodes
 * into local points, smooths and sorts them, gives them to the line renderer, and then walks the
 * same points to place colliders, rings and the end point. EnsureParts makes the missing parts
 * beforehand and can run repeatedly. In chart view the work ends with the line.
 */
#include "notes/Game_LineWaveCustom.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "notes/Game_NoteContactPoint.h"
#include "notes/Game_SegmentCollision.h"
#include "notes/LineSmoother.h"
#include "notes/PlayDriverView.h"
#include "state/BodyPlacement.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "state/PlaySpeed.h"

#include <algorithm>
#include <cmath>

namespace orvex {

namespace {
constexpr float GRID_CENTER_X = 0.001999974f;
constexpr float GRID_CENTER_Y = 0.00120002f;

// Stretches the distance from the centre, so the centre itself stays put. With a scale of 1.2, a
// node 0.5 from the centre ends up 0.6 from it. An index outside the table leaves the value
// unchanged.
float Grid(float v, float centre)
{
    const int index = InfoProviderStatics::s_instance ? BodyPlacement::GridScale() : 0;
    const auto& scales = BodyPlacement::GRID_SCALES;
    const float scale =
        index >= 0 && index < static_cast<int>(scales.size()) ? scales[static_cast<std::size_t>(index)] : 1.0f;
    return (v - centre) * scale + centre;
}

// Pulls a value towards the centre by the cube of its distance, so outer nodes move far more than
// inner ones. With a factor of 0.1, a node 1.0 out moves in by 0.1, but one 0.5 out by just
// 0.0125.
float Seated(float v, float centre, bool horizontal)
{
    if (!InfoProviderStatics::s_instance || !BodyPlacement::SeatedModeEnabled()) return v;
    const float a = v - centre;
    const float k = horizontal ? BodyPlacement::SeatedModeHorizontalScale() : BodyPlacement::SeatedModeVerticalScale();
    return v - a * (a * a * k);
}
}  // namespace

namespace {

// The segment collider every segment of a rail is copied from. Long along the
// rail: contacts are only found in physics steps, and between two of them (50
// a second) a rail at 20 m/s moves 0.4 m. A short segment would slip past an
// orb that follows the rail exactly.
void DressSegmentCollider(engine::GameObject* col)
{
    auto* box = col->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(engine::Vector3(0.2f, 0.2f, Game_LineWaveCustom::SEGMENT_COLLIDER_LENGTH));
    col->AddComponent<Game_NoteContactPoint>();
    // The first touch of a segment lights the whole rail up.
    col->AddComponent<Game_SegmentCollision>()->m_lineColorOnContact.SetKeys(
        {{engine::Color::white, 0}, {engine::Color::white, 1}}, {{1, 0}, {1, 1}});
    // The original itself is no segment: it stays off and is not counted.
    col->SetActive(false);
}

}  // namespace

engine::GameObject* Game_LineWaveCustom::MakeSharedSegmentCollider()
{
    auto* col = engine::GameObject::CreateTemplate("col");
    DressSegmentCollider(col);
    return col;
}

void Game_LineWaveCustom::Awake() { EnsureParts(); }

// The smoothing can swing a bent rail into the pipe: such points go back out
// to the least radius. The distance is measured across the track only (x and
// y from the pipe's axis), so a point's depth along the track plays no part.
void Game_LineWaveCustom::PushOutOfPipe(engine::Vector3 centre, float leastRadius)
{
    // A radius of zero or less switches the push off.
    if (leastRadius <= 0) return;
    for (engine::Vector3& p : smoothedPoints) {
        const engine::Vector3 world = transform()->TransformPoint(p);
        const float dx = world.x - centre.x, dy = world.y - centre.y;
        const float across = std::sqrt(dx * dx + dy * dy);
        // A point exactly on the axis has no direction to go out in, and the division below would
        // be by zero.
        if (across >= leastRadius || across <= 0) continue;
        // Keeps the direction and sets the length: with the axis at (0, 0) and a least radius of
        // 2, a point at (0.6, 0.8) is 1 away and goes to (1.2, 1.6).
        const engine::Vector3 out(centre.x + dx / across * leastRadius, centre.y + dy / across * leastRadius, world.z);
        const engine::Vector3 local = transform()->InverseTransformPoint(out);
        // The local depth is left as it was, since the line is ordered by it.
        p.x = local.x;
        p.y = local.y;
    }
}

// Called from Awake and again from RenderLine, so a rail built before it wakes still has its
// parts. Each part is made only while its handle is empty, so parts set in the scene are kept.
void Game_LineWaveCustom::EnsureParts()
{
    if (!m_line) {
        auto* line = gameObject()->GetComponent<engine::LineRenderer>();
        if (!line) line = gameObject()->AddComponent<engine::LineRenderer>();
        // The points are stored in local space, so the line moves with the note without being
        // rebuilt.
        line->useWorldSpace = false;
        m_line = line;
    }
    if (chartView) return;
    auto holder = [this](const char* name) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetParent(transform());
        object->transform()->SetLocalPosition(engine::Vector3::zero);
        return object;
    };
    if (!m_collidersObject) m_collidersObject = holder("Colliders");
    if (!colliderGO) {
        auto* col = engine::GameObject::Create("col");
        col->transform()->SetParent(m_collidersObject->transform());
        col->transform()->SetLocalPosition(engine::Vector3::zero);
        DressSegmentCollider(col);
        colliderGO = col;
    }
    // Only a rail with rings holds them.
    if (!m_ringsWrap && m_RingObject) m_ringsWrap = holder("RingsWrap");
    if (!endPointGO) {
        if (engine::Transform* end = transform()->Find("EndPoint")) endPointGO = end->gameObject();
    }
}

void Game_LineWaveCustom::RenderLine()
{
    if (isLineInit) return;
    // Set before the work: a second build would add another set of colliders and rings to the
    // first.
    isLineInit = true;
    EnsureParts();
    m_line->startWidth = traceWidth;
    m_line->endWidth = traceWidth;
    // Must come before the first InverseTransformPoint, as the object's own scale would otherwise
    // be worked into the points.
    transform()->SetLocalScale(engine::Vector3::one);

    const PlayDriverView* driver = chartView ? nullptr : PlayDriverView::Current();
    const int n = static_cast<int>(targetOptional.size());
    // With 350 rows and a size of 300, the loop starts at row 50.
    const int first = n > size ? n - size : 0;

    std::vector<engine::Vector3> points;
    float base = 0;
    const float saved = driver ? driver->savedHeight : 0;
    const float shadow = driver ? driver->shadownCenterOffset : 0;
    if (StartPos.size() >= 3) {
        // The base height lifts the start point here and the ordinary nodes below. Spiral and
        // chart nodes are taken without it.
        base = transform()->position().y + saved - shadow;
        points.push_back(
            transform()->InverseTransformPoint(engine::Vector3(StartPos[0], base + StartPos[1], StartPos[2])));
    } else {
        points.push_back(transform()->localPosition());
        base = saved - shadow + (driver ? driver->eyeCenterOffset : 0);
    }
    const bool spiral = !chartView && InfoProviderStatics::s_instance && ModifierSelection::SpiralModeEnabled();
    const float speed = driver ? driver->SpeedLevel() : PlaySpeed::BASE_SPEED;
    const bool mirror = driver && driver->MirrorMode();
    for (int i = first; i < n; ++i) {
        const Note::Point& row = targetOptional[static_cast<std::size_t>(i)];
        engine::Vector3 world;
        // Depth grows with speed so that the rail still takes the same time to pass: a node at
        // depth 10 lies at 20 when the speed is twice BASE_SPEED.
        world.z = speed * row[2] / PlaySpeed::BASE_SPEED;
        if (spiral || chartView) {
            world.x = row[0];
            world.y = row[1];
        } else {
            // Grid and seat are both measured from the grid centre, so mirroring has to come last.
            const float x = Seated(Grid(row[0], GRID_CENTER_X), GRID_CENTER_X, true);
            world.x = mirror ? -x : x;
            world.y = base + Seated(Grid(row[1], GRID_CENTER_Y), GRID_CENTER_Y, false);
        }
        points.push_back(transform()->InverseTransformPoint(world));
    }

    smoothedPoints = LineSmoother::SmoothLine(points, driver ? driver->LinesQuality() : 1.0f);
    auto byDepth = [](const engine::Vector3& a, const engine::Vector3& b) { return a.z < b.z; };
    // A stable sort keeps points of equal depth in path order, so a sideways stretch of the rail
    // is not shuffled.
    std::stable_sort(smoothedPoints.begin(), smoothedPoints.end(), byDepth);
    if (spiral && driver) {
        PushOutOfPipe(driver->spiralPipeCentre, driver->spiralLeastRadius);
        std::stable_sort(smoothedPoints.begin(), smoothedPoints.end(), byDepth);
    }
    m_line->SetPositions(smoothedPoints);
    if (chartView) return;

    // Set on the original before the loop below starts copying it.
    if (auto* point = colliderGO->GetComponent<Game_NoteContactPoint>()) point->parentNote = parentNote;
    // A gap of 0 would make the remainder below divide by zero.
    collidersGap = std::clamp(collidersGap, 1, 20);
    const int last = static_cast<int>(smoothedPoints.size()) - 1;
    engine::GameObject* newCol = nullptr;
    for (int j = 1; j <= last; ++j) {
        // Example: 23 smoothed points and a gap of 5 make last 22 and place colliders at 5, 10, 15
        // and 20. With 21 points, 20 is the last one and gets none.
        if (j % collidersGap != 0) continue;
        if (j != last) {
            newCol = engine::GameObject::Instantiate(colliderGO.get(), m_collidersObject->transform());
            newCol->SetActive(true);
            newCol->SetTag(collitionTag);
            newCol->SetLayer(SEGMENT_LAYER);
            newCol->transform()->SetLocalPosition(smoothedPoints[static_cast<std::size_t>(j)]);
            colliders.push_back(newCol);
        }
        // The remainder is taken of the point index, not of a collider count: with a gap of 5 and
        // m_ringEvery 2, the points 10 and 20 qualify, while 5 and 15 do not.
        if (m_RingObject && newCol && (j == 1 || j % std::max(1, m_ringEvery) == 0)) {
            auto* ring = engine::GameObject::Instantiate(m_RingObject.get(), m_ringsWrap->transform());
            if (auto* renderer = ring->GetComponent<engine::Renderer>(); renderer && renderer->sharedMaterial()) {
                // The colour goes to the shared material, so it shows on whatever else uses that
                // material.
                for (const char* name : {"_Color", "_MKGlowColor", "_MKGlowTexColor"})
                    renderer->sharedMaterial()->SetColor(name, RingColor);
            }
            ring->transform()->SetLocalPosition(newCol->transform()->localPosition());
            ring->transform()->SetLocalEulerAngles(engine::Vector3(90, 0, 0));
            const float s = m_randomizeScale ? engine::Random::Range(1.0f, m_RingScale) : m_RingScale;
            ring->transform()->SetLocalScale(engine::Vector3::one * s);
        }
    }

    if (endPointGO && !smoothedPoints.empty()) {
        engine::Vector3 end = smoothedPoints.back();
        // The points are sorted by rising depth, so taking 0.15 off moves the end point back
        // towards the head of the rail.
        if (InfoProviderStatics::s_instance && ModifierSelection::RotationModeEnabled() != RotationMode::NONE)
            end.z -= 0.15f;
        endPointGO->transform()->SetLocalPosition(end);
    }
}

void Game_LineWaveCustom::SetGradient(const engine::Gradient& gradient)
{
    // Has no effect until EnsureParts has made or found the line.
    if (engine::LineRenderer* line = m_line.get()) line->colorGradient = gradient;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_LineWaveCustom);
