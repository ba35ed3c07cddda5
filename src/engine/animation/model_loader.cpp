/*
 * Turns a binary glTF file into a `Model` in the engine's left-handed space. `Load` parses the
 * bytes and hands the result to a `ModelReader`, which walks the node tree first, because that
 * walk numbers the bones and collects the mesh nodes that bind poses, meshes and clips then refer
 * to. Numbers from the file's buffers go through `ReadAccessor`, which checks ranges and converts
 * them to float. Failures are thrown where they are found, and `Load` turns them into a
 * `ContentError` with the file's path.
 */
#include <cstring>
#include <numeric>

#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/animation/model.h"
#include "engine/content/content_node.h"
#include "engine/core/files.h"

namespace engine {
namespace {

// glTF is right-handed; negating x converts it.
Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
// A mirror in x keeps turns about x and reverses those about y and z. The constructor takes w
// first.
Quat Mirrored(Quat q) { return {q.w, q.x, -q.y, -q.z}; }
Mat4 Mirrored(const Mat4& m) {
  // `flip` undoes itself, so the product goes back to glTF's space, applies `m` there and mirrors
  // the result.
  Mat4 flip(1);
  flip[0][0] = -1;
  return flip * m * flip;
}

// glTF stores w last, the constructor takes it first. Normalizing removes the rounding of keys
// stored as small integers.
Quat ToQuat(Vec4 xyzw) { return glm::normalize(Quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z)); }

float ToSrgb(float linear) {
  // The straight part also takes negative input, which `pow` could not. Linear 0.5 becomes about
  // 0.735.
  return Clamp01(linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f);
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool isNormalized) {
  T value;
  // Copied because the bytes need not be aligned for `T`.
  std::memcpy(&value, bytes, sizeof value);
  // A normalized integer is a share of its type's maximum: the unsigned byte 51 reads as 51 / 255
  // = 0.2.
  const float range = std::is_integral_v<T> && isNormalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1;
  return static_cast<float>(value) / range;
}

LocalPose PoseOf(const tinygltf::Node& node) {
  LocalPose pose;
  if (node.matrix.size() == 16) {
    const Mat4 m(glm::make_mat4(node.matrix.data()));
    const Vec3 x(m[0]), y(m[1]), z(m[2]);
    // A rotation cannot mirror, so for a matrix that does, the x scale turns negative instead.
    const float handedness = Sign(glm::dot(glm::cross(x, y), z));
    pose = {Vec3(m[3]), LookRotation(z, y), {Length(x) * handedness, Length(y), Length(z)}};
  }
  if (node.translation.size() == 3) pose.position = glm::make_vec3(node.translation.data());
  if (node.rotation.size() == 4) pose.rotation = ToQuat(glm::make_vec4(node.rotation.data()));
  if (node.scale.size() == 3) pose.scale = glm::make_vec3(node.scale.data());
  return {Mirrored(pose.position), Mirrored(pose.rotation), pose.scale};
}

void ComputeNormals(Mesh& mesh, std::size_t firstIndex, std::size_t firstVertex) {
  for (std::size_t i = firstIndex; i < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    // The cross product keeps its length, twice the triangle's area, so larger faces count for
    // more. It points outwards only once `AddTriangles` has set the order of the corners.
    const Vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    for (const std::uint32_t corner : {a, b, c}) mesh.normals[corner] += face;
  }
  for (std::size_t i = firstVertex; i < mesh.normals.size(); ++i) mesh.normals[i] = Normalized(mesh.normals[i]);
}

// The library checks little, so every index into the file goes through `at`.
class ModelReader {
 public:
  explicit ModelReader(const tinygltf::Model& file) : file(file), boneOfNode(file.nodes.size(), kUnseen) {}

  Model Read() {
    // A file that names no default scene has -1 here and gets its first scene.
    for (const int root : file.scenes.at(std::max(file.defaultScene, 0)).nodes) ReadNode(root, -1, Mat4(1));
    for (const tinygltf::Skin& skin : file.skins) ReadBindPose(skin);
    for (const auto& [node, placement] : meshNodes) model.meshes.push_back(ReadMesh(*node, placement));
    for (const tinygltf::Animation& animation : file.animations) model.clips.push_back(ReadClip(animation));
    // Moves the result out, so a reader can be used only once.
    return std::move(model);
  }

 private:
  static constexpr int kUnseen = -2;

