#include "quillkit/object_pool.h"

#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"

using namespace engine;

namespace {

constexpr float kRemovalDelay = 0.05f;

bool IsGone(const Ref<SceneObject>& copy) { return !copy || copy->IsDoomed(); }

}  // namespace

void StartupPool::Describe(Fields& fields) {
  fields("size", size);
  fields("prefab", prefab).Required();
}

ObjectPool& ObjectPool::Instance() {
  if (!_instance) _instance = SceneObject::FindComponent<ObjectPool>();
  if (!_instance) SceneObject::Create("ObjectPool").AddComponent<ObjectPool>();
  return *_instance;
}

void ObjectPool::Describe(Fields& fields) {
  fields("startupPoolMode", startupPoolMode);
  fields("startupPools", startupPools);
}

void ObjectPool::OnCreate() {
  _instance = this;
  Scenes::onUnloaded.Add(this, [this](const Scene&) { ForgetGoneCopies(); });
  if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void ObjectPool::OnStart() {
  if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
  ObjectPool& pool = Instance();
  if (std::exchange(pool.startupPoolsCreated, true)) return;
  for (const StartupPool& entry : pool.startupPools) CreatePool(entry.prefab, entry.size);
}

void ObjectPool::CreatePool(Handle prefab, int initialPoolSize) {
  ObjectPool& pool = Instance();
  if (!prefab || pool.pooledObjects.contains(prefab)) return;
  auto& queue = pool.pooledObjects[prefab];
  for (int i = 0; i < initialPoolSize; ++i) queue.emplace_back(pool.MakeIdleCopy(*prefab));
}

SceneObject& ObjectPool::MakeIdleCopy(SceneObject& prefab) {
  const bool wasActive = prefab.IsActive();
  prefab.SetActive(false);
  SceneObject& copy = Instantiate(prefab, GetTransform());
  prefab.SetActive(wasActive);
  return copy;
}

SceneObject& ObjectPool::SpawnCopy(SceneObject& prefab, Ref<Transform> parent, const Pose& pose) {
  Ref<SceneObject> copy;
  const auto pool = pooledObjects.find(prefab);
  const bool hasPool = pool != pooledObjects.end();
  while (hasPool && IsGone(copy) && !pool->second.empty()) {
    copy = pool->second.front();
    pool->second.pop_front();
  }
  if (IsGone(copy)) copy = MakeIdleCopy(prefab);
  if (hasPool) spawnedObjects[copy] = prefab;

  Transform& transform = copy->GetTransform();
  transform.SetParent(parent, false);
  transform.localPosition = pose.position;
  transform.localRotation = pose.rotation;
  transform.localScale = kOne;
  copy->SetActive(true);
  return transform.Object();
}

void ObjectPool::Recycle(Handle obj) {
  if (!obj) return;
  ObjectPool& pool = Instance();
  const auto tracked = pool.spawnedObjects.extract(obj);
  if (IsGone(obj)) return;
  obj->GetTransform().SetParent(pool.GetTransform());
  if (!tracked) return obj->Destroy();
  if (const auto queue = pool.pooledObjects.find(tracked.mapped()); queue != pool.pooledObjects.end())
    queue->second.push_back(obj);
  obj->SetActive(false);
}

void ObjectPool::RecycleAll(Handle prefab) {
  for (const Ref<SceneObject>& copy : Spawned(prefab)) {
    if (IsSpawned(copy)) Recycle(copy);
  }
}

void ObjectPool::RecycleAll() {
  for (const auto& [copy, prefab] : std::map(Instance().spawnedObjects)) {
    if (IsSpawned(copy)) Recycle(copy);
  }
}

bool ObjectPool::IsSpawned(Handle obj) { return !IsGone(obj) && Instance().spawnedObjects.contains(obj); }

int ObjectPool::CountAllPooled() {
  int count = 0;
  for (const auto& [prefab, queue] : Instance().pooledObjects) count += CountPooled(prefab);
  return count;
}

ObjectPool::Objects ObjectPool::Pooled(Handle prefab) {
  const auto& pools = Instance().pooledObjects;
  Objects copies;
  if (const auto pool = pools.find(prefab); pool != pools.end())
    std::ranges::remove_copy_if(pool->second, std::back_inserter(copies), IsGone);
  return copies;
}

ObjectPool::Objects ObjectPool::Spawned(Handle prefab) {
  ObjectPool& pool = Instance();
  pool.ForgetGoneCopies();
  Objects copies;
  for (const auto& [copy, origin] : pool.spawnedObjects) {
    if (origin == prefab) copies.push_back(copy);
  }
  return copies;
}

void ObjectPool::ForgetGoneCopies() {
  std::erase_if(spawnedObjects, [](const auto& entry) { return IsGone(entry.first); });
  std::erase_if(pooledObjects, [](const auto& entry) { return !entry.first; });
}

ObjectPool::Objects ObjectPool::GetPooledByName(const std::string& name) {
  Objects found;
  for (const Ref<Transform>& child : Instance().GetTransform().Children()) {
    if (Contains(child->Name(), name)) found.emplace_back(child->Object());
  }
  return found;
}

void ObjectPool::RemovePooledByName(std::string name) {
  Instance().StartRoutine(Instance().DoRemovePooledByName(std::move(name)));
}

Routine ObjectPool::DoRemovePooledByName(std::string name) {
  co_await Seconds(kRemovalDelay);
  const Objects copies = GetPooledByName(name);
  for (const Ref<SceneObject>& copy : copies) {
    copy->GetTransform().SetParent(nullptr);
    copy->Destroy();
  }
  const auto pools =
      std::erase_if(pooledObjects, [&](const auto& entry) { return entry.first && Contains(entry.first->name, name); });
  Log::Info("--RemovePooledByName '{}' realObj: {}   poolObj: {}", name, copies.size(), pools);
}
