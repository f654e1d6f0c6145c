#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One named value of an analytics event: text, whole number, number or flag.
class AnalyticsValue {
public:
    AnalyticsValue(std::string v) : m_value(std::move(v)) {}
    AnalyticsValue(const char* v) : m_value(std::string(v ? v : "")) {}
    AnalyticsValue(bool v) : m_value(v) {}
    AnalyticsValue(int v) : m_value(static_cast<long long>(v)) {}
    AnalyticsValue(long v) : m_value(static_cast<long long>(v)) {}
    AnalyticsValue(long long v) : m_value(v) {}
    AnalyticsValue(unsigned v) : m_value(static_cast<long long>(v)) {}
    AnalyticsValue(float v) : m_value(static_cast<double>(v)) {}
    AnalyticsValue(double v) : m_value(v) {}

    const std::variant<std::string, long long, double, bool>& value() const { return m_value; }
    bool operator==(const AnalyticsValue&) const = default;

private:
    std::variant<std::string, long long, double, bool> m_value;
};

using AnalyticsValues = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsValues values;  // in the order the caller gave them
};

// The analytics sink. Headless it keeps every custom event in the order sent
// and, when given an output file, appends each as one JSON line
// {"event": name, "values": {...}} with the values in their order.
class Analytics {
public:
    static Analytics& Instance();
    // Tests: forgets the events and the output file, enables again.
    static void Reset();

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    // False (and nothing kept) while disabled or for an empty name. A value
    // name given twice keeps its last value in its first place, as a
    // dictionary would.
    // Throws std::runtime_error with the failure text while one is set.
    bool SendCustomEvent(const std::string& name, AnalyticsValues values = {});

    // Tests: makes every later send throw with this text (a service that
    // refuses the event); an empty text sends again.
    void SetFailure(std::string message) { m_failure = std::move(message); }

    const std::vector<AnalyticsEvent>& events() const { return m_events; }
    // Events of one name, in order.
    std::vector<AnalyticsEvent> EventsNamed(const std::string& name) const;
    void Clear() { m_events.clear(); }

    // Appends every later event to the file as it is sent. An empty path stops it.
    void SetOutputFile(std::filesystem::path file) { m_outputFile = std::move(file); }
    // Writes all kept events to the file, replacing it; false when it cannot be written.
    bool WriteJsonLines(const std::filesystem::path& file) const;
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    bool m_enabled = true;
    std::vector<AnalyticsEvent> m_events;
    std::filesystem::path m_outputFile;
    std::string m_failure;
};

}  // namespace engine
