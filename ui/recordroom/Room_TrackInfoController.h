#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

namespace Utils {
class VRTKButtonHelper;
}

// The record-player room's song panel: artist, song, BPM, best score, note
// and obstacle counts, the mapper line of user songs and the favourite key.
// The texts change at once; the duration arrives when the preview plays.
class Room_TrackInfoController : public engine::Behaviour {
public:
    engine::Text* m_artist = nullptr;
    engine::Text* m_song = nullptr;
    engine::Text* m_difficulty = nullptr;  // the song's BPM
    engine::Text* m_time = nullptr;
    engine::Text* m_bestScore = nullptr;
    engine::Text* m_notes = nullptr;
    engine::Text* m_obstacles = nullptr;
    engine::Text* m_beatMapper = nullptr;
    engine::GameObject* m_mapperWrapper = nullptr;
    Utils::VRTKButtonHelper* m_favoriteButton = nullptr;
    bool isTextBeingAnimated = false;

    void AnimateTextFields(const std::string& _artist, const std::string& _song, const std::string& _difficulty,
                           const std::string& _score, const std::string& _time, const std::string& _mapper, int _notes,
                           int _obstacles, bool isCustom);
    void UpdateCountItems(int notes, int obstacles);
    void UpdateTime(const std::string& _time);
    void UpdateBestScore(const std::string& _bestScore);
    void ToggleFavorite(bool isFavorite);

protected:
    void OnDestroy() override;
};

// The stage panel: the stage's name in capitals.
class Room_StageInfoController : public engine::Behaviour {
public:
    engine::Text* m_stageName = nullptr;

    void AnimateTextFields(const std::string& stage);
};

}  // namespace orvex
