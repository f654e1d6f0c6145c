#include "shell/SpiralStageScene.h"

#include <memory>
#include <string>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "modes/spiral/PipeRotationByHeadset.h"
#include "modes/spiral/SpiralArrow.h"
#include "modes/spiral/SpiralArrowManager.h"
#include "modes/spiral/SpiralCentralityIndicator.h"
#include "modes/spiral/SpiralModeManager.h"
#include "modes/spiral/SpiralObstacle.h"
#include "modes/spiral/SpiralObstaclesManager.h"
#include "modes/spiral/TempoBasedScalePulser.h"
#include "play/GameControlManager.h"
#include "rig/AudioPeer.h"
#include "rig/visual/Visual_AudioScaleChanger.h"
#include "shell/SceneKit.h"
#include "shell/StageScene.h"
#include "state/SpiralConfig.h"

namespace orvex {

namespace {

using kit::Child;

using engine::GameObject;
using engine::Vector3;
using Spiral::SpiralObstacleType;

// Keeps its object on the headset, so what hangs from it sees the head's place.
class SpiralHeadsetFollower : public engine::Behaviour {
public:
    engine::Transform* headset = nullptr;

protected:
    void Awake() override { Follow(); }
    void Update() override { Follow(); }

private:
    void Follow()
    {
        if (headset) transform()->SetPosition(headset->position());
    }
};

// How far the stage's geometry runs before it repeats.
constexpr float GEOMETRY_RESET_DISTANCE = 40;
// Where guide obstacles and arrow rings appear: at the platform's level, as
// far down the track as a note is when it is released (3.5 s at the base speed).
constexpr float SPAWN_DISTANCE = 70;

// The template of one obstacle type: a body, and a part that scales with the music.
GameObject* ObstacleTemplate(SpiralObstacleType type)
{
    GameObject* object = GameObject::CreateTemplate("Spiral Obstacle " + std::to_string(static_cast<int>(type)));
    object->AddComponent<Spiral::SpiralObstacle>();
    object->AddComponent<engine::Animator>();
    GameObject* body = GameObject::CreateChild(object, "Body");
    body->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
        std::make_shared<engine::Material>("Spiral/Obstacle"));
    GameObject* audio = GameObject::CreateChild(object, "Audio");
    // It listens to the song's own source: starting it would play the song
    // again from its beginning each time an obstacle is made.
    audio->AddComponent<AudioPeer>()->_audioAutoPlay = false;
    // The pulse swells from full size up to half again on the music's band;
    // left at zero it would shrink the obstacle to nothing while the song plays.
    auto* pulse = GameObject::CreateChild(audio, "Pulse")->AddComponent<Visual_AudioScaleChanger>();
    pulse->_startScale = 1.0f;
    pulse->_maxScale = 1.5f;
    return object;
}

GameObject* ArrowTemplate()
{
    GameObject* arrow = GameObject::CreateTemplate("Spiral Arrow");
    auto* logic = arrow->AddComponent<Spiral::SpiralArrow>();
    GameObject* wrap = GameObject::CreateChild(arrow, "Wrap");
    wrap->AddComponent<engine::MeshRenderer>()->setSharedMaterial(std::make_shared<engine::Material>("Spiral/Arrow"));
    wrap->AddComponent<Utils::TempoBasedScalePulser>();
    wrap->SetActive(false);
    logic->wrap = wrap;
    return arrow;
}

}  // namespace

