#pragma once
// The game's sounds: a listener of what happens in play and on the screens
// that starts the effect for each, and picks the music loop for the screen.
// It steers nothing; without it the game plays the same, silently.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Node.h"

namespace hl {

class Board;
class GUIIniter;

struct SoundCuesSettings {
  float landGap = 0.06f;  // dots landing together: one drop sound at most this often, in seconds
  int warningMoves = 3;   // a soft warning as each of the last moves is spent
};

class SoundCues : public Component {
 public:
  using Settings = SoundCuesSettings;

  SoundCues(Board& board, GUIIniter& gui, Settings settings);
  ~SoundCues() override;

 private:
  // One effect of a name a frame: a hit on five panes at once is one crack.
  // False when it did not play.
  bool Cue(std::string_view name, int variant = 0);
  void MovesChanged(int moves);
  void Landed();
  template <class... Args, class Fn>
  void Listen(Event<Args...>& event, Fn fn);

  Settings _settings;
  std::vector<std::pair<std::string_view, uint64_t>> _lastFrame;  // name, frame it last played
  std::vector<std::function<void()>> _unlisten;
  int _moves = -1;
  int _bonus = 0;
  int _landTake = 0;
  double _lastLand = -1;
};

}  // namespace hl
