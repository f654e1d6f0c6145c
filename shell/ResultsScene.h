#pragma once

namespace orvex {

// Registers the results scene "3.GameEnd": its controller, the party name
// keyboard and the fade to black of the ways on.
void RegisterResultsScene();

}  // namespace orvex
