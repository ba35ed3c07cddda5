#pragma once

#include <memory>
#include <vector>

namespace engine {

class Rigidbody;
class Tumbler;

// Bullet's world: the tumbling bodies, and the scenery on the layers that they meet.
class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  // The body is built at the next step, so that it starts from whatever the game sets until then.
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

  void Step();
  // Puts the transforms `fraction` of the way through the last step.
  void Show(float fraction);

 private:
  struct BulletWorld;
  struct Member {
    Rigidbody* body;
    std::unique_ptr<Tumbler> tumbler;
  };

  void RefreshJoints();
  void ShareJolts();
  void RefreshScenery();

  std::unique_ptr<BulletWorld> bullet;
  std::vector<Member> members;
};

}  // namespace engine
