/*
 * Ties each switch to a preference key and passes its state on to the audio or the board's
 * symbols. Set stores first and then applies, while ApplyAll reads each choice back through IsOn.
 */
#include "ui/PlayerSettings.h"

#include "board/Board.h"
#include "engine/Audio.h"
#include "engine/Prefs.h"

namespace hl {
namespace {

std::string_view Key(PlayerSettings::Switch s) {
  switch (s) {
    case PlayerSettings::Switch::Effects: return "SoundEffects";
    case PlayerSettings::Switch::Music: return "Music";
    case PlayerSettings::Switch::Symbols: return "ColorBlindSymbols";
  }
  return {};
}

void Apply(PlayerSettings::Switch s, bool on, Board* board) {
  switch (s) {
    case PlayerSettings::Switch::Effects: Audio::SetEffectsOn(on); break;
    case PlayerSettings::Switch::Music: Audio::SetMusicOn(on); break;
    case PlayerSettings::Switch::Symbols:
      // Without a board the setting goes straight to Cell, so it can be applied before a level
      // exists.
      if (board) board->ShowSymbols(on);
      else Cell::SetSymbolsShown(on);
      break;
  }
}

// ApplyAll and Keys walk this list, so a new switch has to be added here as well as in Key and
// Apply.
constexpr PlayerSettings::Switch kAll[] = {PlayerSettings::Switch::Effects, PlayerSettings::Switch::Music,
                                           PlayerSettings::Switch::Symbols};

}  // namespace

bool PlayerSettings::IsOn(Switch s) { return Prefs::App().GetInt(Key(s), 1) != 0; }

void PlayerSettings::Set(Switch s, bool on, Board* board) {
  Prefs::App().SetInt(Key(s), on ? 1 : 0);
  Apply(s, on, board);
}

void PlayerSettings::ApplyAll(Board* board) {
  for (Switch s : kAll) Apply(s, IsOn(s), board);
}

std::vector<std::string_view> PlayerSettings::Keys() {
  std::vector<std::string_view> keys;
  for (Switch s : kAll) keys.push_back(Key(s));
  return keys;
}

}  // namespace hl
