// ".chart" text: the reader either gives a whole chart or throws its
// ChartReadError; so do the timing queries the demonstration scene makes of it.

#include "charts/chartloader/ChartReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvex::ChartLoader;
    try {
        auto chart = Utils::ChartReader().ParseChartText(std::string(orvex::fuzz::AsText(data, size)));
        (void)chart->Offset();
        (void)chart->ToString();
        for (const auto& synch : chart->SynchTracks()) (void)synch->Seconds();
        for (const auto& [name, track] : chart->_notes) {
            for (const auto& event : track.Notes) {
                (void)event->Seconds();
                (void)event->DurationSeconds();
                if (auto* note = dynamic_cast<Framework::Note*>(event.get())) (void)note->IsHammerOn();
            }
            for (const auto& phrase : track.SP) (void)phrase->DurationSeconds();
        }
    } catch (const Framework::ChartReadError&) {
    }
    return 0;
}
