/*
 * Builds the arcade cabinet and its gift box in code: objects, components, synthesised sounds and
 * the pointers that join them. The root and the box are created inactive, wired, and woken at the
 * end, the cabinet first. Three managers for bonuses, enemies and batons hang under one object,
 * while their pools sit under the arena, so what is handed out uses arena units. The cabinet
 * manager holds the pieces a game needs, and the returned parts give the caller direct pointers to
 * them.
 */
#include "shell/CabinetScene.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Text.h"
#include "powerups/cabinet/CabinetBaton.h"
#include "powerups/cabinet/CabinetBatonManager.h"
#include "powerups/cabinet/CabinetBeatBox.h"
#include "powerups/cabinet/CabinetBlinker.h"
#include "powerups/cabinet/CabinetBonus.h"
#include "powerups/cabinet/CabinetEnemy.h"
#include "powerups/cabinet/CabinetEnemyManager.h"
#include "powerups/cabinet/CabinetEnemyPool.h"
#include "powerups/cabinet/CabinetJoystick.h"
#include "powerups/cabinet/CabinetPlayButton.h"
#include "powerups/cabinet/CabinetPlayer.h"
#include "powerups/cabinet/CabinetScoreUI.h"
#include "powerups/cabinet/CabinetScreenEffects.h"
#include "powerups/cabinet/CabinetUI.h"
#include "powerups/cabinet/GiftBox.h"
#include "shell/SceneKit.h"

