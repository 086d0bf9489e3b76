#pragma once
// The hub of play: turns a level into a grid of cells in the board area,
// owns that grid, and wires the level into the components that play it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BlockCellSprite.h"
#include "board/BoardEvents.h"
#include "board/BoardSeams.h"
#include "board/BoardUnionComponent.h"
#include "board/Cell.h"
#include "board/GlassBoard.h"
#include "board/Grid.h"
#include "board/PathMatrix.h"
#include "board/WaterBoarder.h"
#include "engine/Node.h"
#include "engine/RoutineRunner.h"
#include "paint/PaintComponent.h"
#include "records/LevelDataP.h"

namespace hl {

class AdaptiveBoardScaler;
class BoardInputSystem;
class BoostFactory;
class CellSpawner;
class CellSprites;
class GameEntryPoint;
class GlassBoard;
struct LevelSave;
enum class LoseType : int32_t;
class SoftTutorial;
class TeleportComponent;
class Tutorial;
class TutorLine;
class WaterBoarder;
struct CellArt;

// The values set when the scene is built: the board's own and those of the
// parts it builds.
struct BoardSettings {
  float refreshCellSpeed = 0.4f;  // the time scale of a refill's moves
  CellSettings cell;
  BoardUnionComponentSettings boardUnionComponent;
  PaintComponent::Settings paintComponent = PaintComponent::Settings::Defaults();
  WaterBoarderSettings water;
  GlassBoardSettings glass;
};

class Board : public Component {
 public:
  enum class GameStates : int32_t { Gameplay = 0, PlayFinishAnimation = 1, FinishLevel = 2 };

  // Where the cells sit: half the pitch, and the centres of column 0 and row 0.
  struct CellsLayout {
    float offset = 1;
    float xLeft = 0;
    float yBot = 0;
  };
  // A board of `width` x `height` cells centred on world x = 0 and on the
  // area's centre vertically, its pitch never above one world unit.
  static CellsLayout CalculateLayout(float areaW, float areaH, Vec3 areaCenter, int width, int height);

  using Settings = BoardSettings;

  // Builds the board's objects under `parent`: the cells' anchor, the chain
  // builder with its lines and backlight, the input, the teleport icons.
  static Board& Create(Node& parent, std::shared_ptr<const CellArt> art, AdaptiveBoardScaler& scaler,
                       Settings settings = {});

  // Plays `levelDataP`, or replays the level it had when given none; with
  // `resume`, from the state a stored level stood in.
  void Initialization(GameEntryPoint* gameEntryPoint, LevelDataPPtr levelDataP, const LevelSave* resume = nullptr);
  // The code of every place as it stands: what PlaceCells builds it again from.
  BoardMap GetCellsMap() const;
  void ClearBoard();
  void Clear();
  // Before the player sees a level without a tutorial: the ready dots are
  // dealt onto each other's places until a chain can be formed (the colour
  // counts stay), as the shuffle does.
  void DealUntilChain();
  void CorrectingMainPam(const std::vector<GridPos>& notEmptyPos, bool spawnNew, int colorNum);
  void PlaceBossCells() {}
  void PrintBoard() const;

  // The finger's chain operations.
  void TryUnionCell(Cell& cell);
  void TryRemoveCellFromUnion(Cell& cell);
  void ReliseCells();

  // Hits of a released dot on its neighbours; each returns the places it
  // destroyed.
  void TryHitGlassCells(const std::vector<GridPos>& cells);
  std::vector<GridPos> TryHitDestructibleBlock(const std::vector<GridPos>& cells);
  std::vector<GridPos> ThyHitFireDots(const std::vector<GridPos>& cells);
  // Releases the anchors that stand on the bottom row, or on blocks down to
  // it; true when there were any (their release refills again).
  bool CheckForAnchorZeroPositions(std::function<void()> callBackRefill);

