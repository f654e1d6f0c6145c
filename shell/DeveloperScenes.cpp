/*
 * Assembles the prototype scene in code, from four builder functions that run one after another
 * when the scene is opened by name. Components are linked by assigning public fields once their
 * objects exist. The builders pass no variables between them; where a later one needs an earlier
 * one's object, it looks it up by name, so both the names and the order of the builders matter.
 * Effects, missiles and floor tiles are made as templates for other components to use, while the
 * rest are ordinary scene objects.
 */
#include "shell/DeveloperScenes.h"

#include "editor/devtools/ControlMoveDeveloper.h"
#include "editor/devtools/ControllCollision.h"
#include "editor/devtools/ControllRotation.h"
#include "editor/devtools/GameManager.h"
#include "editor/devtools/GamePad.h"
#include "editor/devtools/MissileMove.h"
#include "editor/devtools/MissillesInsta.h"
#include "editor/devtools/MoveBlock.h"
#include "editor/devtools/MoveSphere.h"
#include "editor/devtools/PrototypeArrow.h"
#include "editor/devtools/TileManager.h"
#include "editor/devtools/TimeController.h"
#include "editor/devtools/ToggleControllerVisuals.h"
#include "editor/devtools/ViewPanOffset.h"
#include "editor/devtools/WaveLineDemo.h"
#include "editor/devtools/XplorerGuitarInput.h"
#include "editor/devtools/meanPos.h"
#include "editor/devtools/sqldemo.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/vr/InputSimulator.h"
#include "engine/vr/XRRig.h"
#include "notes/Game_Note.h"
#include "stages/utilities/ControlSpeedParticle.h"

