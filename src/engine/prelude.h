#pragma once

// What nearly every game header needs, with the engine's everyday words in reach. Source files that use more
// say `using namespace engine;`.

#include "engine/content/assets.h"
#include "engine/content/event.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/keyframes.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

using engine::Action;
using engine::Asset;
using engine::Color;
using engine::Delegate;
using engine::Event;
using engine::Quat;
using engine::Ref;
using engine::SceneObject;
using engine::Static;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
