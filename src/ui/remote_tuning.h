#pragma once

#include "engine/scene/routine.h"

// Offers the tuning record's values to the remote configuration as its defaults, and copies back what a fetch brings.
// It ends when the answer is copied or overdue; a late answer is still copied when it comes.
engine::Routine FetchRemoteTuning();