namespace orvex {

using engine::GameObject;
using engine::Vector3;

namespace {

// With no parent the object becomes a root. The position is applied after parenting and through
// SetPosition, not the local setter used for offsets from a parent.
GameObject* Make(const std::string& name, const Vector3& at = Vector3::zero, GameObject* parent = nullptr)
{
    GameObject* go = parent ? GameObject::CreateChild(parent, name) : GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go;
}

// Each call adds another collider, so call it once per object. The size is a full width and
// height, not half extents.
engine::BoxCollider2D* Area(GameObject* go, float w, float h)
{
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->size = {w, h};
    return box;
}

// The effect viewer: a picture with its background, arrows and instructions
// under an orthographic camera of its own, far off to the side.
void BuildEffectViewer()
{
    GameObject* camObject = Make(prototype::EFFECT_CAMERA, {0, 0, -10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5.0f;

    std::vector<engine::Handle<GameObject>> effects;
    // The list keeps this order, and each entry is a template with a particle system of its own.
    for (const char* name : {"Sparkle Burst", "Smoke Ring", "Ember Trail"}) {
        GameObject* fx = GameObject::CreateTemplate(name);
        fx->AddComponent<engine::ParticleSystem>();
        effects.emplace_back(fx);
    }

    Area(Make("BG", {0, 0, 1}), 16, 10);
    // AddComponent returns the arrow component, not its object, so the next line finds the object
    // again by name. That works only while no other object carries the same name.
    Make("UI-arrow-left", {-7, -4, 0})->AddComponent<PrototypeArrow>();
    Area(GameObject::Find("UI-arrow-left"), 1, 1);
    Make("UI-arrow-right", {7, -4, 0})->AddComponent<PrototypeArrow>();
    Area(GameObject::Find("UI-arrow-right"), 1, 1);
    Area(Make("Instructions", {0, 4, 0}), 6, 1);

    GameObject* viewer = Make(prototype::EFFECT_VIEWER);
    auto* label = Make("Effect Name", {0, -4, 0}, viewer)->AddComponent<engine::Text>();
    auto* manager = viewer->AddComponent<GameManager>();
    // These fields are filled after AddComponent has returned, so anything the manager does while
    // being added sees their defaults.
    manager->effects = effects;
    manager->text_fx_name = label;
    manager->viewCamera = cam;
}

// Creates the rig and the developer camera that later builders look up, as well as the input demos
// and the two controller tests.
void BuildRigAndTests()
{
    engine::XRRig* rig = engine::XRRig::Create(prototype::RIG);
    auto* simulator = rig->gameObject()->AddComponent<engine::InputSimulator>();
    GameObject* devCamera = Make(prototype::DEV_CAMERA, {0, 1.7f, -2});
    devCamera->AddComponent<engine::Camera>();
    auto* mover = rig->gameObject()->AddComponent<MoveDeveloper::ControlMoveDeveloper>();
    // The simulator sits on the same object as the mover but is still handed over explicitly, as
    // is the camera, which is a separate root object and not a child of the rig.
    mover->simulator = simulator;
    mover->cameraObject = devCamera;

    // Four controller models per hand, as the toolkit's model list has them.
    auto* visuals = Make(prototype::VISUALS)->AddComponent<ToggleControllerVisuals>();
    // Both lists grow in step, so one index names a matching pair: index 2 holds "Left Model 2"
    // and "Right Model 2".
    for (int i = 0; i < 4; ++i) {
        GameObject* l = Make("Left Model " + std::to_string(i), Vector3::zero, rig->leftController->gameObject());
        GameObject* r = Make("Right Model " + std::to_string(i), Vector3::zero, rig->rightController->gameObject());
        visuals->theControllersL.emplace_back(l);
        visuals->theControllersR.emplace_back(r);
    }

    Make(prototype::TIME)->AddComponent<TimeController>();
    Make(prototype::GUITAR)->AddComponent<XplorerGuitarInput>()->DebugController = true;
    Make(prototype::SQL)->AddComponent<sql::sqldemo>();
    Make("Game Pad")->AddComponent<GamePad>();
    Make("View Pan")->AddComponent<ViewPanOffset>();

    GameObject* note = Make(prototype::NOTE, {0.3f, 1.2f, 2.0f});
    auto* gameNote = note->AddComponent<Game_Note>();
    auto* collision = Make(prototype::COLLISION_TEST)->AddComponent<Tests::ControllCollision>();
    // The collision test takes the left controller and the rotation test below the right, so
    // between them both hands are covered.
    collision->isLeftController = true;
    collision->gameNote = gameNote;

    GameObject* targetObject = Make("Target Angle", {0, 1.5f, 3});
    // The target is turned 45 degrees about z, while the demo rotator beside it gets no rotation
    // here, so the two start out visibly different.
    targetObject->transform()->SetEulerAngles({0, 0, 45});
    auto* targetRenderer = targetObject->AddComponent<engine::MeshRenderer>();
    // The material is created for this renderer alone, so changing it recolours nothing else built
    // here.
    targetRenderer->setSharedMaterial(std::make_shared<engine::Material>("Target"));
    auto* rotation = Make(prototype::ROTATION_TEST)->AddComponent<Tests::ControllRotation>();
    rotation->isLeftController = false;
    rotation->targetAngle = targetObject->transform();
    rotation->demoRotator = Make("Demo Rotator", {0.5f, 1.5f, 3})->transform();
    rotation->targetRenderer = targetRenderer;
}

// The dummy hands, the missiles fired at them, the platform and the floor.
void BuildPrototypeProps()
{
    GameObject* spheresObject = Make(prototype::SPHERES);
    auto* spheres = spheresObject->AddComponent<MoveSphere>();
    for (const char* name : {"Left", "Right"}) {
        // The first letter of the name decides both the side and the field to fill: "Left" gives x
        // = -0.4 and leftObject, "Right" gives x = 0.4 and rightObject. Renaming a hand must keep
        // that letter.
        GameObject* hand = Make(name, {name[0] == 'L' ? -0.4f : 0.4f, 1.2f, 1.0f});
        hand->SetTag("Player");
        hand->AddComponent<engine::SphereCollider>()->SetRadius(0.15f);
        // Kinematic bodies ignore gravity and impacts, so a missile cannot knock the hand away.
        hand->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        (name[0] == 'L' ? spheres->leftObject : spheres->rightObject) = hand->transform();
    }
    spheres->target = Make("Throw Target", {0, 1.2f, 2.5f})->transform();

    GameObject* spark = GameObject::CreateTemplate("Missile Spark");
    spark->AddComponent<ControlSpeedParticle>();
    GameObject* missile = GameObject::CreateTemplate("Missile");
    missile->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    missile->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    // The missile template refers to the spark template, which therefore has to be created first.
    missile->AddComponent<MissileMove>()->spark = spark;
    // The launcher stands at the right hand, so its missiles touch it as they come out.
    auto* launcher = Make(prototype::LAUNCHER, {0.5f, 1.2f, 1.0f})->AddComponent<MissillesInsta>();
    // The launcher is 0.1 from the right hand's centre, less than the two radii together (0.15 +
    // 0.1 = 0.25), so a missile at the launcher's position already overlaps the hand.
    launcher->missile = missile;
    launcher->spaceBetweenMisille = 0.05f;

    GameObject* block = Make(prototype::BLOCK, {4, 10, 4});
    auto* mover = block->AddComponent<MoveBlock>();
    mover->moveYAmount = -4.0f;
    block->AddComponent<engine::BoxCollider>();

    GameObject* tile = GameObject::CreateTemplate("Floor Tile");
    tile->AddComponent<engine::BoxCollider>()->SetSize({4, 0.1f, 5.32f});
    auto* floor = Make(prototype::FLOOR)->AddComponent<TileManager>();
    floor->tilePrefabs.emplace_back(tile);
    // The result of Find is used at once, so the rig must already exist under this name.
    floor->player = GameObject::Find(prototype::RIG)->transform();
}

void BuildWaveDemo()
{
    auto* panel = Make(prototype::WAVE_PANEL)->AddComponent<guiMenu>();
    auto* mean = Make(prototype::MEAN)->AddComponent<meanPos>();
    int i = 0;
    // The loop walks over the addresses of the panel's three fields, so writing through slot fills
    // the panel itself. The counter runs alongside and picks both the label and the place: 0, 1
    // and 2 give x = -1, 0 and 1. toolbarStrings must hold at least three entries.
    for (auto* slot : {&panel->sphere1, &panel->sphere2, &panel->sphere3}) {
        GameObject* s =
            Make(panel->toolbarStrings[static_cast<std::size_t>(i)] + " Sphere", {-1.0f + static_cast<float>(i), 2, 4});
        s->AddComponent<LineWave>();
        *slot = s;
        // The mean point gets the same three spheres, in the same order as the panel.
        mean->objects.emplace_back(s->transform());
        ++i;
    }
    // Depends on the developer camera made with the rig.
    panel->cam = GameObject::Find(prototype::DEV_CAMERA)->transform();

    GameObject* waveSphere = Make("Collider Wave Sphere", {0, 2, 6});
    waveSphere->AddComponent<LineWaveCollider>();
    Make(prototype::WAVE_SLIDER)->AddComponent<guiE3>()->waveSphere = waveSphere;
}

void BuildPrototypeScene()
{
    // Comes first because the floor looks up the rig and the wave panel looks up the developer
    // camera. The effect viewer needs neither.
    BuildRigAndTests();
    BuildEffectViewer();
    BuildPrototypeProps();
    BuildWaveDemo();
}

}  // namespace

void RegisterDeveloperScenes() { engine::SceneManager::RegisterScene(PROTOTYPE_SCENE, BuildPrototypeScene); }

// Kept by hand beside the registration above: a scene added there must be added here too, or the
// runner's help and errors will not list it.
std::vector<std::string> DeveloperSceneNames() { return {PROTOTYPE_SCENE}; }

}  // namespace orvex
