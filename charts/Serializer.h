#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "chartdata/Chart.h"
#include "charts/ChartHeader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/util/Result.h"

namespace orvex {

// The song container reader and writer, kept across scenes. A container
// (".orvex") is a zip holding the chart text "beatmap.meta.bin", an optional
// "track.data.json" whose "duration" gives the song length, and one ".ogg" or
// ".wav" audio entry; entries may be WinZip AES-256 encrypted.
//
// Reads and writes are serialised by IsBusy: a second one while one runs is
// refused at once (callers retry later). LoadFronFile may run on the song
// library's scan thread; the chart it publishes in ChartData is complete
// before it is published, and `loaded` gives each caller the chart its own
// read produced. Audio extraction may run on a background thread; its
// callback always runs on the main thread.
//
// The archive password is a deployment setting: the scene may set it, else
// Awake takes it from the environment (ORVEX_ZIP_PASSWORD, or the first line
// of the file named by ORVEX_ZIP_PASSWORD_FILE). It is never logged.
// What a user's container may cost: a chart entry larger than
// chartEntryBytes fails the read (the song stays out of the list), and an
// audio entry larger than audioEntryBytes fails its extraction, leaving
// nothing behind. Tests and fuzzing set them small.
struct SerializerLimits {
    std::uint64_t chartEntryBytes = 16ull * 1024 * 1024;
    std::uint64_t audioEntryBytes = 512ull * 1024 * 1024;
};

class Serializer : public engine::Behaviour {
public:
    static inline const std::string SAVE_FOLDER = "/CustomSongs/";
    static inline const std::string ADMIN_FOLDER = "/Songs/";
    static inline const std::string TEMP_FOLDER = "/.tempExt/";
    static inline const std::string CHART_FILE_EXT = "orvex";
    static inline const std::string CHART_ENTRY = "beatmap.meta.bin";
    static inline const std::string TRACK_INFO_ENTRY = "track.data.json";
    static constexpr const char* ZIP_PASSWORD_ENV = "ORVEX_ZIP_PASSWORD";
    static constexpr const char* ZIP_PASSWORD_FILE_ENV = "ORVEX_ZIP_PASSWORD_FILE";

    using ExtractCallback = std::function<void(const std::string& extractedPath)>;

    // The alerts a read shows the player, and their built-in texts.
    enum class Alert { FileLoadError, FileLoadNotAdmin };
    static inline const std::string FILE_LOAD_ERROR_TEXT = "The selected file doesn't exist";
    static inline const std::string FILE_LOAD_NOT_ADMIN_TEXT = "The selected file can't be loaded";
    // Shows a read's alerts, on the main thread. The editor's dialog manager
    // (editor/Navu_DialogManager.cpp, `LinkReaderAlerts`) hands its banner
    // over, in its own words, when it or the string table wakes; the editor
    // scenes' builder (shell/EditorScenes.cpp) places both. Without one the
    // built-in text goes to the console, as the banner does with no banner in
    // the scene.
    class AlertBanner {
    public:
        virtual ~AlertBanner() = default;
        virtual void ShowAlert(Alert alert) = 0;
    };
    static inline AlertBanner* alertBanner = nullptr;

    // --- scene values ---------------------------------------------------------
    void SetZipPassword(std::string password);
    bool IsAdminMode() const;
    void SetIsAdminMode(bool value);
    bool DoZipEncryption() const;
    void SetDoZipEncryption(bool value);

    // --- static entry points --------------------------------------------------

    // An instance exists and has started.
    static bool Initialized();
    // An instance exists and is in admin mode.
    static bool IsAdmin();

    // Reads a container into ChartData; true on success. A missing file shows
    // an alert; a container that cannot be read writes two error-log lines.
    // On success `loaded` (when given) receives the chart of this read.
    // `refusedBusy` (when given) tells a refusal because another read or
    // write held the reader (worth a retry) from a failed read.
    static bool LoadFronFile(const std::string& filePath, std::shared_ptr<Chart>* loaded = nullptr,
                             bool* refusedBusy = nullptr);

