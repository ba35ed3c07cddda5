#pragma once

#include <string>
#include <vector>

// One line for each fault in the running application's content.
std::vector<std::string> CheckContent();
