#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace orvex {

// A line of a step script that is not a step: its number (from 1) and its
// text, the comment taken off.
struct ScriptLineFault {
    int number = 0;
    std::string line;
};

// Reads the runner's step scripts, one step a line: '#' starts a comment and
// lines without words are skipped. `step` gets each other line's first word
// and a stream of the words after it, and says whether they make a step. The
// first line that does not ends the read: false, with `fault` naming it.
bool ReadScriptLines(const std::string& text,
                     const std::function<bool(const std::string& verb, std::istringstream& words)>& step,
                     ScriptLineFault& fault);

}  // namespace orvex