  // One leg of a dot's move in a refill.
  struct MovePath {
    Vec3 EndPosition;
    CellRef TargetTransform;  // the dot making this leg; a leg without one is skipped
    bool IsChangeScale = false;
    Vec3 FinaleScale;
    float PathLength = 0;  // the leg's share of the move, in path steps
    explicit MovePath(Vec3 endPosition) : EndPosition(endPosition) {}
  };
  // The refill: every dot falls down its path into the empty places below
  // it, new dots drop in from above the board, and the end of the move is
  // checked once all of it has played. colorNum -1: new dots take the
  // picture's colours, else that colour number.
  void FillEmptyCells(const std::vector<GridPos>& _clearCellsInxexes, bool spawnNew, int colorNum, std::function<void()> callBack);
  void FillEmpty(bool spawnNew, int colorNum, std::function<void()> callBack = {});
  void TryToFillCell(CellColumn& column, int cellNumber, std::vector<MovePath>& movePath, int colorNum, int pathLength, bool spawnNew);
  void AddTeleportMoves(const PathCell& pathCell, const PathCell& nextCell, std::vector<MovePath>& movePath, int& pathLength);
  void BookTeleportMoves(const PathCell& pathCell, const PathCell& nextCell, std::vector<MovePath>& movePath, int& pathLength);
  // currentPath: the index in movePath of the leg that ends the fill.
  void UpdateTeleportMoves(const PathCell& pathCell, const PathCell& nextCell, std::vector<MovePath>& movePath, size_t currentPath);
  void SetRefreshCellSpeed(float seconds) { _refreshCellSpeed = seconds; }
  float GetRefreshCellSpeed() const { return _refreshCellSpeed; }

  // The end of a move and of a level.
  bool IsMovesAvailable() const;
  void CheckForMovesAvailable();
  void SpawnFireDot();
  // A release begins a move: the refills that end it spread fire once.
  void StartMove() { _fireSpread = false; }
  // An end-of-level dot and the ready dots around it that it takes: a point
  // for it and one for each of them.
  struct EndDot {
    CellRef dot;
    std::vector<CellRef> neighbours;
    int Points() const { return 1 + int(neighbours.size()); }
  };
  // Up to `dotsCount` ready dots picked at random, each with its neighbours,
  // set aside at once, so the points they bring are known before they play.
  std::vector<EndDot> PickEndDots(int dotsCount);
  // Plays them together: the fire flies from the move counter to each, which
  // takes its neighbours; then the board refills.
  void EndLevelDotsRelease(std::vector<EndDot> dots, std::function<void()> onComplete);
  void StartEndAnchorAnimation(const EndDot& endDot);
  std::vector<CellRef> FindNearestDots(Cell& cell);
  static std::vector<GridPos> GetTargetPositions(int xPos, int yPos);
  void UnblockTutorCells();
  void ActiveTutorAnim(bool value);
  void RestartPathInBoardStep() {}
  // A lost level, told to the level flow.
  void LoseGame(LoseType loseType);
  // After the last move was spent: the level is lost on moves, unless the
  // picture is done or a tutorial runs. True when it was lost.
  bool LoseOnSpentMoves();

  BoardUnionComponent& GetBoardUnionComponent() const { return *_boardUnionComponent; }
  BoardInputSystem& GetBoardInputSystem() const { return *_boardInputSystem; }
  SoftTutorial& GetSoftTutorial() const { return *_softTutorial; }
  TutorLine& GetTutorLine() const { return *_tutorLine; }
  WaterBoarder& GetWaterBoard() const { return *_waterBoard; }
  GlassBoard& GetGlassBoard() const { return *_glassBoard; }
  BoostFactory& GetBoostFactory() const { return *_boostFactory; }
  const Grid<CellRef>& GetCells() const { return _cells; }
  const Grid<Vec3>& GetCellsPositonsMap() const { return _cellsPositonsMap; }
  int GetBoardWidth() const { return _boardWidth; }
  int GetBoardHeight() const { return _boardHeight; }
  GameEntryPoint* GetGameEntryPoint() const { return _gameEntryPoint; }
  PaintComponent& GetPaintComponent() const { return *_paintComponent; }
  // The level screen as the board sees it; nothing shown until it is set.
  void SetViews(BoardViews* views) { _views = views ? views : &kNoViews; }
  BoardViews& GetViews() const { return *_views; }
  const LevelDataPPtr& GetLevelDataP() const { return _currentLevelDataP; }
  const BoardMap& GetBoardMap() const { return *_boardMap; }
  float GetOffset() const { return _offset; }
  const std::vector<CellRef>& GetAnchores() const { return _anchores; }
  Node& GetCellsAnchor() const { return *_cellsAnchor; }
  // The cell at column x, row y, or nullptr (off the board, a hole, or gone).
  Cell* GetCell(int x, int y) const { return _cells.Contains(y, x) ? _cells(y, x).Get() : nullptr; }
  // The shuffle deals a dot onto another place.
  void SetCellAt(GridPos place, Cell& cell) { _cells(place.y, place.x) = &cell; }

