/*
 * Gathers custom events in one process-wide sink, in memory and optionally in a file.
 * SendCustomEvent merges repeated value names, writes the line if an output file is set, then
 * keeps the event. ToJsonLine formats both that running file and the full dump from
 * WriteJsonLines.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

Analytics& Slot()
{
    static Analytics instance;
    return instance;
}

}  // namespace

Analytics& Analytics::Instance()
{
    // Held outside the sink object, so a Reset does not lead to a second handler being registered.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::AddResetHandler([] { Reset(); });
    }
    return Slot();
}

// Assigns over the same object, so references from Instance stay valid while all settings return
// to their defaults.
void Analytics::Reset() { Slot() = Analytics(); }

bool Analytics::SendCustomEvent(const std::string& name, AnalyticsValues values)
{
    // Checked first, so a set failure throws even when disabled or given an empty name.
    if (!m_failure.empty()) throw std::runtime_error(m_failure);
    if (!m_enabled || name.empty()) return false;
    AnalyticsEvent event{name, {}};
    // The lambdas name the pair, not structured bindings: capturing a
    // binding is C++20 that Clang 14 does not accept.
    for (auto& entry : values) {
        // Sending a=1, b=2, a=3 keeps a=3, b=2.
        auto same = std::find_if(event.values.begin(), event.values.end(),
                                 [&](const auto& kv) { return kv.first == entry.first; });
        if (same != event.values.end())
            same->second = std::move(entry.second);
        else
            event.values.push_back(std::move(entry));
    }
    if (!m_outputFile.empty()) {
        // Opened for each event and closed at the end of this block, so the line is handed over
        // before the event is moved away below.
        std::ofstream out(m_outputFile, std::ios::app | std::ios::binary);
        out << ToJsonLine(event) << '\n';
    }
    m_events.push_back(std::move(event));
    return true;
}

std::vector<AnalyticsEvent> Analytics::EventsNamed(const std::string& name) const
{
    std::vector<AnalyticsEvent> out;
    for (const auto& e : m_events) {
        if (e.name == name) out.push_back(e);
    }
    return out;
}

std::string Analytics::ToJsonLine(const AnalyticsEvent& event)
{
    // The ordered variant keeps insertion order; plain json would sort the keys.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& entry : event.values) {
        std::visit([&](const auto& v) { values[entry.first] = v; }, entry.second.value());
    }
    nlohmann::ordered_json line;
    line["event"] = event.name;
    line["values"] = std::move(values);
    // Replace keeps a line written even when a caller's text is not valid UTF-8.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Analytics::WriteJsonLines(const std::filesystem::path& file) const
{
    std::ofstream out(file, std::ios::trunc | std::ios::binary);
    if (!out) return false;
    for (const auto& e : m_events) out << ToJsonLine(e) << '\n';
    return static_cast<bool>(out);
}

}  // namespace engine
