#include "quillkit/shape_transform.h"

#include "engine/content/fields.h"

ShapeTransform& ShapeTransform::SetChildPos(const std::vector<Ref<Transform>>& transforms) {
  for (std::size_t i = 0; i < std::min(transforms.size(), posList.size()); ++i) {
    if (transforms[i] && posList[i]) transforms[i]->localPosition = posList[i]->localPosition;
  }
  return *this;
}

void ShapeTransform::Describe(engine::Fields& fields) {
  fields("steps", steps);
  fields("posList", posList);
}
