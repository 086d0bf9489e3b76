#pragma once
// What a lesson lights on the board: the places it is about stay bright, a
// veil dims every other place, a ring marks the cell the caption is about,
// and the caption stands in a band of rows the lesson leaves free, next to
// that cell, so it covers neither the picture nor the boost row.
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

class Board;

class LessonFocus : public Component {
 public:
  explicit LessonFocus(Board& board) : _board(&board) {}
  // The board's one, made beside the hint line on first use.
  static LessonFocus& Of(Board& board);
  // The ring around a lesson's cell afresh (from the baked art where there is some).
  static SpritePtr DrawRing();

  // `lesson`: the places the player works with; `focus`: the cell the caption
  // points at (else the caption stands by the lesson). An empty caption hides it.
  // Without `dim` the board stays as it is and only the caption is placed.
  void Show(const std::vector<GridPos>& lesson, std::optional<GridPos> focus, const std::string& caption, bool dim = true);
  void Hide();

  bool IsShown() const { return _shown; }
  bool IsDimmed(GridPos p) const;
  const std::optional<GridPos>& GetFocus() const { return _focus; }

 private:
  // The caption's centre on the screen, or none when every row is taken.
  std::optional<float> CaptionScreenY(const std::vector<GridPos>& lit, GridPos anchor) const;
  Vec3 PlaceOf(GridPos p) const;
  float Pitch() const;

  Board* _board;
  std::vector<Node*> _veil;  // one per board place, hidden where the lesson is
  Node* _ring = nullptr;
  std::vector<GridPos> _lit;
  std::optional<GridPos> _focus;
  bool _shown = false;  // the veil is up
};

}  // namespace hl
