#pragma once

#include <string_view>

// Each hands any bytes to one of the game's readers, and aborts or throws when the reader breaks a promise.
// The fuzzers call these with what they invent, and the ordinary tests with the corpus.
void FuzzSave(std::string_view bytes);
void FuzzPreferences(std::string_view bytes);
void FuzzRemoteConfig(std::string_view bytes);
