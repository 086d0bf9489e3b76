/*
 * Turns asset requests into completions that Pump runs on a later frame. StartRead may first start
 * a worker read under a key made of type and id; the queued completion then calls Fetch, which
 * tries the cache, next the worker's result for that key, and last a read on the calling thread.
 * The cache holds weak pointers only, so handles_, kept_ and outside owners decide how long an
 * asset lives.
 */
#include "records/AssetService.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "records/AssetIO.h"

namespace hl {

// The reader captures its own copy of the root because it may run on the worker thread. root_ is
// declared before reader_, so it is already set when copied here.
AssetService::AssetService(std::filesystem::path root)
    : root_(std::move(root)), reader_([root = root_](std::type_index type, const std::string& id) { return ReadFiles(root, type, id); }) {}

void AssetService::Queue(std::string workerKey, std::function<void()> complete) {
  pending_.push_back({Time::FrameCount(), std::move(workerKey), std::move(complete)});
}

std::string AssetService::WorkerKey(std::type_index type, const std::string& id) { return std::string(type.name()) + "/" + id; }

bool AssetService::IsHeld(std::type_index type, const std::string& id) const {
  auto it = cache_.find(id);
  return it != cache_.end() && it->second.type == type && !it->second.asset.expired();
}

std::string AssetService::StartRead(std::type_index type, const std::string& id, bool urgent) {
  // A level group is the one asset with images in it; the rest is small JSON.
  if (type != typeid(HeadLevelDataP) || IsHeld(type, id)) return {};
  std::string key = WorkerKey(type, id);
  // The job captures the reader, type and id by value, so it does not reach back into the store
  // from the worker.
  worker_.Request(key, [reader = reader_, type, id] { return reader(type, id); }, urgent);
  return key;
}

void AssetService::Pump() {
  uint64_t now = Time::FrameCount();
  std::vector<Pending> ready;
  std::vector<Pending> later;
  for (Pending& p : pending_) {
    // An ask made on frame 10 is due at frame 11 at the earliest. An entry that is not due goes
    // back in its original order.
    const bool due = p.frame < now && (waitForReads_ || p.workerKey.empty() || worker_.IsReady(p.workerKey));
    (due ? ready : later).push_back(std::move(p));
  }
  // pending_ is replaced before any completion runs, because a completion may call Queue and
  // append to it.
  pending_ = std::move(later);
  for (Pending& p : ready) p.complete();
}

void AssetService::Release(AssetHandle handle) { handles_.erase(handle.id); }

AssetHandle AssetService::NewHandle(std::shared_ptr<const void> asset) {
  // Numbering starts at 1, so id 0 stays free to mean no handle.
  AssetHandle handle{nextHandle_++};
  handles_.emplace(handle.id, std::move(asset));
  return handle;
}

std::shared_ptr<const void> AssetService::Fetch(std::type_index type, const std::string& id, std::string& error) {
  if (auto it = cache_.find(id); it != cache_.end()) {
    // This check precedes the lock, so an id stays bound to its cached type even after that asset
    // has expired.
    if (it->second.type != type) {
      error = "asset \"" + id + "\" is of another type";
      HL_LOG(Warning, error);
      return nullptr;
    }
    if (auto held = it->second.asset.lock()) return held;
  }
  try {
    const std::string key = WorkerKey(type, id);
    std::shared_ptr<const void> asset;
    if (worker_.IsRequested(key)) {
      // The read is being used up, so its key must stop counting towards the prefetch limit; a
      // stale key could later make Prefetch forget a newer read.
      std::erase(prefetched_, key);
      struct Done {  // the worker's copy goes whether the read worked or threw
        BackgroundLoader& worker;
        const std::string& key;
        ~Done() { worker.Forget(key); }
      } done{worker_, key};
      asset = worker_.Wait<void>(key);
      if (!asset) throw AssetError("no asset with id \"" + id + "\"");
    } else {
      asset = Read(type, id);
    }
    cache_.insert_or_assign(id, Cached{type, asset});
    HL_LOG(Debug, "loaded asset " << id);
    return asset;
  } catch (const AssetError& e) {
    error = e.what();
  } catch (const std::exception& e) {  // a file system failure while reading
    error = id + ": " + e.what();
  }
  HL_LOG(Warning, error);
  return nullptr;
}

std::shared_ptr<const void> AssetService::Read(std::type_index type, const std::string& id) {
  if (type == typeid(LevelDataP)) {
    // A level is a step of its group; it keeps the group alive with it, so
    // the group and "Level" + n give the same object.
    AssetIO::LevelLink link = AssetIO::ReadLevelLink(root_, id);
    std::string groupId = AssetIO::HeadLevelDataId(link.group), error;
    // This nested Fetch caches the group under its own id, so sibling levels share it. Its failure
    // comes back as text and is rethrown for the outer Fetch to report.
    auto group = std::static_pointer_cast<const HeadLevelDataP>(Fetch(typeid(HeadLevelDataP), groupId, error));
    if (!group) throw AssetError(id + ".json: group: " + error);
    if (link.step >= group->GetCountLevels())
      throw AssetError(id + ".json: step: " + std::to_string(link.step) + ", but " + groupId + " has " +
                       std::to_string(group->GetCountLevels()) + " levels");
    const LevelDataPPtr& level = group->GetLevelDataPs()[size_t(link.step)];
    if (AssetIO::LevelDataId(level->GetLevelNum()) != id)
      throw AssetError(id + ".json: step: " + std::to_string(link.step) + " of " + groupId + " is level " +
                       std::to_string(level->GetLevelNum()));
    // The aliasing constructor points at the level but shares the group's ownership count, so
    // holding the level holds the whole group.
    return std::shared_ptr<const LevelDataP>(group, level.get());
  }
  return reader_(type, id);
}

std::shared_ptr<const void> AssetService::ReadFiles(const std::filesystem::path& root, std::type_index type, const std::string& id) {
  if (type == typeid(HeadLevelDataP)) return AssetIO::ReadHeadLevelData(root, id);
  if (type == typeid(HeadLevelNumerationDataP)) {
    if (id != AssetIO::kLevelMapId) throw AssetError("no asset with id \"" + id + "\"");
    return AssetIO::ReadLevelMap(root);
  }
  if (type == typeid(BlackWhitePictureData)) {
    if (id != AssetIO::kBlackWhitePicturesId) throw AssetError("no asset with id \"" + id + "\"");
    return AssetIO::ReadBlackWhitePictures(root);
  }
  throw AssetError("asset \"" + id + "\": no reader for this type");
}

}  // namespace hl
