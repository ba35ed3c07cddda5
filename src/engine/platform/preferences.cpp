#include "engine/platform/preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/application.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Value = Preferences::Values::mapped_type;

template <class T>
T Saturated(double number) {
  return static_cast<T>(std::clamp<double>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

// Reads a flat object of strings and numbers straight into the values. No document is built, so that memory that runs
// out midway leaves nothing behind whose destruction would need more.
struct ValuesReader final : nlohmann::json_sax<Json> {
  bool null() override { return false; }
  bool boolean(bool) override { return false; }
  bool number_integer(number_integer_t number) override { return Take(Saturated<int>(static_cast<double>(number))); }
  bool number_unsigned(number_unsigned_t number) override { return Take(Saturated<int>(static_cast<double>(number))); }
  bool number_float(number_float_t number, const string_t&) override { return Take(Saturated<float>(number)); }
  bool string(string_t& text) override { return Take(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  // Only the outermost.
  bool start_object(std::size_t) override { return !std::exchange(isOpen, true); }
  bool key(string_t& name) override {
    lastKey = std::move(name);
    return true;
  }
  bool end_object() override {
    isWhole = true;
    return true;
  }
  bool start_array(std::size_t) override { return false; }
  bool end_array() override { return false; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  bool Take(Value value) {
    if (!isOpen) return false;
    values[lastKey] = std::move(value);
    return true;
  }

  Preferences::Values values;
  std::string lastKey;
  bool isOpen = false;
  bool isWhole = false;
};

// Some kilobytes in use; more than this is no file of ours, and would take long to parse.
constexpr std::size_t kLargestFile = 1 << 20;

struct Store {
  // Any failure to read the file, or to understand it, leaves it aside and unwritten, since it may be the player's.
  Store() {
    std::optional<Preferences::Values> loaded;
    try {
      const std::optional<std::string> bytes = ReadFileIfAny(file, kLargestFile);
      if (!bytes) return;
      loaded = Preferences::Parse(*bytes);
    } catch (const std::exception& error) {
      Log::Warning(error.what());
    }
    if (loaded) {
      values = std::move(*loaded);
    } else {
      SetAside();
    }
  }

  // One that cannot be moved now is moved before anything is written over it.
  void SetAside() const {
    try {
      if (const std::optional<std::filesystem::path> aside = MoveAside(file)) KeptAs(*aside);
    } catch (const std::exception& error) {
      Log::Error("The preferences are unreadable and could not be set aside: {}", error.what());
    }
  }

  static void KeptAs(const std::filesystem::path& aside) {
    Log::Warning("The preferences are unreadable; they are kept as {}", aside.string());
  }

  template <class T>
  const T* Find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
  }

  void Set(const std::string& key, Value value) {
    const auto [entry, isNew] = values.try_emplace(key);
    if (isNew || entry->second != value) hasChanged = true;
    entry->second = std::move(value);
  }

  const std::filesystem::path file = Application::Current().DataFolder() / "preferences.json";
  Preferences::Values values;
  bool hasChanged = false;
};

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
  const int* value = Service<Store>().Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
  if (const float* value = Service<Store>().Find<float>(key)) return *value;
  // Other JSON writers drop the ".0" of a whole number.
  const int* whole = Service<Store>().Find<int>(key);
  return whole ? static_cast<float>(*whole) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  const std::string* value = Service<Store>().Find<std::string>(key);
  return value ? *value : fallback;
}

void Preferences::SetInt(const std::string& key, int value) { Service<Store>().Set(key, value); }

void Preferences::SetFloat(const std::string& key, float value) {
  if (std::isfinite(value)) Service<Store>().Set(key, value);
}

void Preferences::SetString(const std::string& key, std::string value) { Service<Store>().Set(key, std::move(value)); }

bool Preferences::HasKey(const std::string& key) { return Service<Store>().values.contains(key); }

void Preferences::DeleteKey(const std::string& key) {
  Store& store = Service<Store>();
  if (store.values.erase(key) > 0) store.hasChanged = true;
}

void Preferences::DeleteAll() {
  Store& store = Service<Store>();
  store.values.clear();
  store.hasChanged = true;
}

void Preferences::Save() {
  Store* store = FindService<Store>();
  if (!store || !store->hasChanged) return;
  try {
    if (const auto aside = ReplaceFile(store->file, ToText(store->values), kLargestFile)) Store::KeptAs(*aside);
    store->hasChanged = false;
  } catch (const std::exception& error) {
    Log::Error("The preferences could not be saved: {}", error.what());
  }
}

std::optional<Preferences::Values> Preferences::Parse(std::string_view bytes) {
  ValuesReader reader;
  if (!Json::sax_parse(bytes, &reader) || !reader.isWhole) return std::nullopt;
  return std::move(reader.values);
}

std::string Preferences::ToText(const Values& values) {
  Json json = Json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace engine
