/*
 * Moves charts between the editor and their container files by way of the static state in
 * Serializer. A save hands over a copy of the chart and an audio path, then triggers the write, so
 * both have to be set before SerializeToFile runs. Opening goes the other way: the chart is
 * loaded, its audio entry is unpacked to a file, decoded into samples, and that file is deleted.
 * An empty FilePath is what marks a chart as new and decides between creating and updating.
 */
#include "editor/ChartFiles.h"

#include <filesystem>

#include "charts/Serializer.h"
#include "editor/Navu_DialogManager.h"
#include "editor/StringVault.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace orvex::NaVu {

std::shared_ptr<Chart> ChartFiles::NewChart(const std::string& name, const std::string& author,
                                            const std::string& audioName)
{
    auto chart = std::make_shared<Chart>();
    chart->Name = name;
    chart->Author = author;
    chart->AudioName = audioName;
    chart->BPM = 120;
    // Track has to be filled before the four difficulties, which are reached through it.
    chart->Track.emplace();
    chart->Track->Easy.emplace();
    chart->Track->Normal.emplace();
    chart->Track->Hard.emplace();
    chart->Track->Expert.emplace();
    return chart;
}

engine::Status ChartFiles::Save(Chart& working, const std::string& audioFileOfNewChart)
{
    const bool isNew = working.FilePath.empty();
    if (isNew && audioFileOfNewChart.empty())
        return engine::makeError(engine::ErrorKind::InvalidArgument, "the new chart has no audio file to store");

    if (isNew) {
        // Another song already lives under this name: writing there would
        // replace it. The chart maker renames the song instead.
        const std::string target =
            Serializer::CHART_SAVE_PATH() + Serializer::CleanInput(working.Name) + "." + Serializer::CHART_FILE_EXT;
        std::error_code ignored;
        // The test is on the cleaned name because the target file name is built from that one, not
        // from the raw name.
        if (Serializer::CleanInput(working.Name).empty())
            return engine::makeError(engine::ErrorKind::InvalidArgument, "the song has no name to save it under");
        if (std::filesystem::exists(target, ignored))
            return engine::makeError(engine::ErrorKind::InvalidArgument,
                                     "another song is saved as " + std::filesystem::path(target).filename().string());
    }

    // Version, path and samples are changed on this copy, so a failed write leaves the chart being
    // edited as it was.
    auto copy = std::make_shared<Chart>(working);
    copy->EditorVersion = EDITOR_VERSION;
    // The writer makes a new container for a chart that holds samples and
    // updates the one there otherwise: a new chart must not merge into an
    // older container of the same name, so it carries an empty sample list.
    if (isNew)
        copy->AudioData.emplace();
    else
        copy->AudioData.reset();
    // Cleared so that the path read back after a new chart's write can only be one set through the
    // pointer shared with Serializer.
    copy->FilePath.clear();
    Serializer::SetChartData(copy);
    Serializer::SetCurrentAudioFileToCompress(isNew ? audioFileOfNewChart : std::string());
    auto written = Serializer::SerializeToFile(isNew ? std::string() : working.FilePath);
    if (!written) return written;
    working.EditorVersion = EDITOR_VERSION;
    if (isNew) working.FilePath = copy->FilePath;
    return {};
}

engine::Status ChartFiles::SaveChartAction(Chart& working, float bpm, float offsetMs,
                                           const std::string& audioFileOfNewChart)
{
    // Set before the write so that they are stored with the chart; they stay in the working chart
    // even when the save fails.
    working.BPM = bpm;
    working.Offset = offsetMs;
    auto saved = Save(working, audioFileOfNewChart);
    if (saved) {
        Navu_DialogManager::ShowDialog(Navu_DialogManager::DialogType::Info, StringVault::Info_FileSaved());
    } else {
        engine::Log::Warning("The chart was not saved: " + saved.message());
        Navu_DialogManager::ShowDialog(Navu_DialogManager::DialogType::Alert, StringVault::Info_SaveAborted());
    }
    return saved;
}

engine::Status ChartFiles::DecodeAudioInto(const std::string& audioFile, Chart& chart)
{
    auto clip = engine::AudioClip::LoadFromFile(audioFile);
    if (!clip) return clip.error();
    const auto& c = clip.value();
    // One float per sample and channel: 1000 samples in 2 channels need 2000 floats. The cast
    // comes first so the product is computed in size_t.
    std::vector<float> samples(static_cast<std::size_t>(c->samples()) * c->channels());
    if (!samples.empty() && !c->GetData(samples, 0))
        return engine::makeError(engine::ErrorKind::Parse, "the audio could not be decoded");
    // The chart is touched only from here on, so a failed decode leaves its old audio in place. A
    // clip without samples skips GetData and succeeds with an empty list.
    chart.AudioData = std::move(samples);
    chart.AudioFrecuency = c->frequency();
    chart.AudioChannels = c->channels();
    return {};
}

ChartFiles::OpenResult ChartFiles::Open(const std::string& path, std::shared_ptr<Chart>& out)
{
    std::shared_ptr<Chart> loaded;
    if (!Serializer::LoadFronFile(path, &loaded) || !loaded) return OpenResult::Unreadable;
    auto chart = std::make_shared<Chart>(*loaded);

    std::string extracted;
    Serializer::GetAudioClipFromZip(
        path, [&](const std::string& file) { extracted = file; }, false);
    if (extracted.empty()) return OpenResult::NoAudio;
    auto decoded = DecodeAudioInto(extracted, *chart);
    std::error_code ignored;
    // Removed before the result is looked at, so the unpacked file goes away on success and on
    // failure alike.
    std::filesystem::remove(extracted, ignored);
    if (!decoded) {
        engine::Log::Warning("The audio of " + path + " could not be decoded: " + decoded.message());
        return OpenResult::AudioUnreadable;
    }
    chart->FilePath = path;
    // The caller's pointer is replaced only here; every earlier return leaves it as it was.
    out = std::move(chart);
    return OpenResult::Opened;
}

}  // namespace orvex::NaVu
