#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chartdata/Chart.h"
#include "engine/core/Behaviour.h"
#include "engine/util/Json.h"

namespace orvex {

// A built-in song: the whole chart as the scene holds it, in flat arrays and
// plain fields. It holds no audio and no picture; those are found by the
// chart's Author + "-" + Name. The song library skips components whose
// RemoveFromBuild is set and turns each other one into a Chart.
//
// Values come from the scene (our content files, BuiltInSongs); the code
// never writes them. A missing array means "none" except where GetOSTChart
// needs one (below).
class OSTMiddleware : public engine::Behaviour {
public:
    struct SimpleSegment {
        float x = 0;
        float y = 0;
        float z = 0;
        ORVEX_JSON_FIELDS(x, y, z)
    };

    struct SimpleNote {
        std::string Id;
        std::int32_t ComboId = 0;
        std::vector<float> Position;
        std::optional<std::vector<SimpleSegment>> Segments;
        Note::NoteType Type = Note::NoteType::RightHanded;
        Note::NoteDirection Direction = Note::NoteDirection::None;

        // The chart note: the id through the prefix rule, and a row per
        // segment (zero rows for an empty list, none without a list).
        // Throws std::invalid_argument when Position has fewer than 3 values.
        Note ToOrvexNote() const;
        ORVEX_JSON_FIELDS(Id, ComboId, Position, Segments, Type, Direction)
    };

    struct SimpleBeat {
        float key = 0;
        std::optional<std::vector<SimpleNote>> notes;
        ORVEX_JSON_FIELDS(key, notes)
    };

    template <class T>
    using Array = std::optional<std::vector<T>>;

    Array<SimpleBeat> _easyBeats, _normalBeats, _hardBeats, _expertBeats, _masterBeats, _customBeats;
    Array<Crouch> _easyCrouchs, _normalCrouchs, _hardCrouchs, _expertCrouchs, _masterCrouchs, _customCrouchs;
    Array<Slide> _easySlides, _normalSlides, _hardSlides, _expertSlides, _masterSlides, _customSlides;
    Array<float> _easyEffects, _normalEffects, _hardEffects, _expertEffects, _masterEffects, _customEffects;
    Array<float> _easyLights, _normalLights, _hardLights, _expertLights, _masterLights, _customLights;
    Array<Square> _easySquares, _normalSquares, _hardSquares, _expertSquares, _masterSquares, _customSquares;
    Array<Triangle> _easyTriangles, _normalTriangles, _hardTriangles, _expertTriangles, _masterTriangles,
        _customTriangles;

    std::string Name;
    std::string Author;
    std::string Artwork;
    std::string ArtworkBytes;
    std::string AudioName;
    Array<float> AudioData;
    std::int32_t AudioFrecuency = 0;
    std::int32_t AudioChannels = 0;
    float BPM = 0;
    float DurationOnSeconds = 0;
    float Offset = 0;
    std::string FilePath;
    bool IsAdminOnly = false;
    std::string EditorVersion;
    std::string Beatmapper;
    std::string CustomDifficultyName;
    float CustomDifficultySpeed = 0;
    bool UsingBeatMeasure = false;
    bool UpdatedWithMovementPositions = false;
    Array<std::string> Tags;
    bool BeatConverted = false;
    std::int64_t ModifiedTime = 0;
    std::string OrvexFileName;
    bool ProductionMode = false;
    std::int32_t SortOrder = 0;
    std::string DestinationApiName;
    std::string LeaderboardSuffix;
    bool displayAsSoon = false;
    bool Explicit = false;
    bool RemoveFromBuild = false;

    // The arrays by their property names: EasyBeats() ... CustomTriangles().
#define ORVEX_OST_GROUP(Type, Kind)                                                                                    \
    Array<Type>& Easy##Kind() { return _easy##Kind; }                                                                  \
    Array<Type>& Normal##Kind() { return _normal##Kind; }                                                              \
    Array<Type>& Hard##Kind() { return _hard##Kind; }                                                                  \
    Array<Type>& Expert##Kind() { return _expert##Kind; }                                                              \
    Array<Type>& Master##Kind() { return _master##Kind; }                                                              \
    Array<Type>& Custom##Kind() { return _custom##Kind; }
    ORVEX_OST_GROUP(SimpleBeat, Beats)
    ORVEX_OST_GROUP(Crouch, Crouchs)
    ORVEX_OST_GROUP(Slide, Slides)
    ORVEX_OST_GROUP(float, Effects)
    ORVEX_OST_GROUP(float, Lights)
    ORVEX_OST_GROUP(Square, Squares)
    ORVEX_OST_GROUP(Triangle, Triangles)
#undef ORVEX_OST_GROUP

    // A new chart built from the values, with its identity hash. Throws
    // (std::invalid_argument) on data a built-in song must not have: no
    // Tags, two beats of one difficulty with the same key, a beat without
    // notes, a position of fewer than three values.
    std::shared_ptr<Chart> GetOSTChart() const;

    // The Unicode letters and decimal digits of the text, in order.
    static std::string SanitizeString(std::string_view dirtyString);

    // The text hashed for a built-in song's identity: SanitizeString(name) +
    // "-" + SanitizeString(author), behind `suffix` + "-" when there is one.
    static std::string IdentityText(std::string_view name, std::string_view author, std::string_view suffix);

    ORVEX_JSON_FIELDS(_easyBeats, _normalBeats, _hardBeats, _expertBeats, _masterBeats, _customBeats, _easyCrouchs,
                      _normalCrouchs, _hardCrouchs, _expertCrouchs, _masterCrouchs, _customCrouchs, _easySlides,
                      _normalSlides, _hardSlides, _expertSlides, _masterSlides, _customSlides, _easyEffects,
                      _normalEffects, _hardEffects, _expertEffects, _masterEffects, _customEffects, _easyLights,
                      _normalLights, _hardLights, _expertLights, _masterLights, _customLights, _easySquares,
                      _normalSquares, _hardSquares, _expertSquares, _masterSquares, _customSquares, _easyTriangles,
                      _normalTriangles, _hardTriangles, _expertTriangles, _masterTriangles, _customTriangles, Name,
                      Author, Artwork, ArtworkBytes, AudioName, AudioData, AudioFrecuency, AudioChannels, BPM,
                      DurationOnSeconds, Offset, FilePath, IsAdminOnly, EditorVersion, Beatmapper, CustomDifficultyName,
                      CustomDifficultySpeed, UsingBeatMeasure, UpdatedWithMovementPositions, Tags, BeatConverted,
                      ModifiedTime, OrvexFileName, ProductionMode, SortOrder, DestinationApiName, LeaderboardSuffix,
                      displayAsSoon, Explicit, RemoveFromBuild)
};

}  // namespace orvex
