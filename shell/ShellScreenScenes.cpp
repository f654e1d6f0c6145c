/*
 * Builds the loading, title and credits screens in code and registers them as scenes. Each screen
 * follows the same order: create an inactive root, add its components, fill in their fields, then
 * activate the root, so that start-up code finds the fields ready. The audio source goes on the
 * root before KeepInterfaceVolume, which looks for it there. Text fields, fade overlays and short
 * clips come from shared helpers.
 */
#include "shell/ShellScreenScenes.h"
#include "shell/ScreenSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XRRig.h"
#include "shell/HeadsetFade.h"
#include "shell/Init_SceneManager.h"
#include "shell/PreloaderController.h"
#include "shell/Util_FadeOverlay.h"

namespace orvex {

namespace {

// Passing false to SetParent keeps the local place, so the text sits at the parent's origin
// instead of holding its world position.
engine::Text* makeText(engine::GameObject* parent, const std::string& name)
{
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go->AddComponent<engine::Text>();
}

// 441 samples at 44100 per second in one channel make a clip of 10 milliseconds.
engine::AudioClipPtr click(const std::string& name) { return engine::AudioClip::Create(name, 441, 1, 44100, false); }

}  // namespace

Util_FadeOverlay* BuildFadeOverlay(engine::GameObject* parent, bool startOpaque)
{
    auto* go = engine::GameObject::Create("[FadeOverlay]");
    go->transform()->SetParent(parent->transform(), false);
    // statFromZero has to be set before the overlay first wakes, so the object is off while it is
    // put together.
    go->SetActive(false);
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->transform()->SetParent(go->transform(), false);
    canvas->AddComponent<engine::Canvas>();
    auto* img = engine::GameObject::Create("Fade");
    img->transform()->SetParent(canvas->transform(), false);
    // The image is opaque black in both cases; whether the overlay begins clear is decided by
    // statFromZero alone.
    img->AddComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 1));
    auto* overlay = go->AddComponent<Util_FadeOverlay>();
    overlay->statFromZero = !startOpaque;
    // Under a root that is still inactive this only sets the object's own flag, and the overlay
    // wakes together with the root.
    go->SetActive(true);
    return overlay;
}

// The caller gets the base type back whichever variant was built, and gameScene is stored on it
// before the root is activated.
PreloadSceneManager* BuildLoadingScreen(PreloadSceneManager::Variant variant, const std::string& gameScene)
{
    auto* root = engine::GameObject::Create("[Preloader]");
    root->SetActive(false);
    root->AddComponent<PreloaderController>();
    root->AddComponent<engine::AudioSource>();
    PreloadSceneManager* screen = nullptr;
    // Every variant needs a case that sets screen, because the lines below use it without a check.
    switch (variant) {
    case PreloadSceneManager::Variant::Full: screen = root->AddComponent<PreloadSceneManager>(); break;
    case PreloadSceneManager::Variant::Mini: screen = root->AddComponent<PreloadSceneManagerMini>(); break;
    case PreloadSceneManager::Variant::MiniStage: screen = root->AddComponent<PreloadSceneManagerMiniStage>(); break;
    }
    screen->gameScene = gameScene;
    screen->m_loadingField = makeText(root, "Loading");
    screen->m_loadCompleteField = makeText(root, "Prompt");
    // The mini variants get only the loading text and the prompt; the song details and tips are
    // left unset on them.
    if (variant == PreloadSceneManager::Variant::Full) {
        screen->m_artistField = makeText(root, "Artist");
        screen->m_songField = makeText(root, "Song");
        screen->m_difficultyField = makeText(root, "Difficulty");
        screen->m_tipsField = makeText(root, "Tips");
        screen->m_BPMField = makeText(root, "BPM");
        screen->m_DurationField = makeText(root, "Duration");
    }
    screen->m_textAnimationClip = click("type");
    screen->m_loadCompleteClip = click("complete");
    screen->m_buttonPressClip = click("press");
    BuildFadeOverlay(root, false);
    KeepInterfaceVolume(root);
    root->SetActive(true);
    return screen;
}

