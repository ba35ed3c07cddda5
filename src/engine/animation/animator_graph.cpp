/*
 * Builds an `AnimatorGraph` from content, turning names of parameters, states and targets into
 * indices. `AnimatorGraph::Read` follows "extends" to collect the versions of a graph, base first,
 * and `GraphReader` reads them through `Merged` as if they were one. Its constructor works in a
 * fixed order: clips and parameters come before the layers that look them up, and swaps are
 * checked last, once the clips that states name are known. Motions point at tracks that `clipFile`
 * and `objectClips` own, so the graph has to hold on to both.
 */
#include "engine/animation/animator_graph.h"

#include "engine/animation/object_clip.h"
#include "engine/content/component_types.h"
#include "engine/core/service.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using Graph = AnimatorGraph;
using ParameterKind = Graph::Parameter::Kind;

// One record as a graph and those that it extends give it, the base first. The last to give a member wins.
struct Merged {
  // Needs at least one version. `Members` leaves out the members that have none.
  const ContentNode& Latest() const { return *versions.back(); }

  // Null when it is absent, or null in the last version that gives it.
  const ContentNode* Find(std::string_view key) const {
    const Merged member = Member(key);
    return member.versions.empty() ? nullptr : &member.Latest();
  }

  // A null drops what the earlier versions gave, and a later version then starts from nothing. If
  // the base gives A, the next null and the last B, only B remains.
  Merged Member(std::string_view key) const {
    Merged member;
    for (const ContentNode* version : versions) {
      const ContentNode* node = version->Find(key);
      if (node) member.versions.push_back(node);
      if (node && node->Is(ContentNode::Kind::Null)) member.versions.clear();
    }
    return member;
  }

  // In order of first mention.
  std::vector<Merged> Members() const {
    // An overridden member keeps the place where it was first mentioned. This matters for states,
    // as a layer starts in its first: a graph that changes the base's first state still starts
    // there.
    std::vector<std::string_view> keys;
    std::vector<Merged> members;
    for (const ContentNode* version : versions) {
      for (const ContentNode& node : version->AsRecord()) {
        if (std::ranges::count(keys, node.Key()) > 0 || !Find(node.Key())) continue;
        keys.push_back(node.Key());
        members.push_back(Member(node.Key()));
      }
    }
    return members;
  }

  void Allow(std::initializer_list<std::string_view> keys) const {
    for (const Merged& member : Members()) {
      const ContentNode& node = member.Latest();
      if (std::ranges::count(keys, node.Key()) == 0) node.Fail("unknown field '" + node.Key() + "'");
    }
  }

  template <class T>
  void Read(std::string_view key, T& value) const {
    // An absent or null member leaves `value` as it was, so the defaults in the graph's structs
    // stand. Only the latest version is read, so a list replaces the base's list whole.
    if (const ContentNode* node = Find(key)) FieldKind<T>::Read(value, *node, {});
  }

  // Points into nodes that the caller keeps alive for as long as this is used.
  std::vector<const ContentNode*> versions;
};

// Fills the graph from its constructor, and is of no use afterwards. While the layers are read it
// gathers the clip names that the states use, against which the swaps are then checked.
class GraphReader {
 public:
  GraphReader(Graph& graph, const Merged& root) : graph(graph), swaps(root.Member("swap")) {
    root.Allow({"extends", "clipFile", "clips", "swap", "parameters", "layers"});
    root.Read("clipFile", graph.clipFile);
    for (const Merged& clip : root.Member("clips").Members())
      graph.objectClips.push_back(ReadObjectClip(clip.Latest()));
    for (const Merged& parameter : root.Member("parameters").Members()) ReadParameter(parameter.Latest());
    for (const Merged& layer : root.Member("layers").Members()) ReadLayer(layer);
    if (graph.layers.empty()) root.Latest().Fail("a graph needs a layer");
    for (const Merged& swap : swaps.Members()) {
      const ContentNode& node = swap.Latest();
      if (std::ranges::count(namedClips, node.Key()) == 0) node.Fail("no state plays '" + node.Key() + "'");
    }
  }

