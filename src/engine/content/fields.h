#pragma once

// All that a `Describe` needs: the list, and the types that its fields may have.

#include "engine/content/field_kinds.h"
#include "engine/content/field_list.h"
