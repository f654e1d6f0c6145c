/*
 * Fills a song record from a chart, decodes its cover, loads its audio through a coroutine and
 * gathers what play needs. Filling comes first, because IntTrackData then works from the artwork
 * and drops note counts taken from an earlier chart. Audio goes from InitAudioClip to
 * LoadCustomAudio, which finds or extracts the file, then to SetClipFromRequest, which starts
 * GetAudioClip; FinishClip closes a successful load. These steps share the two load flags, so a
 * step that ends a load has to clear SongIsLoading, or InitAudioClip takes the next calls for
 * repeats.
 */
#include "charts/SongRecord.h"

#include "chartdata/Chart.h"
#include "charts/DirectPlay.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/util/Crypto.h"
#include "engine/util/NumberText.h"
#include "engine/web/UrlEscape.h"
#include "engine/web/WebRequest.h"
#include "state/ErrorLogWriter.h"

#include <cstdio>
#include <exception>
#include <filesystem>

namespace orvex {

namespace fs = std::filesystem;

void SongRecord::Log(const std::string& line) { ErrorLogWriter::WriteToLogFile(line); }

void SongRecord::Awake()
{
    // -1 means not counted yet; 0 is a real count, so it can't serve as the marker.
    TotalCountNotesByDiff.fill(-1);
    TotalCountObscatlesByDiff.fill(-1);
    if (CoverRenderer) CoverRenderer->gameObject()->SetActive(false);
}

void SongRecord::OnDisable()
{
    // Stopping in the middle of a request leaves SongIsLoading set; the try counter in
    // InitAudioClip is what frees the record afterwards.
    if (clipRoutine) StopCoroutine(clipRoutine);
}

// Leaves the cached counts and isArtworkSet alone, so totals already counted for an earlier chart
// stay until IntTrackData runs.
void SongRecord::FillFromChart(const Chart& chart)
{
    m_name = chart.Name;
    m_author = chart.Author;
    m_BPM = engine::text::toString(chart.BPM);
    SongBPMFloat = chart.BPM;
    UsingBeatMeasure = chart.UsingBeatMeasure;
    StartOffset = chart.Offset;
    ArtworkBytes = chart.ArtworkBytes;
    SongDataName = chart.AudioName;
    SongDataChannels = chart.AudioChannels;
    SongDataFrecuency = chart.AudioFrecuency;
    TrackBeats = chart.Track;
    TrackEffects = chart.Effects;
    TrackJumps = chart.Jumps;
    TrackCrouchs = chart.Crouchs;
    TrackSlides = chart.Slides;
    TrackLights = chart.Lights;
    TrackSquares = chart.Squares;
    TrackTriangles = chart.Triangles;
    Bookmarks = chart.Bookmarks;
    FilePath = chart.FilePath;
    Beatmapper = chart.Beatmapper;
    CustomDiffName = chart.CustomDifficultyName;
    CustomDiffSpeed = chart.CustomDifficultySpeed;
    ProductionMode = chart.ProductionMode;
    LeaderboardSuffix = chart.LeaderboardSuffix;
    LeaderboardHash = chart.LeaderboardHash;
    Tags = chart.Tags.value_or(std::vector<std::string>{});
    TextureKey = chart.OrvexFileName;
    // The same root the board names are made from, or a song's boards split.
    LeaderBoardRoot = DirectPlay::SanitizeString(chart.Name) + "-" + DirectPlay::SanitizeString(chart.Author);
}

void SongRecord::IntTrackData()
{
    appendSB = Serializer::CHART_TEMP_PATH() + "/";
    if (m_newRibbon) m_newRibbon->SetActive(!WasPlayed);
    if (!isArtworkSet) {
        // Set before the attempt, so artwork that fails to decode is not tried again on every
        // call. A cover assigned beforehand is kept and only put on the material.
        isArtworkSet = true;
        if (!m_cover) InitCover();
        if (m_cover && CoverRenderer) {
            if (auto material = CoverRenderer->material()) material->setMainTexture(m_cover);
        }
    }
    TotalCountNotesByDiff.fill(-1);
    TotalCountObscatlesByDiff.fill(-1);
}

// Looks in the shared cache under TextureKey before decoding, so records with the same key share
// one texture. Without artwork bytes it returns before asking the cache.
void SongRecord::InitCover()
{
    if (ArtworkBytes.empty()) return;
    m_cover = OrvexsFinder::GetTextureFromCache(TextureKey);
    if (!m_cover) {
        auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::ASTC_6x6, false);
        auto bytes = engine::crypto::base64Decode(ArtworkBytes);
        if (bytes.ok() && texture->LoadImage(bytes.value())) {
            texture->Apply();
            m_cover = texture;
            OrvexsFinder::AddToCache(TextureKey, texture);
            if (MakesCoverSprite()) {
                // The rectangle is read from the texture after LoadImage, not from the 1 by 1 size
                // it was made with, so this has to stay behind the load.
                CoverSprite = engine::Sprite::Create(texture,
                                                     engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                                                  static_cast<float>(texture->height())),
                                                     engine::Vector2(0.0f, 0.0f), 100.0f);
                OrvexsFinder::AddToCache(TextureKey, CoverSprite);
            }
        }
    }
    // Dropped after a failed decode too, which makes any later call return at the top.
    ArtworkBytes.clear();
}

