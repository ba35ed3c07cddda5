/*
 * Answers questions about the device and passes links on to the system, with everything it
 * remembers in one `DeviceState` service. Reachability comes from a pinned value if there is one,
 * otherwise from the network interfaces, whose last result is kept for two seconds. Building the
 * state reads the application's options, so an application must be running by then.
 */
#include "engine/platform/device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"

namespace engine {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr double kNetworkCheckSeconds = 2;
// Any other kind of link could make the system open a file or run a program.
constexpr std::string_view kLinkSchemes[] = {"http://", "https://", "mailto:", "market://", "itms-apps://"};

const Options& GetOptions() { return Application::Current().GetOptions(); }

struct DeviceState {
  DeviceState() {
    if (GetOptions().headless) forcedReachability = Reachability::LocalAreaNetwork;
    // Stands after the headless case so that it wins when both options are set.
    if (GetOptions().offline) forcedReachability = Reachability::NotReachable;
  }

  std::optional<Reachability> forcedReachability;
  Reachability reachability = Reachability::NotReachable;
  double nextNetworkCheck = 0;
  int targetFrameRate = kDefaultFrameRate;
  std::vector<std::string> openedUrls;
  int vibrations = 0;
};

DeviceState& State() { return Service<DeviceState>(); }

// The enumerators rise from `NotReachable` to `LocalAreaNetwork`, so `max` keeps the better link:
// a running `wwan0` beside a running `eth0` gives `LocalAreaNetwork`. A failed query counts as no
// network.
Reachability InspectNetworkInterfaces() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::NotReachable;
  Reachability best = Reachability::NotReachable;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    const bool hasAddress =
        each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
    // An interface is listed once for each address family, and `ifa_addr` may be null. Loopback is
    // skipped because it runs even on a machine with no network.
    if (!hasAddress || !(each->ifa_flags & IFF_RUNNING) || (each->ifa_flags & IFF_LOOPBACK)) continue;
    const bool isModem = std::string_view(each->ifa_name).starts_with("ww");
    best = std::max(best, isModem ? Reachability::CarrierDataNetwork : Reachability::LocalAreaNetwork);
  }
  freeifaddrs(interfaces);
  return best;
}

}  // namespace

DeviceInfo& Device::Info() { return Service<DeviceInfo>(); }

Reachability Device::NetworkReachability() {
  DeviceState& state = State();
  if (state.forcedReachability) return *state.forcedReachability;
  // The starting value of 0 makes the first call inspect; a check at 10 seconds then holds its
  // answer until 12.
  if (Time::RealNow() >= state.nextNetworkCheck) {
    state.reachability = InspectNetworkInterfaces();
    state.nextNetworkCheck = Time::RealNow() + kNetworkCheckSeconds;
  }
  return state.reachability;
}

void Device::ForceReachability(Reachability reachability) { State().forcedReachability = reachability; }

// An empty optional equals no value, so a device that merely has no network does not count as
// forced offline.
bool Device::IsForcedOffline() { return State().forcedReachability == Reachability::NotReachable; }

void Device::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

int Device::TargetFrameRate() { return State().targetFrameRate; }

void Device::OpenUrl(const std::string& url) {
  const std::string lowered = ToLower(url);
  if (std::ranges::none_of(kLinkSchemes, [&](std::string_view scheme) { return lowered.starts_with(scheme); })) {
    throw std::invalid_argument("not a web, mail or store link: " + url);
  }
  Log::Info("Opening {}", url);
  if (!GetOptions().headless && SDL_OpenURL(url.c_str()) != 0) throw std::runtime_error(SDL_GetError());
  // Reached only when the link was accepted or the run is headless; a refused link throws first
  // and is not recorded.
  State().openedUrls.push_back(url);
}

const std::vector<std::string>& Device::OpenedUrls() { return State().openedUrls; }

void Device::Vibrate() {
  Log::Info("Vibrating");
  ++State().vibrations;
}

int Device::VibrationCount() { return State().vibrations; }

}  // namespace engine
