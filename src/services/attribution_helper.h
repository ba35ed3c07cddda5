#pragma once

#include <map>
#include <string>

#include "engine/prelude.h"

class UserData;

// Counts events for the install-attribution service, and reports the counts that are milestones.
class AttributionHelper final : public engine::Component {
 public:
  NAMED_MEMBER_ENUM(eventId, ad_banner_show, ad_banner_click, ad_interstitial_show, ad_interstitial_click,
                    ad_videorewared_show, ad_videorewared_click, session, level_up, af_inters, af_rewarded);

  static inline Static<Ref<AttributionHelper>> instance;
  // Empty until `LoadEvent`. The preferences keep each count under its event's name.
  static inline Static<std::map<eventId, int>> eventDic;

  static void LoadEvent();
  static void SaveEvent();
  // Counts one more and gives the count; 0 until `LoadEvent`.
  static int SetEvent(eventId id, bool autoSave);

  // Counts the event and sends it.
  static void Log(eventId id);
  static void LogUser(const std::string& eventName, const UserData* userData);

  void OnCreate() override;
  void OnStart() override;

 private:
  static void SendCount(const std::string& label, eventId id, int count);

  static inline Static<std::string> TAG;
};

// The place for the prompt that asks leave to track, on a platform that has one.
class ATTHelper final : public engine::Component {
 public:
  void CheckATT() {}

  void Describe(engine::Fields& fields) override;

 private:
  bool checkAtStart = true;
};
