#pragma once

#include <string>
#include <vector>

#include "engine/scene/layers.h"

namespace engine {

class Fields;

// The content folder's settings.json.
struct Settings {
  // The colliders on `layer` meet those on each layer of `meets`, both ways.
  struct Contact {
    std::string layer;
    std::vector<std::string> meets;

    void Describe(Fields& fields);
  };

  static const Settings& Get();

  // Reads the file. Throws `ContentError`.
  Settings();
  void Describe(Fields& fields);

  std::string productName;
  std::string version;
  // A picture's path; may be empty.
  std::string icon;
  // Loaded at start; may be empty.
  std::string firstScene;
  std::vector<std::string> tags;
  std::vector<std::string> layers{"Default"};
  std::vector<Contact> contacts;

  // `contacts` by layer index.
  std::vector<LayerMask> contactMasks;
};

}  // namespace engine
