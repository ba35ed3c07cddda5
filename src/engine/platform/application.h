#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/component_types.h"
#include "engine/core/date_time.h"

namespace engine {

class DataFolder;

struct Options {
  // Empty means the user's preference folder.
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  int width = 540;
  int height = 960;
  // Drawn from the system when absent.
  std::optional<std::uint64_t> seed;
  bool offline = false;
  std::string remoteConfigUrl;

  // No window and no sound card: the caller steps the frames, and drawing happens only for a capture.
  bool headless = false;
  // With a value, the wall clock starts there and moves with the frames.
  std::optional<DateTime> simulatedDate;
};

// One run of the game, from start to quit. One exists at a time; the next starts from nothing but the data folder.
class Application {
 public:
  static constexpr double kSimulatedFrame = 1.0 / 60;

  // `types` are the game's component classes. Throws when the data folder, the settings or the display are unusable,
  // and `FolderInUse` when another copy of the game runs on that data folder.
  Application(Options options, ComponentTypes types);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  // Tells the components that the application quits, then destroys everything.
  ~Application();

  static Application& Current();

  const Options& GetOptions() const { return options; }
  const std::filesystem::path& DataFolder() const { return options.dataDir; }

  // Throws `ContentError`.
  void LoadFirstScene();

  // Runs frames on the real clock until something asks to quit.
  void Run();
  // Runs one frame that follows the last by `realSeconds`. While paused, only the wall clock moves.
  void Frame(double realSeconds = kSimulatedFrame);

  // The application goes to the background or returns.
  void SetPaused(bool paused);
  bool IsPaused() const { return isPaused; }

  void RequestQuit() { isQuitting = true; }

 private:
  void RunPhysicsSteps();
  void Shutdown();

  Options options;
  // Held until everything has been saved and destroyed.
  std::unique_ptr<engine::DataFolder> dataFolder;
  // Game time that physics has not stepped through yet.
  double unsteppedTime = 0;
  bool isPaused = false;
  bool isQuitting = false;
};

// Adds the engine's own component classes.
void AddEngineTypes(ComponentTypes& types);

}  // namespace engine
