/*
 * Plays a video behind a cover and, separately, runs a text count-down. Enabling raises the cover
 * and starts preparation; its completion event leads to Prepared, which starts playback and lifts
 * the cover COVER_DELAY later. Disabling stops the player.
 */
#include "ui/widgets/CreditsVideoPlayer.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Text.h"

#include <string>

namespace orvex::Utils {

void CreditsVideoPlayer::OnEnable()
{
    if (videoPlayerCover) videoPlayerCover->SetActive(true);
    if (!videoPlayer) return;
    // The subscription outlives a disable, so the token keeps a second enable from adding another.
    if (!m_prepared) m_prepared = videoPlayer->prepareCompleted.Add([this](engine::VideoPlayer&) { Prepared(); });
    videoPlayer->Prepare();
}

void CreditsVideoPlayer::Prepared()
{
    // Preparation can finish after the object was disabled; playback must not start then.
    if (!isActiveAndEnabled()) return;
    videoPlayer->Play();
    Invoke(
        [this] {
            if (videoPlayerCover) videoPlayerCover->SetActive(false);
        },
        COVER_DELAY);
}

void CreditsVideoPlayer::OnDisable()
{
    if (videoPlayer) videoPlayer->Stop();
}

void DummyCounterDown::Start() { StartCoroutine(CountDown()); }

engine::Routine DummyCounterDown::CountDown()
{
    int value = startValue;
    if (m_field) m_field->setText(std::to_string(value));
    // A startValue of 3 shows 3, 2, 1, 0 over three seconds.
    for (int step = 0; step < startValue; ++step) {
        co_await engine::WaitForSeconds{1.0f};
        --value;
        if (m_field) m_field->setText(std::to_string(value));
    }
    engine::Log::Info("Finished");
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::CreditsVideoPlayer);
ENGINE_DORMANT_COMPONENT(orvex::Utils::DummyCounterDown,
                         "nothing in the game uses it: the play's count-downs are the driver's own");
