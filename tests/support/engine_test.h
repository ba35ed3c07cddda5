#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/prelude.h"

// A headless application on the simulated clock, with a fresh data folder and the log captured.
// A test fails when an exception escapes that it did not announce in `expectedEscapes`.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Starts the application with no scene. Set `options` and `types` before; override to start later.
  void SetUp() override { Start(); }
  void Start();
  void Quit();
  void Restart();

  // Loads a scene whose "objects" are this JSON list.
  void LoadObjects(const std::string& jsonList);
  // The first object of that name, active or not. Throws when there is none.
  SceneObject& Named(const std::string& name);
  template <class T>
  T& Named(const std::string& name) {
    return *Named(name).GetComponent<T>();
  }
  // A new component on a new object.
  template <class T>
  T& Make(const std::string& name = "Test") {
    return SceneObject::Create(name).AddComponent<T>();
  }

  void RunFrames(int count = 1);
  // Real time.
  void RunSeconds(double seconds);
  // False when `condition` has not come true within `seconds` of real time.
  bool RunUntil(const std::function<bool()>& condition, double seconds);

  // How many log lines contain `text`.
  int Logged(std::string_view text) const;

  static std::filesystem::path SourceFolder();

  engine::Options options;
  engine::ComponentTypes types;
  std::unique_ptr<engine::Application> app;
  std::vector<std::string> logLines;
  int expectedEscapes = 0;

 private:
  std::filesystem::path scratchFolder;
};
