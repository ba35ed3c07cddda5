/*
 * Turns text keys into words of the chosen language. A choice enters through `SetLocalized`, which
 * stores the code; `LoadLocalized` then replaces the table, and `UpdateAllText` rewrites the
 * registered labels. When no file bears the code's name, English is stored and loaded instead.
 * Table, code and labels are static, but `Key` answers "..." until `OnCreate` has set an instance
 * and a table is loaded.
 */
#include "data/localized_manager.h"

#include "data/ui_localized_text.h"
#include "engine/content/resources.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr const char* kChoiceKey = "localize";
constexpr const char* kEnglish = "en-UK";

struct LocalizationItem {
  // Optional, so that an item without a key can be told from one whose key is empty.
  std::optional<std::string> key;
  std::string value;

  void Describe(Fields& fields) {
    fields("key", key);
    fields("value", value);
  }
};

struct LocalizationData {
  std::vector<LocalizationItem> items;

  void Describe(Fields& fields) { fields("items", items).Required(); }
};

// Chinese with no script given counts as simplified; a language that is not listed gets English.
const char* CodeOf(DeviceLanguage language) {
  switch (language) {
    case DeviceLanguage::Chinese:
    case DeviceLanguage::ChineseSimplified:
      return "zh-Hans";
    case DeviceLanguage::ChineseTraditional:
      return "zh-Hant";
    case DeviceLanguage::French:
      return "fr-FR";
    case DeviceLanguage::German:
      return "de-DE";
    case DeviceLanguage::Indonesian:
      return "id-ID";
    case DeviceLanguage::Japanese:
      return "ja-JP";
    case DeviceLanguage::Korean:
      return "ko-KR";
    case DeviceLanguage::Portuguese:
      return "pt-BR";
    case DeviceLanguage::Russian:
      return "ru-RU";
    case DeviceLanguage::Spanish:
      return "es-ES";
    case DeviceLanguage::Vietnamese:
      return "vi-VN";
    default:
      return kEnglish;
  }
}

void StoreChoice(const std::string& code) {
  Preferences::SetString(kChoiceKey, code);
  Preferences::Save();
}

// Empty when the file is not a table.
std::map<std::string, std::string> ReadTable(const TextAsset& file) {
  std::map<std::string, std::string> table;
  try {
    for (const LocalizationItem& item : FromJson<LocalizationData>(file.text, file.name).items) {
      if (!item.key) {
        Log::Error("[LocalizationHelper] SetLocalized: an item has no key");
      } else if (!table.emplace(*item.key, item.value).second) {
        Log::Error("{} is EXIT", *item.key);
      }
    }
  } catch (const ContentError& error) {
    Log::Error("[LocalizationHelper] SetLocalized: {}", error.what());
  }
  return table;
}

}  // namespace

// `NextLanguage` steps in this order, and `current` points into the list.
const std::vector<LocalizationCode> LocalizedManager::languages{
    {kEnglish, "English"},   {"de-DE", "Deutsch"},    {"es-ES", "Español"}, {"fr-FR", "Français"},
    {"id-ID", "Indonesian"}, {"ja-JP", "日本"},       {"ko-KR", "한국어"},  {"pt-BR", "Português"},
    {"ru-RU", "Русский"},    {"vi-VN", "Tiếng Việt"}, {"zh-Hans", "中国"},  {"zh-Hant", "中國"}};

std::string LocalizedManager::Key(const std::string& key, Ref<SceneObject> go) {
  if (!instance || localizedData.empty()) return "...";
  if (const auto entry = localizedData.find(key); entry != localizedData.end()) return entry->second;
  // A missing "base_start" is shown as "start".
  const std::string words = ReplaceAll(key, "base_", "");
  Log::Error("[LocalizationHelper] {} not found {}{}", words, stringCode.Value(), go ? " " + go->name : "");
  return words;
}

