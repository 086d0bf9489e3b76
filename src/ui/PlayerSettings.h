#pragma once
// The player's choices, kept in the preferences so the next run starts with
// them: sound effects, music and the colour-blind symbols, each on at first.
#include <string_view>
#include <vector>

namespace hl {

class Board;

class PlayerSettings {
 public:
  enum class Switch { Effects, Music, Symbols };

  static bool IsOn(Switch s);
  // Stores the choice and applies it at once.
  static void Set(Switch s, bool on, Board* board);
  // Applies every stored choice (at start-up).
  static void ApplyAll(Board* board);
  // The preference keys of the choices: a progress reset keeps them.
  static std::vector<std::string_view> Keys();
};

}  // namespace hl