  // In a file with a skin or clips, every node but the leaves that hold meshes is a bone.
  void ReadNode(int index, int parentBone, const Mat4& parentToModel) {
    const tinygltf::Node& node = file.nodes.at(index);
    // Also ends the recursion when the nodes form a loop.
    if (boneOfNode[index] != kUnseen) throw std::runtime_error("a node has two parents");
    const LocalPose pose = PoseOf(node);
    const Mat4 toModel = parentToModel * pose.Matrix();
    const bool isRigged = !file.skins.empty() || !file.animations.empty();
    const bool isBone = isRigged && (node.mesh < 0 || !node.children.empty());
    // The index is taken before the children are read, so a parent's index is lower than its
    // children's. Later passes over the bones rely on that.
    const int bone = boneOfNode[index] = isBone ? static_cast<int>(model.bones.size()) : -1;
    if (bone >= Model::kMostBones) throw std::runtime_error("too many bones");
    // The rest pose serves as the bind pose unless `ReadBindPose` replaces it.
    if (isBone) model.bones.push_back({node.name, parentBone, pose, glm::inverse(toModel)});
    // glTF ignores a skinned mesh's own node placement, since the joints place it. Other meshes
    // get theirs baked into the vertices.
    if (node.mesh >= 0) meshNodes.emplace_back(&node, node.skin < 0 ? toModel : Mat4(1));
    for (const int child : node.children) ReadNode(child, bone, toModel);
  }

  void ReadBindPose(const tinygltf::Skin& skin) {
    if (skin.inverseBindMatrices < 0) return;
    const std::vector<Mat4> matrices = ReadAccessor<Mat4>(skin.inverseBindMatrices);
    for (std::size_t i = 0; i < skin.joints.size(); ++i) {
      model.bones[BoneOf(skin.joints[i])].inverseBind = Mirrored(matrices.at(i));
    }
  }

  int BoneOf(int node) const {
    // A node that the walk did not reach has -2 and a mesh leaf has -1, so neither can be a joint
    // or be animated.
    if (boneOfNode.at(node) < 0) throw std::runtime_error("'" + file.nodes[node].name + "' is not a bone");
    return boneOfNode[node];
  }

  Mesh ReadMesh(const tinygltf::Node& node, const Mat4& placement) const {
    const tinygltf::Mesh& source = file.meshes.at(node.mesh);
    Mesh mesh;
    mesh.name = node.name.empty() ? source.name : node.name;
    for (const tinygltf::Primitive& primitive : source.primitives) {
      const std::size_t firstVertex = mesh.positions.size(), firstIndex = mesh.indices.size();
      const std::size_t count = AddVertices(mesh, primitive, placement);
      // The order of these steps matters: triangles are checked against the vertices just added,
      // and normals are computed from the final order of corners.
      AddTriangles(mesh, primitive, firstVertex, glm::determinant(placement) < 0);
      if (!primitive.attributes.contains("NORMAL")) ComputeNormals(mesh, firstIndex, firstVertex);
      if (node.skin >= 0) AddSkinning(mesh, primitive, file.skins.at(node.skin), count);
    }
    // Past this check there is a vertex for `front`, because each index was checked against the
    // vertices.
    if (mesh.indices.empty()) throw std::runtime_error("mesh '" + mesh.name + "' has no triangles");
    mesh.boundsMin = mesh.boundsMax = mesh.positions.front();
    for (const Vec3 position : mesh.positions) {
      mesh.boundsMin = glm::min(mesh.boundsMin, position);
      mesh.boundsMax = glm::max(mesh.boundsMax, position);
    }
    return mesh;
  }

  std::size_t AddVertices(Mesh& mesh, const tinygltf::Primitive& primitive, const Mat4& placement) const {
    const std::vector<Vec3> positions = ReadAccessor<Vec3>(primitive.attributes.at("POSITION"));
    const std::size_t count = positions.size();
    const std::vector<Vec3> normals = ReadAttribute(primitive, "NORMAL", count, kZero);
    const std::vector<Vec4> colors = ReadAttribute(primitive, "COLOR_0", count, Vec4(1));
    const std::vector<Vec2> uvs = ReadAttribute(primitive, "TEXCOORD_0", count, Vec2(0));
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
    const Vec4 tint = TintOf(primitive);
    for (std::size_t i = 0; i < count; ++i) {
      // Both factors are linear, so they are multiplied before the conversion to sRGB. Alpha is
      // not converted.
      const Vec4 color = colors[i] * tint;
      // Mirrored first, because `placement` is already in the engine's space.
      mesh.positions.emplace_back(placement * Vec4(Mirrored(positions[i]), 1));
      mesh.normals.push_back(Normalized(turn * Mirrored(normals[i])));
      mesh.colors.push_back({ToSrgb(color.r), ToSrgb(color.g), ToSrgb(color.b), color.a});
      mesh.uvs.push_back(uvs[i]);
    }
    return count;
  }

