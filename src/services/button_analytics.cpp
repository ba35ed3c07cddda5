/*
 * Logs a click event, named after the component's object, whenever its button is pressed.
 */
#include "services/button_analytics.h"

#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/ui/control.h"
#include "services/analytics_manager.h"

void ButtonAnalytics::Describe(engine::Fields& fields) { fields("button", button); }

void ButtonAnalytics::OnCreate() {
  // A button given through the fields wins; with none at all, nothing is logged.
  if (!button) button = GetComponent<engine::Button>();
  if (button) button->onClick.Add(this, &ButtonAnalytics::LogClick);
}

void ButtonAnalytics::LogClick() { AnalyticsManager::LogEvent(engine::ToLower(Name()) + "_click"); }
