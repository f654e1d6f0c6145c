#include "rig/Util_HitSFXSource.h"

#include "engine/core/Runtime.h"

namespace orvex {

namespace {

void RegisterReset()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Runtime::AddResetHandler([] {
        Util_HitSFXSource::SoundToBeatStack().clear();
        Util_HitSFXSource::latencyOffset = 0;
        Util_HitSFXSource::playedCount = 0;
        Util_HitSFXSource::calls = {};
    });
}

}  // namespace

void Util_HitSFXSource::Awake()
{
    RegisterReset();
    s_instance = this;
    engine::SceneSingletons::Register<Util_HitSFXSource, MissSoundPlayer>(&s_instance);
}

std::deque<SoundBeatHelper>& Util_HitSFXSource::SoundToBeatStack()
{
    static std::deque<SoundBeatHelper> queue;
    RegisterReset();
    return queue;
}

void Util_HitSFXSource::CheckSFXBeatQueue(float currentPlayTime)
{
    auto& queue = SoundToBeatStack();
    if (queue.empty() || currentPlayTime < queue.front().time - latencyOffset) return;
    const float late = currentPlayTime - (queue.front().time - latencyOffset);
    queue.pop_front();
    if (late <= 50) ++playedCount;
}

void Util_HitSFXSource::PlayFailSFX(int handType)
{
    RegisterReset();
    calls.failSFX.push_back(handType);
}

void Util_HitSFXSource::PlayFailWallSFX()
{
    RegisterReset();
    ++calls.failWallSFX;
}

std::shared_ptr<engine::AudioClip> Util_HitSFXSource::RewardClip()
{
    RegisterReset();
    ++calls.rewardClip;
    return s_instance ? s_instance->m_RewardClip : nullptr;
}

std::shared_ptr<engine::AudioClip> Util_HitSFXSource::ComboClip() { return s_instance ? s_instance->m_ComboClip : nullptr; }
std::shared_ptr<engine::AudioClip> Util_HitSFXSource::ComboEndClip()
{
    return s_instance ? s_instance->m_ComboEndClip : nullptr;
}
std::shared_ptr<engine::AudioClip> Util_HitSFXSource::ComboFailClip()
{
    return s_instance ? s_instance->m_ComboFailClip : nullptr;
}

}  // namespace orvex