std::string SongRecord::FileUrl(const std::string& path)
{
    std::string out = "file://";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::size_t end = slash == std::string::npos ? path.size() : slash;
        out += engine::url::Escape(std::string_view(path).substr(start, end - start));
        if (slash == std::string::npos) break;
        out += '/';
        start = slash + 1;
    }
    return out;
}

// For example, "/tmp", "/songs/One.zip" and "audio/x.ogg" give "/tmp/One.zip/x.ogg". The
// container's file name serves as the folder, which keeps equal entry names of different songs
// apart.
std::string SongRecord::ExtractedAudioPath(const std::string& tempPath, const std::string& containerPath,
                                           const std::string& entryName)
{
    // The entry name is user data: only its last component, as the reader
    // extracts it, so "../x.ogg" or "/etc/x" never reach outside the song's folder.
    std::string base = entryName;
    if (auto cut = base.find_last_of("/\\"); cut != std::string::npos) base = base.substr(cut + 1);
    // An entry name ending in a slash leaves nothing after the cut. The empty result makes
    // LoadCustomAudio go to the extraction.
    if (base.empty() || base == "." || base == "..") return {};
    std::string container = fs::path(containerPath).filename().string();
    if (container.empty() || container == "." || container == "..") return {};
    return tempPath + "/" + container + "/" + base;
}

void SongRecord::InitAudioClip()
{
    if (SongIsLoading) {
        ++completeTry;
        // Giving up only clears the flag and returns; it cancels nothing. If the old routine is
        // still running when a new load gets its path, SetClipFromRequest stops it.
        if (completeTry >= 3) {
            SongIsLoading = false;
            completeTry = 0;
        }
        return;
    }
    LoadCustomAudio();
}

// Tries the cheapest source first: the path accepted by an earlier load, then a file already
// extracted to the temp folder, and only then the container itself.
void SongRecord::LoadCustomAudio()
{
    try {
        SongIsLoading = true;
        SongDataIntilialized = false;
        if (extractedFromZip) {
            SetClipFromRequest(mediaFilePath);
            return;
        }
        mediaFilePath = ExtractedAudioPath(Serializer::CHART_TEMP_PATH(), FilePath, SongDataName);
        // The error_code form reports an unreadable path as false instead of throwing, so such a
        // path leads to the extraction and not to the catch below.
        std::error_code ec;
        if (!mediaFilePath.empty() && fs::is_regular_file(mediaFilePath, ec)) {
            SetClipFromRequest(mediaFilePath);
        } else {
            // The record may be gone by the time the extraction calls back.
            engine::Handle<SongRecord> self(this);
            Serializer::GetAudioClipFromZip(
                FilePath,
                [self](const std::string& path) {
                    if (SongRecord* record = self.get()) record->SetClipFromRequest(path);
                },
                true);
        }
    } catch (const std::exception& e) {
        Log(std::string("InitAudioClip error ") + e.what());
        SongIsLoading = false;
        completeTry = 0;
    }
}