  Vec4 TintOf(const tinygltf::Primitive& primitive) const {
    if (primitive.material < 0) return Vec4(1);
    const std::vector<double>& factor = file.materials.at(primitive.material).pbrMetallicRoughness.baseColorFactor;
    return factor.size() == 4 ? Vec4(glm::make_vec4(factor.data())) : Vec4(1);
  }

  void AddTriangles(Mesh& mesh, const tinygltf::Primitive& primitive, std::size_t firstVertex, bool isInsideOut) const {
    const std::size_t count = mesh.positions.size() - firstVertex;
    std::vector<float> corners(count);
    // Without indices the vertices are used in order, three to a triangle.
    std::iota(corners.begin(), corners.end(), 0.0f);
    if (primitive.indices >= 0) corners = ReadAccessor<float>(primitive.indices);
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || corners.size() % 3 != 0) {
      throw std::runtime_error("mesh '" + mesh.name + "' is not a list of triangles");
    }
    // glTF's front faces run counter-clockwise and the engine's clockwise, so (0, 1, 2) becomes
    // (2, 1, 0). A placement that mirrors has already reversed them.
    for (std::size_t i = 0; i < corners.size() && !isInsideOut; i += 3) std::swap(corners[i], corners[i + 2]);
    for (const float corner : corners) {
      const auto index = Saturate<std::uint32_t>(corner);
      if (index >= count) throw std::runtime_error("mesh '" + mesh.name + "' names a vertex that it lacks");
      // Indices count from the primitive's own first vertex: with 100 vertices before it, 2
      // becomes 102.
      mesh.indices.push_back(static_cast<std::uint32_t>(firstVertex) + index);
    }
  }

  void AddSkinning(Mesh& mesh, const tinygltf::Primitive& primitive, const tinygltf::Skin& skin,
                   std::size_t count) const {
    const std::vector<Vec4> joints = ReadAttribute(primitive, "JOINTS_0", count, Vec4(0));
    const std::vector<Vec4> weights = ReadAttribute(primitive, "WEIGHTS_0", count, Vec4(1, 0, 0, 0));
    for (std::size_t i = 0; i < count; ++i) {
      auto& bones = mesh.joints.emplace_back();
      Vec4& shares = mesh.weights.emplace_back(weights[i]);
      for (int k = 0; k < 4; ++k) {
        // Goes from the skin's joint number to a node and from that to a bone, whose index fits a
        // byte because of `kMostBones`.
        bones[k] = static_cast<std::uint8_t>(BoneOf(skin.joints.at(Saturate(joints[i][k]))));
        // Only the first place is settled: shares of 0.2, 0.5, 0.3 and 0 become 0.5, 0.2, 0.3 and
        // 0.
        if (shares[k] <= shares[0]) continue;
        std::swap(shares[k], shares[0]);
        std::swap(bones[k], bones[0]);
      }
    }
  }

