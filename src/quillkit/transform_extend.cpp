#include "quillkit/transform_extend.h"

#include "quillkit/object_pool.h"

namespace TransformExtend {
namespace {

Vec3 With(Vec3 vector, float Vec3::*axis, float value) {
  vector.*axis = value;
  return vector;
}

}  // namespace

void SetX(Transform& t, float x) { t.SetPosition(With(t.Position(), &Vec3::x, x)); }
void SetY(Transform& t, float y) { t.SetPosition(With(t.Position(), &Vec3::y, y)); }
void SetZ(Transform& t, float z) { t.SetPosition(With(t.Position(), &Vec3::z, z)); }

Vec3 GetLocalRotation(const Transform& t) {
  Vec3 angles = engine::EulerAngles(t.localRotation);
  if (angles.z > 180) angles.z -= 360;
  return angles;
}

void SetRotation2D(Transform& t, float angle) { SetRotation(t, With(GetRotation(t), &Vec3::z, angle)); }
void SetLocalRotation2D(Transform& t, float angle) { SetLocalRotation(t, With(GetLocalRotation(t), &Vec3::z, angle)); }

void SetLayer(Transform& t, engine::Layer layer) {
  t.Object().layer = layer;
  for (const Ref<Transform>& child : t.Children()) SetLayer(*child, layer);
}

void RecycleChild(Transform& t) {
  for (const Ref<Transform>& child : t.Children()) {
    if (child) ObjectPool::Recycle(child->Object());
  }
}

}  // namespace TransformExtend
