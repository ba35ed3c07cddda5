#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

namespace engine {

NAMED_ENUM(Platform, Desktop, Android, IPhone);
NAMED_ENUM(Reachability, NotReachable, CarrierDataNetwork, LocalAreaNetwork);
NAMED_ENUM(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown);
NAMED_ENUM(DeviceLanguage, Other, English, Chinese, ChineseSimplified, ChineseTraditional, French, German, Indonesian,
           Japanese, Korean, Portuguese, Russian, Spanish, Vietnamese);

// The language of a locale name such as "pt_BR.UTF-8".
DeviceLanguage LanguageOfLocale(std::string_view locale);

// What stays the same for a whole run. The graphics card is described by render/.
struct DeviceInfo {
  struct Advertising {
    std::string id;
    bool isTrackingEnabled = false;
    // Why there is no id.
    std::string error;
  };

  // Asks the system.
  DeviceInfo();

  Platform platform = Platform::Desktop;
  std::string model;
  int systemMemoryMb;
  // An estimate, since the driver does not tell: the share of the system's memory that built-in graphics may take.
  int graphicsMemoryMb = systemMemoryMb / 4;
  DeviceLanguage language;
  // Stable on one machine, and of no use for recognising that machine anywhere but in this product.
  std::string uniqueId;
  Advertising advertising;
};

// The machine that the application runs on.
class Device {
 public:
  // Writable, so that a test can pose as another device.
  static DeviceInfo& Info();

  static Reachability NetworkReachability();
  static bool IsOnline() { return NetworkReachability() != Reachability::NotReachable; }
  // Pins what `NetworkReachability` answers. While that is `NotReachable`, HTTP requests fail.
  static void ForceReachability(Reachability reachability);
  static bool IsForcedOffline();

  // A window taller than wide is portrait.
  static DeviceOrientation Orientation();
  // Whether a device that turns may turn the screen to each landscape side.
  static void SetAutoRotation(bool toLandscapeLeft, bool toLandscapeRight);
  static void SetNeverSleep(bool neverSleep);

  // The most frames a second that `Application::Run` makes; 0 or less means the default, 60.
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();

  // Hands a link to the system. Throws when it is not a web, mail or store link, or when the system refuses it.
  // When headless, it is only logged and recorded.
  static void OpenUrl(const std::string& url);
  static const std::vector<std::string>& OpenedUrls();

  // Logged and counted; a desktop has no motor to drive.
  static void Vibrate();
  static int VibrationCount();
};

}  // namespace engine
