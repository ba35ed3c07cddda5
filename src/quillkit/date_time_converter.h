#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace DateTimeConverter {

// 1 January 1999 when the text is not a date.
engine::DateTime ToDateTime(std::string_view time);

// The time left as "mm:ss", or "hh:mm:ss" from an hour up, days counted into the hours. Empty once it has passed.
std::string ToCountDown(engine::DateTime pointTime);

// Steps of 100 nanoseconds since the empty date, as the save file counts them.
std::int64_t ToTicks(engine::DateTime time);
engine::DateTime FromTicks(std::int64_t ticks);

}  // namespace DateTimeConverter
