#include "quillkit/file_utils.h"

#include "engine/core/text.h"

std::string FileUtils::GetNameByPath(const std::string& pathOrUrl) {
  const std::string file = pathOrUrl.substr(pathOrUrl.rfind('/') + 1);
  const std::size_t dot = file.find('.');
  return dot == file.npos ? "" : engine::Trim(file.substr(0, dot));
}

std::string FileUtils::GetIdByPath(const std::string& pathOrUrl) {
  std::string id = GetNameByPath(pathOrUrl);
  for (const char* separator : {" - ", "-", " "}) id = engine::ReplaceAll(id, separator, "_");
  return id;
}
