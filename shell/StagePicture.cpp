/*
 * Generates plain meshes in code and hangs them on the renderers of a stage that has already been
 * built: one ball for the note kinds, a box for each wall, a slab for the floor tiles and a lane
 * for the track. The anonymous helpers build geometry or attach it, and DressStagePicture picks
 * the targets and colours. Notes, walls and tiles must have their renderers, materials and
 * colliders before it runs, because a missing piece is skipped rather than created. Only the track
 * surface gets a new object and material of its own.
 */
#include "shell/StagePicture.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "notes/Game_Note.h"
#include "notes/Game_ObstacleEmiter.h"
#include "play/TrackController.h"
#include "shell/WallTemplates.h"
#include "stages/Game_TileManager.h"

namespace orvex {

namespace {

// Corners must go round the edge of the quad, since the two triangles share the a-c diagonal.
// Their order also sets which way the face winds.
void AddQuad(engine::Mesh& mesh, const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
             const engine::Vector3& d)
{
    // Read before the corners are pushed, so the indices point at this quad's own vertices. With 4
    // vertices already present, the triangles are 4,5,6 and 4,6,7.
    const int first = mesh.vertexCount();
    for (const engine::Vector3& v : {a, b, c, d}) mesh.vertices.push_back(v);
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(first + i);
}

// An axis-aligned box of `size` about `centre`.
std::shared_ptr<engine::Mesh> BoxMesh(const std::string& name, const engine::Vector3& size,
                                      const engine::Vector3& centre)
{
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    const engine::Vector3 h = size * 0.5f;
    // Each argument is -1 or 1 and picks a side of the box. For size (2, 0.02, 90) about (0, 0,
    // 43), corner(-1, -1, -1) is (-1, -0.01, -2).
    auto corner = [&](float x, float y, float z) { return centre + engine::Vector3(x * h.x, y * h.y, z * h.z); };
    // All six faces wind in the same sense seen from outside; reversing one would make back-face
    // culling treat it unlike the others. Faces share no vertices, giving 24 in all.
    AddQuad(*mesh, corner(-1, -1, -1), corner(1, -1, -1), corner(1, 1, -1), corner(-1, 1, -1));  // front
    AddQuad(*mesh, corner(-1, -1, 1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, -1, 1));      // back
    AddQuad(*mesh, corner(-1, -1, -1), corner(-1, 1, -1), corner(-1, 1, 1), corner(-1, -1, 1));  // left
    AddQuad(*mesh, corner(1, -1, -1), corner(1, -1, 1), corner(1, 1, 1), corner(1, 1, -1));      // right
    AddQuad(*mesh, corner(-1, 1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(-1, 1, 1));      // top
    AddQuad(*mesh, corner(-1, -1, -1), corner(-1, -1, 1), corner(1, -1, 1), corner(1, -1, -1));  // bottom
    mesh->RecalculateBounds();
    return mesh;
}

// A sphere of `radius` in rings and slices, about the origin.
std::shared_ptr<engine::Mesh> BallMesh(float radius)
{
    constexpr int RINGS = 8, SLICES = 12;
    constexpr float PI = 3.14159265f;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Note Ball";
    for (int r = 0; r <= RINGS; ++r) {
        const float polar = PI * static_cast<float>(r) / RINGS;
        // Runs to SLICES inclusive, so each ring holds 13 vertices and the last repeats the
        // position of the first. That closes the seam without wrapping the indices.
        for (int s = 0; s <= SLICES; ++s) {
            const float around = 2 * PI * static_cast<float>(s) / SLICES;
            mesh->vertices.emplace_back(radius * std::sin(polar) * std::cos(around), radius * std::cos(polar),
                                        radius * std::sin(polar) * std::sin(around));
        }
    }
    for (int r = 0; r < RINGS; ++r)
        for (int s = 0; s < SLICES; ++s) {
            // b lies one ring below a. For r = 1, s = 2, a is 15 and b is 28, giving triangles
            // 15,28,16 and 16,28,29. At the poles a ring shrinks to a point, so one triangle of
            // each pair there has practically no area.
            const int a = r * (SLICES + 1) + s, b = a + SLICES + 1;
            for (int i : {a, b, a + 1, a + 1, b, b + 1}) mesh->triangles.push_back(i);
        }
    mesh->RecalculateBounds();
    return mesh;
}

// Reuses the renderer's mesh filter or adds one, replacing any mesh it held. The mesh is held by
// shared pointer, so several renderers can show the same one; a null renderer is ignored.
void Shape(engine::Renderer* renderer, std::shared_ptr<engine::Mesh> mesh)
{
    if (!renderer) return;
    auto* filter = renderer->GetComponent<engine::MeshFilter>();
    if (!filter) filter = renderer->gameObject()->AddComponent<engine::MeshFilter>();
    filter->sharedMesh = std::move(mesh);
}

std::shared_ptr<engine::Material> Painted(const std::string& name, const engine::Color& colour)
{
    auto material = std::make_shared<engine::Material>("Orvex/Stage");
    material->name = name;
    material->SetColor("_Color", colour);
    return material;
}

}  // namespace

// Call it after DressNoteLooks has run on the note templates: that sets the sphere renderer and
// material used here, and a kind without the renderer is passed over.
void DressStagePicture(engine::GameObject* track, const TrackController& notes, const Game_ObstacleEmiter& walls)
{
    // The notes' contact points are 0.15 across: the ball is the size the orbs
    // must touch. Each kind's material is painted in the stage's own colour
    // for it; a play that recolours the kinds does so through these materials.
    const auto ball = BallMesh(0.15f);
    const std::pair<engine::GameObject*, engine::Color> kinds[] = {
        {notes.m_rightHandNote, engine::Color(0.95f, 0.3f, 0.35f, 1)},
        {notes.m_leftHandNote, engine::Color(0.25f, 0.55f, 1.0f, 1)},
        {notes.m_OneHandSpecialNote, engine::Color(1.0f, 0.8f, 0.25f, 1)},
        {notes.m_BothHandsNote, engine::Color(0.35f, 1.0f, 0.55f, 1)}};
    for (const auto& [note, colour] : kinds) {
        const auto* logic = note ? note->GetComponent<Game_Note>() : nullptr;
        if (!logic || !logic->outherSphereRenderer) continue;
        Shape(logic->outherSphereRenderer, ball);
        // Writes to the shared material, so the colour reaches every note still using it. A
        // renderer without a material keeps its ball but gets no colour.
        if (const auto material = logic->outherSphereRenderer->sharedMaterial()) material->SetColor("_Color", colour);
    }

    for (engine::GameObject* wall :
         {walls.m_JumpObstacle, walls.m_CrouchObstacle, walls.m_LeftWallObstacle, walls.m_RightWallObstacle,
          walls.m_CenterWallObstacle, walls.m_LeftWallDiagObstacle, walls.m_RightWallDiagObstacle,
          walls.m_SquareObstacle, walls.m_TriangleObstacle}) {
        const auto* cache = wall ? wall->GetComponent<WallCacheItem>() : nullptr;
        engine::Renderer* body = cache ? cache->WallRenderer.get() : nullptr;
        if (!body) continue;
        // The collider sits on the same object as the renderer, so its local size and centre give
        // a mesh that matches the volume hit. They are copied once: a collider resized later
        // leaves the picture behind. A body with no box collider is left as it was.
        if (const auto* box = body->GetComponent<engine::BoxCollider>())
            Shape(body, BoxMesh(wall->name(), box->size(), box->center()));
    }

    if (auto* tiles = engine::Object::FindObjectOfType<Game_TileManager>()) {
        const float size = tiles->m_tileSize;
        // A hair under the track's surface, so the track draws over them.
        const auto slab = BoxMesh("Floor Tile", engine::Vector3(size * 0.95f, 0.02f, size * 0.95f),
                                  engine::Vector3(0, -0.02f, size * 0.5f));
        for (engine::Transform* tile : tiles->m_tiles) {
            auto* renderer = tile->GetComponent<engine::MeshRenderer>();
            if (renderer && renderer->sharedMaterial())
                renderer->sharedMaterial()->SetColor("_Color", engine::Color(0.16f, 0.17f, 0.26f, 1));
            Shape(renderer, slab);
        }
    }

    // The track: a lane on the floor that the notes fly along, from behind
    // the player to where they appear. It stays on the floor whatever height
    // the play raises the track to.
    (void)track;
    auto* surface = engine::GameObject::Create("[Track Surface]");
    surface->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
        Painted("Track", engine::Color(0.08f, 0.1f, 0.16f, 1)));
    // Centred at z = 43 with a length of 90, the lane runs from z = -2 to z = 88.
    Shape(surface->GetComponent<engine::MeshRenderer>(),
          BoxMesh("Track Surface", engine::Vector3(2.0f, 0.02f, 90.0f), engine::Vector3(0, 0, 43.0f)));
}

}  // namespace orvex
