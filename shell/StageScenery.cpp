#include "shell/StageScenery.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Gradient.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "notes/Game_ControllIndicator.h"
#include "rig/AudioPeer.h"
#include "rig/visual/Visual_LightOnAudio.h"
#include "stages/Util_ConsumeSwitchHelper.h"
#include "stages/cameras/ApplyZoom.h"
#include "stages/cameras/AspectRatioFix.h"
#include "stages/cameras/CamRig.h"
#include "stages/cameras/CameraController.h"
#include "stages/cameras/CameraLocationTracker.h"
#include "stages/cameras/EffectCameraCanvas.h"
#include "stages/cameras/FaceCamera.h"
#include "stages/cameras/FlyController.h"
#include "stages/cameras/GameCamera.h"
#include "stages/cameras/MainCameraEnabler.h"
#include "stages/cameras/MatchOrientation.h"
#include "stages/cameras/MirrorMainCamera.h"
#include "stages/effects/ControlLod.h"
#include "stages/effects/GlitchCameraShader.h"
#include "stages/effects/HologramEffects.h"
#include "stages/fog/ControlFog.h"
#include "stages/fog/FogVolume.h"
#include "stages/fog/VolumetricFog.h"
#include "stages/fog/VolumetricLight.h"
#include "stages/lighting/ControlLightMystic.h"
#include "stages/lighting/LightingControl.h"
#include "stages/lighting/LineGradient.h"
#include "stages/lighting/ProbeBlender.h"
#include "stages/utilities/AutoMoveAndRotate.h"
#include "stages/utilities/AutoPauseAnimation.h"
#include "state/PlayInputs.h"

namespace orvex {

namespace {

engine::GameObject* At(engine::GameObject* parent, const std::string& name, const engine::Vector3& position)
{
    auto* object = parent ? engine::GameObject::CreateChild(parent, name) : engine::GameObject::Create(name);
    object->transform()->SetPosition(position);
    return object;
}

engine::Light* VolumetricLamp(engine::GameObject* parent, const std::string& name, engine::LightType type,
                              const engine::Vector3& position, const engine::Color& colour, float range)
{
    auto* object = At(parent, name, position);
    auto* light = object->AddComponent<engine::Light>();
    light->type = type;
    light->color = colour;
    light->range = range;
    // The fog's sun needs its shadow map.
    light->shadows = type == engine::LightType::Directional ? engine::LightShadows::Soft : engine::LightShadows::None;
    object->AddComponent<Nimbra::VolumetricLight>()->Intensity = 0.5f;
    return light;
}

// The fog on the headset camera, its sun and lights, a fog bank past the
// far end of the track, and the presets of the engine fog and the fog meshes.
void Fog(engine::Camera* camera, AudioPeer* peer)
{
    auto* root = engine::GameObject::Create("[Fog]");
    engine::Light* sun = VolumetricLamp(root, "Sun", engine::LightType::Directional, engine::Vector3(0, 30, 0),
                                        engine::Color(1.0f, 0.85f, 0.7f, 1), 10);
    sun->transform()->SetEulerAngles(engine::Vector3(50, 180, 0));
    // Two lamps beside the track that pulse with the low and the middle bands.
    const std::pair<float, engine::Color> lamps[] = {{-4.0f, engine::Color(0.2f, 0.5f, 1.0f, 1)},
                                                     {4.0f, engine::Color(1.0f, 0.2f, 0.6f, 1)}};
    int band = 0;
    for (const auto& [x, colour] : lamps) {
        engine::Light* lamp = VolumetricLamp(root, x < 0 ? "Lamp Left" : "Lamp Right", engine::LightType::Point,
                                             engine::Vector3(x, 3, 12), colour, 8);
        auto* pulse = lamp->gameObject()->AddComponent<Visual_LightOnAudio>();
        pulse->audioPeer = peer;
        pulse->band = band;
        band += 3;
        pulse->_minIntensity = 0.4f;
        pulse->_maxIntensity = 2.0f;
    }
    auto* bank = At(root, "Fog Bank", engine::Vector3(0, 4, 70));
    bank->transform()->SetLocalScale(engine::Vector3(30, 8, 20));
    auto* volume = bank->AddComponent<Nimbra::FogVolume>();
    volume->VolumeShape = Nimbra::VOLUME_SHAPE::Ellipsoid;
    volume->Emission = engine::Color(0.05f, 0.02f, 0.1f, 1);
    volume->Albedo = engine::Color(0.6f, 0.6f, 0.8f, 1);

    // A thin haze: the track and its notes stay clear near the player and
    // fade into the atmosphere's colour towards the far end.
    // Its buffers are made as it starts, with the lights above in place.
    auto* fog = camera->gameObject()->AddComponent<Nimbra::VolumetricFog>();
    fog->GlobalDensity = 2.0f;
    fog->AmbientColor = engine::Color(0.05f, 0.12f, 0.2f, 1);

    auto* presets = engine::GameObject::Create("[Fog Presets]");
    presets->SetActive(false);
    auto* control = presets->AddComponent<ControlFog>();
    control->fogDistance = {true, engine::Color(0.12f, 0.18f, 0.3f, 1), 120, 600};
    control->fogTransformVolume = engine::GameObject::CreateChild(presets, "Volume Fog");
    control->fogTransformVolume->AddComponent<engine::MeshRenderer>();
    control->fogMaterial = std::make_shared<engine::Material>("Orvex/FogVolume");
    control->fogTransformDeep = engine::GameObject::CreateChild(presets, "Deep Fog");
    control->fogTransformDeep->AddComponent<engine::MeshRenderer>();
    control->fogMaterialDeep = std::make_shared<engine::Material>("Orvex/FogDeep");
    auto* distance = presets->AddComponent<FogControl>();
    distance->fogcolor = control->fogDistance.fogColor;
    distance->startdistance = control->fogDistance.start;
    distance->enddistance = control->fogDistance.end;
    presets->SetActive(true);
}

// The lighting level, the probe blending of the platform's materials and
// the sprite lights and running line gradients of the scenery.
void Lighting(engine::Light* mainLight)
{
    auto* root = engine::GameObject::Create("[Lighting]");
    root->SetActive(false);
    auto* lighting = root->AddComponent<LightingControl>();
    lighting->mainSceneLight = mainLight ? mainLight->gameObject() : nullptr;
    lighting->LitMat = std::make_shared<engine::Material>("Orvex/Lit");
    lighting->AmbientMat = std::make_shared<engine::Material>("Orvex/Ambient");
    lighting->EdgeLitMat = std::make_shared<engine::Material>("Orvex/EdgeLit");
    lighting->SkyboxMat = std::make_shared<engine::Material>("Skybox/Stage");
    lighting->modifiedMaterials = {lighting->LitMat, lighting->AmbientMat, lighting->EdgeLitMat};

    auto* blender = engine::GameObject::CreateChild(root, "Probe Blender");
    blender->transform()->SetPosition(engine::Vector3(0, 1, 0));
    auto* probes = blender->AddComponent<ProbeBlender>();
    probes->AffectedMaterials = {lighting->LitMat, lighting->EdgeLitMat};
    for (auto [name, z] : {std::pair{"Probe Near", 0.0f}, std::pair{"Probe Far", 30.0f}}) {
        auto* probe = At(root, name, engine::Vector3(0, 2, z))->AddComponent<engine::ReflectionProbe>();
        probe->bakedTexture = std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGBA32, false);
    }

