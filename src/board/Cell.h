#pragma once
// One occupied place of the board: a dot, an anchor, a fire dot, a universal
// dot, a colour boss or a wall element. It draws itself with a few stacked
// sprites and plays the small animations of a dot. The board owns it; others
// change it only through the operations below.
#include <functional>
#include <memory>
#include <vector>

#include "board/CellStatus.h"
#include "engine/Node.h"
#include "engine/Sequence.h"
#include "engine/Texture.h"
#include "engine/Tween.h"

namespace hl {

class Board;
class Cell;
class SpriteRenderer;
class TextRenderer;
struct CellArt;

// A cell that may be gone: empty once its object is destroyed.
class CellRef {
 public:
  CellRef() = default;
  CellRef(Cell* cell);  // NOLINT: a cell is a reference to itself
  Cell* Get() const { return node_ ? cell_ : nullptr; }
  Cell* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  friend bool operator==(const CellRef& a, const CellRef& b) { return a.Get() == b.Get(); }

 private:
  NodeRef node_;
  Cell* cell_ = nullptr;
};

// The values set when the scene is built.
struct CellSettings {
  float speed = 1;  // the end-of-level fire flies to the dot in this time
};

class Cell : public Component {
 public:
  using Settings = CellSettings;

  // Builds the cell object (its sprites, markers and counter) under a parent.
  // The board gives the cell its place map and its colour numbering.
  // The colour-blind shapes on every dot, or on none (a player's setting).
  static void SetSymbolsShown(bool shown) { symbolsShown_ = shown; }
  static bool IsSymbolsShown() { return symbolsShown_; }

  static NodeTemplate MakeTemplate(std::shared_ptr<const CellArt> art, Board* board, Settings settings = {});

  // Creation and placement.
  void Initialization(Color color, int xMapPos, int yMapPos);
  void SetColor(Color color);
  void ChangeMapPosition(GridPos newMapPos);
  void ChanMapPositionSaveStatus(GridPos newMapPos);
  void ChangeSprite(SpritePtr sprite);

  // Kinds.
  void SetAnchor();
  void SetFire();
  void SetUniversal();
  void Block();
  void SetDestryctibleBlock();
  void SetDestractebleWithDirect(int direct);
  void SetBorderBlock();
  void SetEmpty();
  void SetBossCell(int countBoss);

  // Chain and release.
  void UseCell(int countUnion);
  void CellReadyForUse();
  void Fly();
  void Relise();
  void ReliseImmediate();

  // Boss counter.
  void ChangeCountBoss(int count);
  void SetCurrentBossCount();
  int GetRemainingBossCount() const { return _countBoss - _decBoss; }

  // Tutorial.
  void BlockTutor();
  void UnBlockTutorial();

  // Effects.
  void StartSelectEffect();
  void EndSelectEffect();
  // Endless, while a boost is armed.
  void Shake();
  void StopShake();
  // A short sideways shake: this dot was lifted alone and cost a move.
  void Nudge();
  void HighlightForBoost();
  void CancelHighlightForBoost();

  // End of level.
  void SetEndAnchor() { _cellStatus = CellStatus::EndAnchor; }
  void SetEndUsed() { _cellStatus = CellStatus::EndUsed; }
  void StartEndingAnimation(std::function<void()> onComplete);
  void EndDotPointAnim(const std::vector<CellRef>& dots, bool isAnchor);

  CellStatus GetCellStatus() const { return _cellStatus; }
  int GetXMapPos() const { return _xMapPos; }
  int GetYMapPos() const { return _yMapPos; }
  GridPos GetMapPos() const { return {_xMapPos, _yMapPos}; }
  Color GetColor() const { return _color; }
  bool IsUniversal() const { return _universal; }
  float GetSpeed() const { return _speed; }

  // Shows or hides the colour-blind shape as the dot and the setting are now.
  void UpdateSymbol();

  // What is drawn, for the board's own checks and tests.
  const SpriteRenderer& GetSpriteRenderer() const { return *_sprite; }
  const SpriteRenderer& GetHaloRenderer() const { return *_bgSprites; }
  bool IsSelectEffectPlaying() const { return _selectEffect.IsActive(); }

 private:
  void Double();
  void Spawn(const NodeTemplate& effect);
  void SetCountText(int count);

  SpriteRenderer* _sprite = nullptr;
  SpriteRenderer* _bgSprites = nullptr;
  SpriteRenderer* _boostChoiceBg = nullptr;
  SpriteRenderer* _anchorSR = nullptr;
  Node* _fireSR = nullptr;
  SpriteRenderer* _UniversalSR = nullptr;
  SpriteRenderer* _endAnchorSR = nullptr;
  SpriteRenderer* _symbolSR = nullptr;  // the colour-blind shape of the dot's colour
  static inline bool symbolsShown_ = true;
  Color _color = Color::White();
  Color _bgColor = Color::White().WithAlpha(0);
  CellStatus _cellStatus = CellStatus::ReadyForUse;
  SpritePtr _blockSprite, _destructibleBlock, _destructibleBlockWithDirect, _borderBlock, _bossCell;
  int _xMapPos = 0, _yMapPos = 0;
  Sequence _selectEffect;
  Tween _shakeTween;
  Sequence _boostChoseEffect;
  bool _universal = false;
  NodeTemplate _destryctableBlockDestroy, _appearFireDot, _destroyFireDot;
  Node* _countBossGO = nullptr;
  TextRenderer* _countBossText = nullptr;
  int _countBoss = 0;
  int _decBoss = 0;
  float _speed = Settings{}.speed;
  NodeTemplate _endFire;

  std::shared_ptr<const CellArt> _art;
  Board* _board = nullptr;
};

}  // namespace hl
