#pragma once

#include <string>
#include <vector>

namespace engine {

// Such a template is only a piece of others, and may lack fields or refer to objects that they supply.
bool IsPartialTemplate(const std::string& name);

// Builds every template and scene without running them, and with them every asset that they name.
// Returns one line for each file that is broken.
std::vector<std::string> CheckContentFiles();

}  // namespace engine
