/*
 * Manages the material a renderer draws with and checks content's settings, each Validate running
 * the base's first.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"

namespace engine {

// Copies the shared material as it is at the first call, so later changes to the shared one no
// longer reach this renderer.
Material& Renderer::OwnMaterial() {
  if (!ownMaterial) ownMaterial = std::make_unique<Material>(*material);
  return *ownMaterial;
}

void Renderer::Describe(Fields& fields) { fields("material", material); }

void Renderer::Validate() const {
  if (!material) throw ContentError("material cannot be null");
}

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("model", model).Required();
  fields("mesh", mesh);
}

void MeshRenderer::Validate() const {
  Renderer::Validate();
  // An empty name passes, as it leaves the choice of mesh open.
  if (model && !mesh.empty() && !model->FindMesh(mesh)) throw ContentError(model->name + " has no mesh " + mesh);
}

Animator* SkinnedMeshRenderer::GetAnimator() {
  if (!animator) animator = GetComponent<Animator>();
  return animator.Get();
}

void SkinnedMeshRenderer::Validate() const {
  Renderer::Validate();
  if (!GetComponent<Animator>()) throw ContentError("a SkinnedMeshRenderer needs an Animator on its object");
}

}  // namespace engine
