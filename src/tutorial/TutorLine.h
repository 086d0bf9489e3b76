#pragma once
// The hint line: a hand that walks a path of board positions with a line
// growing behind it, over and over while it is active. A traced loop is
// followed by a glow over the loop before the trace starts again.
#include <optional>
#include <vector>

#include "board/Grid.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"
#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

class Board;
class LineRenderer;
class SpriteRenderer;

class TutorLine : public Component {
 public:
  // Widths in board pitches, and the see-through of line and edge.
  static constexpr float kLineWidth = 0.07f, kOutlineWidth = 0.11f;
  static constexpr float kLineAlpha = 0.6f, kOutlineAlpha = 0.45f;
  // In front of a dot (0) and behind its symbol (-0.01), in a cell's own
  // units: the line's distance, the edge just behind it.
  static constexpr float kLineDepth = -0.006f, kOutlineDepth = -0.004f;

  TutorLine(Board& board, LineRenderer& line, LineRenderer& outline, Node& hand, SpriteRenderer& highLine);
  // The line, the hand and the glow under `parent`.
  static TutorLine& Create(Node& parent, Board& board);
  // The hand and the glow afresh (from the baked art where there is some).
  struct Art {
    SpritePtr hand, glow;
  };
  static Art DrawArt();

  // path: board positions (x, y); cellsPos: world centre of every cell, [y, x].
  void SetUpPath(const std::vector<GridPos>& path, bool round, const Grid<Vec3>& cellsPos);
  // Instead of a path, the hand taps at a world point, again and again;
  // fromAbove: it points down onto it (a button under the board).
  void SetUpTap(Vec3 world, bool fromAbove);
  void Active(bool value);
  void Clear();

  bool IsActive() const { return _active; }
  float GetLineSpeed() const { return _lineSpeed; }
  const LineRenderer& GetLineRenderer() const { return *_lineREnderer; }
  const LineRenderer& GetLineOutline() const { return *_lineOutline; }
  const Node& GetHand() const { return *_hand; }
  const SpriteRenderer& GetHighLine() const { return *_highLine; }
  const std::vector<GridPos>& GetCurrentPath() const { return _currentPath; }
  const std::optional<Vec3>& GetTapPoint() const { return _tapAt; }
  // How far the hand reaches from its tip, in cell pitches.
  static float HandReach();
  // The hand turned to point down, its body above the tip.
  bool IsHandTurned() const { return _handTurned; }

 private:
  Routine PaintLine();
  Routine Tap();
  void SizeHand();
  void TurnHand(bool down);
  Vec3 PointAt(size_t k) const;
  void PlaceHighLine();
  void FollowLine();

  Board* _board;
  LineRenderer* _lineREnderer;
  LineRenderer* _lineOutline;  // a darker edge: a pale colour still reads on its own dots
  float _lineSpeed = 1;  // segments per second
  Node* _hand;
  std::vector<GridPos> _currentPath;
  Grid<Vec3> _cellsPos;
  bool _round = false;
  std::optional<Vec3> _tapAt;
  bool _handTurned = false;
  bool _active = false;
  Vec3 _offset{0, 0, -0.1f};  // line and hand in front of the dots
  MaterialPtr _lineMaterial;
  SpriteRenderer* _highLine;
  Color _pathColor = Color::White();
  RoutineRunner _routines;
  RoutineHandle _paintLine;
};

}  // namespace hl
