#pragma once
// Stores a record as one file of the app's data folder. A missing file gives
// back the caller's fresh record; so does a damaged one, which is set aside
// (".bad") so that a bad save never stops the game from starting.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Nrbf.h"
#include "engine/Store.h"

namespace hl {

template <NrbfRecord T>
class Save {
 public:
  // `path` names a file inside the data folder, e.g. "HEADLEVELDATA.dat".
  static bool SaveGame(const T& data, std::string_view path) { return Store::App().Write(path, NrbfWrite(data)); }

  static T LoadGame(T data, std::string_view path) {
    std::optional<std::string> bytes = Store::App().Read(path);
    if (!bytes) return data;
    std::string why;
    if (!NrbfRead(*bytes, data, why)) Store::App().SetAside(path, why);
    return data;
  }

  static void ResetData(std::string_view path) { Store::App().Remove(path); }
};

}  // namespace hl
