#include "multiplayer/SessionPlayerTemplate.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/services/NetworkView.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Text.h"
#include "multiplayer/AvatarObservableTransform.h"
#include "multiplayer/NameHolderRotateToCamera.h"
#include "multiplayer/OculusAvatarObservable.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/OrvexSessionStats.h"
#include "multiplayer/SessionPlayerDecalObservable.h"
#include "multiplayer/SessionPlayerScene.h"
#include "multiplayer/VoiceActivityResponder.h"
#include "state/PlayerDecalData.h"

namespace orvex {

engine::GameObject* MakeSessionPlayerTemplate()
{
    using engine::GameObject;
    GameObject* root = GameObject::CreateTemplate("OrvexSessionPlayer");
    // Copies wake once the room has told them whose they are.
    root->SetActive(false);
    root->AddComponent<engine::NetworkView>();
    auto* player = root->AddComponent<OrvexSessionPlayer>();
    // Observed in this order: the player, its statistics, its avatar, its badge.
    auto* stats = root->AddComponent<OrvexSessionStats>();
    auto* avatar = root->AddComponent<AvatarObservableTransform>();
    auto* decal = root->AddComponent<SessionPlayerDecalObservable>();
    // The platform avatar's pose stream, after the badge.
    auto* platformAvatar = root->AddComponent<OculusAvatarObservable>();
    root->AddComponent<ChangeName>();

    GameObject* wrap = GameObject::CreateChild(root, "AvatarWrap");
    GameObject* head = GameObject::CreateChild(wrap, "Head");
    GameObject* left = GameObject::CreateChild(wrap, "LeftHand");
    GameObject* right = GameObject::CreateChild(wrap, "RightHand");
    for (GameObject* part : {head, left, right}) {
        part->AddComponent<engine::MeshRenderer>();
        player->orvexPartsToDisable.emplace_back(part);
    }

    GameObject* tag = GameObject::CreateChild(root, "NameHolder");
    auto* holder = tag->AddComponent<NameHolderRotateToCamera>();
    tag->AddComponent<ReEnableNameHolderRotate>()->nh = holder;
    GameObject* nameWrap = GameObject::CreateChild(tag, "NameWrap");
    GameObject* nick = GameObject::CreateChild(nameWrap, "Nickname");
    auto* nickText = nick->AddComponent<engine::Text>();
    nick->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
    GameObject* speaker = GameObject::CreateChild(nameWrap, "SpeakerIcon");
    nameWrap->SetActive(false);
    speaker->SetActive(false);
    holder->playerHead = head->transform();
    holder->sessionPlayer = player;
    holder->nickName = nick;
    holder->nameWrap = nameWrap;
    holder->speakerIcon = speaker;

    // The outer and inner volumes carry the tags the local body colliders
    // test, so each sits on its own object. Upright columns over the
    // platform: like the distance test of other players, only how far the
    // head or a hand strays to the side counts (1 m out; back inside 0.8 m).
    // Neither volume may take a laser: the local player stands inside its
    // own, and the menu's keys lie beyond it.
    GameObject* space = GameObject::CreateChild(root, "PersonalSpace");
    space->SetTag("PersonalSpace");
    space->SetLayer(engine::Physics::IgnoreRaycastLayer);
    auto* outer = space->AddComponent<engine::CapsuleCollider>();
    outer->SetIsTrigger(true);
    outer->SetRadius(1.0f);
    outer->SetHeight(6.0f);
    outer->SetCenter(engine::Vector3(0, 1.5f, 0));
    GameObject* innerSpace = GameObject::CreateChild(space, "PersonalSpaceInner");
    innerSpace->SetTag("PersonalSpaceInner");
    innerSpace->SetLayer(engine::Physics::IgnoreRaycastLayer);
    auto* inner = innerSpace->AddComponent<engine::CapsuleCollider>();
    inner->SetIsTrigger(true);
    inner->SetRadius(0.8f);
    inner->SetHeight(5.6f);
    inner->SetCenter(engine::Vector3(0, 1.5f, 0));

    // Beside the avatar, not in it: the voice plays on while the simple
    // avatar is hidden (in a song, or behind the platform avatar); it
    // follows the head instead.
    GameObject* voice = GameObject::CreateChild(root, "HeadAudio");
    auto* headAudio = voice->AddComponent<engine::AudioSource>();
    auto* voiceView = voice->AddComponent<SessionVoiceView>();
    voiceView->networkView = root->GetComponent<engine::NetworkView>();
    voiceView->speakerSource = headAudio;
    voice->AddComponent<AvatarHeadFollower>()->playerHead = head->transform();
    // The name tag's speaker icon lights while the player is heard.
    auto* speakerResponder = speaker->AddComponent<VoiceActivityResponder>();
    speakerResponder->voiceView = voiceView;
    speakerResponder->speakerActivitySprite = speaker->AddComponent<engine::SpriteRenderer>();

    player->sessionStats = stats;
    player->voiceView = voiceView;
    player->avatarObservable = avatar;
    player->avatarWrap = wrap;
    player->avatarNickname = nickText;
    player->personalSpacePlatformCollider = space;
    player->personalSpaceCollider = outer;
    player->personalSpaceInnerCollider = inner;
    player->decalDataObservable = decal;
    player->headAudioSource = headAudio;
    avatar->headTransform = head->transform();
    avatar->leftHandTransform = left->transform();
    avatar->rightHandTransform = right->transform();
    avatar->sessionPlayer = player;
    decal->sessionPlayer = player;
    DressOculusAvatarObservable(*platformAvatar, root, wrap, holder, player);
    engine::Object::DontDestroyOnLoad(root);
    return root;
}

bool RegisterSessionPlayerTemplate()
{
    engine::RoomService& rooms = engine::RoomService::Instance();
    PlayerDecalData::RegisterRoomType();
    engine::NetworkScene* scene = rooms.networkScene();
    if (!scene) return false;
    static engine::Handle<engine::GameObject> made;
    static engine::NetworkScene* madeFor = nullptr;
    if (!made || madeFor != scene) {
        made = MakeSessionPlayerTemplate();
        madeFor = scene;
    }
    scene->RegisterTemplate("OrvexSessionPlayer", made.get());
    return true;
}

}  // namespace orvex
