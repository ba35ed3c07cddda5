#pragma once

#include <string>
#include <vector>

#include "engine/content/content_node.h"

namespace engine {

// Resolves "template" in the description of an object. What the description says is laid over what the template says:
// records merge member by member, a null component is removed, anything else is replaced. A child is laid over the
// template's child of that name, which may be a path such as "Body/Weapon", or else is added.
class TemplateMerger {
 public:
  ContentNode Expand(const ContentNode& object);

 private:
  ContentNode ExpandTemplate(const ContentNode& name);
  void MergeObject(ContentNode& base, const ContentNode& overlay);
  void MergeChild(ContentNode& parent, const ContentNode& overlay);
  static void MergeValue(ContentNode& base, const ContentNode& overlay);
  static ContentNode& MemberFor(ContentNode& record, const ContentNode& overlay);
  static ContentNode* FindChild(ContentNode& object, const std::string& name);

  // The templates being expanded, to catch one that contains itself.
  std::vector<std::string> open;
};

}  // namespace engine
