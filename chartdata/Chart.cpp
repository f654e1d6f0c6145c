/*
 * Empties charts, converts their time keys and carries them to and from JSON text. The chart's
 * members go through the field list in its header, while the note map has its own adapter here,
 * because its float keys have to become the names of a JSON object. Problems met while mapping are
 * collected, and FromJson turns them into one failed read.
 */
#include "chartdata/Chart.h"

#include "engine/util/NumberText.h"
#include "engine/util/Strings.h"

namespace orvex {

void Chart::Clean()
{
    if (AudioData) AudioData->clear();
    AudioData.reset();
    if (Tags) Tags->clear();
    Tags.reset();
    if (Track) Track->Clean();
    if (Effects) Effects->Clean();
    if (Bookmarks) Bookmarks->Clean();
    if (Jumps) Jumps->Clean();
    if (Crouchs) Crouchs->Clean();
    if (Slides) Slides->Clean();
    if (Lights) Lights->Clean();
    if (Squares) Squares->Clean();
    if (Triangles) Triangles->Clean();
}

float Chart::TimeKeyToMs(float key, float bpm, bool usingBeatMeasure)
{
    if (!usingBeatMeasure) return key;
    // Each step rounded to float, as every consumer of the chart computes it,
    // so two parts of the game agree on the millisecond.
    float ms = key * 60.0f;
    // The factor 0.015625 is 1/64, so 64 keys make a beat: key 64 at 120 BPM gives 3840, 32, 0.5
    // and then 500 ms. The bpm must not be 0 here.
    ms = ms / bpm;
    ms = ms * 0.015625f;
    ms = ms * 1000.0f;
    return ms;
}

std::string Chart::ToJson() const { return engine::json::write(*this, engine::json::Indent::Two); }

bool Chart::FromJson(std::string_view text, Chart& chart, std::string* error)
{
    auto parsed = engine::json::parse(text);
    if (!parsed) {
        if (error) *error = "chart text is not valid JSON";
        return false;
    }
    if (!parsed->is_object()) {
        if (error) *error = "chart text is not a JSON object";
        return false;
    }
    engine::json::ReadReport report;
    engine::json::fromJson(*parsed, chart, &report);
    if (!report.problems.empty()) {
        if (error) *error = "chart text does not map: " + engine::text::join(report.problems, "; ");
        return false;
    }
    return true;
}

}  // namespace orvex

void engine::json::Adapter<orvex::NoteMap>::write(engine::json::Writer& w, const orvex::NoteMap& notes)
{
    w.beginObject();
    for (const auto& [key, list] : notes) {
        // Round-trip text reads back as the same float, so close time keys stay distinct after a
        // save and load.
        w.key(engine::text::toStringRoundTrip(key));
        writeValue(w, list);
    }
    w.endObject();
}

bool engine::json::Adapter<orvex::NoteMap>::read(const nlohmann::json& j, orvex::NoteMap& notes,
                                                 engine::json::ReadContext& ctx)
{
    if (!j.is_object()) return false;
    orvex::NoteMap result;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // The key is pushed so that a problem can be tied to its entry; each push needs the pop
        // below, so don't leave the loop body early.
        ctx.push(it.key());
        auto key = engine::text::tryParseFloat(it.key());
        std::vector<orvex::Note> list;
        if (!key) {
            ctx.problem("time key is not a number");
        } else if (readValue(it.value(), list, ctx)) {
            // "1000" and "1000.0" are one time: keep the notes of both.
            auto& target = result[*key];
            target.insert(target.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
        }
        ctx.pop();
    }
    notes = std::move(result);
    // True even if single entries failed: those are recorded in ctx, and the good ones are kept.
    return true;
}
