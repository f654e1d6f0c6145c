#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charts/chartloader/ChartLoaderChart.h"

namespace orvex::ChartLoader::Utils {

// Whole-file line reading for the chart reader, with its two console lines.
struct IO {
    // All lines of a text file. Logs "Reading: <path>" and then
    // "Reading: <n> lines."; a failed read logs a count of 0 and throws
    // Framework::ChartReadError.
    static std::vector<std::string> ReadFile(const std::string& path);
};

// Reads ".chart" text into a Framework::Chart. Any failure (bad number, a
// note before any tempo entry, a repeated track) throws ChartReadError and
// leaves no partly read chart behind.
class ChartReader {
public:
    ChartReader() : m_chart(std::make_shared<Framework::Chart>()) {}

    std::shared_ptr<Framework::Chart> ReadChartFile(const std::string& path);
    std::shared_ptr<Framework::Chart> ParseChartText(const std::vector<std::string>& lines);
    // Splits at line feeds; carriage returns are dropped with the rest of each line's control characters.
    std::shared_ptr<Framework::Chart> ParseChartText(const std::string& text);

    const std::string& Path() const { return m_path; }
    const std::shared_ptr<Framework::Chart>& Chart() const { return m_chart; }
    const std::vector<std::string>& FileData() const { return m_fileData; }

private:
    std::string m_path;
    std::shared_ptr<Framework::Chart> m_chart;
    std::vector<std::string> m_fileData;
};

}  // namespace orvex::ChartLoader::Utils
