/*
 * Builds a level's picture out of paintable parts, hands out the places where dots land, and grows
 * paint there afterwards. Initialization turns the level's colour entries into records and ties
 * parts to them; the GetPositionFor methods take targets off a record, and PaintPoints and its
 * water and glass twins start routines that stamp the part's canvas. Two pairs of counters run
 * side by side: _sharedCount against _fullCount for targets handed out, _flyingCoint against
 * _fullFlyingCount for points whose paint has finished. The second pair starts the end of the
 * level. Clear stops the routines and drops the parts.
 */
#include "paint/PaintComponent.h"

#include <algorithm>
#include <cmath>

#include "board/AdaptiveBoardScaler.h"
#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "engine/BakedArt.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/OutlinePolygon.h"
#include "engine/ParticleBurst.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Shapes.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "paint/ScreenComponent.h"
#include "records/LevelSave.h"
#include "ui/WinViewAnimator.h"

namespace hl {
namespace {

// Parts draw under the line art and the flying dots, which keep the default
// queue; "White" under every part.
constexpr int kPartQueue = Renderer::kDefaultQueue - 1;
// Outside pro mode the parts' queues count down from kPartQueue, one step per part, so this gap
// keeps "White" lowest for up to 1000 parts.
constexpr int kWhiteQueue = kPartQueue - 1000;
constexpr float kFillStep = 2;  // the fill's three stamps: at a point, and this far above and below it
// Our canvas sizes a stamp against the part's texture. A brush scale here is
// a radius in picture units per 512 pixels of the texture's longer side, so
// a growing stamp of full size Radius x 512 / side is Radius picture units
// (100 pixels each) on any part.
constexpr float kCanvasPerBrush = 2 * 100 / 512.0f;
// The fill covers the whole part wherever on it it lands.
constexpr float kFillCanvasScale = 2;
// A growing stamp is repainted at most this often: finer steps are not seen
// and would only multiply the work of a busy frame.
constexpr float kRepaintsPerSecond = 60;
// The offsets are 0.1, 0.3, 0.5, 0.7 and 0.9 of a repaint step, given out in turn as points start.
constexpr unsigned kRepaintPhases = 5;
// The ratio is a whole-number division, so a part 8.9 times as long as wide still has a brush;
// from 9 on CalculateBrushInfo finds none.
constexpr int kLongestBrushRatio = 8;
constexpr int kBrushSize = 128;

constexpr float kCompleteSeconds = 1;    // a stamp grows to full size in this time
constexpr float kSpreadSeconds = 0.5f;   // the points of one dot start within this time
constexpr float kSettleSeconds = 0.1f;   // the picture settles on screen before and after a shot
constexpr float kHurry = 10;             // how much faster the stamps grow once the player taps to go on

// The outline of the line art's opaque pixels at scale 1, around its pivot.
Rect OutlineBounds(const Sprite& sprite) {
  // The inverted infinities let the first point set all four edges. Without a path, or with points
  // on one upright or level line, the test at the end fails and an empty Rect comes back, which
  // PlacePicture answers with scale 1.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const OutlinePolygon::Path& path : OutlinePolygon::Trace(sprite))
    for (Vec2 p : path) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

// The win's confetti: paper bits in bright colours that shoot up and rain down.
Node& Confetti(Node& parent) {
  Node& node = parent.CreateChild("Confetti");
  ParticleSettings s;
  s.count = 70;
  s.lifetime = 1.8f;
  s.speedMin = 5;
  s.speedMax = 11;
  s.sizeMin = 0.1f;
  s.sizeMax = 0.22f;
  s.spread = 70;
  s.gravity = 9;
  s.spin = 540;
  s.destroyWhenDone = true;
  s.palette = {{0.96f, 0.36f, 0.42f, 1}, {1.0f, 0.78f, 0.25f, 1}, {0.36f, 0.8f, 0.55f, 1},
               {0.33f, 0.62f, 0.95f, 1}, {0.7f, 0.45f, 0.9f, 1},  {1, 1, 1, 1}};
  node.AddComponent<ParticleBurst>(s, Shapes::White());
  return node;
}

// Takes targets in the entry's order and no more than it has. An ordinary colour is cut to its
// ColorCount, so a count of 3 with 5 positions keeps the first three; water and glass pass their
// full number.
PaintLevelData MakeRecord(const ColorModel& entry, size_t targets) {
  PaintLevelData r;
  r.Color = entry.Color;
  r.IsAnchor = entry.IsAnchor;
  r.IsWater = entry.IsWater;
  r.IsGlass = entry.IsGlass;
  r.Radius = entry.Radius;
  for (size_t i = 0; i < std::min(targets, entry.Positions.size()); ++i) r.PositionsDatas.emplace_back(entry.Positions[i]);
  return r;
}

}  // namespace

PaintComponent::Settings PaintComponent::Settings::Defaults() {
  // Built on the first call and kept. Later calls return copies that share the same material and
  // fill texture through their pointers.
  static const Settings defaults = [] {
    Settings s;
    s.shader = Shader::Find(Shader::kTextured);
    s.proPaintMat = std::make_shared<Material>(Shader::Find(Shader::kDissolve));
    s.proPaintMat->SetRenderQueue(kPartQueue);
    s.brushVariables = DrawBrushes();
    s.fillBrushTexture = std::make_shared<Texture>(4, 4, "Fill");
    s.fillBrushTexture->Fill({255, 255, 255, 255});
    return s;
  }();
  return defaults;
}

std::vector<BrushVariable> PaintComponent::Settings::DrawBrushes() {
  // A stamp box is as long as wide in texture coordinates, so on a long part
  // the brush is squashed the other way to land round.
  // Canvases keep a pixel's strongest stamp, so the brush itself carries
  // the look of a stamp that grew over a second of repaints.
  const int steps = int(kRepaintsPerSecond * kCompleteSeconds);
  std::vector<BrushVariable> brushes;
  // The ratio is part of the name, so the shapes do not replace one another. For 4 x 1 the disc is
  // drawn with factors 1/4 and 1, and the stamp box, four times as wide as high on such a part,
  // stretches it back to round.
  const auto brush = [steps](int w, int h) {
    return BakedArt::GetTexture("brush/" + std::to_string(w) + "x" + std::to_string(h), [=] {
      return Shapes::GrownDiscBrush(kBrushSize, 1.0f / float(w), 1.0f / float(h), steps);
    });
  };
  // The square brush is added once, for k = 1; from 2 on there is one for each direction, which
  // makes 15 brushes.
  for (int k = 1; k <= kLongestBrushRatio; ++k) {
    brushes.push_back({brush(k, 1), k, 1});
    if (k > 1) brushes.push_back({brush(1, k), 1, k});
  }
  return brushes;
}

// The children made here are used later without null checks, so a component added to a node in
// another way would fail as soon as Initialization places a picture.
PaintComponent& PaintComponent::Create(Node& parent, const AdaptiveBoardScaler& area, Settings settings) {
  Node& node = parent.CreateChild("Picture");
  PaintComponent& paint = node.AddComponent<PaintComponent>(area, std::move(settings));
  paint._linear = &node.CreateChild("Linear").AddComponent<SpriteRenderer>();
  paint._leftBotAnchor = &node.CreateChild("LeftBotAnchor");
  paint._rightTopAnchor = &node.CreateChild("RightTopAnchor");
  paint._winEffects = &node.CreateChild("WinEffects");
  paint._winAnimator = &paint._winEffects->AddComponent<WinViewAnimator>(Confetti);
  return paint;
}

PaintComponent::PaintComponent(const AdaptiveBoardScaler& area, Settings settings)
    : _area(&area),
      _colorCurve(std::move(settings.colorCurve)),
      _shader(settings.shader),
      _proPaintMat(std::move(settings.proPaintMat)),
      _brushVariables(std::move(settings.brushVariables)),
      _fillBrushTexture(std::move(settings.fillBrushTexture)),
      _maxAnchorCount(settings.maxAnchorCount) {}

// --- The level's records and targets ---

void PaintComponent::Initialization(LevelDataPPtr levelDataP, Board& board) {
  _idForBlock.clear();
  _countAnchors = 0;
  _board = &board;
  _levelDataP = std::move(levelDataP);
  _sharedCount = _flyingCoint = _fullCount = _fullFlyingCount = 0;
  _hurry = false;
  _views->ShowLevelComplete(false);
  if (!_levelDataP) return;
  const LevelDataP& level = *_levelDataP;
  _moves = level.GetMoves();
  const std::vector<ColorModel>& entries = level.GetColorModel();
  for (const ColorModel& e : entries) {
    // Water and glass entries count here too, because HandOut raises the same _sharedCount for
    // every kind of record.
    _fullCount += e.ColorCount;
    for (const LevelPointData& t : e.Positions) _fullFlyingCount += int(t.ChildPositions.size());
  }

  _paintLevelDatas.clear();
  _otherPaintLevelDatas.clear();
  _waterPaintLevelData.reset();
  _glassPaintLevelData.reset();
  std::vector<Color> colors;
  std::vector<ColorType> types;
  std::vector<int> counts;
  int used = 0;
  for (const ColorModel& e : entries) {
    if (e.IsDestructibleBlock) {
      PaintLevelData r;
      r.Color = e.Color;
      r.IsIsDestructibleBlock = true;
      r.CellStatus = CellStatus::DestructibleBlock;
      _otherPaintLevelDatas.push_back(std::move(r));
    } else if (e.IsWater) {
      _waterPaintLevelData = MakeRecord(e, e.Positions.size());
      // Water that is on the board from the start counts as handed out before the first move.
      if (const auto& water = level.GetWaterBoardData()) _sharedCount += int(water->WaterPositionInBoard.size());
    } else if (e.IsGlass) {
      _glassPaintLevelData = MakeRecord(e, e.Positions.size());
    } else {
      colors.push_back(e.Color);
      types.push_back(e.IsAnchor ? ColorType::Anchor : ColorType::Simple);
      counts.push_back(e.ColorCount);
      used += e.IsUse;
      _paintLevelDatas.push_back(MakeRecord(e, size_t(std::max(e.ColorCount, 0))));
      // These are indices into _paintLevelDatas, not into the level's entries; BlockRandomColor
      // draws from them after a loss.
      if (!e.IsAnchor) _idForBlock.push_back(int(_paintLevelDatas.size()) - 1);
    }
  }
  // The records must be complete by now, since PlacePicture writes part nodes and brushes into
  // them. It also has to run before PlaceColoringSR, which reuses its scale and shift, and whose
  // parts, made later, then lie under this level's own outside pro mode.
  PlacePicture(level.GetSpriteAtlas().get());
  PlaceColoringSR();
  if (!colors.empty()) _views->InitializationColorInfoPanel(used, colors, counts, types);
  _views->ChangeMOveInfo(_moves);
}

void PaintComponent::PlacePicture(const SpriteAtlas* spriteAtlas) {
  _picturesGO.clear();
  const bool tutorial = _levelDataP->GetTutorial() != nullptr;
  const HeadLevelDataPPtr group = _flow->GetCurrentHeadLevelData();
  const SpritePtr linear = group ? group->GetLinearSprite() : nullptr;
  const Rect bounds = linear ? OutlineBounds(*linear) : Rect{};
  // Without line art there is no frame to fit: the picture keeps its own size.
  PictureScaler = bounds.w > 0 ? kPictureFit * std::min(_area->GetPictureH() / bounds.h, _area->GetPictureW() / bounds.w) : 1;
  hShift = _area->GetPictureCenter().y + (tutorial ? kTutorialLift : 0);
  HL_LOG(Debug, "PS = " << PictureScaler);
  Node& art = _linear->GetNode();
  _linear->SetSprite(linear);
  _linear->SetEnabled(true);
  art.SetLocalScale({PictureScaler, PictureScaler, PictureScaler});
  art.SetLocalPosition({0, hShift, 0});
  // Across, the two corners follow the outline's own left edge and width; vertically they lie half
  // its height on either side of hShift. The screenshot routines shoot between these nodes, so
  // they bound what is kept of the picture.
  const float halfH = bounds.h * PictureScaler * 0.5f;
  _leftBotAnchor->SetLocalPosition({bounds.x * PictureScaler, hShift - halfH, _leftBotAnchor->GetLocalPosition().z});
  _rightTopAnchor->SetLocalPosition(
      {(bounds.x + bounds.w) * PictureScaler, hShift + halfH, _rightTopAnchor->GetLocalPosition().z});
  if (linear && !tutorial) {
    ScreenComponent* screens = ScreenComponent::Instance;
    // A picture already stored for this group is shown as the goal in place of the bare line art,
    // and the goal frame then comes from the corner nodes.
    const SpritePtr shot = screens ? screens->GetScreenBuffer().GetSprite(group->GetLevelId()) : nullptr;
    _views->SetPicture(shot ? shot : linear, shot != nullptr);
    if (!shot) {
      taskPicturePosition = art.GetLocalPosition();
      const float u = linear->pixelsPerUnit;
      // The rect's offset is counted as a margin on both sides. With x = 20, w = 360 and 100
      // pixels per unit the full width is (360 + 40) / 100 = 4 units, so hx is 2 times
      // PictureScaler.
      const float hx = PictureScaler * ((linear->rect.w + 2 * linear->rect.x) / u) * 0.5f;
      const float hy = PictureScaler * ((linear->rect.h + 2 * linear->rect.y) / u) * 0.5f;
      leftPictureTask = {-hx, hShift - hy, 0};
      rightPictureTask = {hx, hShift + hy, 0};
    } else {
      const Vec3 mid = (_leftBotAnchor->GetWorldPosition() + _rightTopAnchor->GetWorldPosition()) * 0.5f;
      taskPicturePosition = {mid.x, mid.y, 0};
      leftPictureTask = _leftBotAnchor->GetWorldPosition();
      rightPictureTask = _rightTopAnchor->GetWorldPosition();
    }
  }
  if (!spriteAtlas) return;

  // Parts take the scale and shift of the line art so that they lie exactly under it. The
  // reference goes into _picturesGO, through which DisablePicture and Clear find the node.
  auto placed = [&](const std::string& name) -> Node& {
    Node& n = GetNode().CreateChild(name);
    n.SetLocalScale({PictureScaler, PictureScaler, PictureScaler});
    n.SetLocalPosition({0, hShift, 0});
    _picturesGO.push_back(n.Ref());
    return n;
  };
  if (SpritePtr white = spriteAtlas->GetSprite("White")) {
    auto material = std::make_shared<Material>(_shader);
    material->SetMainTexture(white->texture);
    material->SetRenderQueue(kWhiteQueue);
    placed("White").AddComponent<MeshRenderer>(SpriteToMesh(*white), material);
  }
  const std::vector<ColorModel>& entries = _levelDataP->GetColorModel();
  int waterOrGlass = 0;
  // Parts are named "1", "2" and so on without a gap: the first missing name ends the loop.
  for (size_t k = 1;; ++k) {
    const SpritePtr part = spriteAtlas->GetSprite(std::to_string(k));
    if (!part) break;
    const ColorModel* entry = k - 1 < entries.size() ? &entries[k - 1] : nullptr;
    const bool water = entry && entry->IsWater, glass = entry && entry->IsGlass && !water;
    // Water and glass have records outside _paintLevelDatas, so their parts are taken off the
    // index. With the entries red, water, blue, part 1 gets index 0, part 2 goes to the water
    // record by its flag, and part 3 gets 3 - 1 - 1 = 1, which is blue.
    waterOrGlass += water || glass;
    CreateAndSafeMesh(*part, placed(std::to_string(k)), int(k) - 1 - waterOrGlass, water, glass);
    HL_LOG(Debug, "ERER " << _levelDataP->GetLevelNum());
  }
}

void PaintComponent::PlaceColoringSR() {
  if (const HeadLevelDataPPtr group = _flow->GetCurrentHeadLevelData()) {
    const int step = _flow->GetCurrentStepId();
    const std::vector<LevelDataPPtr>& levels = group->GetLevelDataPs();
    for (int s = 0; s < int(levels.size()); ++s) {
      if (s == step || !levels[size_t(s)] || !levels[size_t(s)]->GetSpriteAtlas()) continue;
      const LevelDataP& other = *levels[size_t(s)];
      for (size_t k = 1;; ++k) {
        const SpritePtr part = other.GetSpriteAtlas()->GetSprite(std::to_string(k));
        if (!part) break;
        const std::vector<ColorModel>& entries = other.GetColorModel();
        // Parts of earlier steps show their entry's colour; those of later steps, or without an
        // entry, are white. None of them is tied to a record, so no dot paints them.
        const Color color = s < step && k - 1 < entries.size() ? entries[k - 1].Color : Color::White();
        Node& n = GetNode().CreateChild(std::to_string(k));
        n.SetLocalScale({PictureScaler, PictureScaler, PictureScaler});
        n.SetLocalPosition({0, hShift, 0});
        CreateAndPaintMesh(*part, n, color);
        _picturesGO.push_back(n.Ref());
      }
    }
  }
  if (_levelDataP->GetTutorial()) return;
  // Hidden while the goal introduction flies the picture in.
  GetNode().SetActive(false);
  // The callback holds a reference instead of this, so it does nothing if the node is gone when it
  // is called.
  NodeRef self = GetNode().Ref();
  _views->SetAnnimSettings(taskPicturePosition, leftPictureTask, rightPictureTask, [self] {
    if (Node* n = self.Get()) n->SetActive(true);
  });
}

// Takes up to needVAlue targets from the front of the record: a need of 7 with 5 left gives 5, a
// negative need gives none. The result and the lists appended to paintPos run in parallel, so
// callers pass paintPos in empty. Because targets leave in a fixed order, Resume can repeat them
// from the delivered number alone.
std::vector<Vec3> PaintComponent::HandOut(PaintLevelData& record, int needVAlue, std::vector<std::vector<Vec3>>& paintPos) {
  const size_t n = std::min(size_t(std::max(needVAlue, 0)), record.PositionsDatas.size());
  std::vector<Vec3> result;
  result.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const PositionsData& target = record.PositionsDatas[i];
    result.push_back(Place(target.PosForDot));
    std::vector<Vec3>& points = paintPos.emplace_back();
    for (const Vec3& p : target.PositionsForPaint) points.push_back(Place(p));
  }
  record.PositionsDatas.erase(record.PositionsDatas.begin(), record.PositionsDatas.begin() + std::ptrdiff_t(n));
  record.Delivered += int(n);
  _sharedCount += int(n);
  // This goes by targets handed out, so the notice comes before their paint has grown. An empty
  // request does not repeat it.
  if (n > 0 && LevelComplete() && !_completeWithoutWinView) _views->ShowLevelComplete(true);
  return result;
}

// Colours first, then water, then glass, the order in which Resume matches a save's entries; keep
// the two alike. The pointers lead into the records themselves and are no longer valid once
// Initialization rebuilds them.
std::vector<const PaintLevelData*> PaintComponent::GetAllRecords() const {
  std::vector<const PaintLevelData*> all;
  for (const PaintLevelData& r : _paintLevelDatas) all.push_back(&r);
  if (_waterPaintLevelData) all.push_back(&*_waterPaintLevelData);
  if (_glassPaintLevelData) all.push_back(&*_glassPaintLevelData);
  return all;
}

// The result is -1 when no record has the blocked colour, as with white in a picture that has
// none. Resume turns such an index into a default Color.
int PaintComponent::GetBlockColorIndex() const {
  for (size_t i = 0; i < _paintLevelDatas.size(); ++i)
    if (_paintLevelDatas[i].Color.Same(_blockColor)) return int(i);
  return -1;
}

// Needs a fresh Initialization of the same level, because targets are taken again from full lists
// and stamped on new canvases. HandOut raises _sharedCount and the loop raises _flyingCoint, so
// both stand as if the dots had landed and finished. _countAnchors comes straight from the save,
// as HandOut does not touch it.
void PaintComponent::Resume(const LevelSave& save) {
  _moves = save._moves;
  _countAnchors = save._countAnchors;
  const int block = save._blockColor;
  _blockColor = block >= 0 && size_t(block) < _paintLevelDatas.size() ? _paintLevelDatas[size_t(block)].Color : Color{};
  _stampPhase = unsigned(save._stampPhase);
  std::vector<PaintLevelData*> records;
  for (PaintLevelData& r : _paintLevelDatas) records.push_back(&r);
  if (_waterPaintLevelData) records.push_back(&*_waterPaintLevelData);
  if (_glassPaintLevelData) records.push_back(&*_glassPaintLevelData);
  // SmoothPainting adds the same height to its points, so repeated stamps fall where live ones do.
  const Vec3 lift{0, GetNode().GetWorldPosition().y, 0};
  for (size_t i = 0; i < records.size() && i < save._paintSaves.size(); ++i) {
    PaintLevelData& record = *records[i];
    std::vector<std::vector<Vec3>> paintPos;
    HandOut(record, save._paintSaves[i]._delivered, paintPos);
    for (const std::vector<Vec3>& points : paintPos)
      for (const Vec3& p : points) {
        StampGrown(record, p + lift);
        ++_flyingCoint;
      }
    if (save._paintSaves[i]._filled) Fill(record, _linear->GetNode().GetWorldPosition());
  }
  for (const PaintLevelData& r : _paintLevelDatas) _views->ChangeColorInfo(r.Color, int(r.PositionsDatas.size()));
  _views->ChangeMOveInfo(_moves);
  GetNode().SetActive(true);  // no goal introduction flies it in
}

// levelComplete turns true when the last open target is handed out, though its paint is still to
// come; CompletePaint watches for that. An unknown or finished colour returns nothing and leaves
// the counters alone.
std::vector<Vec3> PaintComponent::GetPositionForCurrentColor(const Color& color, int needVAlue, bool& levelComplete,
                                                             std::vector<std::vector<Vec3>>& paintPos, bool) {
  levelComplete = false;
  paintPos.clear();
  auto it = std::find_if(_paintLevelDatas.begin(), _paintLevelDatas.end(),
                         [&](const PaintLevelData& r) { return r.Color.Same(color); });
  if (it == _paintLevelDatas.end() || it->PositionsDatas.empty()) {
    _views->ChangeMOveInfo(_moves);
    return {};
  }
  // Must come before HandOut shortens the list, and uses the same limit: a need of 3 with 2
  // targets left takes off 2 anchors.
  if (it->IsAnchor) _countAnchors -= std::min(std::max(needVAlue, 0), int(it->PositionsDatas.size()));
  std::vector<Vec3> result = HandOut(*it, needVAlue, paintPos);
  _views->ChangeColorInfo(color, int(it->PositionsDatas.size()));
  _views->ChangeMOveInfo(_moves);
  levelComplete = _sharedCount == _fullCount;
  return result;
}

// There is at most one water record, so the colour is ignored. Unlike an ordinary colour, water
// changes neither the anchor count nor the colour panel.
std::vector<Vec3> PaintComponent::GetPositionForWater(const Color&, int needVAlue, bool& levelComplete,
                                                      std::vector<std::vector<Vec3>>& paintPos) {
  levelComplete = false;
  paintPos.clear();
  if (!_waterPaintLevelData || _waterPaintLevelData->PositionsDatas.empty()) return {};
  std::vector<Vec3> result = HandOut(*_waterPaintLevelData, needVAlue, paintPos);
  _views->ChangeMOveInfo(_moves);
  levelComplete = _sharedCount == _fullCount;
  return result;
}

std::vector<Vec3> PaintComponent::GetPositionForGlass(const Color&, int needVAlue, bool& levelComplete,
                                                      std::vector<std::vector<Vec3>>& paintPos) {
  levelComplete = false;
  paintPos.clear();
  if (!_glassPaintLevelData || _glassPaintLevelData->PositionsDatas.empty()) return {};
  std::vector<Vec3> result = HandOut(*_glassPaintLevelData, needVAlue, paintPos);
  _views->ChangeMOveInfo(_moves);
  levelComplete = _sharedCount == _fullCount;
  return result;
}

// Draws a colour at random, weighted by what is left to paint. Two passes use the same filter and
// weights, one for the total and one to find the pick, so a change to either lambda reaches both.
Color PaintComponent::GetColorsByRemainder(bool& isAnchor, bool blockSpawnAnchor) {
  isAnchor = false;
  if (_paintLevelDatas.empty()) return Color::White();
  const bool eased = _flow->WasLose();
  // The blocked colour is out in any case. An anchor is barred here only after a loss, when the
  // caller forbids it or _countAnchors has reached the maximum.
  auto leftOut = [&](const PaintLevelData& r) {
    return r.Color.Same(_blockColor) || (r.IsAnchor && (blockSpawnAnchor || _countAnchors >= _maxAnchorCount) && eased);
  };
  auto weight = [&](const PaintLevelData& r) {
    const int left = int(r.PositionsDatas.size());
    // Two targets left weigh 0.25 * 2 + 1 = 1.5, and eight or more weigh 3. A finished colour
    // still weighs 1, so it can keep turning up.
    if (!r.IsAnchor) return std::min(0.25f * float(left), 2.0f) + 1;
    // The anchors already on the board cover what is left.
    if (left - _countAnchors < 1) return 0.0f;
    return eased ? 0.3f : 1.0f;
  };
  float total = 0;
  for (const PaintLevelData& r : _paintLevelDatas)
    if (!leftOut(r)) total += weight(r);
  // The pick falls on a stretch of the running sum: with weights 3, 1.5 and 1, a pick of 4 passes
  // the first sum, 3, and stops at 4.5, the second colour.
  const float pick = Random::Range(0.0f, total);
  // The first colour stands in when nothing can be drawn, for instance when the picture's single
  // colour is the blocked one.
  const PaintLevelData* chosen = &_paintLevelDatas.front();
  float sum = 0;
  for (const PaintLevelData& r : _paintLevelDatas) {
    if (leftOut(r)) continue;
    const float w = weight(r);
    sum += w;
    // Without the test of w, a pick of exactly 0 could land on an anchor of weight 0 at the head
    // of the list.
    if (w > 0 && pick <= sum) {
      chosen = &r;
      break;
    }
  }
  isAnchor = chosen->IsAnchor;
  // The anchor counts from the moment it is drawn; GetPositionForCurrentColor takes it off when
  // its colour's targets are handed out.
  if (isAnchor) ++_countAnchors;
  return chosen->Color;
}

// An id outside the list is clamped: with four colours, 9 gives the last and -1 the first. An
// anchor chosen this way counts like a drawn one.
Color PaintComponent::GetColorById(int colorId, bool& isAnchor) {
  isAnchor = false;
  if (_paintLevelDatas.empty()) return Color::White();
  const PaintLevelData& r = _paintLevelDatas[size_t(std::clamp(colorId, 0, int(_paintLevelDatas.size()) - 1))];
  isAnchor = r.IsAnchor;
  if (isAnchor) ++_countAnchors;
  return r.Color;
}

Color PaintComponent::GetColorForOther(CellStatus cellStatus) const {
  for (const PaintLevelData& r : _otherPaintLevelDatas)
    if (r.CellStatus == cellStatus) return r.Color;
  return {0.5f, 0.5f, 0.5f, 1};
}

void PaintComponent::BlockRandomColor() {
  if (_paintLevelDatas.empty()) return;
  // Without a loss any colour may be blocked, anchors included. After one, the choice is limited
  // to colours without anchors, and with fewer than three colours white is set instead, which
  // blocks nothing unless the picture paints with white.
  if (!_flow->WasLose()) {
    _blockColor = _paintLevelDatas[size_t(Random::Range(0, int(_paintLevelDatas.size())))].Color;
  } else if (_paintLevelDatas.size() < 3 || _idForBlock.empty()) {
    _blockColor = Color::White();
  } else {
    _blockColor = _paintLevelDatas[size_t(_idForBlock[size_t(Random::Range(0, int(_idForBlock.size())))])].Color;
  }
}

void PaintComponent::DecremMoves(bool isMovesDecrease) {
  if (!isMovesDecrease) return;
  --_moves;
  _views->ChangeMOveInfo(_moves);  // also a move that clears nothing shows at once
}

void PaintComponent::Continue(int addMoves) {
  _moves += addMoves;
  _views->ChangeMOveInfo(_moves);
}

// --- Painting ---

MeshPtr PaintComponent::SpriteToMesh(const Sprite& sprite) {
  auto mesh = std::make_shared<Mesh>(Mesh::FromSprite(sprite));
  mesh->name = sprite.name;
  return mesh;
}

// For a part of 1024 x 256 the longer side m is 1024, so Scale is 0.5 and the brush sought has H =
// 4 and W = 1. The divisions drop the remainder, so 1000 x 300 uses the brush for 3 to 1. An empty
// texture returns before anything is divided by its sides.
Brushinfo PaintComponent::CalculateBrushInfo(const Texture& texture) const {
  Brushinfo info;
  const int w = texture.Width(), h = texture.Height(), m = std::max(w, h);
  if (w <= 0 || h <= 0) return info;
  info.Scale = 512.0f / float(m);
  for (const BrushVariable& v : _brushVariables)
    if (v.H == m / h && v.W == m / w) {
      info.BrushTexture = v.BrushTexture;
      return info;
    }
  HL_LOG(Warning, "no brush for a part of " << w << " x " << h << ": it is painted with plain discs");
  return info;
}

void PaintComponent::MakePaintable(const Sprite& sprite, Node& holder, const Color& color) {
  MaterialPtr material = _proPaintMat;
  if (!IsPro()) {
    // Among the parts of one level the first made is drawn last, on top.
    material = std::make_shared<Material>(_shader);
    // A lower queue draws earlier. The count runs on over the parts of the other steps and starts
    // again at 0 in Clear.
    material->SetRenderQueue(kPartQueue - _orderSprite);
    ++_orderSprite;
  }
  auto& renderer = holder.AddComponent<MeshRenderer>(SpriteToMesh(sprite), material);
  // This part's own copy of the material. The dissolve reveals its main
  // texture: in pro mode the part in the colour an ordinary picture paints it.
  renderer.GetMaterial().SetMainTexture(IsPro() ? TintTexture(*sprite.texture, _colorCurve.Map(color)) : sprite.texture);
  auto& canvas = holder.AddComponent<PaintCanvas>();
  if (IsPro()) canvas.Init(Shader::kDissolveGuide);
  else canvas.InitOnMainTexture();
}

// The glass flag is tested before water, and the index is used when neither is set. A part without
// a record is still made, in white, but no dot can reach it.
void PaintComponent::CreateAndSafeMesh(const Sprite& sprite, Node& meshHolder, int index, bool water, bool glass) {
  if (!sprite.texture) return;
  PaintLevelData* record = glass ? (_glassPaintLevelData ? &*_glassPaintLevelData : nullptr)
                           : water ? (_waterPaintLevelData ? &*_waterPaintLevelData : nullptr)
                                   : Record(index);
  MakePaintable(sprite, meshHolder, record ? record->Color : Color::White());
  HL_LOG(Debug, sprite.texture->Width() << " " << sprite.texture->Height());
  if (!record) return;
  record->paintObject = meshHolder.Ref();
  record->_brushinfo = CalculateBrushInfo(*sprite.texture);
}

void PaintComponent::CreateAndPaintMesh(const Sprite& sprite, Node& meshHolter, const Color& color) {
  if (!sprite.texture) return;
  MakePaintable(sprite, meshHolter, color);
  PaintCanvas* canvas = meshHolter.GetComponent<PaintCanvas>();
  _brush.texture = _fillBrushTexture;
  _brush.scale = 1;
  _brush.color = StampColor(color);
  const Vec3 at = _linear->GetNode().GetWorldPosition();
  for (Vec3 p : {at, at + Vec3{0, kFillStep, 0}, at - Vec3{0, kFillStep, 0}}) Stamp(*canvas, p);
}

// PaintWaterPoints passes -1 and PaintGlassPoints -2; other negative or too large values give
// nullptr. Records are rebuilt with each level, so the routines hold on to the index and ask again
// after a wait instead of keeping the pointer.
PaintLevelData* PaintComponent::Record(int index) {
  if (index == -1) return _waterPaintLevelData ? &*_waterPaintLevelData : nullptr;
  if (index == -2) return _glassPaintLevelData ? &*_glassPaintLevelData : nullptr;
  return index >= 0 && size_t(index) < _paintLevelDatas.size() ? &_paintLevelDatas[size_t(index)] : nullptr;
}

void PaintComponent::Stamp(PaintCanvas& canvas, Vec3 worldPosition) {
  const TexturePtr& target = canvas.GetTexture();
  if (!target) return;
  // Scaling works on a copy, so _brush keeps the size its caller set. A fill is recognised by its
  // texture, and its scale is replaced outright.
  Brush brush = _brush;
  if (brush.texture == _fillBrushTexture) {
    brush.scale = kFillCanvasScale;
  } else {
    // The brush fills the box's shorter side; scale so that is the stamp's size.
    const int w = target->Width(), h = target->Height();
    const int ratio = std::max(w, h) / std::max(std::min(w, h), 1);
    // A stamp of Radius 2 on a 1024 x 256 part arrives with scale 2 * 0.5 = 1. Here it becomes 200
    // / 512 * 4 = 1.5625, which on the shorter side is 256 * 1.5625 = 400 pixels, the 4 units of
    // its diameter.
    brush.scale *= kCanvasPerBrush * float(ratio);
  }
  canvas.Paint(brush, worldPosition);
}

// Filled is set only when there is a canvas to take the stamps.
void PaintComponent::Fill(PaintLevelData& record, Vec3 around) {
  PaintCanvas* canvas = record.GetPaintCanvas();
  if (!canvas) return;
  record.Filled = true;
  _brush.texture = _fillBrushTexture;
  _brush.scale = 1;
  _brush.color = StampColor(record.Color);
  for (Vec3 p : {around, around - Vec3{0, kFillStep, 0}, around + Vec3{0, kFillStep, 0}}) Stamp(*canvas, p);
}

// One stamp at full size stands for a whole growth, since the brush itself carries the look of the
// grown stamp. Resume uses it to restore points at once.
void PaintComponent::StampGrown(const PaintLevelData& record, Vec3 position) {
  PaintCanvas* canvas = record.GetPaintCanvas();
  if (!canvas) return;
  _brush.texture = record._brushinfo.BrushTexture;
  _brush.scale = record.Radius * record._brushinfo.Scale;
  _brush.color = StampColor(record.Color);
  Stamp(*canvas, position);
}

void PaintComponent::PaintPoints(const std::vector<Vec3>& positons, const Color& color, bool last) {
  if (!_levelDataP) return;  // the picture is torn down: a late dot paints nothing
  for (size_t i = 0; i < _paintLevelDatas.size(); ++i)
    if (_paintLevelDatas[i].Color.Same(color)) {
      if (!_paintLevelDatas[i].GetPaintCanvas()) return;
      _routines.Start(SmoothPainting(positons, int(i), last));
      OnDotLanded.Invoke();
      return;
    }
}

void PaintComponent::PaintWaterPoints(const std::vector<Vec3>& positons, bool last) {
  if (!_levelDataP || !_waterPaintLevelData) return;
  _routines.Start(SmoothPainting(positons, -1, last));
  OnDotLanded.Invoke();
}

void PaintComponent::PaintGlassPoints(const std::vector<Vec3>& positons, bool last) {
  if (!_levelDataP || !_glassPaintLevelData) return;
  _routines.Start(SmoothPainting(positons, -2, last));
  OnDotLanded.Invoke();
}

// The points are taken by value because the routine outlives the call that started it. The record
// is looked up anew on each pass, and the routine ends if it is gone.
Routine PaintComponent::SmoothPainting(std::vector<Vec3> positons, int index, bool last) {
  const size_t n = positons.size();
  for (size_t i = 0; i < n; ++i) {
    const PaintLevelData* record = Record(index);
    if (!record) co_return;
    Vec3 p = positons[i];
    p.y += GetNode().GetWorldPosition().y;
    const bool lastPoint = last && i == n - 1;
    // PaintPoint takes this off again when the dot's last point has reached full size.
    if (lastPoint) ++Record(index)->LastPointsGrowing;
    _routines.Start(PaintPoint(record->paintObject, record->Color, p, record->Radius, lastPoint, record->_brushinfo, index));
    // Five points start 0.1 seconds apart. In a hurry the remaining ones start without a pause.
    if (!_hurry) co_await WaitForSeconds{kSpreadSeconds / float(n)};
  }
}

Routine PaintComponent::PaintPoint(NodeRef part, Color color, Vec3 position, float radius, bool last, Brushinfo brushinfo,
                                   int index) {
  const float r = radius * brushinfo.Scale;
  const Color stampColor = StampColor(color);
  // Points started together repaint on different frames.
  const float phase = (float(_stampPhase++ % kRepaintPhases) + 0.5f) / float(kRepaintPhases);
  float t = 0, size = 0;
  long repainted = -1;
  // The clamp makes size end at exactly r, which closes the loop. A radius of 0 skips the loop,
  // yet the point still counts as finished below.
  while (size < r) {
    t += Time::DeltaTime() * (_hurry ? kHurry : 1);
    size = r * std::clamp(t / kCompleteSeconds, 0.0f, 1.0f);
    const long tick = long(std::floor(t * kRepaintsPerSecond + phase));
    // At 120 frames a second t * 60 passes a whole number about every second frame, so roughly
    // half the frames skip the stamp. The second test paints the full size even when the tick has
    // not moved.
    if (tick != repainted || size >= r) {
      repainted = tick;
      Node* node = part.Get();
      if (PaintCanvas* canvas = node ? node->GetComponent<PaintCanvas>() : nullptr) {
        // Many points grow at once and share _brush, so it is set again right before each stamp,
        // with no wait in between.
        _brush.texture = brushinfo.BrushTexture;
        _brush.scale = size;
        _brush.color = stampColor;
        Stamp(*canvas, position);
      }
    }
    co_await NextFrame{};
  }
  if (PaintLevelData* record = last ? Record(index) : nullptr) --record->LastPointsGrowing;
  // The fill goes before the count: the last point of the level starts ScreenLevel from
  // CompletePaint, and the shot should already hold the filled part.
  PaintAll(last, index);
  ++_flyingCoint;
  CompletePaint();
}

void PaintComponent::PaintAll(bool last, int indexColor) {
  if (!last) return;
  PaintLevelData* record = Record(indexColor);
  // An empty list means that the colour's targets have all been handed out. Until then the part
  // keeps its separate stamps, even after a dot's last point.
  if (!record || !record->PositionsDatas.empty()) return;
  Fill(*record, _linear->GetNode().GetWorldPosition());
  OnPartFilled.Invoke();
}

void PaintComponent::CompletePaint() {
  // PaintPoint raises the count by one before each call, so the equal value is met once and the
  // end of the level starts a single time from here.
  if (_flyingCoint != _fullFlyingCount) return;
  if (!_completeWithoutWinView) _routines.Start(ScreenLevel());
  else if (OnCompleteAllPaint) OnCompleteAllPaint();
}

// Colours whose targets are all handed out are passed over, since their own dots fill them. Water
// and glass are filled in any case.
void PaintComponent::PaintFullLevel() {
  const Vec3 at = GetNode().GetWorldPosition();
  if (_waterPaintLevelData) Fill(*_waterPaintLevelData, at);
  if (_glassPaintLevelData) Fill(*_glassPaintLevelData, at);
  for (PaintLevelData& r : _paintLevelDatas)
    if (!r.PositionsDatas.empty()) Fill(r, at);
}

void PaintComponent::Clear() {
  _idForBlock.clear();
  _orderSprite = 0;
  _countAnchors = 0;
  _winEffects->SetActive(false);
  // Stopped before the parts and records go: a point still growing would otherwise add to
  // _flyingCoint after its reset and look up its index among the next level's records.
  _routines.StopAll();
  // Hidden now, gone at the end of the frame: a level set up right after is
  // never drawn over the old one.
  for (const NodeRef& ref : _picturesGO)
    if (Node* n = ref.Get()) {
      n->SetActive(false);
      n->Destroy();
    }
  GetNode().SetWorldPosition({0, 0, 0});
  _picturesGO.clear();
  _linear->SetSprite(nullptr);
  // With the level gone, late calls of PaintPoints and its twins return at once, and Update does
  // nothing.
  _levelDataP.reset();
  _waterPaintLevelData.reset();
  Tweens::KillAll(true);
  GetNode().SetLocalScale({1, 1, 1});
  _linear->GetNode().SetLocalScale({1, 1, 1});
  _flyingCoint = 0;
}

// Hides the picture but does not take it down; the nodes stay in _picturesGO until Clear.
void PaintComponent::EndLevel() {
  if (_board) _board->Clear();
  DisablePicture();
  _flow->WinGame();
  HL_LOG(Debug, "ENDLEVEL");
}

void PaintComponent::DisablePicture() {
  _linear->SetEnabled(false);
  for (const NodeRef& ref : _picturesGO)
    if (Node* n = ref.Get()) n->SetActive(false);
}

// --- End of the level ---

int PaintComponent::GroupId() const { return _levelDataP ? _levelDataP->GetHEadLevelDataId() : 0; }

void PaintComponent::StopInput() {
  if (_board) _board->GetBoardInputSystem().ActiveGameInputSystem(false);
}

Routine PaintComponent::ScreenLevel() {
  // Read before the first wait, so the shot is stored under the group that was on screen when the
  // routine began.
  const int group = GroupId();
  _views->ShowLevelComplete(true);
  // Leaving Gameplay at once keeps the key in Update and ScreenSkiplevel from starting another
  // ending, and lets a tap during the waits count as going on.
  if (_board) _board->GameState = Board::GameStates::PlayFinishAnimation;
  StopInput();
  co_await WaitForSeconds{kSettleSeconds};
  // Stored only in regular play; the win view shows it either way.
  if (ScreenComponent* screens = ScreenComponent::Instance) {
    if (_flow->IsNormalStart())
      screens->SetScreen("LevelScreen" + std::to_string(group), *_leftBotAnchor, *_rightTopAnchor, group, true);
    else
      screens->Shoot(*_leftBotAnchor, *_rightTopAnchor);
  }
  co_await WaitForSeconds{kSettleSeconds};
  // The picture's two lower corners.
  const Vec3 leftBot = _leftBotAnchor->GetWorldPosition(), rightTop = _rightTopAnchor->GetWorldPosition();
  _winEffects->SetActive(true);
  _winAnimator->ShowWinAnimations({leftBot, {rightTop.x, leftBot.y, rightTop.z}});
  // EndLevel is handed over as a callback, so the board and picture stay in place until the flow
  // calls it.
  _flow->EndLevelPointCalculating(_moves, [this] { EndLevel(); });
}

void PaintComponent::ScreenSkiplevel() {
  // Skipping works in Gameplay only, so it cannot cut into an ending that ScreenLevel has begun.
  if (_board && _board->GameState == Board::GameStates::Gameplay) _routines.Start(ScreenSkipLevel());
}

Routine PaintComponent::ScreenSkipLevel() {
  const int group = GroupId();
  // Painted before the wait, so the stored shot shows the finished picture although the player
  // left targets open.
  PaintFullLevel();
  _views->SetActiveSkipButton(false);
  StopInput();
  co_await WaitForSeconds{kSettleSeconds};
  if (_flow->IsNormalStart() && ScreenComponent::Instance)
    ScreenComponent::Instance->SetScreen("LevelScreen" + std::to_string(group), *_leftBotAnchor, *_rightTopAnchor, group, true);
  co_await WaitForSeconds{kSettleSeconds};
  if (_board) {
    _board->Clear();
    _board->ClearBoard();
  }
  _flow->SkipLevelView();
  _views->OpenLevelView();
}

// Ends a tutorial stage like a skipped level, but fills nothing in, stores the shot under a name
// of its own and goes on through WinTutorStep.
Routine PaintComponent::ScreeninigTutorialStage() {
  const int group = GroupId();
  _views->SetActiveSkipButton(false);
  StopInput();
  co_await WaitForSeconds{kSettleSeconds};
  if (_flow->IsNormalStart() && ScreenComponent::Instance)
    ScreenComponent::Instance->SetScreen("LevelScreenT" + std::to_string(group), *_leftBotAnchor, *_rightTopAnchor, group, false);
  co_await WaitForSeconds{kSettleSeconds};
  if (_board) _board->ClearBoard();
  _flow->WinTutorStep();
}

void PaintComponent::Update() {
  if (!_levelDataP || !_board) return;
  // The key ends the level as if the picture were finished, without filling the open parts.
  if (Input::GetKeyDown('n') && _board->GameState == Board::GameStates::Gameplay) _routines.Start(ScreenLevel());
  // Once the picture is done, a tap anywhere goes on to the win view.
  const Board::GameStates state = _board->GameState;
  // In Gameplay the level can be complete while paint is still growing. A tap then sets _hurry,
  // and a stamp that needs one second finishes in a tenth; Initialization clears the flag for the
  // next level.
  const bool done = state == Board::GameStates::PlayFinishAnimation || (state == Board::GameStates::Gameplay && LevelComplete());
  if (Input::GetPointerDown() && done && !_completeWithoutWinView) {
    _hurry = true;
    _flow->SkipEndLevelPoints();
  }
}

}  // namespace hl
