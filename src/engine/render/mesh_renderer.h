#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/roster.h"

namespace engine {

class Animator;
struct Model;

// What the two kinds of mesh renderer share: a material.
class Renderer : public Component {
 public:
  // The material that content gave, shared with every copy of this component.
  Material& SharedMaterial() { return *material; }
  // This renderer's own copy, made on first use. From then on it is the one drawn.
  Material& OwnMaterial();
  const Material& DrawnMaterial() const { return ownMaterial ? *ownMaterial : *material; }

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  Asset<Material> material = std::make_shared<Material>();
  std::unique_ptr<Material> ownMaterial;
};

// Draws a model that does not bend.
class MeshRenderer final : public Rostered<MeshRenderer, Renderer> {
 public:
  Asset<Model> model;
  // The name of one of the model's meshes. When empty: "Body", "Crowd" or "Tiny" as for a skinned model, or else all
  // of them.
  std::string mesh;

  void Describe(Fields& fields) override;
  void Validate() const override;
};

// Draws the model of the `Animator` on its object, in that animator's pose: the mesh "Body", or "Crowd" when the
// model has one and many are in view, or "Tiny" when a great many are.
class SkinnedMeshRenderer final : public Rostered<SkinnedMeshRenderer, Renderer> {
 public:
  // Null when the object has none.
  Animator* GetAnimator();

  void Validate() const override;

 private:
  Ref<Animator> animator;
};

}  // namespace engine
