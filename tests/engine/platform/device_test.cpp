/*
 * Checks how locale names map to languages and which links the device agrees to open.
 */
#include "engine/platform/device.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

TEST(Locale, NamesMapToLanguages) {
  using enum DeviceLanguage;
  // Region and encoding matter only for Chinese, where TW and CN choose the script. Of a list such
  // as fr:en the first entry counts, and kok must not pass for the Korean ko.
  const std::pair<const char*, DeviceLanguage> cases[] = {{"de_AT.UTF-8", German}, {"pt-BR", Portuguese},
                                                          {"fr:en", French},       {"zh_TW.Big5", ChineseTraditional},
                                                          {"zh", Chinese},         {"C.UTF-8", English},
                                                          {"kok_IN", Other},       {"zh_CN", ChineseSimplified},
                                                          {"cs_CZ", Other},        {"", Other}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

using Links = EngineTest;

TEST_F(Links, OnlyWebMailAndStoreLinksAreOpened) {
  for (const char* url : {"", "file:///bin/sh", "/bin/sh", "--help"}) {
    EXPECT_THROW(Device::OpenUrl(url), std::invalid_argument) << url;
  }
  Device::OpenUrl("mailto:help@example.com");
  // A single entry also shows that the refused links above were not recorded.
  EXPECT_EQ(Device::OpenedUrls(), std::vector<std::string>{"mailto:help@example.com"});
}

}  // namespace