namespace orvex::Cabinet {

namespace {

using kit::Child;
using kit::LabelAt;
using kit::Trigger;

using engine::GameObject;
using engine::Vector3;

// The cabinet stands to the player's left with its screen facing the room
// (+x), so a hand's z offset at the stick is the screen's x and its x offset
// the screen's y, reversed, as the ship reads them.
const Vector3 CABINET_SPOT(-2.2f, 0.0f, 0.5f);
const Vector3 CABINET_TURN(0.0f, -90.0f, 0.0f);
// World metres per arena unit: the arena's 22.4 x 23.8 units fill a 1.1 m screen.
constexpr float ARENA_SCALE = 0.05f;
// Samples per second of the generated clips, all of which are mono.
constexpr int FREQUENCY = 22050;
constexpr float PI = std::numbers::pi_v<float>;

engine::SpriteRenderer* Sprite(GameObject* object, const engine::Color& color)
{
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->color = color;
    return sprite;
}

// Samples the wave from t = 0 up to just short of the length; half a second makes 11025 samples.
// The length is passed on so that a wave can shape its fade to end with the clip.
engine::AudioClipPtr Clip(const std::string& name, float seconds, float (*wave)(float t, float length))
{
    const int samples = static_cast<int>(seconds * FREQUENCY);
    std::vector<float> data(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) data[static_cast<size_t>(i)] = wave(static_cast<float>(i) / FREQUENCY, seconds);
    auto clip = engine::AudioClip::Create(name, samples, 1, FREQUENCY, false);
    if (clip) clip->SetData(data, 0);
    return clip;
}

float Tone(float t, float hz) { return std::sin(2.0f * PI * hz * t); }

// A four-bar loop: a kick on every beat, a hat between, a bass line that
// climbs each bar. The loop is a whole number of beats so it wraps on one.
engine::AudioClipPtr Loop(const std::string& name, float bpm, float rootHz)
{
    // At 128 bpm a beat lasts 0.46875 s, so sixteen make 7.5 s or 165375 samples. A tempo that
    // does not divide evenly loses less than one sample to the cast.
    const float beat = 60.0f / bpm;
    const int beats = 16;
    const int samples = static_cast<int>(beats * beat * FREQUENCY);
    std::vector<float> data(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        const float t = static_cast<float>(i) / FREQUENCY;
        const float inBeat = std::fmod(t, beat);
        const int beatIndex = static_cast<int>(t / beat);
        // The kick restarts with each beat because it is driven by inBeat: its volume dies away
        // quickly while the frequency passed in drops from 115 Hz towards 55.
        const float kick = std::exp(-inBeat * 30.0f) * Tone(inBeat, 55.0f + 60.0f * std::exp(-inBeat * 40.0f));
        // Shifted by half a beat, so this reaches zero midway between two kicks, where the hat
        // sounds.
        const float offBeat = std::fmod(t + beat * 0.5f, beat);
        const float hat = std::exp(-offBeat * 80.0f) * Tone(t, 6000.0f) * 0.3f;
        // beatIndex / 4 is the bar, and each bar adds two semitones: a 55 Hz root climbs to about
        // 61.7, 69.3 and 77.8 Hz, then drops back as the loop wraps.
        const float bassHz = rootHz * std::pow(2.0f, static_cast<float>(beatIndex / 4 % 4) * 2.0f / 12.0f);
        // The bass fades to nothing over each beat, which leaves room for the next kick.
        const float bass = 0.25f * Tone(t, bassHz) * (1.0f - inBeat / beat);
        // The peaks add up to at most 0.45 + 0.06 + 0.25 = 0.76, so the mix stays within the -1 to
        // 1 range of a sample.
        data[static_cast<size_t>(i)] = 0.45f * kick + 0.2f * hat + bass;
    }
    auto clip = engine::AudioClip::Create(name, samples, 1, FREQUENCY, false);
    if (clip) clip->SetData(data, 0);
    return clip;
}

// The factor in front falls in a straight line to zero at the clip's end. As the rising frequency
// is itself multiplied by t, the pitch heard climbs from 330 to about 1650 Hz, further than the
// 990 the formula names.
float Rise(float t, float length) { return (1.0f - t / length) * Tone(t, 330.0f + 660.0f * t / length); }
float Fall(float t, float length) { return (1.0f - t / length) * Tone(t, 660.0f - 500.0f * t / length); }
float Blip(float t, float length) { return (1.0f - t / length) * Tone(t, 880.0f); }
float Boom(float t, float length) { return std::exp(-t * 12.0f) * Tone(t, 70.0f + 40.0f * (1.0f - t / length)); }
// Two tones a fifth apart, halved so that their sum stays within one full tone.
float Chime(float t, float length) { return (1.0f - t / length) * (Tone(t, 1320.0f) + Tone(t, 1980.0f)) * 0.5f; }

// Becomes the enemy pool's prefab. The sprite, trigger and layer are set here, while the link to
// the manager is held by the pool.
CabinetEnemy* EnemyTemplate()
{
    GameObject* enemy = GameObject::CreateTemplate("CabinetEnemy");
    enemy->SetLayer(CabinetEnemy::DummyLayer());
    Sprite(enemy, engine::Color(1.0f, 0.25f, 0.35f, 1.0f));
    Trigger(enemy, 0.35f);
    return enemy->AddComponent<CabinetEnemy>();
}

CabinetBonus* BonusTemplate()
{
    GameObject* object = GameObject::CreateTemplate("CabinetBonus");
    auto* bonus = object->AddComponent<CabinetBonus>();
    // One colour feeds the body and the glow, so all three stay in step; the glow needs a child of
    // its own to carry a second renderer.
    bonus->color = engine::Color(0.3f, 1.0f, 0.6f, 1.0f);
    bonus->sprite = Sprite(object, bonus->color);
    bonus->glow = Sprite(Child(object, "Glow"), bonus->color);
    Trigger(object, 0.4f);
    return bonus;
}

// Used for both ends of a baton. The beat indicator is a child with its own sprite, so it can
// change without touching the tip's sprite or trigger.
CabinetBatonTip* Tip(GameObject* baton, const std::string& name)
{
    GameObject* object = Child(baton, name);
    Sprite(object, engine::Color(1.0f, 0.8f, 0.2f, 1.0f));
    Trigger(object, 0.4f);
    GameObject* indicator = Child(object, "BeatIndicator");
    Sprite(indicator, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    indicator->AddComponent<CabinetBatonBeatIndicator>();
    return object->AddComponent<CabinetBatonTip>();
}

CabinetBaton* BatonTemplate()
{
    GameObject* object = GameObject::CreateTemplate("CabinetBaton");
    auto* baton = object->AddComponent<CabinetBaton>();
    // Rotation wraps scale and scale wraps the bar, so growth runs along the bar's own axis
    // whatever its angle. The tips hang from the baton itself, outside both wraps, and so are not
    // stretched with the bar.
    GameObject* rotation = Child(object, "RotationWrap");
    GameObject* scale = Child(rotation, "ScaleWrap");
    GameObject* barObject = Child(scale, "Bar");
    // Four arena units long at full growth; the attach points sit at its ends.
    barObject->transform()->SetLocalScale(Vector3(4.0f, 0.25f, 1.0f));
    Sprite(barObject, engine::Color(0.6f, 0.8f, 1.0f, 1.0f));
    barObject->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* bar = barObject->AddComponent<CabinetBatonBar>();
    baton->rotationWrap = rotation->transform();
    baton->scaleWrap = scale->transform();
    // Half a unit in the bar's own space: its scale of 4 puts the ends two arena units either side
    // of the centre.
    baton->leftTipAttachPoint = Child(barObject, "LeftEnd", Vector3(-0.5f, 0, 0))->transform();
    baton->rightTipAttachPoint = Child(barObject, "RightEnd", Vector3(0.5f, 0, 0))->transform();
    baton->leftTip = Tip(object, "LeftTip");
    baton->rightTip = Tip(object, "RightTip");
    baton->bar = bar;
    // The bar gets the finished tips and its baton, so these links have to follow the two Tip
    // calls.
    bar->leftTip = baton->leftTip;
    bar->rightTip = baton->rightTip;
    bar->parentBaton = baton;
    return baton;
}

}  // namespace

// The tempo appears twice per track, once to synthesise the loop and once as the track's bpm. The
// two must match, or anything timed by the bpm would drift from the music. Each call synthesises
// the loops again.
std::vector<CabinetTrack> MakeCabinetTracks()
{
    return {CabinetTrack{Loop("cabinet_neon_drift", 128.0f, 55.0f), 128.0f},
            CabinetTrack{Loop("cabinet_pixel_rush", 145.0f, 65.4f), 145.0f}};
}

// The order of construction follows the pointers: a part is made before the one that takes its
// address. left and right are the hands' transforms; they are passed to the stick, the play button
// and the gift box and are not changed here.
CabinetParts BuildArcadeCabinet(GameObject* parent, engine::Transform* left, engine::Transform* right)
{
    CabinetParts parts;
    GameObject* root = Child(parent, "[ArcadeCabinet]", CABINET_SPOT);
    // Both wake when whole, so every part reads the others set (outside a scene builder too).
    root->SetActive(false);
    root->transform()->SetLocalEulerAngles(CABINET_TURN);
    // Wrapped until its gift box is opened (the box grows it to full size).
    root->transform()->SetLocalScale(Vector3::zero);
    parts.root = root;
    auto* manager = parts.manager = root->AddComponent<CabinetManager>();
    manager->tracks = MakeCabinetTracks();
    // The song has a source of its own, apart from the one on the Sfx child, which the manager
    // shares with the bonus, enemy and baton managers.
    manager->song = root->AddComponent<engine::AudioSource>();
    GameObject* effects = Child(root, "Sfx");
    auto* sfx = manager->sfx = effects->AddComponent<engine::AudioSource>();
    manager->sfxStart = Clip("cabinet_start", 0.5f, Rise);
    manager->sfxGameOver = Clip("cabinet_game_over", 0.8f, Fall);

    // The screen, facing the room, and the arena on it.
    GameObject* screen = Child(root, "Screen", Vector3(0.0f, 1.45f, 0.0f));
    screen->AddComponent<CabinetUI>();
    GameObject* arenaObject = Child(screen, "Arena");
    // Everything below the arena is placed in arena units: ten units come to half a metre on the
    // screen at full cabinet size.
    arenaObject->transform()->SetLocalScale(Vector3(ARENA_SCALE, ARENA_SCALE, ARENA_SCALE));
    parts.arena = arenaObject->transform();
    // The corners are taken from the player's own limits, so a change to those moves the markers
    // along with them.
    manager->topLeftCorner =
        Child(arenaObject, "TopLeft", Vector3(CabinetPlayer::MIN_X, CabinetPlayer::MAX_Y, 0))->transform();
    manager->bottomRightCorner =
        Child(arenaObject, "BottomRight", Vector3(CabinetPlayer::MAX_X, CabinetPlayer::MIN_Y, 0))->transform();

    GameObject* ship = Child(arenaObject, "Ship");
    ship->SetTag("Player");
    // Kinematic, so the ship is moved by code and not pushed by forces.
    ship->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Trigger(ship, 0.3f);
    auto* player = parts.player = ship->AddComponent<CabinetPlayer>();
    player->cabinetManager = manager;
    player->cabinetManagerTransform = root->transform();
    // The turn wraps the stretch, so the sprite lengthens along the ship's heading. The ship's own
    // transform, which the managers receive as the player's, stays free of both.
    GameObject* rotate = Child(ship, "RotateWrap");
    GameObject* stretch = Child(rotate, "ScaleWrap");
    Sprite(stretch, engine::Color(0.4f, 0.9f, 1.0f, 1.0f));
    player->rotateWrap = rotate->transform();
    player->scaleWrap = stretch->transform();
    // Off from the start, like the score display and the stick further down; the cabinet manager
    // keeps a pointer to each of them.
    ship->SetActive(false);
    manager->player = player;

    GameObject* managers = Child(root, "Managers");
    auto* beatBox = parts.beatBox = managers->AddComponent<CabinetBeatBox>();
    manager->beatBox = beatBox;

    GameObject* scoreObject = Child(screen, "Score");
    auto* scoreUI = parts.scoreUI = scoreObject->AddComponent<CabinetScoreUI>();
    scoreUI->scoreField = LabelAt(scoreObject, "ScoreText", Vector3(-0.4f, 0.55f, -0.01f));
    scoreUI->multiplierField = LabelAt(scoreObject, "MultiplierText", Vector3(0.4f, 0.55f, -0.01f));
    scoreObject->SetActive(false);
    manager->scoreUI = scoreUI;

    GameObject* splash = Child(screen, "Splash");
    LabelAt(splash, "Title", Vector3(0.0f, 0.3f, -0.01f), "ARCADE");
    GameObject* logo = Child(splash, "Logo", Vector3(0.0f, 0.15f, -0.01f));
    auto* dissolver = parts.dissolver = logo->AddComponent<CabinetDissolver>();
    dissolver->glow = Sprite(logo, engine::Color(0.4f, 0.9f, 1.0f, 1.0f));
    dissolver->mask = logo->AddComponent<engine::SpriteMask>();
    dissolver->autoRotator = logo->AddComponent<CabinetAutoRotator>();
    // These labels sit under the splash but belong to the score display's component, so they can
    // show while the score object itself is off.
    GameObject* splashScore = Child(splash, "LastRun");
    scoreUI->splashScoreWrap = splashScore;
    scoreUI->lastScoreField = LabelAt(splashScore, "LastScore", Vector3(-0.3f, -0.2f, -0.01f));
    scoreUI->sessionHighField = LabelAt(splashScore, "SessionHigh", Vector3(0.3f, -0.2f, -0.01f));
    splashScore->SetActive(false);
    GameObject* pressStart =
        LabelAt(splash, "TouchToPlay", Vector3(0.0f, -0.4f, -0.01f), "TOUCH TO PLAY")->gameObject();
    // The blinker has its own object, so switching its target off does not stop it.
    auto* blinker = parts.blinker = Child(splash, "Blinker")->AddComponent<CabinetBlinker>();
    blinker->target = pressStart;
    GameObject* howTo = Child(screen, "HowToPlay");
    auto* howToPlay = parts.howToPlay = howTo->AddComponent<CabinetHowToPlay>();
    // The panel is a child so that it can be hidden while the component that controls it stays
    // active on the parent.
    GameObject* howToPanel = Child(howTo, "Panel");
    LabelAt(howToPanel, "Steer", Vector3(0.0f, 0.1f, -0.02f), "HOLD THE STICK TO STEER");
    LabelAt(howToPanel, "Dash", Vector3(0.0f, 0.0f, -0.02f), "TRIGGER OR GRIP TO DASH");
    LabelAt(howToPanel, "Cross", Vector3(0.0f, -0.1f, -0.02f), "CROSS A BAR, MISS THE TIPS");
    howToPanel->SetActive(false);
    howToPlay->visibilityWrap = howToPanel;
    manager->splash = splash;

    // Pools under the arena, so everything they hand out shares the ship's frame.
    auto* bonusManager = parts.bonusManager = managers->AddComponent<CabinetBonusManager>();
    // The bonus manager comes first because the enemy manager takes a pointer to it, and the baton
    // manager in turn takes one to the enemy manager.
    bonusManager->cabinetManager = manager;
    bonusManager->scoreUI = scoreUI;
    bonusManager->playerTransform = ship->transform();
    bonusManager->sfx = sfx;
    bonusManager->sfxCollect = Clip("cabinet_collect", 0.15f, Chime);
    auto* bonusPool = parts.bonusPool = Child(arenaObject, "BonusPool")->AddComponent<CabinetBonusPool>();
    bonusPool->bonusPrefab = BonusTemplate();
    // Manager and pool point at each other, so one direction can be set only once both exist.
    bonusPool->bonusManager = bonusManager;
    bonusManager->bonusPool = bonusPool;

    auto* enemyManager = parts.enemyManager = managers->AddComponent<CabinetEnemyManager>();
    enemyManager->cabinetManager = manager;
    enemyManager->scoreUI = scoreUI;
    enemyManager->bonusManager = bonusManager;
    enemyManager->playerTransform = ship->transform();
    enemyManager->sfx = sfx;
    enemyManager->sfxSpawn = Clip("cabinet_enemy_spawn", 0.08f, Blip);
    enemyManager->sfxBatonDetonation = Clip("cabinet_detonation", 0.6f, Boom);
    GameObject* burst = Child(arenaObject, "Detonation");
    auto* ps = enemyManager->detonationPS = burst->AddComponent<engine::ParticleSystem>();
    // No start on waking, no loop and no emission of its own: the burst shows nothing until it is
    // asked for.
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->emission.enabled = false;
    auto* enemyPool = parts.enemyPool = Child(arenaObject, "EnemyPool")->AddComponent<CabinetEnemyPool>();
    enemyPool->enemyPrefab = EnemyTemplate();
    enemyPool->enemyManager = enemyManager;
    enemyManager->enemyPool = enemyPool;
    manager->enemyManager = enemyManager;

    auto* batonManager = parts.batonManager = managers->AddComponent<CabinetBatonManager>();
    batonManager->cabinetManager = manager;
    batonManager->enemyManager = enemyManager;
    batonManager->sfx = sfx;
    batonManager->sfxSpawn = Clip("cabinet_baton_spawn", 0.2f, Rise);
    auto* batonPool = parts.batonPool = Child(arenaObject, "BatonPool")->AddComponent<CabinetBatonPool>();
    batonPool->batonPrefab = BatonTemplate();
    // The size of the baton pool; the bonus and enemy pools keep their own defaults.
    batonPool->batonCount = 25;
    batonManager->batonPool = batonPool;
    manager->batonManager = batonManager;

    // The stick and the play button on the control panel, before the screen.
    GameObject* base = Child(root, "Joystick", Vector3(0.0f, 1.0f, -0.35f));
    auto* joystick = parts.joystick = base->AddComponent<CabinetJoystick>();
    // A child of the base, so tilting the stick leaves the base in place as a steady frame for it.
    GameObject* stick = Child(base, "Stick");
    stick->transform()->SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));  // upright at rest
    joystick->joystick = stick->transform();
    joystick->player = player;
    joystick->cabinetManager = manager;
    joystick->leftController = left;
    joystick->rightController = right;
    // The stick begins hidden while the play button below begins active, so a waiting cabinet
    // offers the button alone.
    base->SetActive(false);
    manager->joystick = base;

