#pragma once
// Integer preferences (key -> int) that outlive the app, kept in one file of
// the data folder and written through on every change, so a crash loses none.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Store.h"

namespace hl {

class Prefs {
 public:
  static constexpr std::string_view kFileName = "prefs.json";

  // Loads what the folder holds; a damaged file is set aside and starts empty.
  explicit Prefs(Store& store);

  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // Deletes every key but these.
  void KeepOnly(const std::vector<std::string_view>& keys);

  // The preferences in Store::App(), reloaded when the app's folder changes.
  static Prefs& App();

 private:
  void Persist();

  Store* store_;
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace hl
