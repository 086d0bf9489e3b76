#include "flow/SaveComponent.h"

#include "flow/Save.h"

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

}  // namespace hl
