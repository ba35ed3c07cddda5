/*
 * Holds the analytics part of CloudHelper: setup, user properties, free-form events and the level
 * and currency events. InitializeCloud runs the setup once the dependencies are available, and the
 * other calls check those dependencies themselves before they touch the client.
 */
#include "data/data_manager.h"
#include "engine/core/text.h"
#include "engine/online/analytics_clients.h"
#include "engine/online/online.h"
#include "match/debug_mode.h"
#include "services/cloud_helper.h"
#include "services/event_names.h"

using namespace engine;

namespace {

constexpr double kSessionTimeout = 30 * 60;

AnalyticsClient& Client() { return Online::Get<AnalyticsClient>(); }

// The service knows numbers and texts only.
OnlineValue ToParameter(const OnlineValue& value) {
  // Numbers pass unchanged and texts become snake case. A value of another kind, such as an unset
  // one, is sent as empty text.
  if (std::holds_alternative<float>(value) || std::holds_alternative<std::int64_t>(value)) return value;
  const auto* text = std::get_if<std::string>(&value);
  return text ? EventNames::SnakeCase(*text) : "";
}

// Does not check the dependencies, so callers must do it first.
void LogCurrency(const char* eventName, int value, const std::string& name) {
  Client().LogEvent(eventName,
                    {{AnalyticsClient::kValueParameter, value}, {AnalyticsClient::kCurrencyParameter, name}});
}

}  // namespace

void CloudHelper::InitializeAnalytics() {
  AnalyticsClient& client = Client();
  client.SetCollectionEnabled(true);
  client.SetSessionTimeout(kSessionTimeout);
  if (const UserData* user = DataManager::UserData()) {
    // InitializeCloud has set the status by now, so this reports `Initialing`.
    client.LogEvent("initialize", {{"status", NameOf(Status())}, {"session", user->Session()}});
  }
  client.LogEvent("initialize", {{"status", "ok"}});
  client.SetUserProperty(AnalyticsClient::kSignUpMethodProperty, "Google");
  Log::Info("{}Analytics Initialized", kTag);
}

void CloudHelper::SetUser(const std::string& title, const OnlineValue& property) {
  if (!RequireDependencies()) return;
  // An unset property is refused rather than sent as blank text.
  if (std::holds_alternative<std::monostate>(property)) return Log::Error(kTag + NameOf(DependencyStatus()));
  Attempt("SetUser: ", [&] { Client().SetUserProperty(title, TextOf(property)); });
}

void CloudHelper::LogEvent(const std::string& eventName, const OnlineValues& dictionary) {
  // Debug mode is tested last, so missing dependencies are still logged as an error there.
  if (!RequireDependencies() || !EventNames::Require(eventName) || DebugMode::IsDebugMode()) return;
  OnlineValues parameters;
  // The key "placementName", for example, is sent as "placementname".
  for (const auto& [key, value] : dictionary) parameters.emplace_back(ToLower(key), ToParameter(value));
  Attempt("LogEvent: ", [&] { Client().LogEvent(ToLower(EventNames::Cut(eventName)), parameters); });
}

// Debug mode does not hold this event back, as it does in LogEvent.
void CloudHelper::LogLevelUp(int level) {
  if (RequireDependencies())
    Client().LogEvent(AnalyticsClient::kLevelUpEvent, {{AnalyticsClient::kLevelParameter, level}});
}

void CloudHelper::LogEarnVirtualCurrency(int value, const std::string& name) {
  if (RequireDependencies()) LogCurrency(AnalyticsClient::kEarnCurrencyEvent, value, name);
}

void CloudHelper::LogSpendVirtualCurrency(int value, const std::string& name) {
  if (RequireDependencies()) LogCurrency(AnalyticsClient::kSpendCurrencyEvent, value, name);
}
