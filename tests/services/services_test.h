#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "services/cloud_helper.h"
#include "support/touch_test.h"

// The services as the first scene places them, with the record, the notices and nothing else.
class ServicesTest : public TouchTest {
 protected:
  // `overrides` are children laid over the services' template, and `extras` more objects on the canvas.
  void LoadServices(const std::string& overrides = "", const std::string& extras = "") {
    LoadObjects(R"([{"template": "managers/data"}, {"template": "managers/game_state"},
      {"template": "managers/services", "children": [)" +
                overrides + R"(]},
      {"name": "Canvas", "layer": "UI", "components": {"RectTransform": {}, "Canvas": {}, "UIManager": {}},
       "children": [)" +
                extras + R"({"template": "ui/notice_bar"}, {"template": "ui/message_box"}]}])");
    RunFrames(5);
  }

  void StartCloud() {
    CloudHelper::instance->StartRoutine(CloudHelper::DoCheckStatus({}, true, 5));
    RunFrames(3);
  }

  // The services answer a few frames later.
  void Tap(const std::string& control) {
    ASSERT_TRUE(TryTap(control)) << control;
    RunFrames(3);
  }

  // What `service` has journaled since the last call, each entry as its name followed by its values, if any.
  std::vector<std::string> NewEvents(const std::string& service = "engine") {
    std::vector<std::string> entries;
    for (const std::string& line : engine::Split(engine::ReadFile(options.dataDir / "analytics.jsonl"), '\n')) {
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
