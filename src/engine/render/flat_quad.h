#pragma once

#include "engine/render/overlay.h"

namespace engine {

// A whole picture in one colour. `right` and `up` reach from its centre to its edges.
inline Quad FlatQuad(Vec3 centre, Vec3 right, Vec3 up, Color color) {
  return {{{centre - right - up, {0, 0}, color},
           {centre - right + up, {0, 1}, color},
           {centre + right + up, {1, 1}, color},
           {centre + right - up, {1, 0}, color}}};
}

}  // namespace engine
