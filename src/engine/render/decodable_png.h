#pragma once

#include <string>
#include <string_view>

namespace engine {

// The PNG file as its decoder is to read it: the header, the palette, the transparency and the image data, each
// checked, and nothing else. Throws for a critical chunk that is damaged, missing, out of order or unknown, for a file
// cut short, and for image data that does not inflate to the rows that the header declares, each with a known
// filter: inflating stops one byte past the last row, so data that runs on is refused in the time that its rows
// take. An optional chunk is left out, so a damaged one costs nothing. The decoder then finds nothing to complain of.
std::string DecodablePng(std::string_view png);

}  // namespace engine
