/*
 * Gives each test an application on a scratch folder and checks at the end that the escapes logged
 * are as many as expected. The constructor only prepares `options`, which `Start` reads; `Restart`
 * keeps them and the folder. The run helpers call `app->Frame()`, so they need a started
 * application.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "engine/core/text.h"
#include "engine/scene/world.h"

using namespace engine;

EngineTest::EngineTest() {
  setenv("LANGUAGE", "en", /*replace=*/1);
  std::string folder = std::filesystem::temp_directory_path() / "torvane-test-XXXXXX";
  // `mkdtemp` writes the final name over the X's, hence the mutable string.
  options.dataDir = scratchFolder = mkdtemp(folder.data());
  options.contentDir = SourceFolder() / "content";
  options.seed = 1;
  options.headless = true;
  options.simulatedDate = DateTime(2026, 6, 1, 12, 0, 0);
  Log::Redirect([this](Log::Level, std::string_view line) { logLines.emplace_back(line); });
}

EngineTest::~EngineTest() {
  Quit();
  // After `Quit`, so that lines logged while quitting still count, and before the replay below,
  // which would otherwise append to `logLines` while reading it.
  Log::Redirect(nullptr);
  EXPECT_EQ(Logged("[Escaped]"), expectedEscapes);
  if (HasFailure()) {
    constexpr std::size_t kShown = 40;
    for (std::size_t i = 0; i < logLines.size(); ++i) {
      // Of 100 lines, those from index 60 on, and any earlier escape. Adding rather than
      // subtracting keeps fewer than 40 lines from wrapping below zero.
      if (i + kShown >= logLines.size() || Contains(logLines[i], "[Escaped]")) Log::Info(logLines[i]);
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratchFolder, ignored);
}

void EngineTest::Start() { app = std::make_unique<Application>(options, types); }

void EngineTest::Quit() {
  // The next start goes on from the same moment.
  if (app && options.simulatedDate) options.simulatedDate = DateTime::Now();
  app = nullptr;
}

void EngineTest::Restart() {
  Quit();
  Start();
}

void EngineTest::LoadObjects(const std::string& jsonList) {
  Scenes::LoadText("test", "{\"objects\": " + jsonList + "}");
}

SceneObject& EngineTest::Named(const std::string& name) {
  SceneObject* found = nullptr;
  World::Get().ForEachObject([&](SceneObject& object) {
    if (!found && object.name == name) found = &object;
  });
  if (!found) throw std::runtime_error("there is no object '" + name + "'");
  return *found;
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) app->Frame();
}

void EngineTest::RunSeconds(double seconds) {
  // To the nearest frame: less than half a frame runs none.
  RunFrames(static_cast<int>(std::lround(seconds / Application::kSimulatedFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // Checked before the first frame and again after the last.
  for (double waited = 0; !condition(); waited += Application::kSimulatedFrame) {
    if (waited >= seconds) return false;
    app->Frame();
  }
  return true;
}

int EngineTest::Logged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(logLines, [&](const std::string& line) { return Contains(line, text); }));
}

std::filesystem::path EngineTest::SourceFolder() { return SOURCE_DIR; }