    GameObject* button = Child(root, "PlayButton", Vector3(0.0f, 1.0f, -0.2f));
    auto* play = parts.playButton = button->AddComponent<CabinetPlayButton>();
    play->cabinetManager = manager;
    play->leftController = left;
    play->rightController = right;
    manager->playButton = button;

    // The gift box in front of the cabinet, its centre at hip height.
    GameObject* boxObject = Child(parent, "[GiftBox]", CABINET_SPOT + Vector3(0.0f, 0.5f, 0.0f));
    boxObject->SetActive(false);
    auto* gift = parts.giftBox = boxObject->AddComponent<Utils::GiftBox>();
    gift->leftController = left;
    gift->rightController = right;
    // The root's transform, handed over so that the box can grow the cabinet from zero scale.
    gift->cabinet = root->transform();
    GameObject* giftParticles = Child(boxObject, "Confetti");
    giftParticles->AddComponent<engine::ParticleSystem>()->main.loop = false;
    giftParticles->SetActive(false);
    GameObject* giftSound = Child(boxObject, "Fanfare");
    auto* fanfare = giftSound->AddComponent<engine::AudioSource>();
    fanfare->setClip(Clip("cabinet_gift", 0.6f, Chime));
    // Together with the inactive object below, this makes switching the object on the cue: the
    // fanfare starts when it wakes.
    fanfare->setPlayOnAwake(true);
    giftSound->SetActive(false);
    gift->ps = giftParticles;
    gift->sfx = giftSound;
    // Every pointer is set by now. The root wakes at zero scale, so it runs but is not seen, and
    // the box wakes after the cabinet it refers to.
    root->SetActive(true);
    boxObject->SetActive(true);
    return parts;
}

}  // namespace orvex::Cabinet
