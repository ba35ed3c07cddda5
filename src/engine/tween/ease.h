#pragma once

#include "engine/core/enum_names.h"

namespace engine {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
           OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

// The progress after the fraction `t` of the time: exactly 0 and 1 at the ends, and perhaps beyond them in between.
float Eased(Ease ease, float t);

}  // namespace engine
