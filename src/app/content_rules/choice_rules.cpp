/*
 * Looks for content that would clash with what a player has chosen: catalog items that come
 * already selected, and toggles, sliders and skill cards of the first scene that share a name.
 */
#include <set>

#include "app/content_rules/rules.h"
#include "ui/screens/ui_card_skill.h"
#include "ui/widgets/ui_slider.h"
#include "ui/widgets/ui_toggle.h"

using namespace engine;

namespace {

// The calls share `taken`, so a toggle and a slider cannot have the same name either. The first to
// claim a name keeps it, and those after it are reported.
template <class T>
void ClaimNames(const InspectedScene& scene, std::set<std::string>& taken, Problems& problems) {
  for (const Ref<T>& control : scene.All<T>()) {
    if (!taken.insert(control->Name()).second) problems.Add(scene.Where(*control), "needs a name of its own");
  }
}

}  // namespace

void ContentRules::CheckChoices(const InspectedScene& firstScene, Problems& problems) {
  ForEachValue({"catalogs"}, [&](const ContentNode& value) {
    if (value.Key() == "isSelected" && value.AsBool()) {
      problems.Add(value.Where(), "a selected item would override the player's saved choice");
    }
  });

  // Toggles and sliders are stored under their names, and a card's name is the id of its tweens.
  std::set<std::string> taken;
  ClaimNames<UIToggle>(firstScene, taken, problems);
  ClaimNames<UISlider>(firstScene, taken, problems);
  ClaimNames<UICardSkill>(firstScene, taken, problems);
}
