/*
 * Keeps the panes of a level and the count of glass still to break. Initialization places the
 * panes, and Resume then drops or cracks them to match a save. A hit goes to the pane at a place;
 * a breaking pane leaves the list through RemoveGlassCell, and FlyDotFromeBrokenGlass lowers the
 * count and sends a shard to the picture, which is painted when the shard lands.
 */
#include "board/GlassBoard.h"

#include <algorithm>

#include "board/Board.h"
#include "board/GlassArt.h"
#include "board/GlassCell.h"
#include "engine/Sequence.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "paint/PaintComponent.h"
#include "records/LevelSave.h"

namespace hl {

namespace {
// Panes lie over the dots, under a released dot on its way up; the shard
// flies above everything.
constexpr float kGlassDepth = -0.03f;
constexpr float kShardDepth = -0.2f;
}  // namespace

GlassBoard& GlassBoard::Create(Node& parent, Settings settings) {
  // Clamped before use so the stored number of hits equals the number of stages drawn: 12 becomes
  // 9 in both.
  settings.hitsToBreak = std::clamp(settings.hitsToBreak, 1, GlassArt::kMaxHits);
  const std::shared_ptr<const GlassArt> art = GlassArt::Make(settings.hitsToBreak);
  // The lambda owns a share of the art, so the shard's sprite outlives this function.
  NodeTemplate shard = [art](Node& under) -> Node& {
    Node& node = under.CreateChild("GlassShard");
    node.AddComponent<SpriteRenderer>(art->Shard);
    return node;
  };
  return parent.CreateChild("Glass").AddComponent<GlassBoard>(GlassCell::MakeTemplate(art), std::move(shard), settings);
}

void GlassBoard::Initialization(int boardWidht, int boardHeight, const Grid<Vec3>& cellsPositions,
                                const std::vector<GridPos>& startGlassPositions, const std::vector<ColorModel>& colorModels,
                                Board& board, float scale) {
  // With no panes nothing is set up, and _avaible stays false as it is at first and after Clear.
  if (startGlassPositions.empty()) return;
  _boardWidth = boardWidht;
  _boardHeight = boardHeight;
  _cellPositions = cellsPositions;
  _board = &board;
  _avaible = true;
  _countGlass = 0;  // a level whose glass has no colour has no goal to count either
  for (const ColorModel& model : colorModels) {
    if (!model.IsGlass) continue;
    _countGlass = model.ColorCount;
    _glassCellColor = _colorForUI = model.Color;
    board.GetViews().AddGlassColorPanel(_colorForUI, int(startGlassPositions.size()));
  }
  _glassCells.clear();
  for (GridPos p : startGlassPositions) {
    // Places outside the board get no pane.
    if (p.x < 0 || p.y < 0 || p.x >= _boardWidth || p.y >= _boardHeight) continue;
    Node& node = _glassCell(GetNode());
    // The grid is indexed row first, so y comes before x.
    node.SetWorldPosition(_cellPositions(p.y, p.x) + Vec3{0, 0, kGlassDepth});
    GlassCell& cell = *node.GetComponent<GlassCell>();
    cell.InitializeCell(p.x, p.y, _glassCellColor, *this);
    // A pane spans 2 / 3.3 units, so this factor makes it 2 * scale, one full pitch.
    node.SetLocalScale(node.GetLocalScale() * (scale * 3.3f));
    _glassCells.push_back(&cell);
  }
}

void GlassBoard::Resume(const GlassBoardDataSave& save) {
  // Survivors are gathered separately so that _glassCells is not altered while the loop walks it.
  std::vector<GlassCell*> kept;
  for (GlassCell* pane : _glassCells) {
    auto stored = std::find_if(save.GetGlassBoardDataSaves().begin(), save.GetGlassBoardDataSaves().end(),
                               [pane](const GlassCellDataSave& s) { return s.GetPos().GetValue() == GridPos{pane->XPos(), pane->YPos()}; });
    if (stored == save.GetGlassBoardDataSaves().end()) {
      --_countGlass;  // broken before the game was closed
      pane->GetNode().SetActive(false);
      pane->GetNode().Destroy();
      continue;
    }
    // Stored hits are replayed one by one, through the same call as in play.
    for (int i = 0; i < stored->GetRecdHits(); ++i) pane->HitGlassCell();
    kept.push_back(pane);
  }
  _glassCells = std::move(kept);
  _board->GetViews().ChangeColorInfo(_colorForUI, _countGlass);
}

bool GlassBoard::HasGlassAt(GridPos place) const {
  return std::any_of(_glassCells.begin(), _glassCells.end(),
                     [place](const GlassCell* g) { return g->XPos() == place.x && g->YPos() == place.y; });
}

// A place listed twice is hit twice; places without glass are passed over.
void GlassBoard::TryHitGlassCells(const std::vector<GridPos>& cellIndexes) {
  for (GridPos p : cellIndexes) {
    auto pane = std::find_if(_glassCells.begin(), _glassCells.end(),
                             [p](const GlassCell* g) { return g->XPos() == p.x && g->YPos() == p.y; });
    if (pane == _glassCells.end()) continue;
    (*pane)->HitGlassCell();
    // The list is searched again because a breaking pane may have been erased by the hit, which
    // also makes the iterator unusable. A pane still there has only cracked.
    if (_board) (HasGlassAt(p) ? _board->Events.GlassCracked : _board->Events.GlassBroken).Invoke();
  }
}

// Matches by address and only forgets the pane; its node is not destroyed here.
void GlassBoard::RemoveGlassCell(const GlassCell& glassCell) { std::erase(_glassCells, &glassCell); }

void GlassBoard::FlyDotFromeBrokenGlass(Vec3 glassPos) {
  // The count and the panel change at once, even if no target is found and no shard flies.
  --_countGlass;
  _board->GetViews().ChangeColorInfo(_colorForUI, _countGlass);
  PaintComponent& picture = _board->GetPaintComponent();
  bool levelComplete = false;  // the release that broke the glass tells the board
  std::vector<std::vector<Vec3>> paintPos;
  const std::vector<Vec3> targets = picture.GetPositionForGlass(_colorForUI, 1, levelComplete, paintPos);
  if (targets.empty()) return;
  Node& shard = _flyObject(GetNode());
  shard.SetWorldPosition({glassPos.x, glassPos.y, kShardDepth});
  shard.GetComponent<SpriteRenderer>()->SetColor(_colorForUI);
  Vec3 to = targets.front() + Vec3{0, picture.GetNode().GetWorldPosition().y, 0};
  to.z = kShardDepth;
  Sequence flight = Tweens::NewSequence();
  // Both tweens start at 0 and last equally long, so the shard shrinks to nothing just as it
  // arrives.
  flight.Insert(0, Tweens::Move(shard, to, _speedFly)).Insert(0, Tweens::Scale(shard, 0, _speedFly));
  flight.SetTarget(shard);
  flight.OnComplete([this, &picture, paintPos, ref = shard.Ref()] {
    // The count is read on landing, not at launch: if the last two panes break together, both
    // shards find it at 0.
    for (const std::vector<Vec3>& points : paintPos) picture.PaintGlassPoints(points, _countGlass == 0);
    if (Node* s = ref.Get()) s->Destroy();
  });
}

void GlassBoard::Clear() {
  _avaible = false;
  // Shards are children of this node too, so those in flight go with the panes.
  for (const auto& child : GetNode().GetChildren()) {
    child->SetActive(false);
    child->Destroy();
  }
  _glassCells.clear();
}

}  // namespace hl
