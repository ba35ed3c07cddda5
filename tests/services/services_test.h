#pragma once

#include <gmock/gmock.h>

#include "services/cloud_helper.h"
#include "support/analytics_journal.h"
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

  std::vector<std::string> NewEvents(const std::string& service = "engine") {
    return journal.NewEvents(options.dataDir, service);
  }

 private:
  AnalyticsJournal journal;
};
