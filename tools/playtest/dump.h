#pragma once

#include <string>
#include <vector>

namespace playtest {

/// The running engine's scene, time, preferences and active nodes as a JSON object on one line.
std::string DumpState(const std::vector<std::string>& errors, const std::vector<std::string>& sounds);

}  // namespace playtest