    auto* sprites = engine::GameObject::CreateChild(root, "Sprite Lights");
    auto* mystic = sprites->AddComponent<ControlLightMystic>();
    mystic->myMaterial = std::make_shared<engine::Material>("Orvex/SpriteLight");
    for (int i = 0; i < 4; ++i) {
        auto* sprite = At(sprites, "Sprite Light " + std::to_string(i + 1),
                          engine::Vector3(i < 2 ? -6.0f : 6.0f, 5, 20.0f + 15.0f * static_cast<float>(i % 2)))
                           ->AddComponent<engine::SpriteRenderer>();
        mystic->mySpriteRenderer.push_back(sprite);
    }

    // Neon edges along both sides of the lane, a bright segment running down each.
    for (float x : {-3.0f, 3.0f}) {
        auto* edge = At(root, x < 0 ? "Neon Edge Left" : "Neon Edge Right", engine::Vector3::zero);
        auto* line = edge->AddComponent<engine::LineRenderer>();
        line->SetPositions({engine::Vector3(x, 0.05f, 2), engine::Vector3(x, 0.05f, 80)});
        line->startWidth = line->endWidth = 0.03f;
        line->colorGradient.SetKeys(
            {{engine::Color(0.1f, 0.2f, 0.5f, 1), 0.0f}, {engine::Color(0.3f, 0.1f, 0.5f, 1), 1.0f}},
            {{1.0f, 0.0f}, {1.0f, 1.0f}});
        auto* running = edge->AddComponent<LineGradient>();
        running->GradientSegment.SetKeys(
            {{engine::Color(0.4f, 0.7f, 1, 1), 0.0f}, {engine::Color(0.7f, 0.4f, 1, 1), 1.0f}},
            {{1.0f, 0.0f}, {1.0f, 1.0f}});
    }
    root->SetActive(true);
}

engine::GameObject* CameraObject(engine::GameObject* parent, const std::string& name, const engine::Vector3& position)
{
    auto* object = At(parent, name, position);
    auto* camera = object->AddComponent<engine::Camera>();
    // Shown on the monitor only when chosen; the headset draws the player's view.
    camera->stereoTargetEye = engine::StereoTargetEyeMask::None;
    return object;
}

// The cameras beside the headset's: third-person, spectator and cinematic
// views that the camera switch shows one at a time, with the first-person
// view on by default; a free debug camera; and the helpers that follow the
// headset camera the tracker reports.
void Cameras(engine::Camera* headset)
{
    auto* root = engine::GameObject::Create("[Camera Rig]");
    root->SetActive(false);
    auto* views = root->AddComponent<MainCameraEnabler>();
    views->firstPersonCamera = CameraObject(root, "First Person Camera", engine::Vector3(0, 1.7f, 0));
    views->thirdPersonCamera = CameraObject(root, "Third Person Camera", engine::Vector3(0, 3, -4));
    auto* spectator = CameraObject(root, "Spectator Camera", engine::Vector3(3, 2.5f, -3));
    views->spectatorCamera = spectator;
    // Its operator flies it with the mouse, the arrow and the page keys, and zooms with the slider.
    spectator->AddComponent<GameCamera>();
    auto* zoomObject = engine::GameObject::CreateChild(spectator, "Zoom Slider");
    auto* slider = zoomObject->AddComponent<engine::Slider>();
    slider->setMinValue(20);
    slider->setMaxValue(90);
    slider->SetValueWithoutNotify(60);
    auto* zoom = spectator->AddComponent<ApplyZoom>();
    zoom->cameraComponent = spectator->GetComponent<engine::Camera>();
    zoom->zoomSlider = slider;
    zoom->usesFOV = true;
    // The cinematic view: a dolly that drifts down the track, its camera rocked by the rig's presets.
    auto* dolly = engine::GameObject::CreateChild(root, "Cinematic Dolly");
    dolly->transform()->SetPosition(engine::Vector3(-2, 2, -6));
    dolly->AddComponent<CameraController>()->speed = 0.2f;
    auto* cinematic = CameraObject(dolly, "Cinematic Camera", engine::Vector3(-2, 2, -6));
    cinematic->AddComponent<engine::Animator>();
    auto* rig = cinematic->AddComponent<CamRig>();
    rig->currentBaseAnimation = CamRig::presets[8].baseAnimationName;
    views->cinematicCamera = dolly;
    auto* fly = CameraObject(root, "Free Camera", engine::Vector3(0, 4, -8));
    fly->AddComponent<FlyController>();
    root->SetActive(true);

    // The tracker follows the headset camera (the stage's rendering camera
    // is the main one); the helpers read what it reports.
    auto* trackerObject = engine::GameObject::Create("[Camera Tracker]");
    trackerObject->SetActive(false);
    trackerObject->AddComponent<CameraLocationTracker>()->RuntimeCamTag = headset->gameObject()->tag();
    trackerObject->SetActive(true);
    auto* followers = engine::GameObject::Create("[Camera Followers]");
    followers->AddComponent<MatchOrientation>();
    At(followers, "Mirror", engine::Vector3::zero)->AddComponent<MirrorMainCamera>();
    At(nullptr, "[Stage Sign]", engine::Vector3(0, 3, 30))->AddComponent<FaceCamera>();
    auto* screen = engine::GameObject::Create("[Spectator Screen]");
    screen->AddComponent<engine::Canvas>();
    auto* canvasFit = screen->AddComponent<EffectCameraCanvas>();
    canvasFit->myCamera = spectator->GetComponent<engine::Camera>();
    At(screen, "Banner", engine::Vector3::zero)->AddComponent<AspectRatioFix>();
}

// The scenery beside the lane: pillars that dissolve in as the player comes
// near, a hologram board that flickers and changes its pictures, a beacon
// with three levels of detail, lights that ride past at the note speed and
// an animated sign that holds still while the song does not play.
void Props(engine::Camera* headset)
{
    auto* root = engine::GameObject::Create("[Stage Props]");
    root->SetActive(false);
    headset->gameObject()->AddComponent<Lod::HelperLod>();

    auto dissolve = std::make_shared<engine::Material>("Orvex/Dissolve");
    for (float x : {-5.0f, 5.0f}) {
        auto* pillar = At(root, x < 0 ? "Pillar Left" : "Pillar Right", engine::Vector3(x, 0, 6));
        pillar->AddComponent<engine::MeshRenderer>()->setSharedMaterial(dissolve);
        auto* vanish = pillar->AddComponent<Effect::ControlVanishEffect>();
        vanish->vanishMaterial = dissolve;
        vanish->distanceAppear = 8.0f;
    }

    auto* board = At(root, "Hologram Board", engine::Vector3(-8, 4, 40));
    board->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
        std::make_shared<engine::Material>("Orvex/Hologram"));
    board->AddComponent<GlitchControl>();
    auto* panels = board->AddComponent<Effect::Hologram::ControlHologram>();
    panels->myMaterial = std::make_shared<engine::Material>("Orvex/HologramPanel");
    panels->changeSprite = true;
    for (int i = 0; i < 3; ++i)
        panels->panelSprites.push_back(
            engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false),
                                   engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f)));
    for (int i = 0; i < 2; ++i)
        panels->panelObjects.push_back(
            At(board, "Panel " + std::to_string(i + 1), engine::Vector3(-8, 4.0f + static_cast<float>(i), 40))
                ->AddComponent<engine::SpriteRenderer>());

    auto* beacon = At(root, "Beacon", engine::Vector3(8, 0, 50));
    auto* lod = beacon->AddComponent<Lod::ControlLod>();
    lod->lodData.distance = 60;
    lod->lodData.higPercent = 30;
    lod->lodData.mediumPercent = 60;
    lod->lodData.lowPercent = 100;
    lod->lodData.low = engine::GameObject::CreateChild(beacon, "Low");
    lod->lodData.medium = engine::GameObject::CreateChild(beacon, "Medium");
    lod->lodData.high = engine::GameObject::CreateChild(beacon, "High");

    // Turned to face the player, so their own forward carries them down the lane.
    auto* passing = At(root, "Passing Lights", engine::Vector3(0, 6, 90));
    passing->transform()->SetEulerAngles(engine::Vector3(0, 180, 0));
    passing->AddComponent<Utils::AutoMoveAndRotate>();

    auto* sign = At(root, "Animated Sign", engine::Vector3(0, 7, 60));
    At(sign, "Sign Body", engine::Vector3(0, 7, 60))->AddComponent<engine::Animator>();
    sign->AddComponent<Utils::AutoPauseAnimation>();
    root->SetActive(true);
}

