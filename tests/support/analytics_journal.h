#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/text.h"

// The analytics that the embedded clients have journaled in a data folder, read as it grows.
class AnalyticsJournal {
 public:
  // What `service` has journaled since the last call, each entry as its name followed by its values, if any.
  std::vector<std::string> NewEvents(const std::filesystem::path& dataDir, const std::string& service = "engine") {
    std::vector<std::string> entries;
    for (const std::string& line : engine::Split(engine::ReadFile(dataDir / "analytics.jsonl"), '\n')) {
      if (line.empty()) continue;
      const auto entry = nlohmann::ordered_json::parse(line);
      if (entry["service"] != service) continue;
      entries.push_back(entry["name"].get<std::string>() + (entry["values"].empty() ? "" : entry["values"].dump()));
    }
    entries.erase(entries.begin(), entries.begin() + std::exchange(seenEvents[service], std::ssize(entries)));
    return entries;
  }

 private:
  std::map<std::string, std::ptrdiff_t> seenEvents;
};