 private:
  void ReadParameter(const ContentNode& node) {
    Graph::Parameter parameter{node.Key()};
    // Keys are already unique here, so a match means that two different names share a hash.
    // Lookups compare only the hash and could not tell them apart.
    if (graph.FindParameter(parameter.name) != Graph::kNone) node.Fail("has the same hash as another parameter");
    if (node.Is(ContentNode::Kind::Bool)) {
      parameter.kind = ParameterKind::Bool;
      parameter.firstValue = node.AsBool();
    } else if (node.Is(ContentNode::Kind::Number)) {
      parameter.firstValue = static_cast<float>(node.AsNumber());
    } else if (node.Is(ContentNode::Kind::String) && node.AsString() == "trigger") {
      parameter.kind = ParameterKind::Trigger;
    } else {
      node.Fail("expected a number, true, false or \"trigger\"");
    }
    graph.parameters.push_back(parameter);
  }

  // Resolves a name to its index and checks its kind. Speeds, blends and comparisons want a float;
  // a bare or negated condition wants a bool or a trigger.
  int ParameterAt(const ContentNode& node, const std::string& name, bool wantsFloat) const {
    const int index = graph.FindParameter(name);
    if (index == Graph::kNone) node.Fail("unknown parameter '" + name + "'");
    if ((graph.parameters[index].kind == ParameterKind::Float) != wantsFloat) {
      node.Fail("parameter '" + name + (wantsFloat ? "' is not a float" : "' is a float: compare it with < or >"));
    }
    return index;
  }

  void ReadLayer(const Merged& node) {
    node.Allow({"weight", "mask", "states", "anyState"});
    if (graph.layers.size() == Graph::kMostLayers) node.Latest().Fail("too many layers");
    Graph::StateLayer& layer = graph.layers.emplace_back();
    node.Read("weight", layer.weight);
    node.Read("mask", layer.mask);
    const std::vector<Merged> states = node.Member("states").Members();
    if (states.empty()) node.Latest().Fail("a layer needs a state");
    // All the states are read before the first transition, since a transition may lead to a state
    // further down and finds its index in `layer.states`.
    for (const Merged& state : states) layer.states.push_back(ReadState(state));
    for (std::size_t i = 0; i < states.size(); ++i) {
      // The "anyState" list is read anew for each state and goes ahead of the state's own
      // transitions.
      for (const bool isFromAnyState : {true, false}) {
        const ContentNode* list = isFromAnyState ? node.Find("anyState") : states[i].Find("transitions");
        if (!list) continue;
        for (const ContentNode& item : list->AsList()) {
          const Graph::Transition transition = ReadTransition(item, layer, isFromAnyState);
          // Leaves out a transition from a state to itself unless it may interrupt itself. With
          // three states, an "anyState" transition to the third is by default added to the first
          // two only.
          if (transition.interruptsSelf || transition.to != static_cast<int>(i)) {
            layer.states[i].transitions.push_back(transition);
          }
        }
      }
    }
  }

  Graph::State ReadState(const Merged& node) {
    node.Allow({"tag", "clip", "blendBy", "blend", "loop", "speed", "speedBy", "behaviours", "transitions"});
    Graph::State state;
    state.name = node.Latest().Key();
    node.Read("tag", state.tag);
    node.Read("loop", state.loops);
    node.Read("speed", state.speed);
    if (const ContentNode* name = node.Find("speedBy"))
      state.speedParameter = ParameterAt(*name, name->AsString(), true);
    if (const ContentNode* name = node.Find("blendBy"))
      state.blendParameter = ParameterAt(*name, name->AsString(), true);

    const ContentNode *clip = node.Find("clip"), *blend = node.Find("blend");
    // An extending graph that turns a base's clip into a blend therefore has to set "clip" to null
    // as well.
    if (clip && blend) clip->Fail("a state has a clip or a blend, not both");
    // True when exactly one of the two is given.
    if (!blend != !node.Find("blendBy")) node.Latest().Fail("\"blend\" and \"blendBy\" go together");
    // A state with neither gets one motion without tracks, one second long, so that `motions` is
    // not empty.
    state.motions = blend ? ReadBlend(*blend) : std::vector{clip ? ReadMotion(*clip) : Graph::Motion{}};
    for (const Merged& behaviour : node.Member("behaviours").Members()) {
      state.behaviours.push_back(static_cast<int>(graph.behaviours.size()));
      graph.behaviours.push_back(ReadBehaviour(behaviour));
    }
    return state;
  }

