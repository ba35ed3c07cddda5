#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/render/display.h"
#include "engine/render/gpu_model.h"
#include "engine/render/mesh_shader.h"

namespace engine {

class Animator;
class View;
struct Daylight;
struct Material;

// Draws the mesh renderers in view, with one call for all that share a mesh and differ only in place, pose and colour.
class MeshPainter {
 public:
  MeshPainter(Atlas& atlas, FrameStatistics& statistics);

  void Gather(const View& view);
  // Each draws its share of what was gathered, with the depth and blend state as they are.
  void DrawOpaque(const View& view, const Daylight& light) { Draw(view, light, false); }
  void DrawTranslucent(const View& view, const Daylight& light) { Draw(view, light, true); }

  // Lets go of the models that have not been asked for in a while. Call once a frame.
  void Trim();

 private:
  // What the instances of one draw have in common.
  struct Look {
    const GpuMesh* mesh;
    MeshShader shader;
    GLuint texture;
    Vec2 textureOffset;
    bool isTranslucent;

    bool operator==(const Look&) const = default;
  };

  struct Batch {
    Look look;
    std::vector<MeshInstance> instances;
  };

  // A renderer that passed culling.
  struct Sighting {
    const GpuModel* model;
    std::string_view mesh;
    const Material* material;
    // Null for a model at rest.
    const Animator* animator;
    Mat4 toWorld;
    // As a share of the screen's height.
    float apparentSize = 0;
  };

  const GpuModel* Uploaded(const Asset<Model>& model);
  void Consider(const View& view, Sighting sighting);
  void AddInstances(const Sighting& sighting, Detail detail);
  void UploadBones();
  void Draw(const View& view, const Daylight& light, bool translucent);
  void Submit(const GpuMesh& mesh, std::span<const MeshInstance> instances);

  Atlas& atlas;
  FrameStatistics& statistics;
  const bool isSoftware;
  int flushedTriangles = 0;
  std::unordered_map<const Model*, GpuModel> models;
  std::map<MeshShader, gl::Program> programs;
  gl::Texture boneTexture;
  std::vector<Sighting> sightings;
  std::vector<Batch> batches;
  std::vector<AffineRows> bones;
};

}  // namespace engine
