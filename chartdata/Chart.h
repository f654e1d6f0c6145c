#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chartdata/ChartCollections.h"
#include "engine/util/Json.h"

namespace orvex {

// One song chart: its metadata and, per difficulty, the notes by time key and
// the lists of effects, jumps, walls, obstacles, lights and drum samples, plus
// one list of bookmarks. Null collections (absent from the text) stay null.
//
// Its JSON text is a file format other tools write too: the keys are the
// member names below, in this order, matched exactly and then ignoring case
// when read; unknown keys are ignored and missing ones keep the default.
// Time keys are kept as stored: consumers convert them with TimeKeyToMs.
struct Chart {
    std::string Name;
    std::string Author;
    std::string Artwork;
    std::string ArtworkBytes;                     // cover image bytes in Base64
    std::string AudioName;                        // the audio entry of the container
    std::optional<std::vector<float>> AudioData;  // editor samples; null in stored files
    std::int32_t AudioFrecuency = 0;
    std::int32_t AudioChannels = 0;
    float BPM = 0;
    float Offset = 0;
    std::optional<orvex::Beats> Track;
    std::optional<orvex::Effects> Effects;
    std::optional<orvex::Bookmarks> Bookmarks;
    std::optional<orvex::Jumps> Jumps;
    std::optional<orvex::Crouchs> Crouchs;
    std::optional<orvex::Slides> Slides;
    std::optional<orvex::Lights> Lights;
    std::optional<orvex::Squares> Squares;
    std::optional<orvex::Triangles> Triangles;
    std::optional<orvex::DrumData> DrumSamples;
    std::string FilePath;  // the container it was read from
    bool IsAdminOnly = false;
    std::string EditorVersion;
    std::string Beatmapper;
    std::string CustomDifficultyName;
    float CustomDifficultySpeed = 0;
    bool UsingBeatMeasure = false;
    bool UpdatedWithMovementPositions = false;
    std::optional<std::vector<std::string>> Tags;
    bool BeatConverted = false;
    std::int64_t ModifiedTime = 0;
    std::string OrvexFileName;
    bool ProductionMode = false;
    std::int32_t SortOrder = 0;
    std::string DestinationApiName;
    std::string LeaderboardSuffix;
    float DurationInSectonds = 0;
    std::string LeaderboardHash;
    bool DisplayAsSoon = false;
    std::string ImageURI;
    bool IsInit = false;  // false for a header-only chart of the song cache
    std::int32_t TotalEasyNotes = 0;
    std::int32_t TotalNormalNotes = 0;
    std::int32_t TotalHardNotes = 0;
    std::int32_t TotalExpertNotes = 0;
    std::int32_t TotalMasterNotes = 0;
    std::int32_t TotalCustomNotes = 0;
    bool Explicit = false;

    // Releases the contents: AudioData and Tags become null, and every
    // collection present but DrumSamples is emptied to null members (the
    // collection objects themselves stay).
    void Clean();

    // A time key in milliseconds: the key itself, or, with UsingBeatMeasure,
    // key × 60 / BPM × 0.015625 × 1000 in single precision in that order.
    float TimeKeyToMs(float key) const { return TimeKeyToMs(key, BPM, UsingBeatMeasure); }
    static float TimeKeyToMs(float key, float bpm, bool usingBeatMeasure);

    // The chart as JSON text, every key written (nulls included).
    std::string ToJson() const;
    // Maps chart text onto `chart`. False, with the reason in `error`, when
    // the text is not JSON, is not an object, or holds a value of the wrong
    // kind (a string for a number, a number for a collection, a time key that
    // is not a number): such a chart does not map, and `chart` is then left
    // in an unspecified state, so read into a fresh one.
    static bool FromJson(std::string_view text, Chart& chart, std::string* error = nullptr);

    bool operator==(const Chart&) const = default;

    ORVEX_JSON_FIELDS(Name, Author, Artwork, ArtworkBytes, AudioName, AudioData, AudioFrecuency, AudioChannels, BPM,
                      Offset, Track, Effects, Bookmarks, Jumps, Crouchs, Slides, Lights, Squares, Triangles,
                      DrumSamples, FilePath, IsAdminOnly, EditorVersion, Beatmapper, CustomDifficultyName,
                      CustomDifficultySpeed, UsingBeatMeasure, UpdatedWithMovementPositions, Tags, BeatConverted,
                      ModifiedTime, OrvexFileName, ProductionMode, SortOrder, DestinationApiName, LeaderboardSuffix,
                      DurationInSectonds, LeaderboardHash, DisplayAsSoon, ImageURI, IsInit, TotalEasyNotes,
                      TotalNormalNotes, TotalHardNotes, TotalExpertNotes, TotalMasterNotes, TotalCustomNotes, Explicit)
};

}  // namespace orvex