  // Ordinary colour number of a dot colour (its colour-blind shape), -1 for
  // any other colour.
  int GetColorNumber(const Color& color) const;
  // The colour-blind shape the dots of that colour carry; nullptr for a
  // colour that is not one of the level's ordinary colours, and while the
  // player has the symbols switched off.
  SpritePtr GetColorSymbol(const Color& color) const;
  // The colour-blind shapes on or off, on the dots there are now and later.
  void ShowSymbols(bool shown);

  // Seams of the end-of-level count: the move counter it starts from, a
  // trail to a dot and one point scored.
  Vec3 GetMoveCounterWorldPoint() const;
  // Where the level screen's move counter is, in the plane of the cells.
  void SetMoveCounterWorldPoint(std::function<Vec3()> point) { _moveCounterPoint = std::move(point); }
  void PushEndTrail(Vec3 from, Cell& to);
  void AddEndPoint();

  BoardEvents Events;
  bool BlockSpawn = false;
  bool RefilBoard = false;
  GameStates GameState = GameStates::FinishLevel;

 private:
  void InitGame(const LevelSave* resume);
  void PlaceCells(const BoardMap& codes);
  int CodeOf(const Cell& cell) const;
  Grid<Vec3> CalculateCellsPosition();
  void SetUpBlockElements();
  BlockSides GetBlockSides(int x, int y) const;
  void InitTeleports(const std::vector<NewTeleport>& teleports);
  Color GetColorById(int colorId, bool& isAnchor) const;
  Color GetColorForOther(CellStatus cellStatus) const;

  // Seams: the subsystems that later plug into setup and tear-down. Each does
  // nothing until its subsystem fills it.
  void InitBoostsAndHint();    // boost buttons, hint search
  void HideTutorLine();        // hint line off, level screen's top caption empty
  void InitPaint();            // picture, goal panel, move counter
  void InitPathMatrix();       // refill fall paths from the board map and teleports
  void InitObstacles(const LevelSave* resume);  // glass and water of the level
  void StartTutorial();        // the level's scripted tutorial, or none of its restrictions
  void ClearPlaySubsystems();  // boosts, hint search, glass, water
  void ClearLevelSubsystems(); // boosts, hint, water, picture, hint line, goal panel

  // A dot for the place at `index` of `column` comes from here.
  int NextFillSource(const CellColumn& column, int index) const;
  bool IsEmptyPlace(const PathCell& place) const;
  void MoveDown(const PathCell& from, const PathCell& to);
  void RefillEnd(std::function<void()> callBack);
  Routine EndLevelDotsReleaseAnimation(std::vector<EndDot> dots, std::function<void()> onComplete);

  std::shared_ptr<const CellArt> _art;  // the dots' symbols
  CellSpawner* _cellSpawner = nullptr;
  BoardUnionComponent* _boardUnionComponent = nullptr;
  BoardInputSystem* _boardInputSystem = nullptr;
  CellSprites* _cellSprites = nullptr;
  TeleportComponent* _teleportComponent = nullptr;
  PaintComponent* _paintComponent = nullptr;
  static inline BoardViews kNoViews;
  BoardViews* _views = &kNoViews;
  AdaptiveBoardScaler* _adaptiveBoardScaler = nullptr;
  Node* _cellsAnchor = nullptr;
  float _offset = 1;
  TutorLine* _tutorLine = nullptr;
  SoftTutorial* _softTutorial = nullptr;
  std::shared_ptr<Tutorial> _tutorial;  // the running scripted tutorial
  BoostFactory* _boostFactory = nullptr;
  GlassBoard* _glassBoard = nullptr;
  WaterBoarder* _waterBoard = nullptr;
  Grid<CellRef> _cells;
  Grid<Vec3> _cellsPositonsMap;
  std::vector<CellRef> _anchores;
  std::vector<CellRef> _entering;  // new dots still falling in from above the board
  int _boardWidth = 0, _boardHeight = 0;
  LevelDataPPtr _currentLevelDataP;
  const std::vector<ColorModel>* _colorModels = nullptr;
  // The level's own map until the board changes it; then the board's copy.
  const BoardMap* _boardMap = nullptr;
  std::shared_ptr<BoardMap> _boardMapCopy;
  float _xLeft = 0, _yBot = 0;
  GameEntryPoint* _gameEntryPoint = nullptr;
  int _countUnuseCells = 0;
  bool _fireDotConnect = false;
  bool _fireSpread = false;  // this move's fire has spread (or was hit)
  Vec3 _teleportOffset{0, 1, 0};
  float _refreshCellSpeed = 0;  // set by Create
  PathMatrix _pathMatrix;
  std::function<Vec3()> _moveCounterPoint;
  int _newCellsCount = 0;
  RoutineRunner _routines;
};

}  // namespace hl
