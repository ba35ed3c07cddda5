#pragma once

#include <memory>
#include <string>

#include "engine/online/online_value.h"

// The embedded client of each writes to the data folder's "analytics.jsonl".
namespace engine {

// The engine's own analytics.
class EventSink {
 public:
  static std::unique_ptr<EventSink> Embedded();
  virtual ~EventSink() = default;

  virtual void Send(const std::string& name, const OnlineValues& values) = 0;
};

// The analytics of the cloud services.
class AnalyticsClient {
 public:
  // The names that the service's own reports are built on.
  static constexpr const char* kSignUpMethodProperty = "sign_up_method";
  static constexpr const char* kLevelUpEvent = "level_up";
  static constexpr const char* kEarnCurrencyEvent = "earn_currency";
  static constexpr const char* kSpendCurrencyEvent = "spend_currency";
  static constexpr const char* kLevelParameter = "level";
  static constexpr const char* kValueParameter = "value";
  static constexpr const char* kCurrencyParameter = "currency";

  static std::unique_ptr<AnalyticsClient> Embedded();
  virtual ~AnalyticsClient() = default;

  virtual void SetCollectionEnabled(bool isEnabled) = 0;
  virtual void SetSessionTimeout(double /*seconds*/) {}
  virtual void LogEvent(const std::string& name, const OnlineValues& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// Tells the campaign that brought a player what that player does.
class AttributionClient {
 public:
  static std::unique_ptr<AttributionClient> Embedded();
  virtual ~AttributionClient() = default;

  virtual void SetDebugging(bool /*isOn*/) {}
  // The service takes every value as text.
  virtual void SendEvent(const std::string& name, const OnlineValues& values) = 0;
};

}  // namespace engine
