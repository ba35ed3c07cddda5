/*
 * A shake is a countdown: a call sets its time and strength, and each update spends the frame's
 * time and moves the object to a random point around its resting position. A new call replaces the
 * shake in progress.
 */
#include "quillkit/camera_shaker.h"

#include "engine/content/fields.h"

using namespace engine;

void CameraShaker::Shake(float time, float strength) {
  if (!instance) return;
  instance->remainingShakeTime = time;
  instance->shakeStrength = strength;
}

void CameraShaker::Describe(Fields& fields) {
  fields("remainingShakeTime", remainingShakeTime);
  fields("shakeStrength", shakeStrength);
  fields.ActionWith<CameraShaker, float>("Shake", &CameraShaker::Shake);
}

void CameraShaker::OnCreate() {
  instance = this;
  originalPosition = GetTransform().localPosition;
}

void CameraShaker::OnUpdate() {
  if (remainingShakeTime <= 0) return;
  remainingShakeTime -= Time::Delta();
  // The update that uses up the time adds no jolt, which leaves the object exactly at rest.
  const Vec3 jolt = remainingShakeTime > 0 ? Random::InsideUnitSphere() * shakeStrength : kZero;
  GetTransform().localPosition = originalPosition + jolt;
}
