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

struct Store {
  Store() {
    try {
      if (std::filesystem::exists(std::filesystem::symlink_status(file))) Load();
    } catch (const std::exception& error) {
      Log::Error("The preferences are unreadable and could not be set aside: {}", error.what());
    }
  }

  void Load() {
    std::optional<Preferences::Values> loaded;
    try {
      loaded = Preferences::Parse(ReadFile(file));
    } catch (const std::system_error& error) {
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
    Log::Warning("The preferences are unreadable; they are kept as {}", MoveAside(file).string());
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
    if (WaitsToBeMovedAside(store->file)) store->SetAside();
    ReplaceFile(store->file, ToText(store->values));
    store->hasChanged = false;
  } catch (const std::exception& error) {
    Log::Error("The preferences could not be saved: {}", error.what());
  }
}

std::optional<Preferences::Values> Preferences::Parse(std::string_view bytes) {
  const Json json = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_integer()) {
      values[key] = Saturated<int>(value.get<double>());
    } else if (value.is_number_float()) {
      values[key] = Saturated<float>(value.get<double>());
    } else {
      return std::nullopt;
    }
  }
  return values;
}

std::string Preferences::ToText(const Values& values) {
  Json json = Json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace engine