// Looks the code up once and keeps the pointer until the next load clears it. A code that is not
// in the list gives null and is searched for again on the next call.
const LocalizationCode* LocalizedManager::Current() {
  if (!current) {
    const auto loaded = std::ranges::find(languages, stringCode.Value(), &LocalizationCode::code);
    if (loaded != languages.end()) current = &*loaded;
  }
  return current;
}

void LocalizedManager::SetLocalized(std::string code) {
  stringCode = code.empty() ? CodeOf(Device::Info().language) : std::move(code);
  StoreChoice(stringCode);
  LoadLocalized(stringCode);
}

void LocalizedManager::LoadLocalized(std::string fileName) {
  // A given name leaves `stringCode` as it was, which is why `SetLocalized` sets it before
  // calling.
  if (fileName.empty()) stringCode = fileName = Preferences::GetString(kChoiceKey, kEnglish);
  current = nullptr;
  // Cleared before the file is looked for, so that a failed load leaves no texts of the previous
  // language.
  localizedData.clear();
  if (const Asset<TextAsset> file = Resources::Load<TextAsset>(fileName)) {
    localizedData = ReadTable(*file);
    // Listeners can already look up the new texts, but the labels still show the old ones until
    // `UpdateAllText` below.
    onSetLocalized(true);
  } else {
    FallBackToEnglish(fileName);
  }
  UpdateAllText();
}

void LocalizedManager::FallBackToEnglish(const std::string& missingName) {
  Log::Warning("Cannot find file! {}.json", missingName);
  StoreChoice(kEnglish);
  // Stops when English itself is missing, since asking for it again would recurse without end. The
  // table stays empty.
  if (missingName == kEnglish) return Log::Error("!!! Cannot find file! {}.json in Resources folder", missingName);
  SetLocalized(kEnglish);
  // The nested load has already announced true for English, so listeners hear true and then this
  // false.
  onSetLocalized(false);
}

void LocalizedManager::NextLanguage(int next) {
  if (!Current()) return;
  // A step past an end lands on the entry at the opposite end, however far it went: from index 10
  // of 12, a step of 3 gives 13 and so the first entry.
  const std::ptrdiff_t position = Current() - languages.data() + next;
  const LocalizationCode& language = position < 0                        ? languages.back()
                                     : position >= std::ssize(languages) ? languages.front()
                                                                         : languages[position];
  SetLocalized(language.code);
}

bool LocalizedManager::Register(UILocalizedText& ui) {
  // Null references are dropped first, so that the list does not fill up with them.
  std::erase(uiTextList.Value(), nullptr);
  if (std::ranges::count(uiTextList, Ref<UILocalizedText>(ui)) > 0) return false;
  uiTextList.emplace_back(ui);
  return true;
}

void LocalizedManager::UpdateText(UILocalizedText& ui) {
  // A label without a key keeps the text it has.
  if (!ui.Key().empty()) ui.SetText(Key(ui.Key(), ui.Object()));
}

void LocalizedManager::UpdateAllText() {
  if (instance && currentName && Current()) currentName->SetText(Current()->name);
  // No label may be registered while this runs, because growing the list would invalidate the
  // loop.
  for (const Ref<UILocalizedText>& ui : uiTextList) {
    if (ui) UpdateText(*ui);
  }
}

void LocalizedManager::Describe(Fields& fields) {
  fields("dontDestroyOnLoad", dontDestroyOnLoad);
  fields("loadAtStart", loadAtStart);
  fields.ActionWith("SetLocalized", &LocalizedManager::Choose);
  fields.ActionWith("NextLanguage", &LocalizedManager::NextLanguage);
}

void LocalizedManager::OnCreate() {
  // The first instance stays; a later one is not kept across loads, though its `OnStart` still
  // runs.
  if (instance) return;
  instance = this;
  if (dontDestroyOnLoad) Object().KeepAcrossLoads();
}

void LocalizedManager::OnStart() {
  // Reads the choice without naming a fallback, so that an empty answer selects the device's
  // language rather than English.
  if (loadAtStart) SetLocalized(Preferences::GetString(kChoiceKey));
}