  std::vector<Graph::Motion> ReadBlend(const ContentNode& list) {
    std::vector<Graph::Motion> motions;
    for (const ContentNode& pair : list.AsList()) {
      if (pair.AsList().size() != 2) pair.Fail("expected [value, clip]");
      const auto at = static_cast<float>(pair.AsList()[0].AsNumber());
      // Compared as floats, so two numbers that round to the same float are refused as well.
      if (!motions.empty() && at <= motions.back().at) pair.Fail("a blend's values must rise");
      motions.emplace_back(ReadMotion(pair.AsList()[1])).at = at;
    }
    if (motions.empty()) list.Fail("a blend needs a clip");
    return motions;
  }

  Graph::Motion ReadMotion(const ContentNode& named) {
    // The name is noted before the swap. A swap is looked up once and not followed further, so
    // swapping "Walk" for "Run" and "Run" for "Walk" exchanges the two.
    namedClips.push_back(named.AsString());
    const ContentNode* swap = swaps.Find(named.AsString());
    const ContentNode& node = swap ? *swap : named;
    const auto own = std::ranges::find(graph.objectClips, node.AsString(), &Clip::name);
    const bool isOwn = own != graph.objectClips.end();
    // The graph's own clips come before those of `clipFile` with the same name.
    const Clip* clip = isOwn ? &*own : graph.clipFile ? graph.clipFile->FindClip(node.AsString()) : nullptr;
    if (!clip) node.Fail("unknown clip '" + node.AsString() + "'");

    Graph::Motion motion;
    // A clip without a length keeps the default of one second.
    if (clip->length > 0) motion.length = clip->length;
    for (const Track& track : clip->tracks) {
      const std::size_t target = AddTarget(track, isOwn);
      // `AddTarget` may have added a target, so the list grows to match before it is indexed. New
      // places are null, meaning that the clip leaves those targets alone.
      motion.tracks.resize(graph.targets.size());
      motion.tracks[target] = &track;
    }
    return motion;
  }

  std::size_t AddTarget(const Track& track, bool isObject) {
    // A bone and an object of the same name are two targets. The flags below add up over the
    // clips, so one clip with scale keys is enough to set `hasScale`.
    auto target = std::ranges::find_if(graph.targets, [&](const Graph::Target& known) {
      return known.name == track.target && known.isObject == isObject;
    });
    if (target == graph.targets.end()) target = graph.targets.insert(target, {track.target, isObject});
    target->hasPosition |= !track.position.keys.empty();
    target->hasRotation |= !track.rotation.keys.empty();
    target->hasScale |= !track.scale.keys.empty();
    return static_cast<std::size_t>(target - graph.targets.begin());
  }

  static Graph::Behaviour ReadBehaviour(const Merged& node) {
    // As in "components", a suffix such as "#2" tells two of one class apart.
    const std::string name = node.Latest().Key().substr(0, node.Latest().Key().find('#'));
    const ComponentType* type = Service<ComponentTypes>().Find(name);
    std::unique_ptr<Component> original = type ? type->make() : nullptr;
    // An unknown class leaves `original` null and a component of another sort fails the cast, so
    // both end here.
    if (!dynamic_cast<StateBehaviour*>(original.get())) node.Latest().Fail("unknown state behaviour '" + name + "'");
    // Applied base first onto the same object, so a later version overwrites the fields that it
    // gives and the others keep the base's values.
    for (const ContentNode* version : node.versions) Fields::Of(*original).Read(*version, {});
    return {type, std::move(original)};
  }

