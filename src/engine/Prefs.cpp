/*
 * Holds the whole table in memory: the file is read once, in the constructor, and lookups never
 * touch it. Changes go through Persist, which rewrites the complete file, and calls that would
 * change nothing skip it. The store is held by pointer, so it must outlive this object.
 */
#include "engine/Prefs.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

namespace hl {

Prefs::Prefs(Store& store) : store_(&store) {
  std::optional<std::string> text = store.Read(kFileName);
  if (!text) return;
  // With exceptions off, broken JSON yields a discarded value, which is not an object and so ends
  // up set aside as well.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  bool ok = doc.is_object();
  for (auto it = doc.begin(); ok && it != doc.end(); ++it) {
    // The range is tested before get, which would narrow silently. One bad entry, such as
    // 3000000000, rejects the entire table.
    ok = it->is_number_integer() && *it >= std::numeric_limits<int>::min() && *it <= std::numeric_limits<int>::max();
    if (ok) values_[it.key()] = it->get<int>();
  }
  if (!ok) {
    values_.clear();
    store.SetAside(kFileName, "not a table of integers");
  }
}

int Prefs::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_.insert_or_assign(std::string(key), value);
  Persist();
}

void Prefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  Persist();
}

void Prefs::KeepOnly(const std::vector<std::string_view>& keys) {
  const size_t before = values_.size();
  std::erase_if(values_, [&](const auto& kv) { return std::find(keys.begin(), keys.end(), kv.first) == keys.end(); });
  if (values_.size() != before) Persist();
}

void Prefs::Persist() {
  // Keys are the game's own, but a bad byte must not make dump() throw.
  nlohmann::json doc(values_);
  store_->Write(kFileName, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

Prefs& Prefs::App() {
  static std::unique_ptr<Prefs> app;
  static std::filesystem::path loadedFor;
  // A new root replaces the object, so a reference returned earlier must not be kept across a
  // change of folder.
  if (!app || loadedFor != Store::App().Root()) {
    app = std::make_unique<Prefs>(Store::App());
    loadedFor = Store::App().Root();
  }
  return *app;
}

}  // namespace hl
