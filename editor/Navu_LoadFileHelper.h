#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chartdata/Chart.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace orvex {

// The editor's start form: a new chart from a name, an author, an audio file
// and an artwork, or an existing container opened for editing. Files come by
// path (typed into the fields or given on the command line) and are read
// through the web client's file:// addresses.
class Navu_LoadFileHelper : public engine::Behaviour {
public:
    static constexpr int MAX_ARTWORK_SIZE = 512;

    // --- scene values ---------------------------------------------------------
    engine::InputField* m_nameField = nullptr;
    engine::InputField* m_authorField = nullptr;
    engine::InputField* m_trackField = nullptr;  // the audio file's name once loaded
    engine::Button* m_newChartButton = nullptr;
    std::string m_editorScene = "Editor";

    std::string artWorkField = "Default Image";
    bool newAudioSelected = false;
    bool artworkEdited = false;
    bool isLoading = false;
    std::vector<float> audioData;
    int audioFrequency = 0;
    int audioChannels = 0;
    std::string audioFilePath;  // the chosen file: a new chart's container stores it
    std::string loadedArtwork;  // base64 PNG
    std::shared_ptr<Chart> openedChart;

    // Audio, artwork and container by path; each ends with a banner on failure.
    engine::Routine LoadAudioTrack(std::string path);
    engine::Routine LoadTrackArtwork(std::string path, bool isEdit);
    bool LoadAudioChart(const std::string& path);
    // Hands the chart to the editor and loads its scene.
    void StartEditor();
    void ClearFields();
    // Audio loaded and name, author and track filled in.
    bool IsFormValid() const;

    void SetName(const std::string& text);
    void SetAuthor(const std::string& text);
    std::string Name() const;
    std::string Author() const;
    std::string TrackName() const;

protected:
    void Update() override;

private:
    std::string m_name, m_author, m_track;
};

}  // namespace orvex