void MakeSpiralStageParts(GameControlManager& driver)
{
    driver.currentStageIsSpiral = true;
    const float pipe = SpiralConfig::PipeSizeArray[0];

    GameObject* root = GameObject::Create("[Spiral Stage]");
    auto* manager = root->AddComponent<Spiral::SpiralModeManager>();
    driver.spiralManager = manager;
    manager->geometryResetDistance = GEOMETRY_RESET_DISTANCE;

    // The pipe itself, authored at the pipe's radius.
    GameObject* stagePosition = Child(root, "Stage Position", Vector3(0, -pipe, 0));
    GameObject* stageRotation = Child(stagePosition, "Stage Rotation");
    GameObject* stageScale = Child(stageRotation, "Stage Scale Wrap");
    Child(stageScale, "Pipe")
        ->AddComponent<engine::MeshRenderer>()
        ->setSharedMaterial(std::make_shared<engine::Material>("Spiral/Pipe"));
    manager->stagePositionTransform = stagePosition->transform();
    manager->stageRotationTransform = stageRotation->transform();
    manager->stageScaleWrap = stageScale->transform();

    // The game elements hang from the rolled wrap, at their places of a
    // stage without spiral (the wrap sits on the pipe's axis).
    GameObject* elementsPosition = Child(root, "Game Elements Position Wrap");
    GameObject* elementsSpiral = Child(elementsPosition, "Game Elements Spiral Wrap", Vector3(0, -pipe, 0));
    GameObject* elementsPlayer = Child(elementsSpiral, "Game Elements Spiral Wrap Player");
    manager->gameElementsPositionWrap = elementsPosition->transform();
    manager->gameElementsSpiralWrap = elementsSpiral->transform();
    manager->gameElementsSpiralWrapPlayer = elementsPlayer->transform();
    for (const char* name : {"[Track]", "[Walls]"})
        if (GameObject* element = GameObject::Find(name))
            element->transform()->SetParent(elementsPlayer->transform(), true);
    GameObject* emitterWrap = Child(elementsPlayer, "Emitter Spiral Wrap");
    manager->emitterSpiralWrap = emitterWrap->transform();
    if (GameObject* emitter = GameObject::Find("[Emitter]"))
        emitter->transform()->SetParent(emitterWrap->transform(), true);
    GameObject* anchor = Child(elementsSpiral, "Notes Anchor Reference");
    manager->notesAnchorReference = anchor;
    if (GameObject* track = GameObject::Find("[Track]")) manager->railMinReference = Child(track, "Rail Min Reference");

    GameObject* extrasSpiral = Child(root, "Extras Spiral Wrap", Vector3(0, -pipe, 0));
    GameObject* extrasPlayer = Child(extrasSpiral, "Extras Spiral Wrap Player");
    manager->extrasSpiralWrap = extrasSpiral->transform();
    manager->extrasSpiralWrapPlayer = extrasPlayer->transform();
    manager->extrasPositionWrap = Child(root, "Extras Position Wrap")->transform();

    // Guide obstacles and arrows appear down the track and move with the notes.
    manager->obstacleSpawnReference =
        Child(elementsPlayer, "Obstacle Spawn Reference", Vector3(0, pipe, SPAWN_DISTANCE))->transform();
    manager->spiralObstacleHolder = Child(elementsPlayer, "Spiral Obstacle Holder", Vector3(0, pipe, 0))->transform();
    manager->emitterArrowHolder = Child(elementsPlayer, "Emitter Arrow Holder", Vector3(0, pipe, 0))->transform();
    manager->emitterParticleHolder = Child(elementsPlayer, "Emitter Particle Holder", Vector3(0, pipe, 0))->transform();
    if (GameObject* platform = GameObject::Find("Platform")) manager->playerPlatformReference = platform->transform();

    manager->obstacleTemplates.assign(static_cast<std::size_t>(SpiralObstacleType::HalfLink) + 1, nullptr);
    for (SpiralObstacleType type : {SpiralObstacleType::Arrowhead, SpiralObstacleType::Tie,
                                    SpiralObstacleType::TallHook, SpiralObstacleType::ShortHook,
                                    SpiralObstacleType::Hurdle, SpiralObstacleType::Link, SpiralObstacleType::HalfLink})
        manager->obstacleTemplates[static_cast<std::size_t>(type)] = ObstacleTemplate(type);
    GameObject* obstacles = GameObject::CreateTemplate("Spiral Obstacles Manager");
    obstacles->AddComponent<Spiral::SpiralObstaclesManager>();
    manager->obstaclesManagerTemplate = obstacles;

    GameObject* arrows = Child(elementsPlayer, "Spiral Arrow Manager", Vector3(0, pipe, SPAWN_DISTANCE));
    auto* arrowManager = arrows->AddComponent<Spiral::SpiralArrowManager>();
    arrowManager->spiralArrowTemplate = ArrowTemplate();
    arrowManager->emitterArrowHolder = manager->emitterArrowHolder;
    manager->arrowManager = arrowManager;

    // Notes the pipe has not brought round to the player pass beside it: the
    // marker behind the player spans the pipe's whole cross-section, so they
    // still count as missed.
    if (GameObject* marker = GameObject::Find("Track Trigger Marker")) {
        if (auto* box = marker->GetComponent<engine::BoxCollider>()) {
            const float across = 2 * (pipe + 3);
            box->SetSize(Vector3(across, across, box->size().z));
            const Vector3 centre = box->center();
            box->SetCenter(Vector3(0, -pipe - marker->transform()->position().y, centre.z));
        }
    }

    // The head steers: the rotator rides on a follower of the headset.
    GameObject* follower = GameObject::Create("Headset Follower");
    follower->AddComponent<SpiralHeadsetFollower>()->headset =
        driver.oculusHeadSetCamera ? driver.oculusHeadSetCamera->transform() : nullptr;
    manager->headsetFollower = follower->transform();
    // At the follower's origin, so its world x is the head's wherever the head was at set-up.
    auto* rotator = Child(follower, "Pipe Rotator")->AddComponent<Spiral::PipeRotationByHeadset>();
    manager->stageRotator = rotator;

    GameObject* display = GameObject::Create("[Spiral Centrality]");
    display->transform()->SetPosition(Vector3(0, 1.0f, 1.5f));
    display->AddComponent<engine::Canvas>();
    auto* indicator = display->AddComponent<Spiral::SpiralCentralityIndicator>();
    for (auto [name, arc] :
         {std::pair{"Arc Left", &indicator->arcLeft}, std::pair{"Arc Right", &indicator->arcRight}}) {
        *arc = GameObject::CreateChild(display, name)->AddComponent<engine::Image>();
        (*arc)->type = engine::ImageType::Filled;
    }
    indicator->playerPoint = Child(display, "Player Point")->transform();
    rotator->centralityIndicator = indicator;
}

void BuildSpiralStage()
{
    BuildStage();
    GameObject* holder = GameObject::Find("[GameControlManager]");
    if (auto* driver = holder ? holder->GetComponent<GameControlManager>() : nullptr) MakeSpiralStageParts(*driver);
}

void RegisterSpiralStageScene() { engine::SceneManager::RegisterScene(SPIRAL_STAGE_SCENE, BuildSpiralStage); }

}  // namespace orvex

ENGINE_COMPONENT(orvex::SpiralHeadsetFollower);
