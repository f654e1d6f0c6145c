#include "shell/WallTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "notes/Game_ObstacleEmiter.h"
#include "notes/SpinWallHelper.h"

namespace orvex {

namespace {

using SpinControl::SpinWallHelper;
using SpinControl::WallRect;

struct Looks {
    std::shared_ptr<engine::Material> body, rim;
};

Looks MakeLooks(const std::string& name)
{
    return {std::make_shared<engine::Material>("Orvex/Wall " + name),
            std::make_shared<engine::Material>("Orvex/Wall Rim " + name)};
}

// A wall whose box covers `outline` (a rectangle in the wall's frame),
// raised by `lift`.
engine::GameObject* WallTemplate(const std::string& name, WallRect outline, float lift, const Looks& looks)
{
    auto* wall = engine::GameObject::CreateTemplate(name);
    auto* body = engine::GameObject::CreateChild(wall, "Body");
    auto* collider = engine::GameObject::CreateChild(body, "Collider");
    collider->SetTag("WallObstacles");
    auto* border = engine::GameObject::CreateChild(body, "Border");

    const float cx = (outline.va.x + outline.vb.x + outline.vc.x + outline.vd.x) / 4;
    const float cy = (outline.va.y + outline.vb.y + outline.vc.y + outline.vd.y) / 4 + lift;
    const float ux = outline.vb.x - outline.va.x, uy = outline.vb.y - outline.va.y;
    const float wx = outline.vc.x - outline.vb.x, wy = outline.vc.y - outline.vb.y;
    collider->transform()->SetLocalPosition(engine::Vector3(cx, cy, 0));
    collider->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, std::atan2(uy, ux) * 57.29578f));
    auto* box = collider->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(engine::Vector3(std::hypot(ux, uy), std::hypot(wx, wy), WALL_DEPTH));
    border->transform()->SetLocalPosition(engine::Vector3(cx, cy, 0));

    auto* bodyRenderer = collider->AddComponent<engine::MeshRenderer>();
    bodyRenderer->setSharedMaterials({looks.body});
    auto* rimRenderer = border->AddComponent<engine::MeshRenderer>();
    rimRenderer->setSharedMaterial(looks.rim);

    auto* cache = wall->AddComponent<WallCacheItem>();
    cache->colliderObject = collider;
    cache->borderObject = border;
    cache->WallRenderer = bodyRenderer;
    cache->BorderRenderer = rimRenderer;
    wall->AddComponent<Util_ObstacleDisabled>();
    return wall;
}

WallRect MirrorX(const WallRect& r)
{
    return WallRect(-r.va.x, r.va.y, -r.vb.x, r.vb.y, -r.vc.x, r.vc.y, -r.vd.x, r.vd.y);
}

WallRect SlideOutline(Note::NoteType type)
{
    Slide slide;
    slide.slideType = type;
    return SpinWallHelper::GetWallVertices(slide);
}

}  // namespace

void MakeWallTemplates(Game_ObstacleEmiter& pool)
{
    using NT = Note::NoteType;
    // Right walls share the left walls' materials, the right diagonal the
    // left diagonal's: recolouring one of each recolours both.
    const Looks crouch = MakeLooks("Crouch"), side = MakeLooks("Side"), centre = MakeLooks("Centre"),
                diagonal = MakeLooks("Diagonal"), square = MakeLooks("Square"), triangle = MakeLooks("Triangle");
    // The driver lifts a crouch by 0.2 and lowers squares and triangles by
    // the centre offset (0.3): the boxes make up for it.
    pool.m_CrouchObstacle = WallTemplate("Wall Crouch", SpinWallHelper::GetWallVertices(Crouch{}), -0.2f, crouch);
    pool.m_LeftWallObstacle = WallTemplate("Wall Left", SlideOutline(NT::LeftHanded), 0, side);
    pool.m_RightWallObstacle = WallTemplate("Wall Right", SlideOutline(NT::RightHanded), 0, side);
    pool.m_CenterWallObstacle = WallTemplate("Wall Center", SlideOutline(NT::BothHandsSpecial), 0, centre);
    // The right diagonal template serves the separate-hands slide as it is;
    // the left one is drawn mirrored, since the one-hand slide's wall is
    // turned half round about the vertical.
    pool.m_RightWallDiagObstacle =
        WallTemplate("Wall Diagonal Right", SlideOutline(NT::SeparateHandSpecial), 0, diagonal);
    pool.m_LeftWallDiagObstacle =
        WallTemplate("Wall Diagonal Left", MirrorX(SlideOutline(NT::OneHandSpecial)), 0, diagonal);
    pool.m_SquareObstacle = WallTemplate("Wall Square", SpinWallHelper::GetWallVertices(Square{}), 0.3f, square);
    pool.m_TriangleObstacle =
        WallTemplate("Wall Triangle", SpinWallHelper::GetWallVertices(Triangle{}), 0.3f, triangle);
}

}  // namespace orvex