void SongRecord::SetClipFromRequest(const std::string& url)
{
    // A coroutine needs an active object. This exit leaves SongIsLoading as it was, so a load
    // dropped here is released by the counter in InitAudioClip.
    if (!gameObject()->activeInHierarchy()) return;
    if (url.empty()) {
        SongIsLoading = false;
        SongDataIntilialized = false;
        return;
    }
    try {
        // From here on LoadCustomAudio reuses this path and no longer opens the container.
        extractedFromZip = true;
        mediaFilePath = url;
        // One load at a time: an older routine left running could finish later and overwrite the
        // newer clip.
        if (clipRoutine) StopCoroutine(clipRoutine);
        audioClipWebRequest.reset();
        clipRoutine = StartCoroutine(GetAudioClip(url, m_name));
    } catch (const std::exception& e) {
        Log(std::string("SetClipFromRequest error ") + e.what());
        SongIsLoading = false;
        SongDataIntilialized = false;
    }
}

// Both strings are taken by value because the routine outlives the call that started it, and
// m_name or mediaFilePath may change while it waits.
engine::Routine SongRecord::GetAudioClip(std::string url, std::string trackName)
{
    if (engine::AudioClipPtr kept = KeptClip(url)) {
        m_clip = std::move(kept);
        FinishClip(trackName);
        co_return;
    }
    auto request = engine::WebRequest::GetAudioClip(FileUrl(url), true);
    audioClipWebRequest = request;
    request->SendWebRequest();
    co_await std::shared_ptr<engine::AsyncOperation>(request);
    // The local pointer keeps the request alive for the checks below.
    audioClipWebRequest.reset();
    if (request->result() != engine::WebResult::Success) {
        Log("GetAudioClip Error " + request->error());
        SongIsLoading = false;
        SongDataIntilialized = false;
        co_return;
    }
    if (!request->audioClip()) {
        // Never report a song loaded without its clip.
        Log("GetAudioClip error the request gave no clip");
        SongIsLoading = false;
        SongDataIntilialized = false;
        co_return;
    }
    // The record plays what KeepClip returns, so an override can store the clip or put another in
    // its place.
    m_clip = KeepClip(url, request->audioClip());
    FinishClip(trackName);
}

void SongRecord::FinishClip(const std::string& trackName)
{
    // The fraction is cut off: a clip of 215.9 seconds gives 215, shown as "03:35".
    DurationOnSeconds = m_clip ? static_cast<int>(m_clip->length()) : 0;
    m_Duration = GetDurationFormated(DurationOnSeconds);
    SongIsLoading = false;
    SongDataIntilialized = true;
    // Raised last, so listeners already see the clip, the duration and the loaded state. The name
    // is the one the record had when the load started.
    OnSongAudioLoaded(trackName);
}

void SongRecord::OnSongAudioLoaded(const std::string& songName)
{
    if (!AudioClipIsLoaded.empty()) AudioClipIsLoaded.Raise(songName);
}

