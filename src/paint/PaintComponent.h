#pragma once
// The picture side of a level. It places the group's picture in the picture
// area, makes the parts of the level paintable and shows the group's other
// levels finished or white, turns the level's colour entries into paint
// targets that it hands to released dots, water and glass, picks the colours
// of new dots and keeps the move counter. What arrives is painted as soft
// brush stamps that grow for a second; a part fills completely once its last
// target is painted, and the last paint point of the picture starts the win
// sequence, which takes the level's screenshot.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/CellStatus.h"
#include "engine/Event.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/PaintCanvas.h"
#include "engine/RoutineRunner.h"
#include "engine/SpriteRenderer.h"
#include "paint/BrushVariable.h"
#include "paint/ColorCurve.h"
#include "paint/PaintLevelData.h"
#include "paint/PictureSeams.h"
#include "records/LevelDataP.h"

namespace hl {

class AdaptiveBoardScaler;
class Board;
struct LevelSave;
class WinViewAnimator;

class PaintComponent : public Component {
 public:
  // The picture fills this share of its area, and a level with a tutorial
  // lifts it this far (world units), making room for the captions.
  static constexpr float kPictureFit = 0.93f, kTutorialLift = 0.35f;

  // The values set when the scene is built.
  struct Settings {
    ColorCurve colorCurve;
    const Shader* shader = nullptr;  // ordinary parts
    MaterialPtr proPaintMat;         // parts of pro pictures
    std::vector<BrushVariable> brushVariables;
    TexturePtr fillBrushTexture;
    int maxAnchorCount = 3;  // anchors on the board at most in the eased mode
    // The game's own: the identity curve, soft round brushes for parts up to
    // eight times longer than wide, an opaque fill, and the dissolve material.
    static Settings Defaults();
    // The brushes afresh (from the baked art where there is some).
    static std::vector<BrushVariable> DrawBrushes();
  };

  // Builds the component's object under parent with its line art, corner
  // markers and confetti; the picture area is measured by area.
  static PaintComponent& Create(Node& parent, const AdaptiveBoardScaler& area, Settings settings = Settings::Defaults());
  PaintComponent(const AdaptiveBoardScaler& area, Settings settings);

  // Until they are set, the defaults of PictureSeams.h answer.
  void SetViews(PictureViews* views) { _views = views ? views : &kNoViews; }
  void SetFlow(PictureFlow* flow) { _flow = flow ? flow : &kNoFlow; }

  // --- The level's records and targets ---

  void Initialization(LevelDataPPtr levelDataP, Board& board);
  // After Initialization: the level as a stored one stood, its targets
  // handed out painted at once.
  void Resume(const LevelSave& save);
  // Up to needVAlue targets of a dot colour, taken from the front: where each
  // dot flies, and in paintPos the points it paints, in the picture's placed
  // frame. levelComplete says the last target of the picture went out.
  std::vector<Vec3> GetPositionForCurrentColor(const Color& color, int needVAlue, bool& levelComplete,
                                               std::vector<std::vector<Vec3>>& paintPos, bool isMovesDecrease);
  std::vector<Vec3> GetPositionForWater(const Color& color, int needVAlue, bool& levelComplete,
                                        std::vector<std::vector<Vec3>>& paintPos);
  std::vector<Vec3> GetPositionForGlass(const Color& color, int needVAlue, bool& levelComplete,
                                        std::vector<std::vector<Vec3>>& paintPos);
  // A weighted random colour for a new dot: colours with many targets left
  // come more often, anchors only while the board lacks them.
  Color GetColorsByRemainder(bool& isAnchor, bool blockSpawnAnchor);
  Color GetColorById(int colorId, bool& isAnchor);
  Color GetColorForOther(CellStatus cellStatus) const;
  void BlockColor(const Color& color) { _blockColor = color; }
  void BlockRandomColor();
  void DecremMoves(bool isMovesDecrease);
  // A move spent on nothing: the counter shakes, so the player sees where it went.
  void ShakeMoveCounter() { _views->ShakeMoveInfo(); }
  void Continue(int addMoves);
  bool IsMovesAvailable() const { return _moves > 0; }
  bool LevelComplete() const { return _sharedCount == _fullCount; }
  int GetRemainingMoves() const { return _moves; }

  // --- Painting ---

  // The points of one arrived dot, drop of water or glass dot; last marks the
  // last of its release.
  void PaintPoints(const std::vector<Vec3>& positons, const Color& color, bool last);
  void PaintWaterPoints(const std::vector<Vec3>& positons, bool last);
  void PaintGlassPoints(const std::vector<Vec3>& positons, bool last);
  // Record index: 0 and up in the colour records, -1 water, -2 glass.
  void PaintAll(bool last, int indexColor);
  void CompletePaint();
  // Fills every part that still has targets (the skip).
  void PaintFullLevel();
  void Clear();
  void StopAllC() { _routines.StopAll(); }
  void EndLevel();
  void DisablePicture();

  static MeshPtr SpriteToMesh(const Sprite& sprite);
  Brushinfo CalculateBrushInfo(const Texture& texture) const;
  // A part of the level, made paintable; its canvas goes to the record the
  // flags and the index name.
  void CreateAndSafeMesh(const Sprite& sprite, Node& meshHolder, int index, bool water, bool glass);
  // A part of another level of the group, filled with color.
  void CreateAndPaintMesh(const Sprite& sprite, Node& meshHolter, const Color& color);

