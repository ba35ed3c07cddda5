/*
 * Checks which JSON texts become a flat map from names to strings and which are refused as a
 * whole.
 */
#include <gtest/gtest.h>

#include "engine/online/remote_config_client.h"

using namespace engine;

TEST(RemoteValues, OnlyAFlatObjectIsAConfiguration) {
  // Numbers are written out in full, false becomes 0, and a null drops its key.
  EXPECT_EQ(ParseRemoteValues(R"({"a": 1e3, "b": "x", "c": false, "d": null, "e": 18446744073709551615})"),
            (RemoteValues{{"a", "1000"}, {"b", "x"}, {"c", "0"}, {"e", "18446744073709551615"}}));

  // Nesting this deep must be refused without exhausting the stack.
  const std::string deep = R"({"a": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  const std::string refused[] = {"",  "[]", "7", R"({"a": 1)", R"({"a": {}})", R"({"a": 1e999})", "{\"a\": \"\xff\"}",
                                 deep};
  for (const std::string& bytes : refused) EXPECT_FALSE(ParseRemoteValues(bytes)) << bytes.substr(0, 20);
}
