#pragma once

#include "charts/CustomSongClipsCache.h"
#include "charts/SongRecord.h"

namespace orvex {

// The record of the song chosen in the song selection menu. Unlike Game_Track
// it loads a built-in song's clip from the library, keeps the last custom
// clips in a cache (going back to one needs no new request), counts only the
// notes before the audio's end, and counts squares and triangles as obstacles.
class Game_Track_Kelvo : public SongRecord {
public:
    std::string DestinationApiName;
    bool DisplayAsSoon = false;
    bool Explicit = false;
    CustomSongClipsCache customSongCache;
    std::string ExperienceTagTarget;

    void InitAudioClip() override;
    void LoadOSTAudioClip();
    void SetClipFromRequest(const std::string& url) override;
    int GetCurrentNotesTotal() override;
    int GetTotalNotes(const NoteMap* notes) const override;
    int GetCurrentObstaclesTotal() override;
    // Milliseconds of a 1/64-beat key at the song's BPM.
    float GetTimeByMeasure(float key) const;
    bool IsExperience();
    TrackSelection ForPlay() const override;

protected:
    void OnDestroy() override;
    // The last custom clips, so going back to one needs no request.
    engine::AudioClipPtr KeptClip(const std::string& url) override;
    engine::AudioClipPtr KeepClip(const std::string& url, engine::AudioClipPtr clip) override;
    bool MakesCoverSprite() const override { return false; }
};

}  // namespace orvex
