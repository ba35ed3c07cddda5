#pragma once

#include <string>
#include <vector>

// One line for each fault in the running application's content.
std::vector<std::string> CheckContent();

// Its second half, for content that loads: what would keep it from being a game that can be won, heard and read.
std::vector<std::string> CheckGameRules();
