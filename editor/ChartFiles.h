#pragma once

#include <memory>
#include <string>

#include "chartdata/Chart.h"
#include "engine/util/Result.h"

namespace orvex::NaVu {

// How the editor's charts reach and leave song containers. The container
// writer stores a chart without its samples, so the editor hands it a copy
// without them and keeps its own, with the samples, for playback and the
// next save.
struct ChartFiles {
    static inline const std::string EDITOR_VERSION = "1.1-alpha.3";

    // A new chart as the start form makes it: empty Easy to Expert, 120 BPM.
    static std::shared_ptr<Chart> NewChart(const std::string& name, const std::string& author,
                                           const std::string& audioName);

    // Writes the working chart. A chart not yet in a container (no FilePath)
    // makes a new one under "CustomSongs" and the cleaned name, holding the
    // chosen audio file's bytes unchanged (refused when another song is
    // saved under that name, or the name cleans to nothing); a chart from a container updates
    // that container: its chart entry is replaced, the audio and every other
    // entry kept. On success FilePath names the container. On a failure the
    // old file is whole, the chart's FilePath is unchanged and the error says why.
    static engine::Status Save(Chart& working, const std::string& audioFileOfNewChart);

    // The editor's save: BPM and offset into the chart, then Save; "Chart
    // Saved!" only when the container was written, else the "Save was
    // aborted" alert and a log line with the cause.
    static engine::Status SaveChartAction(Chart& working, float bpm, float offsetMs,
                                          const std::string& audioFileOfNewChart);

    // Decodes an audio file into the chart's samples, frequency and channels.
    static engine::Status DecodeAudioInto(const std::string& audioFile, Chart& chart);

    enum class OpenResult { Opened, NoAudio, AudioUnreadable, Unreadable };
    // Reads a container and its audio entry into a chart of its own. A
    // container without an audio entry is NoAudio; one whose audio does not
    // decode is AudioUnreadable (with a log line of the cause).
    static OpenResult Open(const std::string& path, std::shared_ptr<Chart>& out);
};

}  // namespace orvex::NaVu
