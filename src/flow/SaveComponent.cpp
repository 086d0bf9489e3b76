/*
 * Keeps the count of level starts in a file of its own and wipes the player's progress from the
 * store's folder.
 */
#include "flow/SaveComponent.h"

#include <filesystem>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Store.h"
#include "records/Save.h"

namespace hl {
namespace {
constexpr std::string_view kLevelCountFile = "LEVELCOUNT.dat";
}

CountGame SaveComponent::GetCountGame() const { return Save<CountGame>::LoadGame(CountGame{}, kLevelCountFile); }

void SaveComponent::IncCountGame() {
  CountGame count = GetCountGame();
  ++count.LevelCount;
  Save<CountGame>::SaveGame(count, kLevelCountFile);
}

// Names are collected first and removed afterwards, so the folder does not change while it is
// being walked.
void SaveComponent::ResetProgress(const std::vector<std::string_view>& keep) {
  Store& store = Store::App();
  std::vector<std::string> doomed;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty walk instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(store.Root(), ec)) {
    const std::string name = entry.path().filename().string();
    const bool record = entry.path().extension() == ".dat";
    // "LevelScreen3.png" is taken, while a picture with another prefix stays.
    const bool screenshot = name.starts_with("LevelScreen") && entry.path().extension() == ".png";
    if (entry.is_regular_file() && (record || screenshot)) doomed.push_back(name);
  }
  for (const std::string& name : doomed)
    if (!store.Remove(name)) Log::Warning(store.PathOf(name).string() + ": cannot be deleted");
  Prefs::App().KeepOnly(keep);
  HL_LOG(Info, "progress reset: " << doomed.size() << " files deleted");
}

}  // namespace hl
