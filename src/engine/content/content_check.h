#pragma once

#include <string>
#include <vector>

namespace engine {

// Builds every template and scene without running them, and with them every asset that they name.
// Returns one line for each file that is broken.
std::vector<std::string> CheckContentFiles();

}  // namespace engine
