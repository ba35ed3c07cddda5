// Links, the feedback mail and sharing.

#include <cctype>

#include "engine/content/settings.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/render/display.h"
#include "match/debug_mode.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

// A link that cannot be opened ends in the log, so callers neither catch anything nor learn of the
// failure.
void OpenLink(const std::string& url) {
  try {
    Device::OpenUrl(url);
  } catch (const std::exception& error) {
    Log::Error("Unable to open URL: {}", error.what());
  }
}

std::string DescribeDevice() {
  const DeviceInfo& device = Device::Info();
  const GraphicsInfo graphics = Display::Info();
  return fmt::format(
      "\nDevice Model: {}\nSystem Memory: {}\nGraphics Memory: {}"
      "\nGraphics Name: {}\nGraphics Vendor: {}\nGraphics Version: {}",
      device.model, device.systemMemoryMb, device.graphicsMemoryMb, graphics.name, graphics.vendor, graphics.version);
}

}  // namespace

void UIManager::OpenUrl(const std::string& url) { OpenLink(url); }

void UIManager::OpenStorePage() {
  if (!shareUrl.empty()) OpenLink(shareUrl);
}

// Percent-encodes byte by byte, leaving only ASCII letters, digits and "-_.~" as they are. A space
// becomes "%20", and a two-byte UTF-8 letter such as é becomes "%c3%a9".
std::string UIManager::escapeURL(std::string_view url) {
  std::string escaped;
  for (const char letter : url) {
    // `std::isalnum` is undefined for negative values, which a plain char may hold. The unsigned
    // byte avoids that, and the 0x80 test keeps the locale from admitting non-ASCII letters.
    const auto byte = static_cast<unsigned char>(letter);
    const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || Contains("-_.~", {&letter, 1});
    escaped += isPlain ? std::string(1, letter) : fmt::format("%{:02x}", byte);
  }
  return escaped;
}

void UIManager::Feedback(const std::string& data) {
  const std::string subject = "Feedback from " + Settings::Get().productName;
  const std::string body = "Please enter your message here\n\n\n\n\n" + data + "!!! Please DO NOT modify this: \n" +
                           appVerstionDetail() + DescribeDevice();
  // The copy field brings its own "&", so without an address the query starts cleanly at
  // "subject=".
  const std::string copy = instance->emailCC.empty() ? "" : "cc=" + instance->emailCC + "&";
  // Subject and body must be escaped: a raw "&" in `data` would end the body early, and line
  // breaks are not allowed in a link.
  OpenLink(fmt::format("mailto:{}?{}subject={}&body={}", instance->email, copy, escapeURL(subject), escapeURL(body)));
}

void UIManager::Share(const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&, const std::string&) {
  DebugMode::Log("No sharing set up for this platform.");
}