  Graph::Transition ReadTransition(const ContentNode& item, const Graph::StateLayer& layer, bool isFromAnyState) const {
    const Merged node{{&item}};
    node.Allow({"to", "when", "exitTime", "fade", "interruptsSelf"});
    const ContentNode& to = item.At("to");
    const auto state = std::ranges::find(layer.states, to.AsString(), &Graph::State::name);
    if (state == layer.states.end()) to.Fail("unknown state '" + to.AsString() + "'");

    Graph::Transition transition;
    transition.to = static_cast<int>(state - layer.states.begin());
    // Set before the read below, so that the content can override it.
    transition.interruptsSelf = !isFromAnyState;
    node.Read("exitTime", transition.exitTime);
    node.Read("fade", transition.fade);
    node.Read("interruptsSelf", transition.interruptsSelf);
    if (const ContentNode* when = node.Find("when")) {
      for (const ContentNode& condition : when->AsList()) transition.conditions.push_back(ReadCondition(condition));
    }
    // Tests whether an exit time was given, not its value: 0 counts.
    if (transition.conditions.empty() && !transition.exitTime) item.Fail("a transition needs \"when\" or \"exitTime\"");
    return transition;
  }

  Graph::Condition ReadCondition(const ContentNode& node) const {
    const std::string& text = node.AsString();
    const std::size_t sign = text.find_first_of("<>");
    if (sign == text.npos) {
      const bool isNegated = text.starts_with('!');
      // Bools and triggers are stored as 0 or 1, so 0.5 tells them apart: "Grounded" asks for more
      // than 0.5, "!Grounded" for less. `isNegated` counts as 1 in `substr` and cuts off the sign.
      return {ParameterAt(node, text.substr(isNegated), false), !isNegated, 0.5f};
    }
    const std::optional<double> threshold = ParseNumber(text.substr(sign + 1));
    if (!threshold) node.Fail("expected a condition such as \"Speed > 0.1\"");
    return {ParameterAt(node, Trim(text.substr(0, sign)), true), text[sign] == '>', static_cast<float>(*threshold)};
  }

  Graph& graph;
  Merged swaps;
  // As the states name them, before any swap.
  std::vector<std::string> namedClips;
};

}  // namespace

std::shared_ptr<AnimatorGraph> AnimatorGraph::Load(const std::filesystem::path& file) {
  return Read(ContentNode::Read(file.lexically_relative(Content::Folder()).generic_string()));
}

std::shared_ptr<AnimatorGraph> AnimatorGraph::Read(const ContentNode& root) {
  constexpr std::size_t kMostBases = 16;
  // A deque, because `merged` points at its elements and adding to the end does not move them.
  std::deque<ContentNode> bases;
  Merged merged{{&root}};
  // The front is the deepest base so far, so if A extends B and B extends C, the versions end up
  // as C, B, A.
  while (const ContentNode* base = merged.versions.front()->Find("extends")) {
    // Sixteen bases are accepted; one more is taken for a circle.
    if (bases.size() == kMostBases) base->Fail("the graphs extend each other in a circle");
    detail::LoadAt(*base, [&] { bases.push_back(ContentNode::Read(base->AsString())); });
    merged.versions.insert(merged.versions.begin(), &bases.back());
  }

  auto graph = std::make_shared<AnimatorGraph>();
  GraphReader(*graph, merged);
  // Motions read early know only the targets found by then. If the first saw 3 and the graph ends
  // with 5, it gains two nulls here, and a target's index then fits the tracks of any motion.
  for (StateLayer& layer : graph->layers) {
    for (State& state : layer.states) {
      for (Motion& motion : state.motions) motion.tracks.resize(graph->targets.size());
    }
  }
  return graph;
}

void FieldKind<Asset<AnimatorGraph>>::Read(Asset<AnimatorGraph>& graph, const ContentNode& node, const ReadScope&) {
  if (node.Is(ContentNode::Kind::Null)) {
    graph = nullptr;
  } else if (node.Is(ContentNode::Kind::Record)) {
    graph = AnimatorGraph::Read(node);
  } else {
    const std::string& path = node.AsString();
    detail::LoadAt(node, [&] { graph = Content::Load<AnimatorGraph>(path); });
  }
}

}  // namespace engine
