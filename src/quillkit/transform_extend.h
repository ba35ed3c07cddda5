#pragma once

#include "engine/prelude.h"

// One axis of a transform at a time. Positions and angles are the world's unless called local; scale is always local.
namespace TransformExtend {

inline float GetPosX(const Transform& t) { return t.Position().x; }
inline float GetPosY(const Transform& t) { return t.Position().y; }
inline float GetPosZ(const Transform& t) { return t.Position().z; }
inline float GetLocalPosX(const Transform& t) { return t.localPosition.x; }
inline float GetLocalPosY(const Transform& t) { return t.localPosition.y; }
inline float GetLocalPosZ(const Transform& t) { return t.localPosition.z; }

inline void SetPosition(Transform& t, Vec3 pos) { t.SetPosition(pos); }
inline void SetPosition(Transform& t, float x, float y, float z = 0) { t.SetPosition({x, y, z}); }
void SetX(Transform& t, float x);
void SetY(Transform& t, float y);
void SetZ(Transform& t, float z);

inline void SetLocalPosition(Transform& t, Vec3 pos) { t.localPosition = pos; }
inline void SetLocalPosition(Transform& t, float x, float y, float z = 0) { t.localPosition = {x, y, z}; }
inline void SetLocalX(Transform& t, float x) { t.localPosition.x = x; }
inline void SetLocalY(Transform& t, float y) { t.localPosition.y = y; }
inline void SetLocalZ(Transform& t, float z) { t.localPosition.z = z; }
inline void AddLocalX(Transform& t, float x) { t.localPosition.x += x; }
inline void AddLocalY(Transform& t, float y) { t.localPosition.y += y; }
inline void AddLocalZ(Transform& t, float z) { t.localPosition.z += z; }

inline float GetScaleX(const Transform& t) { return t.localScale.x; }
inline float GetScaleY(const Transform& t) { return t.localScale.y; }
inline float GetScaleZ(const Transform& t) { return t.localScale.z; }
inline void SetScale(Transform& t, float scale) { t.localScale = Vec3(scale); }
inline void SetScale(Transform& t, Vec3 scale) { t.localScale = scale; }
inline void SetScale(Transform& t, float x, float y, float z = 1) { t.localScale = {x, y, z}; }
inline void SetScaleX(Transform& t, float x) { t.localScale.x = x; }
inline void SetScaleY(Transform& t, float y) { t.localScale.y = y; }
inline void SetScaleZ(Transform& t, float z) { t.localScale.z = z; }

// Euler angles in degrees, from 0 to 360. The "2D" angle is the one about z.
inline Vec3 GetRotation(const Transform& t) { return engine::EulerAngles(t.Rotation()); }
// Here z runs from -180 to 180.
Vec3 GetLocalRotation(const Transform& t);
inline float GetRotation2D(const Transform& t) { return GetRotation(t).z; }
inline float GetLocalRotation2D(const Transform& t) { return engine::EulerAngles(t.localRotation).z; }
inline void SetRotation(Transform& t, Vec3 rot) { t.SetRotation(engine::Euler(rot)); }
inline void SetLocalRotation(Transform& t, Vec3 rot) { t.localRotation = engine::Euler(rot); }
void SetRotation2D(Transform& t, float angle);
void SetLocalRotation2D(Transform& t, float angle);

inline std::vector<Ref<Transform>> GetChilds(const Transform& t) { return t.Children(); }
// Of the object and all its descendants.
void SetLayer(Transform& t, engine::Layer layer);
// Both hand every child to the object pool.
void RecycleChild(Transform& t);
inline void ClearChild(Transform& t) { RecycleChild(t); }

}  // namespace TransformExtend

// Products, axis by axis.
namespace VectorExtend {

inline Vec3 Multi(Vec3 a, Vec3 b) { return a * b; }
inline Vec3 Multi(Vec3 a, float x, float y, float z) { return a * Vec3(x, y, z); }
inline Vec2 Multi(Vec2 a, Vec2 b) { return a * b; }

}  // namespace VectorExtend
