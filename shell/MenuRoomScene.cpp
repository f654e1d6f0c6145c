#include "shell/MenuRoomScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/XRRig.h"
#include "charts/ContentPacks.h"
#include "charts/Game_Track_Kelvo.h"
#include "charts/PacksProvider.h"
#include "charts/OrvexsFinder.h"
#include "charts/SongsProvider.h"
#include "stages/StagesProvider.h"
#include "engine/ui/RecycledList.h"
#include "rig/ExtraSFXAudioController.h"
#include "selection/lists/ListCells.h"
#include "ui/LoopScrollArrowController.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/Game_TracksLoad.h"
#include "shell/HubScenes.h"
#include "shell/PreloaderController.h"
#include "shell/Util_FadeOverlay.h"
#include "ui/pause/PauseMenuLayout.h"
#include "ui/practice/PracticePanelLayout.h"
#include "ui/widgets/InputFieldKeyboard.h"
#include "ui/widgets/LocalizationHelper.h"
#include "ui/widgets/OnboardingManagementController.h"
#include "ui/widgets/SafetyWelcomeController.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <functional>
#include <string>

namespace orvex {

namespace {

using Panel = SongSelectionManager::HomePanelType;

engine::GameObject* Child(engine::GameObject* parent, const std::string& name)
{
    return engine::GameObject::CreateChild(parent, name);
}

// A world-space canvas standing in the room; panels start hidden.
engine::GameObject* Canvas(engine::GameObject* parent, const std::string& name, bool active = false)
{
    auto* object = Child(parent, name);
    object->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    object->AddComponent<engine::RectTransform>()->sizeDelta = {2.0f, 1.2f};
    object->SetActive(active);
    return object;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& stringId = "")
{
    auto* text = Child(parent, name)->AddComponent<engine::Text>();
    if (!stringId.empty()) {
        auto* helper = text->gameObject()->AddComponent<LocalizationHelper>();
        helper->m_TextMeshUI = text;
        helper->StringID = stringId;
    }
    return text;
}

// A key whose label is the text of `stringId` in the player's language.
VRKey Key(engine::GameObject* parent, const std::string& name, const std::string& stringId, std::function<void()> op)
{
    VRKey key = VRKey::Make(parent, name, stringId, std::move(op));
    auto* helper = key.label->gameObject()->AddComponent<LocalizationHelper>();
    helper->m_TextMeshUI = key.label;
    helper->StringID = stringId;
    return key;
}

// The song panel's list of songs, its packs and its keys. The providers stay
// inactive until the menu controller's object wakes, so its Open finds them.
void BuildSongPanel(engine::GameObject* root, SongSelectionManager* menu)
{
    engine::GameObject* panel = menu->songSelectionPanel;
    menu->selectedGameTrack = Child(root, "[SelectedTrack]")->AddComponent<Game_Track_Kelvo>();

    auto* packsObject = Child(root, "[PacksProvider]");
    auto* packs = packsObject->AddComponent<PacksProvider>();
    for (const ContentPack& pack : ContentPacks::PackList()) {
        PackModel model;
        model.filterName = pack.tag;
        model.id = pack.position;
        model.name = pack.displayName;
        model.packPanelName = pack.displayName;
        packs->packList.push_back(model);
    }

    auto* listObject = Canvas(panel, "SongList", true);
    auto* list = listObject->AddComponent<engine::RecycledList>();
    list->viewportSize = 5.0f;
    list->cellFactory = [] {
        auto* cell = engine::GameObject::Create("SongCell");
        auto* item = cell->AddComponent<Util::View::SongListItem>();
        item->resutlLabel = Label(cell, "Name");
        item->resutlLabelHover = Label(cell, "NameHover");
        item->CoverImageRaw = Child(cell, "Cover")->AddComponent<engine::RawImage>();
        item->CoverImagePreloader = Child(cell, "CoverPreloader");
        item->hoverObject = Child(cell, "Highlight");
        item->hoverObject->SetActive(false);
        item->soonRibbon = Child(cell, "SoonRibbon");
        item->expRibbon = Child(cell, "ExperienceRibbon");
        return cell;
    };
    auto* arrows = listObject->AddComponent<LoopScrollArrowController>();
    arrows->loopScroll = list;
    arrows->stepCount = 5;
    arrows->hideArrowsAutomatically = true;
    arrows->upArrowGameObject = Key(panel, "ScrollUp", "labelNext", [arrows] { arrows->ScrollUp(); }).object;
    arrows->downArrowGameObject = Key(panel, "SrollDown", "labelPrevious", [arrows] { arrows->SrollDown(); }).object;

    auto* songs = Child(root, "[SongsProvider]")->AddComponent<SongsProvider>();
    songs->targetScroll = list;
    songs->scrollArrowsController = arrows;
    songs->packsProvider = packs;

    static constexpr const char* DIFFICULTY_IDS[] = {"labelEasyDiff",   "labelNormalDiff", "labelHardDiff",
                                                     "labelExpertDiff", "labelMasterDiff", "labelCustomDiff"};
    for (int i = 0; i < 6; ++i) {
        VRKey key = Key(menu->difficultyRow, "SetTrackDifficulty(" + std::to_string(i) + ")", DIFFICULTY_IDS[i],
                        [menu, i] { menu->SetTrackDifficulty(i); });
        menu->difficultyButtons[static_cast<std::size_t>(i)] = key.object;
        menu->difficultyInteractables[static_cast<std::size_t>(i)] = key.helper;
        if (i == 5) menu->customButtonEnableLabel = key.label;
    }
    menu->customButtonDisableObject = Child(menu->difficultyRow, "CustomDisabled");
    menu->customButtonDisableLabel = Label(menu->customButtonDisableObject, "Label");
    menu->favoriteBtnLabel = Key(panel, "ToggleFavorite", "labelFavorite", [menu] { menu->ToggleFavorite(); }).label;
    Key(panel, "ShowRandomSong", "", [menu] { menu->ShowRandomSong(); });
    Key(panel, "ShowSearchKeyboard", "", [menu] { menu->ShowSearchKeyboard(); });
    menu->searchKeyboardAnchorDisplay = Child(panel, "SearchKeyboardAnchor");

    menu->playButton = Key(panel, "SongSelectionPlayButtonAction", "labelPlay",
                           [menu] { menu->SongSelectionPlayButtonAction(); }).object;
    menu->practiceButton = Key(panel, "SongSelectionPracticePanelOpenButtonAction", "",
                               [menu] { menu->SongSelectionPracticePanelOpenButtonAction(); }).object;
    Key(menu->practicePanel, "SongSelectionPracticePlayButtonAction", "labelPlay",
        [menu] { menu->SongSelectionPracticePlayButtonAction(); });
    Key(menu->practicePanel, "SongSelectionPracticePanelCancelButtonAction", "labelCancel",
        [menu] { menu->SongSelectionPracticePanelCancelButtonAction(); });

    auto* stages = Child(root, "[StagesProvider]")->AddComponent<StagesProvider>();
    if (const OrvexsFinder* library = OrvexsFinder::s_instance) {
        stages->builtInStageScenes = library->stageScenes;
        if (!library->stageScenes.empty()) stages->customStageScene = library->stageScenes.front();
    }
    stages->initOnStart = true;
}

void BuildNoticeLayers(engine::GameObject* root)
{
    auto* object = Child(root, "[SafetyWelcome]");
    auto* notices = object->AddComponent<SafetyWelcomeController>();
    notices->backgroundLayer = Canvas(object, "Background");
    notices->welcomeLayer = Canvas(object, "Welcome");
    Label(notices->welcomeLayer, "Text", "welcomeText");
    Key(notices->welcomeLayer, "ToggleLayersOffWrap", "labelContinue", [notices] { notices->ToggleLayersOffWrap(); });
    notices->healthLayer = Canvas(object, "Health");
    Label(notices->healthLayer, "Text", "healthSafetyText");
    notices->staticBackgroundField = Key(notices->healthLayer, "SetStaticBackground", "valueOFF",
                                         [notices] { notices->SetStaticBackground(); }).label;
    notices->lightsEffectsField =
        Key(notices->healthLayer, "SetFlashLights", "valueON", [notices] { notices->SetFlashLights(); }).label;
    Key(notices->healthLayer, "ToggleLayersOffWrap", "labelAgree", [notices] { notices->ToggleLayersOffWrap(); });
    notices->waterBreakLayer = Canvas(object, "WaterBreak");
    Label(notices->waterBreakLayer, "Text", "waterBreakText");
    Key(notices->waterBreakLayer, "ToggleLayersOffWrap", "labelContinue", [notices] { notices->ToggleLayersOffWrap(); });
    // The switches show the settings' state, not a fixed text.
    for (engine::Text* field : {notices->staticBackgroundField, notices->lightsEffectsField})
        engine::Object::DestroyImmediate(field->GetComponent<LocalizationHelper>());
}

void BuildOnboarding(engine::GameObject* root)
{
    auto* object = Child(root, "[Onboarding]");
    auto* onboarding = object->AddComponent<OnboardingManagementController>();
    auto* wrap = Canvas(object, "OnboardingMainWrap");
    onboarding->OnboardingMainWrap = wrap;
    auto page = [&](const std::string& name) { return Canvas(wrap, name, true); };
    auto go = [onboarding](int page) { return [onboarding, page] { onboarding->Interface__ChangeSelectedOnboardingPanel(page); }; };
    const auto arg = [](const char* op, const char* value) { return std::string(op) + "(" + value + ")"; };

    auto* language = onboarding->LanguagePanel = page("LanguagePanel");
    onboarding->languageTitleLabel = Label(language, "Title", "onboardingLanguageTitle");
    onboarding->selectLanguageLabel = Label(language, "Caption", "onboardingSelectLanguage");
    onboarding->languageLabel = Label(language, "Language");
    Key(language, arg("Interface__OnTrySetLanguage", "false"), "labelPrevious",
        [onboarding] { onboarding->Interface__OnTrySetLanguage(false); });
    Key(language, arg("Interface__OnTrySetLanguage", "true"), "labelNext",
        [onboarding] { onboarding->Interface__OnTrySetLanguage(true); });
    Key(language, arg("Interface__ChangeSelectedOnboardingPanel", "0"), "labelNext", go(0));

    auto* safety = onboarding->SafetyPanel = page("SafetyPanel");
    Label(safety, "Text", "healthSafetyText");
    onboarding->HealthAndSafetyBackButton =
        Key(safety, arg("Interface__ChangeSelectedOnboardingPanel", "5"), "labelBack", go(5)).object;
    onboarding->SafetyAgreeButton =
        Key(safety, "Interface__OnSafetyAgree", "labelAgree", [onboarding] { onboarding->Interface__OnSafetyAgree(); }).object;

    auto* height = onboarding->HeightPanel = page("HeightPanel");
    Label(height, "Title", "onboardingHeightTitle");
    onboarding->playerHeightLabel = Label(height, "Height");
    onboarding->playerHeightUnits = Label(height, "Units");
    Key(height, "Interface__OnDetectHeight", "labelDetectHeight", [onboarding] { onboarding->Interface__OnDetectHeight(); });
    Key(height, arg("Interface__OnTrySetHeight", "true"), "labelUp", [onboarding] { onboarding->Interface__OnTrySetHeight(true); });
    Key(height, arg("Interface__OnTrySetHeight", "false"), "labelDown",
        [onboarding] { onboarding->Interface__OnTrySetHeight(false); });
    Key(height, "Interface__OnTryToggleHeightUnits", "labelUnits",
        [onboarding] { onboarding->Interface__OnTryToggleHeightUnits(); });
    Key(height, arg("Interface__ChangeSelectedOnboardingPanel", "2"), "labelNext", go(2));

    auto* area = onboarding->PlayAreaPanel = page("PlayAreaPanel");
    Label(area, "Title", "onboardingPlayAreaTitle");
    onboarding->playAreaScaleLabel = Label(area, "Scale");
    Key(area, arg("Interface__OnTrySetPlayAreaScale", "false"), "labelPrevious",
        [onboarding] { onboarding->Interface__OnTrySetPlayAreaScale(false); });
    Key(area, arg("Interface__OnTrySetPlayAreaScale", "true"), "labelNext",
        [onboarding] { onboarding->Interface__OnTrySetPlayAreaScale(true); });
    Key(area, arg("Interface__ChangeSelectedOnboardingPanel", "3"), "labelNext", go(3));

    auto* colours = onboarding->ColorsPanel = page("ColorsPanel");
    Label(colours, "Title", "onboardingColorsTitle");
    onboarding->leftNoteColorRenderer = Child(colours, "LeftNote")->AddComponent<engine::Image>();
    onboarding->rightNoteColorRenderer = Child(colours, "RightNote")->AddComponent<engine::Image>();
    Key(colours, "Interface__OnTrySwapControlCollors", "labelSwap",
        [onboarding] { onboarding->Interface__OnTrySwapControlCollors(true); });
    Key(colours, arg("Interface__ChangeSelectedOnboardingPanel", "4"), "labelNext", go(4));

    auto* lights = onboarding->LightsMovementPanel = page("LightsMovementPanel");
    Label(lights, "Title", "onboardingLightsTitle");
    onboarding->flashEffectsLabel =
        Key(lights, "Interface__OnTryToggleFlash", "", [onboarding] { onboarding->Interface__OnTryToggleFlash(); }).label;
    onboarding->particleEffectsLabel = Key(lights, "Interface__OnTryToggleParticles", "",
                                           [onboarding] { onboarding->Interface__OnTryToggleParticles(); }).label;
    onboarding->movingStagesLabel = Key(lights, "Interface__OnTryToggleMovingStages", "",
                                        [onboarding] { onboarding->Interface__OnTryToggleMovingStages(); }).label;
    Key(lights, arg("Interface__OnboardingFinish", "1"), "labelFinish",
        [onboarding] { onboarding->Interface__OnboardingFinish(1); });
}

}  // namespace

void BuildMenuControllerRoom()
{
    engine::GameObject::Create("[Oculus]");
    // The rig first: its set-up is loaded when the room wakes and takes the headset.
    engine::XRRig* rig = engine::XRRig::Create("Simulator");
    rig->AddInteraction();
    auto* noRender = engine::GameObject::Create("NoRenderCamera");
    noRender->AddComponent<engine::Camera>()->cullingMask = 0;
    noRender->SetActive(false);

    auto* root = engine::GameObject::Create("[MenuRoot]");
    auto* preloader = root->AddComponent<PreloaderController>();
    root->AddComponent<Game_TracksLoad>()->m_loadController = preloader;
    auto* fadeOutro = MakeFadeOverlay(root, "[FadeOutOverlay]");
    fadeOutro->m_fadeDuration = 1.0f;
    auto* fadeIntroObject = engine::GameObject::CreateChild(root, "[FadeInHolder]");
    fadeIntroObject->SetActive(false);
    auto* fadeIntro = MakeFadeOverlay(fadeIntroObject, "[FadeInOverlay]");
    // Opaque from the first frame; the fade-in reveals the room.
    fadeIntro->statFromZero = false;
    fadeIntro->m_fadeDuration = 1.0f;
    fadeIntroObject->SetActive(true);

    auto* sounds = Child(root, "[ExtraSFX]")->AddComponent<ExtraSFXAudioController>();
    sounds->extraSFX = ExtraSFXAudioController::MakeOwnClips();
    BuildPauseMenu(root);
    BuildNoticeLayers(root);
    BuildOnboarding(root);

    auto* panels = Child(root, "[Panels]");
    auto* menuObject = Child(root, "[SongSelectionManager]");
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<SongSelectionManager>();
    menu->fadeIntro = fadeIntro;
    menu->fadeOutro = fadeOutro;
    menu->stageSceneLoader = preloader;
    menu->loadSceneNow = [preloader](const std::string& scene) { preloader->LoadScene(scene.c_str()); };
    menu->headsetCamera = rig->headsetCamera();
    menu->noRenderCamera = noRender;
    menu->simulatorRigRoot = rig->gameObject();
    menu->leftPointer = rig->controller(engine::HandSide::Left)->GetComponent<engine::LaserPointer>();
    menu->rightPointer = rig->controller(engine::HandSide::Right)->GetComponent<engine::LaserPointer>();
    auto* collider = menuObject->AddComponent<engine::BoxCollider>();
    collider->SetIsTrigger(true);

    using M = SongSelectionManager;
    auto op = [menu](void (M::*f)()) { return [menu, f] { (menu->*f)(); }; };

    menu->homePanel = Canvas(panels, "HomePanel");
    Key(menu->homePanel, "OpenSongSelectionMenu", "labelPlay", [menu] { menu->OpenSongSelectionMenu(false); });
    Key(menu->homePanel, "OpenSongSelectionMenu(true)", "labelPartyMode", [menu] { menu->OpenSongSelectionMenu(true); });
    Key(menu->homePanel, "OpenMultiplayerLobbyMenu", "labelMultiplayer", op(&M::OpenMultiplayerLobbyMenu));
    Key(menu->homePanel, "OpenSettingsPanel", "labelSettings", [menu] { menu->OpenSettingsPanel(-1); });
    Key(menu->homePanel, "OpenTutorialPanel", "labelHowToPlay", op(&M::OpenTutorialPanel));
    Key(menu->homePanel, "OpenPlayableTutorialPanel", "labelTutorial", op(&M::OpenPlayableTutorialPanel));
    Key(menu->homePanel, "OpenCreditsPanel", "labelCredits", op(&M::OpenCreditsPanel));
    Key(menu->homePanel, "OpenPromptPanel(3)", "labelExit", [menu] { menu->OpenPromptPanel(3); });

    menu->songSelectionPanel = Canvas(panels, "SongSelectionPanel");
    menu->difficultyRow = Child(menu->songSelectionPanel, "DifficultyRow");
    menu->practicePanel = Canvas(menu->songSelectionPanel, "PracticePanel");
    // Shown by the practice key; its panel opens (and enters practice) only then.
    menu->practicePanel->SetActive(false);
    ::Util::Controller::MakePracticePanel(menu->practicePanel, true);
    menu->packInfoPanel = Canvas(menu->songSelectionPanel, "PackInfoPanel");
    menu->ExperiencePrePlayPanel = Canvas(menu->songSelectionPanel, "ExperiencePrePlayPanel");
    menu->previewVolumeLabel = Label(menu->songSelectionPanel, "PreviewVolume");
    menu->stageBackgroundLabel = Label(menu->songSelectionPanel, "StageBackground");
    Key(menu->songSelectionPanel, "BackFromSongSelection", "labelBack", op(&M::BackFromSongSelection));
    Key(menu->songSelectionPanel, "OpenPlaylistMenu", "labelPlaylists", op(&M::OpenPlaylistMenu));
    Key(menu->songSelectionPanel, "OpenSettingsPanel", "labelSettings", [menu] { menu->OpenSettingsPanel(-1); });
    Key(menu->songSelectionPanel, "OpenPromptPanel(0)", "labelRefreshSongs", [menu] { menu->OpenPromptPanel(0); });
    BuildSongPanel(root, menu);

    menu->multiplayerLobbyPanel = Canvas(panels, "MultiplayerLobbyPanel");
    Key(menu->multiplayerLobbyPanel, "BackFromMultiplayer", "labelBack", op(&M::BackFromMultiplayer));
    menu->multiplayerRoomPanel = Canvas(panels, "MultiplayerRoomPanel");
    menu->passwordCheckPanel = Canvas(panels, "PasswordCheckPanel");
    menu->passwordCheckLoader = Child(menu->passwordCheckPanel, "Loader");
    menu->passwordCheckKick = Child(menu->passwordCheckPanel, "KickMessage");
    menu->passwordCheckStartCounter = Child(menu->passwordCheckPanel, "StartCounter");
    menu->passwordCheckNotAllReady = Child(menu->passwordCheckPanel, "NotAllReady");
    menu->howToPlayPanel = Canvas(panels, "HowToPlayPanel");
    Key(menu->howToPlayPanel, "BackFromTutorial", "labelBack", op(&M::BackFromTutorial));
    menu->playableTutorialPanel = Canvas(panels, "PlayableTutorialPanel");
    Key(menu->playableTutorialPanel, "BackFromPlayableTutorialPanel", "labelBack", op(&M::BackFromPlayableTutorialPanel));
    menu->stageSelectionPanel = Canvas(panels, "StageSelectionPanel");
    Key(menu->stageSelectionPanel, "BackFromStageSelection", "labelBack", op(&M::BackFromStageSelection));
    menu->playlistPanel = Canvas(panels, "PlaylistPanel");
    Key(menu->playlistPanel, "BackFromPlaylistMenu", "labelBack", op(&M::BackFromPlaylistMenu));
    menu->creditsPanel = Canvas(panels, "CreditsPanel");
    Label(menu->creditsPanel, "Text", "creditsText");
    Key(menu->creditsPanel, "BackFromHowToPlay", "labelBack", op(&M::BackFromHowToPlay));

    menu->promptPanel = Canvas(panels, "PromptPanel");
    menu->promptText = Label(menu->promptPanel, "Text");
    menu->promptTwoButtons = Child(menu->promptPanel, "TwoButtons");
    Key(menu->promptTwoButtons, "OnPromptAccept", "labelAccept", op(&M::OnPromptAccept));
    Key(menu->promptTwoButtons, "OnPromptCancel", "labelCancel", op(&M::OnPromptCancel));
    menu->promptThreeButtons = Child(menu->promptPanel, "ThreeButtons");
    menu->promptThreeButtons->SetActive(false);
    Key(menu->promptThreeButtons, "OnPromptAccept", "labelAccept", op(&M::OnPromptAccept));
    Key(menu->promptThreeButtons, "OnPromtDeleteCache", "labelDeleteCache", op(&M::OnPromtDeleteCache));
    Key(menu->promptThreeButtons, "OnPromptCancel", "labelCancel", op(&M::OnPromptCancel));
    menu->avatarFailPromptPanel = Canvas(panels, "AvatarFailPrompt");
    Key(menu->avatarFailPromptPanel, "OnAvatar2FailAccept", "labelAccept", op(&M::OnAvatar2FailAccept));
    menu->noAvatarPromptPanel = Canvas(panels, "NoAvatarPrompt");
    Key(menu->noAvatarPromptPanel, "OnNoAvatarPromptYes", "labelYes", op(&M::OnNoAvatarPromptYes));
    Key(menu->noAvatarPromptPanel, "OnNoAvatarPromptNo", "labelNo", op(&M::OnNoAvatarPromptNo));

    menu->songsLoadingView = Canvas(panels, "SongsLoading");
    menu->songsLoadingLabel = Label(menu->songsLoadingView, "Progress");
    // Last, so every panel and screen is in place when it wakes.
    menuObject->SetActive(true);
}

void BuildKeyboard(engine::GameObject* parent)
{
    auto* object = parent ? Child(parent, "[InputFieldKeyboard]") : engine::GameObject::Create("[InputFieldKeyboard]");
    object->SetActive(false);
    auto* keyboard = object->AddComponent<Utils::InputFieldKeyboard>();
    auto* wrapper = keyboard->KeyboardWrapper = Canvas(object, "KeyboardWrapper", true);
    keyboard->smallBackground = Child(wrapper, "SmallBackground");
    keyboard->bigBackground = Child(wrapper, "BigBackground");
    keyboard->defaultFielWrap = Child(wrapper, "DefaultField");
    keyboard->defaultKeyboardTitle = Label(keyboard->defaultFielWrap, "Title");
    keyboard->defaultInputField = Label(keyboard->defaultFielWrap, "Field");
    keyboard->defaultInputBlinkCursor = Child(keyboard->defaultFielWrap, "Cursor");
    keyboard->defaultInputDeleteAllBTN =
        VRKey::Make(keyboard->defaultFielWrap, "OnDeleteAll", "x", [keyboard] { keyboard->OnDeleteAll(); }).object;
    keyboard->closeBTN = VRKey::Make(wrapper, "CloseKeyboardAction", "x", [keyboard] { keyboard->CloseKeyboardAction(); }).object;
    keyboard->closeBTNLG =
        VRKey::Make(wrapper, "CloseKeyboardAction(large)", "x", [keyboard] { keyboard->CloseKeyboardAction(); }).object;

    // Letter keys carry lower-case labels; shift upper-cases them while it is on.
    auto typingKey = [keyboard](engine::GameObject* set, const std::string& name, const std::string& label,
                                void (*flag)(Utils::InputFieldKeyboardButton&)) {
        VRKey key = VRKey::Make(set, name, label, nullptr, 0.1f, 0.1f);
        auto* button = key.object->AddComponent<Utils::InputFieldKeyboardButton>();
        button->inputFieldKeyboard = keyboard;
        if (flag) flag(*button);
    };
    keyboard->AlphaKeyboard = Child(wrapper, "AlphaKeyboard");
    for (char c = 'a'; c <= 'z'; ++c) typingKey(keyboard->AlphaKeyboard, std::string(1, c), std::string(1, c), nullptr);
    keyboard->NumericKeyboard = Child(wrapper, "NumericKeyboard");
    keyboard->NumericKeyboard->SetActive(false);
    for (char c = '0'; c <= '9'; ++c) typingKey(keyboard->NumericKeyboard, std::string(1, c), std::string(1, c), nullptr);
    for (const char* sign : {".", ",", "-", "_", "@", "#", "!", "?"}) typingKey(keyboard->NumericKeyboard, sign, sign, nullptr);
    typingKey(wrapper, "Shift", "shift", [](Utils::InputFieldKeyboardButton& b) { b.isShiftKey = true; });
    typingKey(wrapper, "Delete", "del", [](Utils::InputFieldKeyboardButton& b) { b.isDelKey = true; });
    typingKey(wrapper, "Switch", "123", [](Utils::InputFieldKeyboardButton& b) { b.isSwitchKey = true; });
    typingKey(wrapper, "Enter", "enter", [](Utils::InputFieldKeyboardButton& b) { b.isEnterKey = true; });
    typingKey(wrapper, "Space", "space", [](Utils::InputFieldKeyboardButton& b) { b.isSpaceKey = true; });
    typingKey(wrapper, "Paste", "paste", [](Utils::InputFieldKeyboardButton& b) { b.isClipboard = true; });
    object->SetActive(true);
}

}  // namespace orvex