    // The header of a container for the song library, without building its
    // notes and without touching ChartData: held by IsBusy like a read, with
    // the same refusals. A chart the quick header read cannot vouch for (an
    // unusual form, or any failure) is read by LoadFronFile instead, with its
    // log lines, alerts and ChartData; `fullRead` (when given) then receives
    // that chart, and stays empty otherwise.
    // `readAhead` (when given) is what ReadHeaderAhead gave for this file,
    // used instead of reading the container again (a save since then reads
    // as if the song had been read before it).
    static bool LoadHeaderFromFile(const std::string& filePath, ChartHeader& header,
                                   std::shared_ptr<Chart>* fullRead = nullptr, bool* refusedBusy = nullptr,
                                   const std::optional<ChartHeader>* readAhead = nullptr);
    // The quick header read of a container alone, nothing when it needs the
    // full reader (or there is no started instance). It takes no flag, logs
    // nothing and touches no shared state, so it may run on any thread at any
    // time: the song scan runs it ahead on other cores.
    static std::optional<ChartHeader> ReadHeaderAhead(const std::string& filePath);

    // Writes ChartData into a container: at `pathToSave`, or, without one, at
    // CHART_SAVE_PATH + CleanInput(Name) + ".orvex" (and FilePath is set to
    // it). An existing container is updated (chart replaced, the audio entry
    // replaced when CurrentAudioFileToCompress is set, other entries kept)
    // unless the chart holds AudioData, which makes a new one. The file is
    // replaced only once the new archive is complete, so a failed save leaves
    // the old one whole. CurrentAudioFileToCompress is cleared either way.
    static engine::Status SerializeToFile(const std::string& pathToSave = "");

    // Extracts the container's audio entry (the last ".ogg" / ".wav" whose
    // name holds no "?") into its own folder under CHART_TEMP_PATH and calls
    // `callback` with the extracted file, or "" when there is none or the
    // extraction failed. With `useThread` the work runs on a background thread
    // and the callback on the main thread in a later frame. An empty or
    // missing `zipPath` returns without calling back.
    static void GetAudioClipFromZip(const std::string& zipPath, ExtractCallback callback = {}, bool useThread = false);

    // Loads an audio file into ExtractedClip (deleting the file afterwards
    // when asked), then sets ClipExtratedComplete and calls `callback`.
    engine::Routine GetAudioClip(std::string url, bool deleteAfterExtract = false, std::function<void()> callback = {});

    // The text without every character that is not a word character, ".",
    // "@" or "-".
    static std::string CleanInput(std::string_view text);

    // --- static state ---------------------------------------------------------
    static std::shared_ptr<Chart> ChartData();
    static void SetChartData(std::shared_ptr<Chart> chart);
    static bool IsBusy() { return s_isBusy.load(); }
    static bool IsExtratingClip() { return s_isExtratingClip.load(); }
    static bool ClipExtratedComplete() { return s_clipExtratedComplete.load(); }
    static std::string CurrentAudioFileToCompress();
    static void SetCurrentAudioFileToCompress(std::string path);
    static engine::AudioClipPtr ExtractedClip();
    // The user content folder ("/" form), set when the component is created.
    static std::string PathToUse();
    static void SetPathToUse(std::string path);

    static std::string CHART_SAVE_PATH() { return PathToUse() + "/" + SAVE_FOLDER; }
    static std::string CHART_SAVE_PATH_ADMIN() { return PathToUse() + "/" + ADMIN_FOLDER; }
    static std::string CHART_TEMP_PATH() { return PathToUse() + "/" + TEMP_FOLDER; }

    using Limits = SerializerLimits;
    static inline Limits limits{};

    // Every static back to its start value (tests).
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Settings {
        std::string zipPassword;
        bool isAdminMode = true;
        bool doZipEncryption = true;
    };
    // The instance's settings, or nothing without a started instance.
    static std::optional<Settings> InstanceSettings();
    // Removes the partial files of extractions that never finished.
    void SweepUnfinishedExtractions();
    // LoadFronFile once it holds the reader.
    static bool ReadAndPublish(const std::string& filePath, const Settings& settings, std::shared_ptr<Chart>* loaded);

    static inline std::atomic<bool> s_isBusy{false};
    static inline std::atomic<bool> s_isExtratingClip{false};
    static inline std::atomic<bool> s_clipExtratedComplete{false};

    Settings m_settings;
    bool m_initialized = false;
};

}  // namespace orvex
