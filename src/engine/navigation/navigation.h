#pragma once

#include <vector>

namespace engine {

class NavMesh;
class NavMeshAgent;

// The meshes of the enabled surfaces, and the walk of the enabled agents over the latest.
class Navigation {
 public:
  void Add(const NavMesh& mesh);
  void Remove(const NavMesh& mesh);
  const NavMesh* Mesh() const { return meshes.empty() ? nullptr : meshes.back(); }
  // Rises whenever a mesh comes or goes.
  int MeshVersion() const { return meshVersion; }

  void MoveAgents(float delta);

 private:
  void MeasureCrowding();

  std::vector<const NavMesh*> meshes;
  int meshVersion = 0;
  // Those of this frame that stand on the mesh, and those of them that keep apart.
  std::vector<NavMeshAgent*> walking, spaced;
};

}  // namespace engine
