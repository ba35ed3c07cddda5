#include "engine/platform/preferences.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/application.h"
#include "engine/platform/save_writer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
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

// The companion's bytes that the preferences were saved with, as "<file name> <size> <hash>".
constexpr const char* kSavedWithKey = "savedWith";

std::string SavedWith(const std::string& fileName, std::string_view bytes) {
  // FNV-1a: this tells one save from another, and no one gains by forging it.
  std::uint64_t hash = 14695981039346656037u;
  for (const char letter : bytes) hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211u;
  return fmt::format("{} {} {:016x}", fileName, bytes.size(), hash);
}

// Only a file in the data folder itself.
std::optional<std::string> CompanionNamedIn(const std::string& savedWith) {
  const std::size_t end = savedWith.find(' ');
  const std::string name = savedWith.substr(0, end);
  if (end == std::string::npos || name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
    return std::nullopt;
  return name;
}

void KeptAs(const fs::path& aside) {
  Log::Warning("The preferences are unreadable; they are kept as {}", aside.string());
}

void LogFailure(const std::exception& error) { Log::Error("The preferences could not be saved: {}", error.what()); }

// One save, made on the main thread and written on the saving thread.
struct Write {
  struct Companion {
    fs::path path;
    std::string bytes;
    std::size_t largest;
    std::function<void(const std::optional<fs::path>&, const char*)> report;
  };

  void operator()() const {
    if (!companion) return WriteAlone();
    // Both files are staged before either is renamed, and the preferences are renamed first. From then on they vouch
    // for the companion's staged bytes, which the next start puts in place if a kill came before this did.
    std::optional<fs::path> keptAs;
    std::string failure;
    try {
      keptAs = StageReplacement(companion->path, companion->bytes, companion->largest);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    try {
      if (const std::optional<fs::path> aside = StageReplacement(preferences, text, kLargestFile)) KeptAs(*aside);
      if (failure.empty()) CommitReplacement(preferences);
    } catch (const std::exception& error) {
      LogFailure(error);
      if (failure.empty()) failure = fmt::format("the preferences could not be saved with it: {}", error.what());
    }
    try {
      if (failure.empty()) CommitReplacement(companion->path);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    if (!failure.empty()) *hasFailed = true;
    companion->report(keptAs, failure.empty() ? nullptr : failure.c_str());
  }

  void WriteAlone() const {
    try {
      if (const std::optional<fs::path> aside = ReplaceFile(preferences, text, kLargestFile)) KeptAs(*aside);
    } catch (const std::exception& error) {
      LogFailure(error);
      *hasFailed = true;
    }
  }

  fs::path preferences;
  std::shared_ptr<std::atomic<bool>> hasFailed;
  std::string text = {};
  std::optional<Companion> companion = {};
};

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

  // A kill between the two renames of a save leaves the companion's new bytes staged. Any other disagreement between
  // the two files is not of the game's making, and is left as it is.
  void FinishCutSave(const std::string& name) const {
    const std::string* savedWith = Find<std::string>(kSavedWithKey);
    if (!savedWith || CompanionNamedIn(*savedWith) != name) return;
    const fs::path path = file.parent_path() / name;
    const auto isSavedWith = [&](const std::optional<std::string>& bytes) {
      return bytes && SavedWith(name, *bytes) == *savedWith;
    };
    try {
      if (!isSavedWith(ReadStaged(path, kLargestReadFile))) return;
      // One that cannot be read is the reader's to set aside.
      if (isSavedWith(ReadFileIfAny(path, kLargestReadFile))) return;
      CommitReplacement(path);
      Log::Info("The save that was under way when the game stopped is finished: {}", path.string());
    } catch (const std::exception& error) {
      Log::Warning("The save that was under way when the game stopped could not be finished: {}", error.what());
    }
  }

  void Save(bool withCompanion) {
    // One asked for while the companion's bytes are made is this one.
    if (isSaving) return;
    const bool hadFailed = hasFailed->exchange(false);
    if (!hasChanged && !hadFailed && !(withCompanion && companion)) return;
    Write write{.preferences = file, .hasFailed = hasFailed};
    if (companion) {
      std::optional<std::string> bytes;
      try {
        isSaving = true;
        bytes = companion->bytes();
        isSaving = false;
      } catch (const std::exception& error) {
        isSaving = false;
        LogFailure(error);
        *hasFailed = true;
        return;
      }
      if (bytes) {
        Set(kSavedWithKey, SavedWith(companion->fileName, *bytes));
        lastCompanion = {file.parent_path() / companion->fileName, std::move(*bytes), companion->largest,
                         companion->report};
      }
    }
    // The preferences vouch for the newest companion bytes, so they are never written without them: the save that
    // wrote those may have failed, or may give way to this one before it begins.
    write.companion = lastCompanion;
    write.text = Preferences::ToText(values);
    hasChanged = false;
    Service<SaveWriter>().Post(std::move(write));
  }

  // One that cannot be moved now is moved before anything is written over it.
  void SetAside() const {
    try {
      if (const std::optional<std::filesystem::path> aside = MoveAside(file)) KeptAs(*aside);
    } catch (const std::exception& error) {
      Log::Error("The preferences are unreadable and could not be set aside: {}", error.what());
    }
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
  std::optional<Preferences::Companion> companion;
  // Those of the newest save with the companion, which the preferences vouch for.
  std::optional<Write::Companion> lastCompanion;
  bool isSaving = false;
  // Set on the saving thread.
  std::shared_ptr<std::atomic<bool>> hasFailed = std::make_shared<std::atomic<bool>>(false);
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
  // They vouch for no companion any more.
  store.lastCompanion.reset();
  store.hasChanged = true;
}

void Preferences::Accompany(Companion companion) {
  Store& store = Service<Store>();
  store.FinishCutSave(companion.fileName);
  store.companion = std::move(companion);
}

void Preferences::StopAccompanying() {
  if (Store* store = FindService<Store>()) store->companion.reset();
}

void Preferences::Save() {
  if (Store* store = FindService<Store>()) store->Save(false);
}

void Preferences::SaveWithCompanion() {
  if (Store* store = FindService<Store>()) store->Save(true);
}

void Preferences::AwaitSaved() {
  if (SaveWriter* writer = FindService<SaveWriter>()) writer->Await();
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
