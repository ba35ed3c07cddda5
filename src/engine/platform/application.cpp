/*
 * Starts, steps and ends one run of the game. The constructor claims `current`, then sets up
 * content, data folder, component types, random numbers, clock and window in turn. `Frame` takes
 * the world through one fixed order: waiting main-thread work, input, scenes, physics, scripts,
 * animation, layout, sound, drawing. `Shutdown` is the one way down, shared by the destructor and
 * a constructor that fails.
 */
#include "engine/platform/application.h"

#include <random>

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/audio/audio.h"
#include "engine/content/assets.h"
#include "engine/content/settings.h"
#include "engine/core/dispatcher.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "engine/render/display.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// A device that cannot keep up drops physics time, or every slow frame would make the next one slower.
constexpr int kMostPhysicsSteps = 8;

Application* current = nullptr;

}  // namespace

Application::Application(Options startOptions, ComponentTypes types) : options(std::move(startOptions)) {
  if (current) throw std::logic_error("an application is already running");
  // Claimed before anything else is set up, since code such as the device state reads its options
  // through `Current`.
  current = this;
  try {
    ResetStatics();
    Content::SetFolder(options.contentDir);
    dataFolder = std::make_unique<engine::DataFolder>(options.dataDir, Settings::Get().productName);
    // The resolved path replaces the one asked for, so `DataFolder()` names the real folder even
    // when the option was empty.
    options.dataDir = dataFolder->path;
    AddEngineTypes(types);
    Service<ComponentTypes>() = std::move(types);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.simulatedDate) WallClock::Simulate(*options.simulatedDate);
    if (!options.headless) OpenProductWindow();
  } catch (...) {
    // No destructor runs for an object whose constructor throws, so the cleanup happens here; it
    // also frees `current` for another attempt.
    Shutdown();
    throw;
  }
}

Application::~Application() {
  World::Get().Broadcast([](Component& component) { component.OnApplicationQuit(); });
  Shutdown();
}

void Application::Shutdown() {
  // The world goes before the save, so that a preference set while a component is destroyed is
  // still written.
  World::Get().Clear();
  Preferences::Save();
  Preferences::AwaitSaved();
  ResetStatics();
  StopServices();
  MainThread::Discard();
  current = nullptr;
}

Application& Application::Current() {
  if (!current) throw std::logic_error("no application is running");
  return *current;
}

void Application::LoadFirstScene() {
  const std::string& name = Settings::Get().firstScene;
  if (!name.empty()) Scenes::Load(name);
}

void Application::Frame(double realSeconds) {
  if (isPaused) {
    if (options.simulatedDate) WallClock::Shift(realSeconds);
    return;
  }
  World& world = World::Get();
  Time::Advance(realSeconds);

  MainThread::Drain();

  Input::BeginFrame();
  RoutePointers();
  Gestures::Update();

  // Scene operations come first, so that components they bring in can start before this frame's
  // physics and `Update`.
  world.RunSceneOperations();
  world.StartComponents();
  RunPhysicsSteps();

  world.RunHook(FrameHook::Update);
  world.scheduler.RunTimedCalls();

  UpdateTweens();

  world.scheduler.RunRoutines();

  NavMeshAgent::MoveAll();

  UpdateAnimators();

  // Tweens, routines, agents and animators have moved things by now, so this hook sees their
  // results; constraints then follow what it changes.
  world.RunHook(FrameHook::LateUpdate);

  UpdateConstraints();

  ParticleSystem::UpdateAll();

  Canvas::LayOutAll();

  Audio::Update(realSeconds);

  Display::Draw();
  // Nothing that a frame showed is lost to a kill after it: a save begun in it has ended with it.
  Preferences::AwaitSaved();

  world.scheduler.RunEndOfFrameRoutines();
  world.DestroyDoomed();
}

void Application::RunPhysicsSteps() {
  // A frame worth 2.5 steps runs two and leaves half a step for the next frame; one worth twenty
  // is cut to eight.
  unsteppedTime = std::min<double>(unsteppedTime + Time::Delta(), kMostPhysicsSteps * Time::kFixedDelta);
  for (; unsteppedTime >= Time::kFixedDelta; unsteppedTime -= Time::kFixedDelta) {
    World::Get().RunHook(FrameHook::FixedUpdate);
    Physics::Step();
  }
  // What is left is less than one step. It is passed on here but stays in `unsteppedTime`.
  Physics::FinishFrame(static_cast<float>(unsteppedTime));
}

void Application::SetPaused(bool paused) {
  // `exchange` yields the old state, so a repeated call with the same value ends here and
  // components hear of changes only.
  if (std::exchange(isPaused, paused) == paused) return;
  Input::CancelPointers();
  World::Get().Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
  Audio::SetPaused(paused);
  Preferences::Save();
  // The system may end a paused game without a word.
  Preferences::AwaitSaved();
}

}  // namespace engine
