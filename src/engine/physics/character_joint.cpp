/*
 * Ties the joint's public fields to their names in content, where only `connectedBody` has to be
 * given.
 */
#include "engine/physics/character_joint.h"

#include "engine/content/fields.h"

namespace engine {

void CharacterJoint::Describe(Fields& fields) {
  fields("connectedBody", connectedBody).Required();
  fields("anchor", anchor);
  fields("axis", axis);
  fields("swingLimit", swingLimit);
  fields("twistLimit", twistLimit);
  fields("enableCollision", enableCollision);
}

}  // namespace engine
