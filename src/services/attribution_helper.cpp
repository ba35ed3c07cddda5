/*
 * Keeps a running count for each event and sends the counts to the attribution client. LoadEvent
 * fills the shared map from the preferences and has to run before counts can rise. Log then raises
 * and saves a count, sends it under the event's plain name, and sends it again under a numbered
 * label when it is a milestone.
 */
#include "services/attribution_helper.h"

#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/online/analytics_clients.h"
#include "engine/online/online.h"
#include "engine/platform/preferences.h"

using namespace engine;

namespace {

using eventId = AttributionHelper::eventId;

// Higher counts share one label.
constexpr int kHighestNamedCount = 10;
constexpr int kBannerMilestoneStep = 10;
constexpr int kFullScreenMilestoneStep = 5;

AttributionClient& Client() { return Online::Get<AttributionClient>(); }

// Each of the first few counts is one, and after them every round number.
bool IsMilestone(eventId id, int count) {
  // Banners use a step of 10, so 1 to 10, 20 and 30 are milestones. The rest use 5: 1 to 5, 10 and
  // 15 are, 7 is not.
  const bool isBanner = id == eventId::ad_banner_show || id == eventId::ad_banner_click;
  const int step = isBanner ? kBannerMilestoneStep : kFullScreenMilestoneStep;
  return count < step || count % step == 0;
}

}  // namespace

void AttributionHelper::LoadEvent() {
  for (const EnumNames::Member& member : MemberNames(eventId{}).Members()) {
    // The member's name is the storage key, so renaming a member loses its saved count.
    eventDic[static_cast<eventId>(member.value)] = Preferences::GetInt(member.name);
  }
}

void AttributionHelper::SaveEvent() {
  for (const auto& [id, count] : eventDic) Preferences::SetInt(NameOf(id), count);
  Preferences::Save();
}

int AttributionHelper::SetEvent(eventId id, bool autoSave) {
  // Without this test `[]` would add the event at 0, and saving would overwrite the stored count.
  if (!eventDic.contains(id)) return 0;
  const int count = eventDic[id] = SaturatingAdd(eventDic[id], 1);
  if (autoSave) {
    Preferences::SetInt(NameOf(id), count);
    Preferences::Save();
  }
  return count;
}

void AttributionHelper::Log(eventId id) {
  if (!instance && eventDic.empty()) return;
  try {
    const std::string name = NameOf(id);
    const int count = SetEvent(id, true);
    // Names with "af_" go out only under their numbered labels.
    if (!name.starts_with("af_")) SendCount(name, id, count);
    // These two are sent under the plain name alone, each time.
    if (id == eventId::session || id == eventId::level_up) return;

    // Count 10 of `ad_banner_show` is labelled "ad_banner_show_10", and count 20
    // "ad_banner_show_N".
    const std::string label = name + "_" + (count <= kHighestNamedCount ? std::to_string(count) : "N");
    if (IsMilestone(id, count)) {
      SendCount(label, id, count);
    } else {
      Log::Info("{}Log {} RETURN {}", TAG.Value(), label, count);
    }
  } catch (const std::exception& error) {
    Log::Error("{}Log {}", TAG.Value(), error.what());
  }
}

void AttributionHelper::SendCount(const std::string& label, eventId id, int count) {
  // The parameter's key is the event's own name even for a milestone, so "ad_banner_show_n"
  // carries `ad_banner_show` with 20.
  Client().SendEvent(ToLower(label), {{NameOf(id), count}});
  Log::Info("{}Log {} {}", TAG.Value(), label, count);
}

void AttributionHelper::LogUser(const std::string& eventName, const UserData*) {
  if (!instance) return;
  Client().SendEvent(ToLower(eventName), {});
  Log::Info("{}LogUser {}", TAG.Value(), eventName);
}

void AttributionHelper::OnCreate() {
  TAG = "[" + Name() + "] ";
  instance = this;
}

void AttributionHelper::OnStart() {
  try {
    Client().SetDebugging(false);
  } catch (const std::exception& error) {
    Log::Error("{} Init Exception: {}", TAG.Value(), error.what());
  }
}

void ATTHelper::Describe(Fields& fields) { fields("checkAtStart", checkAtStart); }