  // --- End of the level ---

  void ScreenSkiplevel();
  void ScreenTutorialStage() { _routines.Start(ScreeninigTutorialStage()); }
  Routine ScreenLevel();
  Routine ScreenSkipLevel();
  Routine ScreeninigTutorialStage();
  void SetCompleteWithoutWinView(bool value) { _completeWithoutWinView = value; }
  // Instead of the win sequence when the tutorial asked for it.
  std::function<void()> OnCompleteAllPaint;
  Event<> OnDotLanded;   // a dot, a drop or a shard reached the picture and paints
  Event<> OnPartFilled;  // the last target of a part was painted: it fills whole

  // The developer key N wins the level; once the picture is done, a tap
  // anywhere goes on to the win view.
  bool WantsUpdate() const override { return true; }
  void Update() override;

  // --- State, read-only ---

  const std::vector<PaintLevelData>& GetPaintLevelDatas() const { return _paintLevelDatas; }
  const std::optional<PaintLevelData>& GetWaterPaintLevelData() const { return _waterPaintLevelData; }
  const std::optional<PaintLevelData>& GetGlassPaintLevelData() const { return _glassPaintLevelData; }
  int GetSharedCount() const { return _sharedCount; }
  int GetFullCount() const { return _fullCount; }
  int GetFlyingCount() const { return _flyingCoint; }
  int GetFullFlyingCount() const { return _fullFlyingCount; }
  int GetCountAnchors() const { return _countAnchors; }
  // The colour record the refill leaves out, -1 for none.
  int GetBlockColorIndex() const;
  unsigned GetStampPhase() const { return _stampPhase; }
  // Colour records, then water's and glass's where the level has them.
  std::vector<const PaintLevelData*> GetAllRecords() const;
  const std::vector<NodeRef>& GetPicturesGO() const { return _picturesGO; }
  const SpriteRenderer& GetLinear() const { return *_linear; }
  const Node& GetLeftBotAnchor() const { return *_leftBotAnchor; }
  const Node& GetRightTopAnchor() const { return *_rightTopAnchor; }
  const ColorCurve& GetColorCurve() const { return _colorCurve; }
  int GetMaxAnchorCount() const { return _maxAnchorCount; }

  float PictureScaler = 1;
  float hShift = 0;
  Vec3 taskPicturePosition, leftPictureTask, rightPictureTask;

 private:
  void PlacePicture(const SpriteAtlas* spriteAtlas);
  void PlaceColoringSR();
  Vec3 Place(Vec3 p) const { return {p.x * PictureScaler, p.y * PictureScaler + hShift, p.z * PictureScaler}; }
  std::vector<Vec3> HandOut(PaintLevelData& record, int needVAlue, std::vector<std::vector<Vec3>>& paintPos);
  PaintLevelData* Record(int index);
  bool IsPro() const { return _levelDataP && _levelDataP->GetProPic(); }
  Color StampColor(const Color& color) const { return IsPro() ? Color::Black() : _colorCurve.Map(color); }
  void MakePaintable(const Sprite& sprite, Node& holder, const Color& color);
  void Stamp(PaintCanvas& canvas, Vec3 worldPosition);
  void Fill(PaintLevelData& record, Vec3 around);
  // A paint point at its full size, as its growth ends.
  void StampGrown(const PaintLevelData& record, Vec3 position);
  Routine SmoothPainting(std::vector<Vec3> positons, int index, bool last);
  Routine PaintPoint(NodeRef part, Color color, Vec3 position, float radius, bool last, Brushinfo brushinfo, int index);
  void StopInput();
  int GroupId() const;

  static inline PictureViews kNoViews;
  static inline PictureFlow kNoFlow;

  // Scene values.
  const AdaptiveBoardScaler* _area;
  ColorCurve _colorCurve;
  const Shader* _shader;
  MaterialPtr _proPaintMat;
  Brush _brush;
  std::vector<BrushVariable> _brushVariables;
  TexturePtr _fillBrushTexture;
  SpriteRenderer* _linear = nullptr;
  Node* _winEffects = nullptr;
  int _maxAnchorCount;
  Node* _leftBotAnchor = nullptr;
  Node* _rightTopAnchor = nullptr;
  WinViewAnimator* _winAnimator = nullptr;
  PictureViews* _views = &kNoViews;
  PictureFlow* _flow = &kNoFlow;

  // The level.
  int _sharedCount = 0;
  int _flyingCoint = 0;
  int _fullCount = 0;
  int _fullFlyingCount = 0;
  int _moves = 0;
  LevelDataPPtr _levelDataP;
  std::vector<PaintLevelData> _paintLevelDatas;
  std::optional<PaintLevelData> _waterPaintLevelData;
  std::optional<PaintLevelData> _glassPaintLevelData;
  std::vector<PaintLevelData> _otherPaintLevelDatas;
  Color _blockColor;
  std::vector<int> _idForBlock;
  int _countAnchors = 0;
  std::vector<NodeRef> _picturesGO;
  Board* _board = nullptr;
  bool _completeWithoutWinView = false;
  bool _hurry = false;  // the player tapped to go on: the last stamps grow at once
  int _orderSprite = 0;
  unsigned _stampPhase = 0;  // spreads the growing stamps over the frames
  RoutineRunner _routines;
};

}  // namespace hl
