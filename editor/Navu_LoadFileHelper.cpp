/*
 * Gathers what a new chart needs, or opens an existing one, and hands it to the editor scene
 * through Serializer. The two load coroutines fetch a file, check it and fill the public fields;
 * StartEditor later copies those fields into a chart. Whether Serializer already holds a chart
 * decides between creating and editing, so ClearFields also empties that slot.
 */
#include "editor/Navu_LoadFileHelper.h"

#include <exception>
#include <filesystem>

#include "charts/Serializer.h"
#include "editor/ChartFiles.h"
#include "editor/Navu_DialogManager.h"
#include "editor/Navu_LoaderHelper.h"
#include "editor/StringVault.h"
#include "editor/Track.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/util/Crypto.h"
#include "engine/web/WebRequest.h"

namespace orvex {

namespace {

void Alert(const std::string& text) { Navu_DialogManager::ShowDialog(Navu_DialogManager::DialogType::Alert, text); }

std::string FileUrl(const std::string& path)
{
    // The path is made absolute because a file URL has no working directory to resolve against;
    // normalising removes dot segments.
    return "file://" + std::filesystem::absolute(path).lexically_normal().string();
}

std::string FieldText(const engine::InputField* field, const std::string& fallback)
{
    // A field's current text wins over the stored copy, so typing counts without a call to the
    // setter.
    return field ? field->text() : fallback;
}

}  // namespace

void Navu_LoadFileHelper::SetName(const std::string& text)
{
    m_name = text;
    if (m_nameField) m_nameField->setText(text);
}

void Navu_LoadFileHelper::SetAuthor(const std::string& text)
{
    m_author = text;
    if (m_authorField) m_authorField->setText(text);
}

std::string Navu_LoadFileHelper::Name() const { return FieldText(m_nameField, m_name); }
std::string Navu_LoadFileHelper::Author() const { return FieldText(m_authorField, m_author); }
std::string Navu_LoadFileHelper::TrackName() const { return FieldText(m_trackField, m_track); }

bool Navu_LoadFileHelper::IsFormValid() const
{
    // The flag is needed besides the track name, since a name typed into the field doesn't mean
    // that audio was loaded.
    return newAudioSelected && !Name().empty() && !Author().empty() && !TrackName().empty();
}

void Navu_LoadFileHelper::Update()
{
    if (m_newChartButton) m_newChartButton->setInteractable(IsFormValid());
}

// The path is taken by value so that the coroutine owns it across the wait, when a caller's string
// may be gone.
engine::Routine Navu_LoadFileHelper::LoadAudioTrack(std::string path)
{
    isLoading = true;
    // Cleared before the wait, so the form stays invalid during the load and after a failed one.
    // The old samples stay in audioData until a new file succeeds.
    newAudioSelected = false;
    m_track.clear();
    if (m_trackField) m_trackField->setText("");
    auto request = engine::WebRequest::GetAudioClip(FileUrl(path));
    request->SendWebRequest();
    co_await std::static_pointer_cast<engine::AsyncOperation>(request);
    try {
        auto clip = request->audioClip();
        if (request->result() != engine::WebResult::Success || !clip) {
            Alert(StringVault::Alert_NoAudioSelected());
        } else {
            // The buffer holds a value for every channel of every sample frame: 44100 frames in
            // stereo need 88200 floats. The cast comes before the product, so it isn't computed in
            // int.
            std::vector<float> samples(static_cast<std::size_t>(clip->samples()) * clip->channels());
            if (!samples.empty() && clip->GetData(samples, 0)) {
                // The fields change after GetData has succeeded, so samples, frequency, channels
                // and path belong to the same file.
                audioData = std::move(samples);
                audioFrequency = clip->frequency();
                audioChannels = clip->channels();
                audioFilePath = path;
                m_track = std::filesystem::path(path).filename().string();
                if (m_trackField) m_trackField->setText(m_track);
                newAudioSelected = true;
            } else {
                Alert(StringVault::Alert_AudioLoadError());
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Problem opening audio, please check extension") + e.what());
    }
    // Reached after a caught exception too, so a failed load doesn't leave the form marked as
    // loading.
    isLoading = false;
}

// The fields change once the picture has passed the checks, so a rejected one leaves the earlier
// artwork in place. A side of exactly 512 is accepted.
engine::Routine Navu_LoadFileHelper::LoadTrackArtwork(std::string path, bool isEdit)
{
    auto request = engine::WebRequest::GetTexture(FileUrl(path));
    request->SendWebRequest();
    co_await std::static_pointer_cast<engine::AsyncOperation>(request);
    try {
        auto texture = request->texture();
        if (request->result() != engine::WebResult::Success || !texture) {
            Alert(StringVault::Alert_NoImageSelected());
        } else if (texture->width() > MAX_ARTWORK_SIZE || texture->height() > MAX_ARTWORK_SIZE) {
            Alert(StringVault::Alert_CoverImageWrongSize());
        } else {
            loadedArtwork = engine::crypto::base64Encode(texture->EncodeToPNG());
            artWorkField = std::filesystem::path(path).filename().string();
            // StartEditor reads this flag for an existing chart; without it that chart keeps its
            // own artwork.
            artworkEdited = isEdit;
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Problem opening image, please check extension") + e.what());
    }
}

// Returns true once the chart is in Serializer, where StartEditor will find it. On a failure the
// chart held there before is left as it was.
bool Navu_LoadFileHelper::LoadAudioChart(const std::string& path)
{
    if (!Serializer::Initialized()) return false;
    std::shared_ptr<Chart> chart;
    switch (NaVu::ChartFiles::Open(path, chart)) {
    case NaVu::ChartFiles::OpenResult::Opened: break;
    case NaVu::ChartFiles::OpenResult::NoAudio: Alert(StringVault::Alert_NoAudioData()); return false;
    case NaVu::ChartFiles::OpenResult::AudioUnreadable: Alert(StringVault::Alert_AudioLoadError()); return false;
    case NaVu::ChartFiles::OpenResult::Unreadable: return false;  // the reader showed or logged why
    }
    // The placeholder name is given when the chart has neither an artwork name nor picture data.
    if (chart->Artwork.empty() && chart->ArtworkBytes.empty()) chart->Artwork = "Default Artwork";
    openedChart = chart;
    Serializer::SetChartData(chart);
    return true;
}

void Navu_LoadFileHelper::StartEditor()
{
    if (!Serializer::Initialized()) return;
    // A chart already present means editing; null means that one is built from the form.
    // IsFormValid isn't checked here, as Update uses it to gate the button.
    auto chart = Serializer::ChartData();
    if (!chart) {
        chart = NaVu::ChartFiles::NewChart(Name(), Author(), TrackName());
        chart->AudioData = audioData;
        chart->AudioFrecuency = audioFrequency;
        chart->AudioChannels = audioChannels;
        chart->Artwork = artWorkField;
        chart->ArtworkBytes = loadedArtwork;
        Serializer::SetChartData(chart);
        NaVu::Track::s_newChartAudioFile = audioFilePath;
    } else {
        if (artworkEdited) {
            chart->Artwork = artWorkField;
            chart->ArtworkBytes = loadedArtwork;
        }
        // Emptied so that the file of an earlier new chart isn't carried over to this one.
        NaVu::Track::s_newChartAudioFile.clear();
    }
    Navu_LoaderHelper::LoadNext(m_editorScene);
}

void Navu_LoadFileHelper::ClearFields()
{
    SetName("");
    SetAuthor("");
    m_track.clear();
    if (m_trackField) m_trackField->setText("");
    artWorkField.clear();
    newAudioSelected = false;
    audioData.clear();
    audioFilePath.clear();
    // Without this the next StartEditor would go on editing the old chart instead of creating one.
    Serializer::SetChartData(nullptr);
    loadedArtwork.clear();
    artworkEdited = false;
    openedChart.reset();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Navu_LoadFileHelper);
