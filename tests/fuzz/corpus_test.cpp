/*
 * Replays stored inputs through the fuzz readers as ordinary tests, where a broken promise arrives
 * as an exception.
 */
#include "engine/core/files.h"
#include "readers.h"
#include "support/engine_test.h"

namespace {

class Corpus : public EngineTest {
 protected:
  static void Replay(const char* name, void (*reader)(std::string_view)) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "tests/fuzz/corpus" / name)) {
      EXPECT_NO_THROW(reader(engine::ReadFile(file.path()))) << file.path();
      ++count;
    }
    // Without this an empty folder would pass, having tested nothing.
    EXPECT_GT(count, 0);
  }
};

TEST_F(Corpus, TheSaveReaderKeepsItsPromises) { Replay("save", FuzzSave); }
TEST_F(Corpus, ThePreferencesReaderKeepsItsPromises) { Replay("preferences", FuzzPreferences); }
TEST_F(Corpus, TheRemoteConfigurationReaderKeepsItsPromises) { Replay("remote_config", FuzzRemoteConfig); }

}  // namespace
