#pragma once

#include "engine/core/math.h"
#include "engine/nrbf/nrbf.h"

inline void FillNumbers(engine::nrbf::Value& value, double number) {
  using namespace engine::nrbf;
  const auto fill = [number]<class T>(T& held) {
    if constexpr (std::is_same_v<T, Object>) {
      for (Member& member : held.members) {
        if (member.name != "_size") FillNumbers(member.value, number);
      }
    } else if constexpr (std::is_same_v<T, Array>) {
      for (Value& item : held.items) FillNumbers(item, number);
    } else if constexpr (std::is_floating_point_v<T>) {
      held = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      held = engine::Saturate<T>(number);
    }
  };
  std::visit(fill, static_cast<Value::variant&>(value));
}

// A well-formed save in which every number of the user and of the items is as near to `number` as its type allows.
inline std::string SaveFilledWith(std::string_view save, double number) {
  engine::nrbf::Value root = engine::nrbf::Read(save);
  FillNumbers(root, number);
  return engine::nrbf::Write(root.As<engine::nrbf::Object>());
}
