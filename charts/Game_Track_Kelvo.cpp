/*
 * Finds the clip of one song and counts its notes and obstacles for the current difficulty.
 * Built-in songs take their clip from the library's caches through the song's author and name;
 * custom songs go through the base class, which is given a clip cache by way of KeptClip and
 * KeepClip. Note counts depend on the clip's length, so they mean something only after the audio
 * is loaded, while obstacle counts do not need it. Failures while loading are logged and clear the
 * flags instead of reaching the caller.
 */
#include "charts/Game_Track_Kelvo.h"

#include "charts/OrvexsFinder.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/util/Utf.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace orvex {

void Game_Track_Kelvo::InitAudioClip()
{
    if (!IsCustomSong) {
        LoadOSTAudioClip();
        return;
    }
    SongRecord::InitAudioClip();
}

void Game_Track_Kelvo::LoadOSTAudioClip()
{
    try {
        std::string key = m_author + "-" + m_name;
        // Two look-ups: author and name joined by a dash give the library's key, and that key
        // gives the audio. When the first finds nothing, the method leaves the clip and the flags
        // as they were.
        std::optional<std::string> file = OrvexsFinder::GetNameCacheKey(key);
        if (!file) return;
        m_clip = OrvexsFinder::GetAudioFromCache(*file);
        if (!m_clip) {
            Log("There was a error loading OST Audio key " + *file);
            SongDataIntilialized = false;
            return;
        }
        FinishClip(m_name);
    } catch (const std::exception& e) {
        m_clip.reset();
        SongDataIntilialized = false;
        Log(std::string("OST Audio instance error ") + e.what());
    }
}

void Game_Track_Kelvo::SetClipFromRequest(const std::string& url)
{
    try {
        // A request still held from an earlier load is let go before the base class takes the new
        // address.
        if (clipRoutine && audioClipWebRequest) audioClipWebRequest.reset();
        SongRecord::SetClipFromRequest(url);
    } catch (const std::exception& e) {
        Log(std::string("SetClipFromRequest error ") + e.what());
        SongIsLoading = false;
        SongDataIntilialized = false;
    }
}

engine::AudioClipPtr Game_Track_Kelvo::KeptClip(const std::string& url)
{
    return customSongCache.Contains(url) ? customSongCache.Get(url) : nullptr;
}

engine::AudioClipPtr Game_Track_Kelvo::KeepClip(const std::string& url, engine::AudioClipPtr clip)
{
    // The cache's clip for this path wins, so a second copy never lingers.
    return customSongCache.Add(url, std::move(clip));
}

// 0.015625 is 1/64. At 120 BPM a key of 64 is one beat: 64 * 60 / 120 / 64 * 1000 = 500 ms.
float Game_Track_Kelvo::GetTimeByMeasure(float key) const { return key * 60.0f / SongBPMFloat * 0.015625f * 1000.0f; }

int Game_Track_Kelvo::GetTotalNotes(const NoteMap* notes) const
{
    if (!notes) return 0;
    if (DurationOnSeconds < 1) return -1;  // audio not loaded yet
    const float end = static_cast<float>(DurationOnSeconds) * 1000.0f;
    int total = 0;
    for (const auto& [key, list] : *notes) {
        float ms = UsingBeatMeasure ? GetTimeByMeasure(key) : key;
        // The end itself is excluded: with 90 seconds of audio the limit is 90000 ms, so at 120
        // BPM a key of 11520 falls exactly on it and is left out. Each note of a chord counts.
        if (ms < end) total += static_cast<int>(list.size());
    }
    return total;
}

int Game_Track_Kelvo::GetCurrentNotesTotal()
{
    auto d = static_cast<TrackDifficulty>(CountIndex());
    return GetTotalNotes(TrackBeats ? TrackBeats->get(d) : nullptr);
}

int Game_Track_Kelvo::GetCurrentObstaclesTotal()
{
    int d = CountIndex();
    // A negative entry means not counted yet. Zero is a valid result and is kept, so a difficulty
    // without obstacles is not counted again.
    if (TotalCountObscatlesByDiff[d] < 0) {
        auto diff = static_cast<TrackDifficulty>(d);
        auto count = [diff](const auto& set) {
            // A missing set, or a set without a list for this difficulty, adds nothing.
            if (!set) return 0;
            const auto* list = set->get(diff);
            return list ? static_cast<int>(list->size()) : 0;
        };
        TotalCountObscatlesByDiff[d] =
            count(TrackCrouchs) + count(TrackSlides) + count(TrackSquares) + count(TrackTriangles);
    }
    return TotalCountObscatlesByDiff[d];
}

TrackSelection Game_Track_Kelvo::ForPlay() const
{
    TrackSelection t = SongRecord::ForPlay();
    t.source = TrackSelection::Source::SelectedTrack;
    return t;
}

// The first tag containing the prefix wins, in any ASCII letter case and at any position, and is
// kept in its own spelling. For a custom song it must also fit in 16 UTF-16 units:
// "Experience-Night" has exactly 16 and passes, "Experience-Nights" does not, though
// ExperienceTagTarget still holds it.
bool Game_Track_Kelvo::IsExperience()
{
    if (Tags.empty()) return false;
    ExperienceTagTarget.clear();
    bool found = false;
    for (const auto& tag : Tags) {
        std::string lower = tag;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower.find("experience-") != std::string::npos) {
            ExperienceTagTarget = tag;
            found = true;
            break;
        }
    }
    // Characters as the game counts them, not bytes: an accented tag is no longer than it reads.
    if (found && IsCustomSong && engine::utf::utf16Length(ExperienceTagTarget) > 16) return false;
    return found;
}

void Game_Track_Kelvo::OnDestroy() { customSongCache.Clean(m_clip); }

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_Track_Kelvo);