  Clip ReadClip(const tinygltf::Animation& animation) const {
    // One track for each bone, so that channels of the same bone meet in one. Those left without a
    // target are erased at the end.
    Clip clip{animation.name, 0, std::vector<Track>(model.bones.size())};
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
      const std::vector<float> times = ReadAccessor<float>(sampler.input);
      // Rising order also makes `times.back()` the end of the channel.
      if (times.empty() || !std::ranges::is_sorted(times) || sampler.interpolation == "CUBICSPLINE") {
        throw std::runtime_error("clip '" + clip.name + "' needs linear or stepped keys in rising order");
      }
      const std::vector<Vec4> values = ReadAccessor<Vec4>(sampler.output);
      const int bone = BoneOf(channel.target_node);
      Track& track = clip.tracks[bone];
      track.target = model.bones[bone].name;
      const auto addKey = [&](float time, Vec4 value) {
        if (channel.target_path == "translation") track.position.keys.push_back({time, Mirrored(Vec3(value))});
        if (channel.target_path == "rotation") track.rotation.keys.push_back({time, Mirrored(ToQuat(value))});
        if (channel.target_path == "scale") track.scale.keys.push_back({time, Vec3(value)});
      };
      for (std::size_t i = 0; i < times.size(); ++i) {
        // A step repeats the old value at the new key's time: A at 0 and B at 1 become A at 0, A
        // at 1 and B at 1.
        if (i > 0 && sampler.interpolation == "STEP") addKey(times[i], values.at(i - 1));
        addKey(times[i], values.at(i));
      }
      clip.length = std::max(clip.length, times.back());
    }
    std::erase_if(clip.tracks, [](const Track& track) { return track.target.empty(); });
    return clip;
  }

  template <class T>
  std::vector<T> ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name, std::size_t count,
                               T fallback) const {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return std::vector<T>(count, fallback);
    std::vector<T> values = ReadAccessor<T>(found->second, fallback);
    // The callers walk these lists side by side, by vertex.
    if (values.size() != count) throw std::runtime_error(name + " does not have one value for each vertex");
    return values;
  }

  // `T` is made of floats. Those that the accessor lacks keep their value from `fallback`.
  template <class T>
  std::vector<T> ReadAccessor(int index, T fallback = T(0)) const {
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
    const int stride = accessor.ByteStride(view);
    if (stride <= 0 || accessor.sparse.isSparse) throw std::runtime_error("an accessor has an unknown layout");
    const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // The smaller of the two widths: a colour of three numbers read as `Vec4` fills three and
    // keeps the fallback's alpha.
    const std::size_t width = std::min<std::size_t>(tinygltf::GetNumComponentsInType(accessor.type), sizeof(T) / 4);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // Each part is bounded first, or a huge value could wrap the sum below. The last element needs
    // only its own numbers, not a full stride. Adding `stride` on the right, rather than
    // subtracting it on the left, keeps a count of 0 from wrapping. Three packed `Vec3` in 36
    // bytes fit, because 36 + 12 > 36 + 12 is false.
    if (std::max({accessor.count, view.byteOffset, accessor.byteOffset}) > bytes.size() ||
        start + accessor.count * stride + width * size > bytes.size() + stride) {
      throw std::runtime_error("an accessor reaches beyond its buffer");
    }
    const auto read = ReaderOf(accessor.componentType);
    std::vector<T> values(accessor.count, fallback);
    for (std::size_t i = 0; i < values.size(); ++i) {
      auto* numbers = reinterpret_cast<float*>(&values[i]);
      for (std::size_t k = 0; k < width; ++k) {
        numbers[k] = read(&bytes[start + i * stride + k * size], accessor.normalized);
        // Lets later code compare and sort these numbers without meeting NaN.
        if (!std::isfinite(numbers[k])) throw std::runtime_error("a number is not finite");
      }
    }
    return values;
  }

  static auto ReaderOf(int componentType) -> float (*)(const unsigned char*, bool) {
    switch (componentType) {
      case TINYGLTF_COMPONENT_TYPE_BYTE:
        return ReadNumber<std::int8_t>;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadNumber<std::uint8_t>;
      case TINYGLTF_COMPONENT_TYPE_SHORT:
        return ReadNumber<std::int16_t>;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadNumber<std::uint16_t>;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return ReadNumber<std::uint32_t>;
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return ReadNumber<float>;
      default:
        throw std::runtime_error("an accessor has an unknown kind of number");
    }
  }

  const tinygltf::Model& file;
  Model model;
  std::vector<int> boneOfNode;
  // Each with the matrix that is baked into its vertices.
  std::vector<std::pair<const tinygltf::Node*, Mat4>> meshNodes;
};

}  // namespace

std::shared_ptr<Model> Model::Load(const std::filesystem::path& file) try {
  const std::string bytes = ReadFile(file);
  tinygltf::Model parsed;
  std::string error, warning;
  if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&parsed, &error, &warning,
                                                 reinterpret_cast<const unsigned char*>(bytes.data()),
                                                 static_cast<unsigned>(bytes.size()))) {
    throw std::runtime_error("not a binary glTF file: " + error.substr(0, error.find('\n')));
  }
  auto model = std::make_shared<Model>(ModelReader(parsed).Read());
  model->name = file.stem().string();
  return model;
} catch (const std::out_of_range&) {
  // `at` throws `out_of_range`, which is not a `runtime_error` and so needs its own handler.
  throw ContentError(file.string() + ": refers to a part that it lacks");
} catch (const std::runtime_error& error) {
  throw ContentError(file.string() + ": " + error.what());
}

}  // namespace engine
