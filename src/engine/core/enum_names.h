#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an `enum class` whose members content can name and `NameOf` can print. Values must be plain integers.
//   NAMED_ENUM(Weather, Clear, Rain, Snow, Unknown = 99);
#define NAMED_ENUM(Name, ...) ENGINE_NAMED_ENUM(inline, Name, __VA_ARGS__)

// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, ...) ENGINE_NAMED_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_NAMED_ENUM(linkage, Name, ...)             \
  enum class Name { __VA_ARGS__ };                        \
  linkage const ::engine::EnumNames& MemberNames(Name) {  \
    static const ::engine::EnumNames names(#__VA_ARGS__); \
    return names;                                         \
  }                                                       \
  static_assert(true)

namespace engine {

class EnumNames {
 public:
  struct Member {
    std::string name;
    int value;
  };

  explicit EnumNames(std::string_view declaration);

  // The number as text when no member has it.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;
  const std::vector<Member>& Members() const { return members; }

 private:
  std::vector<Member> members;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  MemberNames(value);
};

template <NamedEnum T>
std::string NameOf(T value) {
  return MemberNames(value).NameOf(static_cast<int>(value));
}

template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
  const std::optional<int> value = MemberNames(T{}).ValueOf(name);
  return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

}  // namespace engine
