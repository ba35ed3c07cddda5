#pragma once

namespace engine {

class Application;

// Opens the window with the product's name and icon. Throws when there is no display.
void OpenProductWindow();

// Passes on what has happened to the window: touches, keys, its size, minimising and closing.
void PumpWindowEvents(Application& application);

}  // namespace engine
