#pragma once
// The game's one scene: the camera, the screens with the board area, the
// board and its input in the play area, the asset loader, the saves,
// analytics and ads, the keyed routines and the level flow that drives them.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Types.h"

namespace hl {

class Board;
class GameEntryPoint;
class GUIIniter;
struct AudioSettings;

class GameScene {
 public:
  // Half the screen's height in world units. A cell of the board is at most
  // one unit across, so this sets the largest dots: 1920 / 14, about 137
  // reference pixels a cell, big for a thumb on the smallest boards.
  static constexpr float kCameraSize = 7;
  // The paper the board and the picture stand on.
  static constexpr Color kBackground{250 / 255.0f, 246 / 255.0f, 238 / 255.0f, 1};

  // The data folder must be set first: saves, analytics and ads read it as
  // they are made. The flow is built but not started. audio, when given,
  // gets the scene's audio settings. resetProgress, when given, is what the
  // settings panel's confirmed reset does (it deletes the progress and
  // starts the game afresh); without it the panel offers none.
  static GameEntryPoint& Build(Node& root, const std::filesystem::path& assets, bool analytics,
                               AudioSettings* audio = nullptr, std::function<void()> resetProgress = {});

  // The level screen as the board and the picture see it: one adapter,
  // a component under canvas, for both.
  static void ConnectLevelScreen(Node& canvas, Board& board, GUIIniter& gui);

  // The full-screen view the player sees: "level", "win", "lose",
  // "gallery", "finale" or "none".
  static std::string CurrentView();
  // What the level screen shows, as `key=value` fields: the view, the move
  // counter's number, each goal's text and the level label ("-" for what is
  // hidden), and the panel over it ("pause", "leave?" or "-"), so a check
  // can hold it against the game's own count.
  static std::string Hud();
  // The finale's wall, "-" while it is not shown.
  static std::string Finale();
};

}  // namespace hl
