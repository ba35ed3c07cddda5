#pragma once

#include <string>

namespace FileUtils {

// The last part of a path up to its first dot; empty when it has none.
std::string GetNameByPath(const std::string& pathOrUrl);
// The same with underscores for dashes and blanks.
std::string GetIdByPath(const std::string& pathOrUrl);

}  // namespace FileUtils
