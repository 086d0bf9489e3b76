/*
 * Builds a cell as a stack of child sprites, then turns it into one kind or another by switching
 * those sprites and setting _cellStatus. Initialization gives colour and place and resets the
 * status, so the kind setters come after it. UseCell takes a cell into a chain, from which
 * CellReadyForUse returns it or Fly and a release remove it. UpdateSymbol derives the colour-blind
 * shape from sprite, status and colour, so it runs after these have changed. Running effects are
 * kept as tween handles, emptied before the tween is killed.
 */
#include "board/Cell.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/Board.h"
#include "board/CellArt.h"
#include "engine/ParticleBurst.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"
#include "engine/Tweens.h"

namespace hl {

// The node reference tells whether the cell still exists; the raw pointer is handed out only while
// that reference holds.
CellRef::CellRef(Cell* cell) : node_(cell ? cell->GetNode().Ref() : NodeRef{}), cell_(cell) {}

namespace {

// A one-shot burst that removes itself when its last particle is gone.
NodeTemplate Burst(const char* name, std::vector<Color> palette, int count, float speed) {
  // Captured by value, since the template is stored and runs long after the arguments are gone.
  return [=](Node& parent) -> Node& {
    Node& node = parent.CreateChild(name);
    ParticleSettings s;
    s.count = count;
    s.lifetime = 0.6f;
    s.speedMin = speed * 0.4f;
    s.speedMax = speed;
    s.sizeMin = 0.04f;
    s.sizeMax = 0.1f;
    s.gravity = 3;
    s.palette = palette;
    s.destroyWhenDone = true;
    node.AddComponent<ParticleBurst>(s);
    return node;
  };
}

}  // namespace

NodeTemplate Cell::MakeTemplate(std::shared_ptr<const CellArt> art, Board* board, Settings settings) {
  // Every cell built from this template shares the art, while the board is a plain pointer and has
  // to outlive the cells.
  return [art, board, settings](Node& parent) -> Node& {
    Node& node = parent.CreateChild("Cell");
    Cell& cell = node.AddComponent<Cell>();
    cell._art = art;
    cell._board = board;
    cell._speed = settings.speed;
    // Halos draw behind every dot of the board; marks sit just in front of their dot.
    auto layer = [&](const char* name, SpritePtr sprite, float z, int order, bool shown) -> SpriteRenderer& {
      Node& n = node.CreateChild(name);
      n.SetLocalPosition({0, 0, z});
      auto& r = n.AddComponent<SpriteRenderer>(std::move(sprite));
      r.SetSortingOrder(order);
      r.SetEnabled(shown);
      return r;
    };
    // Boost and selection have separate halos, so starting or ending one effect leaves the other's
    // scale and colour alone.
    cell._boostChoiceBg = &layer("BoostHalo", art->Halo, 0.03f, -1, false);
    cell._bgSprites = &layer("Halo", art->Halo, 0.02f, -1, false);
    cell._sprite = &layer("Sprite", art->Dot, 0, 0, true);
    cell._symbolSR = &layer("Symbol", nullptr, -0.01f, 0, false);
    cell._UniversalSR = &layer("Universal", art->UniversalMark, -0.02f, 0, false);
    cell._anchorSR = &layer("Anchor", art->AnchorMark, -0.02f, 0, false);
    // The fire mark is switched by its node, not its renderer: the renderer stays enabled and the
    // node starts inactive.
    cell._fireSR = &layer("Fire", art->FireMark, -0.02f, 0, true).GetNode();
    cell._fireSR->SetActive(false);
    cell._endAnchorSR = &layer("End", art->EndMark, -0.03f, 0, false);
    cell._countBossGO = &node.CreateChild("BossCount");
    cell._countBossGO->SetLocalPosition({0, 0, -0.04f});
    cell._countBossText = &cell._countBossGO->AddComponent<TextRenderer>();
    cell._countBossText->SetFontSize(45);
    cell._countBossText->SetColor({0.15f, 0.12f, 0.2f, 1});
    cell._countBossGO->SetActive(false);

    cell._blockSprite = art->Block;
    cell._destructibleBlock = art->Destructible;
    cell._destructibleBlockWithDirect = art->DestructibleWithDirect;
    cell._borderBlock = art->Border;
    cell._bossCell = art->Boss;
    cell._destryctableBlockDestroy = Burst("BlockDestroy", {{0.8f, 0.58f, 0.35f, 1}, {0.55f, 0.36f, 0.2f, 1}}, 18, 3);
    cell._appearFireDot = Burst("FireAppear", {{1, 0.58f, 0.12f, 1}, {1, 0.92f, 0.45f, 1}}, 14, 2);
    cell._destroyFireDot = Burst("FireDestroy", {{1, 0.58f, 0.12f, 1}, {0.82f, 0.24f, 0.12f, 1}, {0.4f, 0.4f, 0.4f, 1}}, 20, 3);
    cell._endFire = [art](Node& p) -> Node& {
      Node& fire = p.CreateChild("EndFire");
      fire.SetLocalScale({0.35f, 0.35f, 0.35f});
      fire.AddComponent<SpriteRenderer>(art->FireMark);
      return fire;
    };
    return node;
  };
}

// --- Creation and placement ---

void Cell::Initialization(Color color, int xMapPos, int yMapPos) {
  _color = color;
  // The end colour of the selection fade: the same tint at alpha 0, so the halo vanishes without
  // changing hue.
  _bgColor = color.WithAlpha(0);
  _sprite->SetColor(color);
  _bgSprites->SetColor(color.WithAlpha(0.2f));
  _cellStatus = CellStatus::ReadyForUse;
  _xMapPos = xMapPos;
  _yMapPos = yMapPos;
  UpdateSymbol();
}

// White hides the dot sprite and any other colour shows it again, which is how a universal dot can
// display a tint. The sprite is switched before UpdateSymbol, which checks whether it is enabled.
void Cell::SetColor(Color color) {
  _sprite->SetEnabled(!color.IsWhite());
  _color = color;
  _bgColor = color.WithAlpha(0);
  _sprite->SetColor(color);
  UpdateSymbol();
}

// Anchors, fire dots and bosses keep their kind, and a used boss becomes a boss again. A universal
// dot keeps its present status. Everything else turns into a ready dot, even a wall, so use
// ChanMapPositionSaveStatus where the status must survive.
void Cell::ChangeMapPosition(GridPos newMapPos) {
  ChanMapPositionSaveStatus(newMapPos);
  switch (_cellStatus) {
    case CellStatus::Anchor:
    case CellStatus::FireDot:
    case CellStatus::ColorBoss: break;
    case CellStatus::ColorBossUsed: _cellStatus = CellStatus::ColorBoss; break;
    default:
      if (!_universal) _cellStatus = CellStatus::ReadyForUse;
  }
}

// Moves no node; the caller does that. A shake that ends after this call puts the dot at the new
// place, because its end reads these coordinates.
void Cell::ChanMapPositionSaveStatus(GridPos newMapPos) {
  _xMapPos = newMapPos.x;
  _yMapPos = newMapPos.y;
}

void Cell::ChangeSprite(SpritePtr sprite) {
  _sprite->SetSprite(std::move(sprite));
  UpdateSymbol();
}

// --- Kinds ---

void Cell::SetAnchor() {
  _cellStatus = CellStatus::Anchor;
  _anchorSR->SetEnabled(true);
  UpdateSymbol();
}

// The hidden sprite also keeps the colour-blind shape off. The burst appears at the cell's current
// position, so the cell must be placed first.
void Cell::SetFire() {
  _sprite->SetEnabled(false);
  Spawn(_appearFireDot);
  _cellStatus = CellStatus::FireDot;
  _fireSR->SetActive(true);
  UpdateSymbol();
}

void Cell::SetUniversal() {
  _sprite->SetEnabled(false);
  // A resting universal dot has no colour of its own: a tint it took in a
  // chain must not colour the next chain started on it.
  _color = Color::White();
  _bgColor = _color.WithAlpha(0);
  _bgSprites->SetColor(Color::White());
  _sprite->SetColor(Color::White());
  _cellStatus = CellStatus::Universal;
  _UniversalSR->SetEnabled(true);
  // Stays set for the cell's life. A chain overwrites the status, and this flag is how
  // CellReadyForUse knows to come back here.
  _universal = true;
  UpdateSymbol();
}

// Works on the current scale, so each wall setter may run only once per cell: 0.5 becomes 1, and a
// second call would make it 2.
void Cell::Double() { GetNode().SetLocalScale(GetNode().GetLocalScale() * 2); }

void Cell::Block() {
  _bgSprites->SetEnabled(false);
  Double();
  _cellStatus = CellStatus::Block;
  ChangeSprite(_blockSprite);
}

void Cell::SetDestryctibleBlock() {
  _bgSprites->SetEnabled(false);
  Double();
  _cellStatus = CellStatus::DestructibleBlock;
  _sprite->SetColor(Color::White());
  ChangeSprite(_destructibleBlock);
}

void Cell::SetDestractebleWithDirect(int direct) {
  _bgSprites->SetEnabled(false);
  Double();
  switch (direct) {
    case -7: _cellStatus = CellStatus::DestructibleBlockBot; break;
    case -8: _cellStatus = CellStatus::DestructibleBlockLeft; break;
    case -9: _cellStatus = CellStatus::DestructibleBlockTop; break;
    default: _cellStatus = CellStatus::DestructibleBlockRight; break;
  }
  _sprite->SetColor(Color::White());
  // Only the sprite's own node is turned. Code -7 gives 0 degrees, -8 gives -90 (left), -9 gives
  // -180 (top), and -10 gives -270, which matches the right-hand status of the default case.
  ChangeSprite(_destructibleBlockWithDirect);
  // Drawn breaking from below; each step of the code turns it a quarter clockwise.
  _sprite->GetNode().SetLocalEuler({0, 0, float(direct + 7) * 90});
}

void Cell::SetBorderBlock() {
  _sprite->SetColor(Color::White());
  ChangeSprite(_borderBlock);
  _cellStatus = CellStatus::BorderBlock;
  Double();
  _bgSprites->SetEnabled(false);
}

// The object stays alive and is merely transparent; the status is what keeps the shape off, as the
// sprite is still enabled.
void Cell::SetEmpty() {
  _cellStatus = CellStatus::Empty;
  _bgSprites->SetColor(Color::Clear());
  _sprite->SetColor(Color::Clear());
  UpdateSymbol();
}

void Cell::SetBossCell(int countBoss) {
  _cellStatus = CellStatus::ColorBoss;
  _countBossGO->SetActive(true);
  _countBoss = countBoss;
  SetCountText(countBoss);
  // The boss sprite counts as a dot in UpdateSymbol, so a boss can carry its colour's shape.
  ChangeSprite(_bossCell);
}

// --- Chain and release ---

void Cell::UseCell(int /*countUnion*/) {
  StartSelectEffect();
  // A boss gets its own used status, since a plain Used would lose the fact that it was a boss.
  _cellStatus = _cellStatus == CellStatus::ColorBoss ? CellStatus::ColorBossUsed : CellStatus::Used;
}

// Takes a cell back out of a chain. A status other than ColorBossUsed becomes ReadyForUse unless
// the dot is universal, so this doesn't restore an anchor or a fire dot.
void Cell::CellReadyForUse() {
  EndSelectEffect();
  if (_universal) SetUniversal();
  else _cellStatus = _cellStatus == CellStatus::ColorBossUsed ? CellStatus::ColorBoss : CellStatus::ReadyForUse;
}

void Cell::Fly() {
  EndSelectEffect();
  _cellStatus = CellStatus::Fly;
}

void Cell::Relise() { GetNode().Destroy(); }

// The burst is picked by the status at this moment: a fire dot already set to Fly or Used goes
// without one.
void Cell::ReliseImmediate() {
  if (IsDestructible(_cellStatus)) Spawn(_destryctableBlockDestroy);
  else if (_cellStatus == CellStatus::FireDot) Spawn(_destroyFireDot);
  GetNode().DestroyImmediate();  // last: this object is gone afterwards
}

// The effect hangs under the cell's parent, so it plays on after the cell is destroyed. An empty
// template or a missing parent means no effect.
void Cell::Spawn(const NodeTemplate& effect) {
  Node* parent = GetNode().GetParent();
  if (!effect || !parent) return;
  Node& e = effect(*parent);
  e.SetWorldPosition(GetNode().GetWorldPosition());
}

// --- Boss counter ---

void Cell::SetCountText(int count) { _countBossText->SetText(std::to_string(count)); }

// A preview of the hits, given as a total and not added up. A boss at 5 shows 3 for count 2 and 4
// again for count 1. The text stops at 0, but GetRemainingBossCount can go negative: count 7 gives
// -2.
void Cell::ChangeCountBoss(int count) {
  _decBoss = count;
  SetCountText(std::max(_countBoss - count, 0));
}

// Makes the preview final: 5 with 2 pending becomes 3. The pending count is cleared, so a second
// call changes nothing.
void Cell::SetCurrentBossCount() {
  _countBoss = std::max(_countBoss - _decBoss, 0);
  SetCountText(_countBoss);
  _decBoss = 0;
}

// --- Tutorial ---

void Cell::BlockTutor() {
  // Only ready dots are blocked, so unblocking can restore ReadyForUse without remembering an
  // earlier status. The fading touches the sprite alone; _color stays intact for matching.
  if (_cellStatus != CellStatus::ReadyForUse) return;
  _cellStatus = CellStatus::TutorBlock;
  _sprite->SetColor(_sprite->GetColor().WithAlpha(0.5f));
}

void Cell::UnBlockTutorial() {
  if (_cellStatus != CellStatus::TutorBlock) return;
  _cellStatus = CellStatus::ReadyForUse;
  _sprite->SetColor(_sprite->GetColor().WithAlpha(1));
}

// --- Effects ---

void Cell::StartSelectEffect() {
  // A restart begins from the resting halo, with its size and alpha of 0.2 restored.
  EndSelectEffect();
  SpriteRenderer* halo = _bgSprites;
  Node& haloNode = halo->GetNode();
  halo->SetEnabled(true);
  Tween fade = Tweens::To([halo] { return halo->GetColor(); }, [halo](Color c) { halo->SetColor(c); }, _bgColor, 0.3f);
  fade.SetTarget(haloNode);
  Sequence s = Tweens::NewSequence();
  // The halo grows to three times the sprite's scale over 0.6 s and fades during the second half,
  // from 0.3 s on.
  s.Append(Tweens::Scale(haloNode, _sprite->GetNode().GetLocalScale() * 3, 0.6f)).Insert(0.3f, fade);
  s.SetTarget(GetNode());
  s.OnComplete([this] { EndSelectEffect(); });
  _selectEffect = s;
}

void Cell::EndSelectEffect() {
  // Completing it calls back here; the handle is dropped first so that call is a no-op.
  std::exchange(_selectEffect, Sequence{}).Kill(true);
  // Done even when no effect was running, so the halo also picks up a colour set since the last
  // one.
  _bgSprites->GetNode().SetLocalScale(_sprite->GetNode().GetLocalScale());
  _bgSprites->SetColor(_color.WithAlpha(0.2f));
  _bgSprites->SetEnabled(false);
}

void Cell::Shake() {
  StopShake();
  // The swing follows the dot's size: a scale of 0.6 gives 0.04 each way.
  const float s = GetNode().GetLocalScale().x;
  _shakeTween = Tweens::ShakePosition(GetNode(), 1, {s / 15, s / 15, 0}, 30, 90, false, false);
  // The shake has no end of its own, so the dot's place is restored on the kill, from the
  // coordinates valid then.
  _shakeTween.SetEase(Ease::OutFlash).SetLoops(-1).OnKill([this] {
    if (_board) GetNode().SetWorldPosition(_board->GetCellsPositonsMap()(_yMapPos, _xMapPos));
  });
}

// Shares its handle with Shake, so a nudge ends a running boost shake and the two never pull at
// the same position.
void Cell::Nudge() {
  StopShake();
  const float s = GetNode().GetLocalScale().x;
  _shakeTween = Tweens::ShakePosition(GetNode(), 0.35f, {s / 6, 0, 0}, 14, 0);
  _shakeTween.OnKill([this] {
    if (_board) GetNode().SetWorldPosition(_board->GetCellsPositonsMap()(_yMapPos, _xMapPos));
  });
}

void Cell::StopShake() { std::exchange(_shakeTween, Tween{}).Kill(true); }

// Can be called again on a lit dot: the old pulse is dropped where it stands, as colour and scale
// are set afresh below.
void Cell::HighlightForBoost() {
  std::exchange(_boostChoseEffect, Sequence{}).Kill(false);
  Node& halo = _boostChoiceBg->GetNode();
  _boostChoiceBg->SetColor(_color.WithAlpha(0.4f));
  _boostChoiceBg->SetEnabled(true);
  halo.SetLocalScale({1.2f, 1.2f, 1.2f});
  Sequence s = Tweens::NewSequence();
  // Each round ends at the 1.2 it began with, so the endless loop has no jump.
  s.Append(Tweens::Scale(halo, 1.4f, 1)).Append(Tweens::Scale(halo, 1.2f, 1));
  s.SetLoops(-1).SetEase(Ease::Linear).SetTarget(halo);
  _boostChoseEffect = s;
}

void Cell::CancelHighlightForBoost() {
  std::exchange(_boostChoseEffect, Sequence{}).Kill(true);
  // After the kill, which would otherwise have the last word on the scale.
  _boostChoiceBg->GetNode().SetLocalScale({1, 1, 1});
  _boostChoiceBg->SetEnabled(false);
}

// --- End of level ---

void Cell::StartEndingAnimation(std::function<void()> onComplete) {
  // Without a parent or a board nothing flies and onComplete isn't called.
  Node* parent = GetNode().GetParent();
  if (!parent || !_board) return;
  Node& fire = _endFire(*parent);
  fire.SetWorldPosition(_board->GetMoveCounterWorldPoint());
  // The target is read once, at the start, and the callback doesn't use this cell, so the dot may
  // go during the flight. The fire is held by reference because onComplete runs first and could
  // remove it.
  Tweens::Move(fire, GetNode().GetWorldPosition(), _speed).OnComplete([onComplete, fireRef = fire.Ref()] {
    if (onComplete) onComplete();
    if (Node* f = fireRef.Get()) f->Destroy();
  });
}

void Cell::EndDotPointAnim(const std::vector<CellRef>& dots, bool isAnchor) {
  Node& end = _endAnchorSR->GetNode();
  end.SetLocalScale({0, 0, 0});
  _endAnchorSR->SetEnabled(true);
  // Relise comes last, after the point has been added through this cell's board.
  auto scoreAndGo = [this] {
    if (_board) _board->AddEndPoint();
    Relise();
  };
  if (isAnchor) {
    // The trails leave at 0.15 s, while the anchor is still shrinking until 0.3 s, so its position
    // can be read. Targets destroyed by then are skipped.
    Tweens::Scale(end, 1, 0.15f).OnComplete([this, dots] {
      for (const CellRef& dot : dots)
        if (Cell* target = dot.Get(); target && _board) _board->PushEndTrail(GetNode().GetWorldPosition(), *target);
    });
    Tweens::Scale(GetNode(), 0, 0.25f).SetDelay(0.05f).OnComplete(scoreAndGo);
  } else {
    // An ordinary dot is covered by its own shape in yellow. The cover is a child, so it shrinks
    // along with the dot and both are gone at 0.25 s.
    _endAnchorSR->SetSprite(_sprite->GetSprite());
    _endAnchorSR->SetColor({1, 0.92156863f, 0.015686275f, 1});
    Tweens::Scale(end, 1, 0.1f);
    Tweens::Scale(GetNode(), 0, 0.15f).SetDelay(0.1f).OnComplete(scoreAndGo);
  }
}

// The colour-blind shape: on coloured dots of the level's own colours only.
void Cell::UpdateSymbol() {
  const SpritePtr symbol = _board ? _board->GetColorSymbol(_color) : nullptr;
  const SpritePtr& shown = _sprite->GetSprite();
  const bool dot = shown == _art->Dot || shown == _art->Boss;
  // The sprite test isn't enough here: SetAnchor and SetEmpty leave the sprite in place, and a
  // tinted universal dot shows its sprite too. Fire dots are ruled out below by their disabled
  // sprite.
  const bool plain = _cellStatus != CellStatus::Anchor && _cellStatus != CellStatus::Empty && !_universal;
  const bool on = symbol && dot && plain && _sprite->IsEnabled();
  _symbolSR->SetEnabled(on);
  if (!on) return;
  _symbolSR->SetSprite(symbol);
  _symbolSR->SetColor(CellArt::SymbolTint(_color));
}

}  // namespace hl
