#pragma once
// Counts level starts in "LEVELCOUNT.dat"; the count is read from the file
// every time, never cached.
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "records/CountGame.h"

namespace hl {

class SaveComponent : public Component {
 public:
  static inline SaveComponent* Instance = nullptr;
  static constexpr std::string_view LEVELCOUNT = "LEVELCOUNT";

  SaveComponent() { Instance = this; }
  ~SaveComponent() override {
    if (Instance == this) Instance = nullptr;
  }

  CountGame GetCountGame() const;
  void IncCountGame();

  // The player's progress gone from the data folder: every record (.dat),
  // every level screenshot and every preference but `keep`. The game must
  // be started afresh after it.
  static void ResetProgress(const std::vector<std::string_view>& keep);
};

}  // namespace hl
