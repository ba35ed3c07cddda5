#pragma once

#include "engine/prelude.h"

namespace engine {
class Animator;
}

// For trying out a graph: "Jump" fires its "Shoot" trigger, and its state is logged every frame.
class AnimationTest final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnUpdate() override;

 private:
  Ref<engine::Animator> anim;
};

// Takes the sound cues of a character's content, and keeps them silent.
class CharacterSound final : public engine::Component {
 public:
  void Play(const std::string& /*soundName*/) {}

  void Describe(engine::Fields& fields) override;
};