// The sparks a hand throws while it rides a rail, on each orb, in the
// colour of its hand or of the special section under way.
void ConsumeEffects()
{
    for (Game_ControllIndicator* orb : engine::Object::FindObjectsOfType<Game_ControllIndicator>(true)) {
        auto* effect = engine::GameObject::CreateChild(orb->gameObject(), "Rail Consume");
        effect->SetActive(false);
        auto* helper = effect->AddComponent<Util_ConsumeSwitchHelper>();
        helper->isLeft = orb->isLeftController;
        engine::ParticleSystem** systems[] = {&helper->m_system1, &helper->m_system2, &helper->m_system4};
        const char* names[] = {"Sparks", "Glow", "Embers"};
        for (int i = 0; i < 3; ++i) {
            auto* particles = engine::GameObject::CreateChild(effect, names[i])->AddComponent<engine::ParticleSystem>();
            particles->main.playOnAwake = false;
            *systems[i] = particles;
        }
        effect->SetActive(true);
    }
}

}  // namespace

void PlaceStageScenery(engine::Camera* headsetCamera, engine::AudioSource* song)
{
    if (!headsetCamera) return;
    // The lights and the fog bank read the song's spectrum; the driver starts the song.
    auto* spectrum = engine::GameObject::Create("[Stage Spectrum]");
    spectrum->SetActive(false);
    auto* peer = spectrum->AddComponent<AudioPeer>();
    peer->_audioAutoPlay = false;
    peer->_audioProfile = 0.1f;
    peer->spectrumAudioSource = song;
    spectrum->SetActive(true);

    Fog(headsetCamera, peer);
    Lighting(engine::GameObject::Find("Sun") ? engine::GameObject::Find("Sun")->GetComponent<engine::Light>()
                                             : nullptr);
    Cameras(headsetCamera);
    Props(headsetCamera);
    ConsumeEffects();
    // The screen's glitch, on while the player's glitch setting is.
    auto* glitch = headsetCamera->gameObject()->AddComponent<GlitchCameraShader>();
    glitch->SetEnabled(PlayInputs::Current().GlichEnabled);
}

}  // namespace orvex
