#pragma once

#include <string>

namespace orvex {

// True when the configured data folder exists (it is made when missing) and
// a file can be written in it. Otherwise `error` says why: a run without it
// could keep no settings, scores or songs, so it does not start.
bool DataFolderWritable(std::string& error);

}  // namespace orvex
