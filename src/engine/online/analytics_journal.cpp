#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/text.h"
#include "engine/online/analytics_clients.h"
#include "engine/platform/application.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kRotationSize = 4 << 20;

Json ToJson(const OnlineValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  // By way of its text, or 0.1 would be written as 0.10000000149.
  const std::optional<double> real = ParseNumber(TextOf(value));
  return real ? Json(*real) : Json();
}

// The file that all embedded clients share, one JSON line for each entry. A full one replaces "analytics.1.jsonl".
class Journal {
 public:
  void Append(const char* service, const std::string& name, const OnlineValues& values) {
    Json line{{"service", service}, {"name", name}, {"values", Json::object()}};
    for (const auto& [key, value] : values) line["values"][key] = ToJson(value);

    if (isOff) return;
    try {
      if (!file) Open();
      if (file->Size() >= kRotationSize) Rotate();
      file->AppendLine(line.dump(-1, ' ', false, Json::error_handler_t::replace));
    } catch (const std::system_error&) {
      if (!std::exchange(hasWarned, true)) Log::Warning("[Analytics] Cannot write {}", path.string());
    }
  }

 private:
  // Anything but a file at that name turns the journal off for the run. Any other failure, such as a full disk or a
  // folder that cannot be read yet, is tried again at the next entry.
  void Open() {
    try {
      file.emplace(path);
    } catch (const std::system_error&) {
      std::error_code unknown;
      const std::filesystem::file_status status = std::filesystem::symlink_status(path, unknown);
      isOff = std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
      throw;
    }
  }

  void Rotate() {
    file.reset();
    std::error_code error;
    std::filesystem::rename(path, path.parent_path() / "analytics.1.jsonl", error);
    if (error) std::filesystem::remove(path, error);
    Open();
  }

  const std::filesystem::path path = Application::Current().DataFolder() / "analytics.jsonl";
  std::optional<AppendedFile> file;
  bool isOff = false;
  bool hasWarned = false;
};

class JournalSink final : public EventSink {
  void Send(const std::string& name, const OnlineValues& values) override {
    Service<Journal>().Append("engine", name, values);
  }
};

class JournalAnalytics final : public AnalyticsClient {
  void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }

  void LogEvent(const std::string& name, const OnlineValues& parameters) override {
    if (isCollecting) Service<Journal>().Append("analytics", name, parameters);
  }

  void SetUserProperty(const std::string& name, const std::string& value) override {
    if (isCollecting) Service<Journal>().Append("user_property", name, {{"value", value}});
  }

  bool isCollecting = true;
};

class JournalAttribution final : public AttributionClient {
  void SendEvent(const std::string& name, const OnlineValues& values) override {
    OnlineValues texts;
    for (const auto& [key, value] : values) texts.emplace_back(key, TextOf(value));
    Service<Journal>().Append("attribution", name, texts);
  }
};

}  // namespace

std::unique_ptr<EventSink> EventSink::Embedded() { return std::make_unique<JournalSink>(); }
std::unique_ptr<AnalyticsClient> AnalyticsClient::Embedded() { return std::make_unique<JournalAnalytics>(); }
std::unique_ptr<AttributionClient> AttributionClient::Embedded() { return std::make_unique<JournalAttribution>(); }

}  // namespace engine
