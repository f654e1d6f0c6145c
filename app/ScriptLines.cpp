/*
 * Cuts a script's text into lines, hands the words of each to the caller's step and stops at the
 * first refusal.
 */
#include "app/ScriptLines.h"

namespace orvex {

bool ReadScriptLines(const std::string& text,
                     const std::function<bool(const std::string& verb, std::istringstream& words)>& step,
                     ScriptLineFault& fault)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank lines are skipped, so the number matches the one a text editor
        // shows.
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb)) continue;
        if (!step(verb, words)) {
            fault = {number, line};
            return false;
        }
    }
    return true;
}

}  // namespace orvex
