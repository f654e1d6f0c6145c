/*
 * Records what voice and power-up code asks of a running song and of the song list, so tests can
 * count power-ups and read fade factors in call order. Each fake publishes itself in Awake and
 * withdraws in OnDestroy, so creating or destroying one starts or ends a song, or opens or removes
 * the menu, for the code under test.
 */
#pragma once

// The song scene's driver and the menu's song selection as the session
// player's voice finds them: what they were asked to do.
#include "charts/SongListMenu.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "state/RunningSong.h"

#include <vector>

namespace voicefakes {

class FakeDriver : public engine::Behaviour, public orvex::RunningSong {
public:
    static inline FakeDriver* s_instance = nullptr;
    int powerups = 0;
    std::vector<float> fades;
    int SetUpNoteSize() const override { return 0; }
    engine::Transform* OrbToPlace(bool) const override { return nullptr; }
    void ActivatePowerup() override { ++powerups; }
    void FadeSongForVoiceChat(float factor) override { fades.push_back(factor); }

protected:
    void Awake() override
    {
        s_instance = this;
        // Registers the address of the static pointer, so the null written in OnDestroy is seen
        // through the same slot.
        engine::SceneSingletons::Register<FakeDriver, orvex::RunningSong>(&s_instance);
    }
    void OnDestroy() override { s_instance = nullptr; }
};

class FakeMenu : public engine::Behaviour, public orvex::SongListSortPanel {
public:
    static inline FakeMenu* s_instance = nullptr;
    std::vector<float> fades;
    bool IsSongListSortFilterPanelActive() const override { return false; }
    void FadeSongForVoiceChat(float factor) override { fades.push_back(factor); }

protected:
    void Awake() override
    {
        s_instance = this;
        engine::SceneSingletons::Register<FakeMenu, orvex::SongListSortPanel>(&s_instance);
    }
    void OnDestroy() override { s_instance = nullptr; }
};

}  // namespace voicefakes
