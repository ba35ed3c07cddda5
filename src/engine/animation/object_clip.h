#pragma once

#include "engine/animation/clip.h"
#include "engine/content/content_node.h"

namespace engine {

// Reads a clip that a graph writes out itself: a record of object paths, each with keys for position, rotation or
// scale.
Clip ReadObjectClip(const ContentNode& node);

}  // namespace engine