Init_SceneManager* BuildTitleScreen()
{
    // The player's rig, unless the scene has one: its hands and controller buttons.
    engine::XRRig* rig = engine::Object::FindObjectOfType<engine::XRRig>();
    if (!rig) rig = engine::XRRig::Create("Simulator");
    AddHeadsetFade(*rig);
    auto* root = engine::GameObject::Create("[Title]");
    root->SetActive(false);
    root->AddComponent<PreloaderController>();
    root->AddComponent<engine::AudioSource>();
    auto* title = root->AddComponent<Init_SceneManager>();

    auto* overlayRoot = engine::GameObject::Create("[TitleFade]");
    overlayRoot->transform()->SetParent(root->transform(), false);
    auto* overlay = BuildFadeOverlay(overlayRoot, false);  // the title shows at once; only the start fades
    title->m_fadeOverlay = overlay;

    auto* logo = engine::GameObject::Create("Logo");
    logo->transform()->SetParent(root->transform(), false);
    title->m_orvexLogo = logo;
    title->m_orvexLogoSprite = logo->AddComponent<engine::SpriteRenderer>();

    auto* buttons = engine::GameObject::Create("Buttons");
    buttons->transform()->SetParent(root->transform(), false);
    title->m_buttonsContainer = buttons;
    // The group lets the whole button panel be faded or blocked as one; the credits panel below
    // has its own, so the two can be switched separately.
    title->m_buttonsGroup = buttons->AddComponent<engine::CanvasGroup>();
    makeText(buttons, "Start")->setText("Start");
    makeText(buttons, "Credits")->setText("Credits");

    auto* credits = engine::GameObject::Create("Credits");
    credits->transform()->SetParent(root->transform(), false);
    title->m_creditsContainer = credits;
    title->m_creditsGroup = credits->AddComponent<engine::CanvasGroup>();
    makeText(credits, "CreditsText")->setText("ORVEX");

    // The events are stored by hand. A hand without a controller, or a controller without the
    // events component, leaves null in its field.
    for (auto hand : {engine::HandSide::Right, engine::HandSide::Left}) {
        auto* controller = rig->controller(hand);
        auto* events = controller ? controller->gameObject()->GetComponent<engine::VRControllerEvents>() : nullptr;
        (hand == engine::HandSide::Right ? title->m_controllerEventsR : title->m_controllerEventsL) = events;
    }
    title->m_buttonPressClip = click("press");
    title->m_buttonSelectClip = click("select");
    // This acts on the root's own source, the one for interface sounds. The music made next has
    // its source on a child object and keeps the volume set there.
    KeepInterfaceVolume(root);
    title->m_BGMSource = BuildTitleMusic(root);
    root->SetActive(true);
    return title;
}

Game_CreditsSceneController* BuildCreditsScreen()
{
    auto* root = engine::GameObject::Create("[Credits]");
    root->SetActive(false);
    root->AddComponent<PreloaderController>();
    root->AddComponent<engine::AudioSource>();
    auto* credits = root->AddComponent<Game_CreditsSceneController>();
    makeText(root, "CreditsText")->setText("ORVEX");
    auto controllers = engine::Object::FindObjectsOfType<engine::VRControllerEvents>();
    // Takes the first source found in the scene. Unlike the title, this screen makes no rig, so
    // with no source the field is left as it was.
    if (!controllers.empty()) credits->m_controllerEvents = controllers[0];
    credits->m_buttonPressClip = click("press");
    BuildFadeOverlay(root, false);
    KeepInterfaceVolume(root);
    root->SetActive(true);
    return credits;
}

// Only ties names to builders. A screen is built when its scene is loaded, and afresh each time,
// so nothing is shared between two visits.
void RegisterShellScreenScenes()
{
    engine::SceneManager::RegisterScene(TITLE_SCENE, [] { BuildTitleScreen(); });
    engine::SceneManager::RegisterScene(CREDITS_SCENE, [] { BuildCreditsScreen(); });
    // Without a current song the screens go on to the menu room.
    engine::SceneManager::RegisterScene(LOADING_SCENE,
                                        [] { BuildLoadingScreen(PreloadSceneManager::Variant::Full, "1.Room"); });
    engine::SceneManager::RegisterScene(LOADING_MINI_SCENE,
                                        [] { BuildLoadingScreen(PreloadSceneManager::Variant::Mini, "1.Room"); });
    engine::SceneManager::RegisterScene(LOADING_MINI_STAGE_SCENE,
                                        [] { BuildLoadingScreen(PreloadSceneManager::Variant::MiniStage, "1.Room"); });
}

}  // namespace orvex