std::string SongRecord::GetDurationFormated(int seconds)
{
    if (seconds < 0) seconds = 0;
    char buf[16];
    // 3725 seconds are 62 minutes and 5 seconds; 62 % 60 leaves 2, so the text is "02:05".
    std::snprintf(buf, sizeof buf, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return buf;
}

// Takes the values as they stand now, so difficulty and speed must be set before the call. The
// clip is null if no load has finished; SongDataIntilialized goes along to tell.
TrackSelection SongRecord::ForPlay() const
{
    TrackSelection t;
    t.source = TrackSelection::Source::Track;
    t.Scene = Scene();
    t.TrackName = TrackName();
    t.Author = Author();
    t.Cover = Cover();
    t.ChartText = ChartText();
    t.Track = SongClip();
    t.Volume = Volume();
    t.Pitch = Pitch();
    t.Speed = Speed();
    t.PlayDifficulty = Difficulty();
    t.SongDuration = TrackDuration();
    t.SongBPM = TrackBPM();
    t.SongBPMFloat = SongBPMFloat;
    t.UsingBeatMeasure = UsingBeatMeasure;
    t.SongOffset = StartOffset;
    t.DurationOnSeconds = DurationOnSeconds;
    t.TrackBeats = TrackBeats;
    t.TrackEffects = TrackEffects;
    t.TrackJumps = TrackJumps;
    t.TrackCrouchs = TrackCrouchs;
    t.TrackSlides = TrackSlides;
    t.TrackLights = TrackLights;
    t.TrackSquares = TrackSquares;
    t.TrackTriangles = TrackTriangles;
    t.Bookmarks = Bookmarks;
    t.LeaderboardName = LeaderboardName();
    t.OculusLeaderboardName = OculusLeaderboardName;
    t.LeaderboardHash = LeaderboardHash;
    t.IsCustomSong = IsCustomSong;
    t.Beatmapper = Beatmapper;
    t.FilePath = FilePath;
    t.SongDataIntilialized = SongDataIntilialized;
    t.CustomDiffName = CustomDiffName;
    t.CustomDiffSpeed = CustomDiffSpeed;
    t.ProductionMode = ProductionMode;
    t.SongTags = Tags;
    return t;
}

int SongRecord::CountIndex() const
{
    int d = static_cast<int>(m_difficulty);
    // Keeps the index within the six slots of the count arrays: 3 stays 3, while 6 or -1 gives 0.
    return d >= 1 && d <= 5 ? d : 0;
}

int SongRecord::GetTotalNotes(const NoteMap* notes) const
{
    if (!notes) return 0;
    int total = 0;
    // Sums list sizes, not keys: two keys holding 2 notes and 1 note count as 3.
    for (const auto& [key, list] : *notes) total += static_cast<int>(list.size());
    return total;
}

int SongRecord::GetCurrentNotesTotal()
{
    int d = CountIndex();
    // Counted once per difficulty and then remembered, a total of 0 included. Changing TrackBeats
    // afterwards has no effect until the slots are set back to -1.
    if (TotalCountNotesByDiff[d] < 0) {
        const NoteMap* notes = TrackBeats ? TrackBeats->get(static_cast<TrackDifficulty>(d)) : nullptr;
        TotalCountNotesByDiff[d] = GetTotalNotes(notes);
    }
    return TotalCountNotesByDiff[d];
}

namespace {
// Both a missing collection and a difficulty without a list count as 0.
template <class Set>
int CountOf(const std::optional<Set>& set, TrackDifficulty d)
{
    if (!set) return 0;
    const auto* list = set->get(d);
    return list ? static_cast<int>(list->size()) : 0;
}
}  // namespace

int SongRecord::GetCurrentObstaclesTotal()
{
    int d = CountIndex();
    if (TotalCountObscatlesByDiff[d] < 0) {
        auto diff = static_cast<TrackDifficulty>(d);
        // Only crouches and slides count as obstacles; jumps are left out. 4 crouches and 3 slides
        // give 7.
        TotalCountObscatlesByDiff[d] = CountOf(TrackCrouchs, diff) + CountOf(TrackSlides, diff);
    }
    return TotalCountObscatlesByDiff[d];
}

engine::GameObject* SongRecord::TopParent()
{
    if (!m_topParentLooked) {
        // Set before the search, so finding no such object is remembered too. Moving the record
        // under another parent later does not change the answer.
        m_topParentLooked = true;
        engine::Transform* parent = transform()->parent();
        if (parent && parent->parent()) _topParent = engine::Handle<engine::GameObject>(parent->parent()->gameObject());
    }
    return _topParent.get();
}

void SongRecord::Initialize()
{
    // An inactive track leaves its holder as the scene set it.
    if (m_trackIsActive && m_inactiveHolder) m_inactiveHolder->SetActive(false);
}

void SongRecord::EnableCoverRenderer()
{
    // Switches the renderer's whole object, undoing what Awake hid.
    if (CoverRenderer) CoverRenderer->gameObject()->SetActive(true);
}

void SongRecord::DisableCoverRenderer()
{
    if (CoverRenderer) CoverRenderer->gameObject()->SetActive(false);
}

void SongRecord::PreloaderOn()
{
    if (m_previewPreloader) m_previewPreloader->SetActive(true);
}

void SongRecord::PreloaderOff()
{
    if (m_previewPreloader) m_previewPreloader->SetActive(false);
}

void SongRecord::DisableLeaderboardPanel()
{
    if (m_LeaderboadPanel) m_LeaderboadPanel->SetActive(false);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::SongRecord);
