#pragma once

#include "engine/core/enum_names.h"

namespace Pelvar::UI {

NAMED_ENUM(UIAnimStatus, IsHide, IsAnimationShow, IsAnimationHide, IsShow);
NAMED_ENUM(UIAnimType, Scale, Zoom);

}  // namespace Pelvar::UI
