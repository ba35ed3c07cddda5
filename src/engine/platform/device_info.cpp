/*
 * Gathers the facts that describe the machine: its model, memory, language and a stable id. The
 * `DeviceInfo` constructor asks SDL, the environment, `uname` and two system files, and falls back
 * to a plainer answer where one of them is silent. `LanguageOfLocale` needs none of this state and
 * works on any locale name.
 */
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/content/settings.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

// Empty when the file cannot be read.
std::string FirstLineOf(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return Trim(line);
}

// Takes the first variable that is set and not empty, in the order gettext gives them. With none,
// the answer is "C", which `LanguageOfLocale` maps to English.
std::string MessageLocale() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return "C";
}

// Without a product name the model reads like "Linux x86_64".
std::string ModelName(const utsname& system) {
  const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
  return product.empty() ? fmt::format("{} {}", system.sysname, system.machine) : product;
}

// A digest, so that the machine's own id never leaves it.
std::string UniqueId(const utsname& system) {
  // Each byte is mixed into the digest, which seeds a stream whose first number is the next
  // digest, so the order of bytes counts as well. Changing the parts, their order or
  // `RandomStream` changes the ids of existing machines, and so does renaming the host.
  std::uint64_t digest = 0;
  // Unsigned, since a negative `char` would widen with its upper bits set and alter the whole
  // digest.
  for (const unsigned char byte : Settings::Get().productName + FirstLineOf("/etc/machine-id") + system.nodename) {
    digest = RandomStream(digest ^ byte).Next();
  }
  return fmt::format("{:016x}", digest);
}

}  // namespace

DeviceLanguage LanguageOfLocale(std::string_view locale) {
  using enum DeviceLanguage;
  // A longer prefix stands before a shorter one.
  static constexpr std::pair<std::string_view, DeviceLanguage> kPrefixes[] = {{"zh_hant", ChineseTraditional},
                                                                              {"zh_tw", ChineseTraditional},
                                                                              {"zh_hk", ChineseTraditional},
                                                                              {"zh_mo", ChineseTraditional},
                                                                              {"zh_hans", ChineseSimplified},
                                                                              {"zh_cn", ChineseSimplified},
                                                                              {"zh_sg", ChineseSimplified},
                                                                              {"zh", Chinese},
                                                                              {"c", English},
                                                                              {"posix", English},
                                                                              {"en", English},
                                                                              {"fr", French},
                                                                              {"de", German},
                                                                              {"id", Indonesian},
                                                                              {"ja", Japanese},
                                                                              {"ko", Korean},
                                                                              {"pt", Portuguese},
                                                                              {"ru", Russian},
                                                                              {"es", Spanish},
                                                                              {"vi", Vietnamese}};
  // Cuts off encoding, modifier and later list entries: "pt_BR.UTF-8" becomes "pt_br_" and "de:en"
  // becomes "de_". The added underscore lets a bare name end like one with a region.
  const std::string name = ReplaceAll(ToLower(locale.substr(0, locale.find_first_of(".@:"))), "-", "_") + '_';
  for (const auto& [prefix, language] : kPrefixes) {
    // The prefix must end at an underscore, so "ca_es_" is not taken for "c" and comes out as
    // `Other`. No prefix ends in one itself, so the index stays inside the name.
    if (name.starts_with(prefix) && name[prefix.size()] == '_') return language;
  }
  return Other;
}

// `systemMemoryMb` is declared before `graphicsMemoryMb`, whose default divides it: 8192 gives
// 2048. Swapping the two members would read a value not yet set.
DeviceInfo::DeviceInfo() : systemMemoryMb(SDL_GetSystemRAM()), language(LanguageOfLocale(MessageLocale())) {
  // Zeroed, so that the names are empty strings if `uname` fails.
  utsname system{};
  uname(&system);
  model = ModelName(system);
  uniqueId = UniqueId(system);
  advertising.error = "This platform has no advertising identifier";
}

}  // namespace engine
