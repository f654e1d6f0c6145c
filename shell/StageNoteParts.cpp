#include "shell/StageNoteParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/vr/PolicyList.h"
#include "notes/BackColliderController.h"
#include "notes/Game_BeatController.h"
#include "notes/Game_BonusConector.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_MainDisplay.h"
#include "notes/Game_MainScreenScore.h"
#include "notes/Game_Note.h"
#include "notes/NoteDirection.h"
#include "notes/NoteEnablerController.h"
#include "notes/ScoreInterfaceController.h"
#include "notes/Util_AnimationEventHandler.h"
#include "play/GameControlManager.h"
#include "shell/SceneKit.h"

namespace orvex {

namespace {

using kit::Label;

using engine::GameObject;

// The score on the screen beside the headset, drawn by its own camera, with
// the song's name on it.
void MainScreenScore(GameControlManager& driver)
{
    GameObject* uiCamera = GameObject::Create(Game_MainScreenScore::UI_CAMERA);
    GameObject::CreateChild(uiCamera, "UI Camera")->AddComponent<engine::Camera>()->cullingMask = 0;

    GameObject* canvasObject = GameObject::Create("[Main Screen Score]");
    canvasObject->SetActive(false);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    auto* score = canvasObject->AddComponent<Game_MainScreenScore>();
    score->m_canvasRenderer = canvas;
    score->headsetCamera = driver.oculusHeadSetCamera;
    score->InspireTextField = Label(canvasObject, "Inspire");
    score->ScoreTextField = Label(canvasObject, "Score");
    score->ComboTextField = Label(canvasObject, "Combo");
    score->WrongHandTextField = Label(canvasObject, "Wrong Hand");
    score->SpecialScoreTextField = Label(canvasObject, "Special Score");
    score->ScoreTotalMultiplierField = Label(canvasObject, "Multiplier");
    score->DownArrow = GameObject::CreateChild(canvasObject, "Down Arrow");
    score->UpArrow = GameObject::CreateChild(canvasObject, "Up Arrow");
    score->LeftSideBars = GameObject::CreateChild(canvasObject, "Left Side Bars");
    score->RightSideBars = GameObject::CreateChild(canvasObject, "Right Side Bars");
    score->ProgressMarker = GameObject::CreateChild(canvasObject, "Progress Marker")->transform();
    score->ProgressMaxPoint = GameObject::CreateChild(canvasObject, "Progress Max Point")->transform();
    score->DiamondsParent = GameObject::CreateChild(canvasObject, "Diamonds");
    score->SpecialScoreAnimation = GameObject::CreateChild(canvasObject, "Special Score Animation");

    GameObject* panel = GameObject::CreateChild(canvasObject, "Song Name Panel");
    auto* display = panel->AddComponent<Game_MainDisplay>();
    display->m_gameManager = &driver;
    display->m_trackName = Label(panel, "Track Name");
    canvasObject->SetActive(true);
}

// The multiplier and special-score animations of the score display hand
// their ends back to the score manager.
void AnimationRelays()
{
    GameObject* display = GameObject::Find("[ScoreInterface]");
    auto* board = display ? display->GetComponent<ScoreInterfaceController>() : nullptr;
    if (!board) return;
    for (GameObject* holder : {board->MultiplierObject, board->EndOfSpecialObject})
        if (holder) GameObject::CreateChild(holder, "Animation")->AddComponent<Util_AnimationEventHandler>();
}

// The perfect window ahead of the hands: a note whose enabler enters it
// shows its perfect signal as it comes within reach. It stamps Perfect, which
// the hands' own grade then replaces at the contact, so it changes no score.
// It ends short of the plane where the hands rest and only notes' enablers
// count, so it meets nothing else of the play; the lasers pass through it to
// the pause menu and the game-over page behind it.
void BeatZone(GameControlManager& driver)
{
    GameObject* zone = GameObject::Create("Beat Zone Perfect");
    zone->SetActive(false);
    zone->SetLayer(engine::Physics::IgnoreRaycastLayer);
    zone->transform()->SetPosition(engine::Vector3(0, 1, 1.1f));
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // As deep as the track markers: a fast track crosses well under a metre
    // between two physics steps.
    box->SetSize(engine::Vector3(4, 4, 1));
    auto* body = zone->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    zone->AddComponent<engine::MeshRenderer>();
    auto* policy = zone->AddComponent<engine::PolicyList>();
    policy->operation = engine::PolicyList::Operation::Include;
    policy->identifiers = {"EnablerPoint"};
    auto* logic = zone->AddComponent<Game_BeatController>();
    logic->m_gameManager = &driver;
    logic->m_state = Game_Note::ContactState::Perfect;
    zone->SetActive(true);
}

}  // namespace

void MakeStageNoteParts(GameControlManager& driver, const std::array<Game_ControllIndicator*, 2>& orbs)
{
    MainScreenScore(driver);
    AnimationRelays();
    BeatZone(driver);

    GameObject* connector = GameObject::Create("[Orb Connector]");
    connector->SetActive(false);
    connector->AddComponent<engine::LineRenderer>();
    auto* line = connector->AddComponent<Game_BonusConector>();
    line->m_leftIndicator = orbs[0]->transform();
    line->m_rigthIndicator = orbs[1]->transform();
    connector->SetActive(true);

    // Objects tagged "Note" that reach a hand or pass behind the player are
    // hidden; neither counts a hit or a miss. The hands' colliders are the
    // orbs' own, so the orbs meet nothing new.
    for (Game_ControllIndicator* orb : orbs)
        orb->gameObject()->AddComponent<ControllerNoteCollider>()->leftHand = orb->isLeftController;
    // Behind the player, beside the main track marker: the special values of
    // each note that passes are put back.
    GameObject* specials = GameObject::Create("Track Trigger Marker Specials");
    specials->transform()->SetPosition(engine::Vector3(0, 1, -1.5f));
    auto* specialsBox = specials->AddComponent<engine::BoxCollider>();
    specialsBox->SetIsTrigger(true);
    specialsBox->SetSize(engine::Vector3(4, 4, 4));
    specialsBox->SetCenter(engine::Vector3(0, 0, -1.9f));
    auto* specialsBody = specials->AddComponent<engine::Rigidbody>();
    specialsBody->SetIsKinematic(true);
    specialsBody->SetUseGravity(false);
    specials->AddComponent<engine::MeshRenderer>();
    auto* specialsLogic = specials->AddComponent<NoteEnablerControllerSpecials>();
    specialsLogic->m_targetTag = {"EnablerPoint"};
    specialsLogic->m_gameManager = &driver;

    GameObject* back = GameObject::Create("Back Collider");
    back->transform()->SetPosition(engine::Vector3(0, 1, -8));
    auto* box = back->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(engine::Vector3(6, 6, 1));
    back->AddComponent<engine::MeshRenderer>();
    back->AddComponent<BackColliderController>();
}

void AddDirectionArrow(engine::GameObject* noteTemplate)
{
    auto* note = noteTemplate->GetComponent<Game_Note>();
    if (!note) return;
    // Shared by the notes of the kind until a note that shows its direction
    // takes its own copy.
    GameObject* arrowObject = GameObject::CreateTemplate("Direction");
    auto* arrow = arrowObject->AddComponent<NoteDirection>();
    GameObject* turn = GameObject::CreateChild(arrowObject, "Rotation Point");
    arrow->RotationPoint = turn->transform();
    arrow->ContainerRenderer = turn->AddComponent<engine::SpriteRenderer>();
    arrow->IndicatorRenderer = GameObject::CreateChild(turn, "Pointer")->AddComponent<engine::SpriteRenderer>();
    arrowObject->SetActive(false);  // the note shows it when directional notes are on
    note->m_directionObject = arrowObject;
}

}  // namespace orvex
