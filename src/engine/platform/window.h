#pragma once

#include <string>

namespace engine {

class Application;

// Opens the window with the product's name and icon. Throws when there is no display.
void OpenProductWindow();

// Tells the player `text` in a box of its own, and waits for it to be closed, or for SIGINT or SIGTERM, which close it.
// Needs no application, and only one thread, as at the start. False when there is no display to show it on, or a signal
// closed it.
bool ShowMessage(const std::string& title, const std::string& text);

// Passes on what has happened to the window: touches, keys, its size, minimising and closing.
void PumpWindowEvents(Application& application);

}  // namespace engine
