#include <thread>

#include "engine/core/files.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using ReplacedFile = EngineTest;

TEST_F(ReplacedFile, StaysWholeWhenTwoWriteItAtOnce) {
  const std::filesystem::path path = options.dataDir / "shared";
  const std::string brief(10, 'a'), lengthy(10'000, 'b');
  const auto keepWriting = [&](const std::string& bytes) {
    for (int i = 0; i < 30; ++i) {
      ASSERT_NO_THROW(ReplaceFile(path, bytes));
      const std::string found = ReadFile(path);
      ASSERT_TRUE(found == brief || found == lengthy);
    }
  };
  const std::jthread other(keepWriting, brief);
  keepWriting(lengthy);
}

}  // namespace
