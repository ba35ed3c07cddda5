#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/prelude.h"

namespace engine {
class Text;
}
class UILocalizedText;

struct LocalizationCode {
  // Names the table: "resources/<code>.json".
  std::string code;
  std::string name;
};

// True when the table asked for was loaded, false when English stands in for it.
using SetLocalizedEvent = Delegate<bool>;

// Chooses the language, holds its table of texts and keeps every localized label up to date.
class LocalizedManager final : public engine::Component {
 public:
  static const std::vector<LocalizationCode> languages;

  static inline Static<Ref<LocalizedManager>> instance;
  // The code of the loaded language, and its table.
  static inline Static<std::string> stringCode;
  static inline Static<std::map<std::string, std::string>> localizedData;
  // An optional label for the language's name.
  static inline Static<Ref<engine::Text>> currentName;
  static inline Static<SetLocalizedEvent> onSetLocalized;

  // The text of `key`: "..." with no table, and the key's own words when the table lacks it. `go` names the asker in
  // that error.
  static std::string Key(const std::string& key, Ref<SceneObject> go = nullptr);

  // An entry of `languages`, or null.
  static const LocalizationCode* Current();
  static void SetCurrent(const LocalizationCode* language) { current = language; }

  // Stores the choice and loads its table. An empty code stands for the device's language.
  static void SetLocalized(std::string code);
  // An empty name stands for the stored choice.
  static void LoadLocalized(std::string fileName);
  // Steps through `languages`, wrapping at either end.
  void NextLanguage(int next);

  // False when the label was known already.
  static bool Register(UILocalizedText& ui);
  static void UpdateText(UILocalizedText& ui);
  static void UpdateAllText();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  static void FallBackToEnglish(const std::string& missingName);
  void Choose(const std::string& code) { SetLocalized(code); }

  static inline Static<const LocalizationCode*> current{nullptr};
  static inline Static<std::vector<Ref<UILocalizedText>>> uiTextList;

  bool dontDestroyOnLoad = false;
  bool loadAtStart = true;
};
