#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/model.h"
#include "engine/animation/name_hash.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/fields.h"

namespace engine {

// What animators share: layers of states, with every name resolved to an index. docs/animation.md gives the format.
struct AnimatorGraph {
  static constexpr int kNone = -1;
  static constexpr std::size_t kMostLayers = 32;

  struct Parameter {
    enum class Kind { Float, Bool, Trigger };
    NameHash name;
    Kind kind = Kind::Float;
    float firstValue = 0;
  };

  // A bone or an object that some clip moves.
  struct Target {
    std::string name;
    bool isObject = false;
    // What any clip has keys for. An object's other values are left to the game.
    bool hasPosition = false;
    bool hasRotation = false;
    bool hasScale = false;
  };

  // A clip and its place in a blend.
  struct Motion {
    float at = 0;
    float length = 1;
    // By target; null for those that the clip leaves alone.
    std::vector<const Track*> tracks;
  };

  struct Condition {
    int parameter = kNone;
    bool wantsGreater = true;
    float threshold = 0;
  };

  struct Transition {
    int to = kNone;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
    float fade = 0.1f;
    bool interruptsSelf = true;
  };

  struct State {
    std::string name;
    std::string tag;
    // At least one, in rising order of `at`.
    std::vector<Motion> motions;
    int blendParameter = kNone;
    int speedParameter = kNone;
    float speed = 1;
    bool loops = false;
    // Those from any state, then its own.
    std::vector<Transition> transitions;
    // Indices into the graph's `behaviours`.
    std::vector<int> behaviours;
  };

  struct StateLayer {
    float weight = 1;
    // The bones that it moves, each with all that hang from it. Empty means every bone and object.
    std::vector<std::string> mask;
    // It starts in the first.
    std::vector<State> states;
  };

  // The original that each animator copies.
  struct Behaviour {
    const ComponentType* type = nullptr;
    std::unique_ptr<Component> original;
  };

  // These throw `ContentError`.
  static std::shared_ptr<AnimatorGraph> Load(const std::filesystem::path& file);
  static std::shared_ptr<AnimatorGraph> Read(const ContentNode& root);

  int FindParameter(NameHash name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? kNone : static_cast<int>(found - parameters.begin());
  }

  std::vector<Parameter> parameters;
  std::vector<Target> targets;
  std::vector<StateLayer> layers;
  std::vector<Behaviour> behaviours;

  // The owners of the tracks.
  Asset<Model> clipFile;
  std::deque<Clip> objectClips;
};

// A file's path, a graph written in place, or null.
template <>
struct FieldKind<Asset<AnimatorGraph>> {
  static void Read(Asset<AnimatorGraph>& graph, const ContentNode& node, const ReadScope& scope);
};

}  // namespace engine
