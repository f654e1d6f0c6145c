/*
 * Runs a loading screen from its typed-out texts to the switch into the next scene. Awake finds
 * the helpers and takes over the track data, and Start plays the texts as one tween sequence. The
 * load begins only when that sequence ends; its reports then retype the progress line until the
 * load counts as complete. After the closing text a fade starts, and the overlay's FadeComplete
 * event shows the preloaded scene. The m_completing and m_controllersActive flags keep the closing
 * steps and the button press from running twice.
 */
#include "shell/PreloadSceneManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "shell/PreloaderController.h"
#include "shell/Util_FadeCloner.h"
#include "shell/Util_FadeOverlay.h"
#include "state/Game_InfoProvider.h"

namespace orvex {

namespace {

// Changes the alpha alone and keeps the colour; a null field is skipped, as the text fields are
// optional throughout.
void setAlpha(engine::Text* field, float a)
{
    if (!field) return;
    engine::Color c = field->color();
    c.a = a;
    field->setColor(c);
}

}  // namespace

void PreloadSceneManager::Awake()
{
    m_preloader = GetComponent<PreloaderController>();
    m_fadeOverlay = gameObject()->GetComponentInChildren<Util_FadeOverlay>(true);
    // This subscription is what leads to OnFadeComplete, so it is made before any fade is started
    // here.
    if (m_fadeOverlay) m_fadeToken = m_fadeOverlay->FadeComplete.Add([this] { OnFadeComplete(); });
    // Mini keeps its own gameScene and never looks for the provider. The other variants take the
    // provider's scene unless it is empty, and only Full copies the track texts as well.
    if (m_variant != Variant::Mini) {
        auto* holder = engine::GameObject::Find("[InfoProvider]");
        m_infoProvider = holder ? holder->GetComponent<Game_InfoProvider>() : nullptr;
        if (m_infoProvider) {
            if (!m_infoProvider->Scene.empty()) gameScene = m_infoProvider->Scene;
            if (m_variant == Variant::Full) {
                artistName = m_infoProvider->Author;
                songName = m_infoProvider->TrackName;
                m_nextTip = m_infoProvider->tip;
                songDifficulty = m_infoProvider->SongDifficulty;
                songDuration = m_infoProvider->SongDuration;
                songBPM = m_infoProvider->SongBPM;
            }
        } else {
            engine::Log::Info("There is not a [InfoProvider] game object in the scene, Dummy values will be used");
        }
    }
    if (m_loadCompleteField) {
        _defaultColor = m_loadCompleteField->color();
        m_loadCompleteField->setText(m_loadCompleteTextWait);
    }
    if (m_loadingField) m_loadingField->setText(m_loadCompleteTextWait);
    m_audioSource = GetComponent<engine::AudioSource>();
    if (m_audioSource) {
        m_audioSource->setPlayOnAwake(false);
        m_audioSource->setLoop(false);
    }
    // Emptied here so that nothing shows in these fields before their turn in the sequence of
    // Start.
    if (m_variant == Variant::Full)
        for (auto* f : {m_artistField, m_songField, m_difficultyField, m_tipsField, m_BPMField, m_DurationField})
            if (f) f->setText("");
}

// Returns a tween that types the text into the field and clicks as it changes. currentField and
// prevText are shared by all typings, so when two overlap only the one started last clicks; the
// other fails the currentField test.
engine::Tween PreloadSceneManager::MakeTyping(engine::Text* field, const std::string& text, float duration)
{
    // A null field still yields a tween, of zero length, so a caller can append it or hang
    // OnComplete on it and the chain goes on.
    if (!field) return engine::Tweens::DelayedCall(0.0f, [] {});
    engine::Handle<engine::Text> handle(field);
    return engine::Tweens::Text(*field, text, duration, true, m_animationType)
        .OnStart([this, handle] {
            if (!handle) return;
            currentField = handle.get();
            prevText = currentField->text();
        })
        .OnUpdate([this, handle] {
            // One click per visible change, not per frame.
            if (!handle || currentField != handle.get() || handle->text() == prevText) return;
            if (m_audioSource && m_textAnimationClip) m_audioSource->PlayOneShot(m_textAnimationClip);
            prevText = handle->text();
        });
}

void PreloadSceneManager::Start()
{
    setAlpha(m_loadCompleteField, 0.0f);
    auto sequence = engine::Tweens::NewSequence();
    sequence.Insert(0.0f, UpdateProgress());
    // The strings are joined while the sequence is being built, so the values from Awake must
    // already be in place; later changes to them do not reach the screen. The tips get five times
    // the duration of the other lines.
    if (m_variant == Variant::Full) {
        const float d = m_textAnimationDuration;
        sequence.AppendInterval(waitBeforeText);
        sequence.Append(MakeTyping(m_artistField, m_artistText + artistName, d));
        sequence.AppendInterval(waitBeforeText);
        sequence.Append(MakeTyping(m_songField, m_songText + songName, d));
        sequence.Append(MakeTyping(m_difficultyField, m_difficultyText + songDifficulty, d));
        sequence.AppendInterval(waitBeforeText);
        sequence.Append(MakeTyping(m_DurationField, m_TimeText + songDuration, d));
        sequence.AppendInterval(waitBeforeText);
        sequence.Append(MakeTyping(m_BPMField, m_BPMText + songBPM, d));
        sequence.AppendInterval(waitBeforeText);
        sequence.Append(MakeTyping(m_tipsField, m_separatorText + "\n\n" + m_tips + "\n" + m_endText, d * 5.0f));
    }
    engine::Handle<PreloadSceneManager> self(this);
    // The handle is tested before any member is touched, since the callback may fire after this
    // component is gone.
    sequence.OnComplete([this, self] {
        if (!self) return;
        // Starts from the alpha of 0 set in Start and swings between 0 and 1 without end, so the
        // waiting text blinks while the load runs.
        if (m_loadCompleteField)
            engine::Tweens::Fade(*m_loadCompleteField, 1.0f, m_blinkInterval).SetLoops(-1, engine::LoopType::Yoyo);
        if (!m_preloader) return;
        // Both listeners are added before the load starts, so that a report made during the
        // starting call is not missed.
        m_progressToken = m_preloader->PreloadProgress.Add([this] { OnPreloadProgress(); });
        m_completeToken = m_preloader->PreloadComplete.Add([this] { OnPreloadComplete(); });
        try {
            m_preloader->StartPreloadOperation(gameScene);
        } catch (const std::exception& e) {
            engine::Log::Error("Loading screen could not load \"" + gameScene + "\": " + e.what());
        }
    });
    sequence.SetLink(self);
}

engine::Tween PreloadSceneManager::UpdateProgress()
{
    // Drops the typing still running on this field, so that an older percentage does not write
    // over the new one. The number is read once, when the tween is made.
    if (m_loadingField) engine::Tweens::Kill(m_loadingField);
    float progress = m_preloader ? m_preloader->loadProgress : 0.0f;
    return MakeTyping(m_loadingField, m_loadingText + " " + engine::text::toString(progress) + "%",
                      m_textAnimationDuration);
}

void PreloadSceneManager::OnPreloadProgress()
{
    // A late report must stop here: UpdateProgress would kill the last progress tween, whose end
    // carries the closing steps.
    if (m_completing) return;
    UpdateProgress();
    // A held load reports 90 % once it is loaded and goes no further until shown.
    if (m_preloader && m_preloader->loadProgress >= 90.0f) OnPreloadComplete();
}

// Reached from the 90 % check or from the PreloadComplete event, whichever comes first; the second
// call returns at once. Then the steps run one after another: last progress text, closing text,
// sound and fade.
void PreloadSceneManager::OnPreloadComplete()
{
    if (m_completing) return;
    m_completing = true;
    engine::Handle<PreloadSceneManager> self(this);
    UpdateProgress().OnComplete([this, self] {
        if (!self) return;
        MakeTyping(m_loadCompleteField, m_loadCompleteText, m_textAnimationDuration).OnComplete([this, self] {
            if (!self) return;
            if (m_audioSource && m_loadCompleteClip) m_audioSource->PlayOneShot(m_loadCompleteClip);
            m_controllersActive = true;
            if (m_fadeOverlay) m_fadeOverlay->DoFadeIn(-1.0f);
            Util_FadeCloner::DoFadeIn();
        });
    });
}

void PreloadSceneManager::OnAnyButtonPress()
{
    // Presses count only once the closing text is typed out. Clearing the flag makes this
    // one-shot: of two quick presses the second does nothing.
    if (!m_controllersActive) return;
    m_controllersActive = false;
    if (m_audioSource && m_buttonPressClip) m_audioSource->PlayOneShot(m_buttonPressClip);
    if (m_fadeOverlay) m_fadeOverlay->DoFadeIn(-1.0f);
    Util_FadeCloner::DoFadeIn();
}

void PreloadSceneManager::OnFadeComplete()
{
    if (m_preloader) m_preloader->ShowPreloadedScene();
}

void PreloadSceneManager::OnDestroy()
{
    // The listeners capture this component as a bare pointer, so they must be gone before it is.
    // The two preloader tokens are set only once the sequence of Start has ended.
    if (m_preloader) {
        m_preloader->PreloadProgress.Remove(m_progressToken);
        m_preloader->PreloadComplete.Remove(m_completeToken);
    }
    if (m_fadeOverlay) m_fadeOverlay->FadeComplete.Remove(m_fadeToken);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PreloadSceneManager);
ENGINE_COMPONENT(orvex::PreloadSceneManagerMini);
ENGINE_COMPONENT(orvex::PreloadSceneManagerMiniStage);
