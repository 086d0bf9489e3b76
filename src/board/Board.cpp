/*
 * Turns a level's map of codes into a grid of cells, reads the standing grid back into such a map,
 * and takes the level down again. Create wires the parts together once; Initialization then runs
 * for a level and goes through paint, cells, teleports, fall paths, obstacles, chain builder,
 * input and tutorial, in an order where later steps read what earlier ones left. The shared state
 * is _cells and _cellsPositonsMap, both indexed row first, while GetCell and the map codes take
 * the column first. Clear empties the play field, and ClearBoard goes further and also drops the
 * picture, the tutorial and the chain.
 */
#include "board/Board.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "board/AdaptiveBoardScaler.h"
#include "board/BoardInputSystem.h"
#include "board/BoardUnionComponent.h"
#include "board/BoostFactory.h"
#include "board/CellArt.h"
#include "board/CellSpawner.h"
#include "board/CellSprites.h"
#include "board/GlassBoard.h"
#include "board/TeleportComponent.h"
#include "board/WaterBoarder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "flow/GameEntryPoint.h"
#include "paint/PaintComponent.h"
#include "records/ColorModel.h"
#include "records/LevelSave.h"
#include "tutorial/SoftTutorial.h"
#include "tutorial/TutorLine.h"
#include "tutorial/Tutorial.h"

namespace hl {

// The tighter of the two directions sets the pitch. An 8 x 8 board in an area 7.2 wide and 8 high,
// centred on y = -2, gets min(1, 0.9) * 0.5 = 0.45 as offset, xLeft = 0.45 - 3.6 = -3.15 and yBot
// = -5.15, so the last column lands on +3.15. A 4 x 4 board there would reach 0.9 and is cut to
// 0.5. Only the y of areaCenter is used.
Board::CellsLayout Board::CalculateLayout(float areaW, float areaH, Vec3 areaCenter, int width, int height) {
  CellsLayout l;
  l.offset = std::min(std::min(areaH / float(height), areaW / float(width)) * 0.5f, 0.5f);
  const float p = 2 * l.offset;
  l.xLeft = p / 2 - p * float(width) / 2;
  l.yBot = p / 2 + areaCenter.y - p * float(height) / 2;
  return l;
}

// The order matters in places: the soft tutorial is given the tutor line by reference, so the line
// has to exist first, and settings.paintComponent is moved from, so it must not be read after that
// call.
Board& Board::Create(Node& parent, std::shared_ptr<const CellArt> art, AdaptiveBoardScaler& scaler, Settings settings) {
  Node& node = parent.CreateChild("Board");
  Board& board = node.AddComponent<Board>();
  board._refreshCellSpeed = settings.refreshCellSpeed;
  board._art = art;
  board._adaptiveBoardScaler = &scaler;
  board._cellsAnchor = &node.CreateChild("Cells");
  board._cellSprites = &node.AddComponent<CellSprites>(art->BlockCellSprites, art->BlockCellSpritesFree);
  board._cellSpawner = &node.AddComponent<CellSpawner>(Cell::MakeTemplate(art, &board, settings.cell));
  board._boardUnionComponent = &BoardUnionComponent::Create(node, *art, settings.boardUnionComponent);
  board._boardInputSystem = &node.AddComponent<BoardInputSystem>(board);
  board._tutorLine = &TutorLine::Create(node, board);
  board._softTutorial = &node.AddComponent<SoftTutorial>(board, *board._tutorLine);
  board._teleportComponent = &TeleportComponent::Create(node, *art);
  board._paintComponent = &PaintComponent::Create(node, scaler, std::move(settings.paintComponent));
  board._boostFactory = &BoostFactory::Create(node, board);
  board._glassBoard = &GlassBoard::Create(node, settings.glass);
  board._waterBoard = &WaterBoarder::Create(node, settings.water);
  return board;
}

// A null levelDataP keeps the level already held, which is how a replay works. With no level held
// either, only the entry point is stored and the board stays as it was.
void Board::Initialization(GameEntryPoint* gameEntryPoint, LevelDataPPtr levelDataP, const LevelSave* resume) {
  _gameEntryPoint = gameEntryPoint;
  if (levelDataP) _currentLevelDataP = std::move(levelDataP);
  if (!_currentLevelDataP) {
    HL_LOG(Warning, "Board: no level to play");
    return;
  }
  InitGame(resume);
}

// Paint comes before PlaceCells, which asks it for the colours. PlaceCells comes before the
// teleports, obstacles and input, because it works out _offset, the corner and the world positions
// they are given, and the water count reads the cells' statuses.
void Board::InitGame(const LevelSave* resume) {
  RefilBoard = false;
  InitBoostsAndHint();
  GameState = GameStates::Gameplay;
  HideTutorLine();
  const LevelDataP& level = *_currentLevelDataP;
  _colorModels = &level.GetColorModel();
  _boardMap = &level.GetBoardMap();  // a replay starts again from the level's own map
  // Dropped only after _boardMap points at the level's map again, so the pointer is not left on a
  // freed copy.
  _boardMapCopy.reset();
  if (resume) {
    // A resumed level carries two maps: this one becomes _boardMap, which the fall paths are built
    // from, while the cells are placed from the one in _levelDataSave. They can differ once play
    // has changed the board.
    _boardMapCopy = std::make_shared<BoardMap>(resume->_pathBoardMap);
    _boardMap = _boardMapCopy.get();
  }
  _boardWidth = level.GetBoardWidth();
  _boardHeight = level.GetBoardHeight();
  InitPaint();
  if (resume) _paintComponent->Resume(*resume);
  PlaceCells(resume ? resume->_levelDataSave._boardMap : *_boardMap);
  _fireSpread = resume != nullptr;  // a stored level was stored with its move's fire spread
  _teleportOffset = {0, _offset * 0.5f, 0};
  InitTeleports(level.GetTeleports());
  InitPathMatrix();
  InitObstacles(resume);
  _boardUnionComponent->Initialization(*this);
  _boardInputSystem->Initialization(_offset * 2, _xLeft, _yBot);
  _boardInputSystem->ActiveGameInputSystem(true);
  StartTutorial();
}

// Besides returning the positions it sets _offset, _xLeft and _yBot, so it has to run again
// whenever the board's size or area changes.
Grid<Vec3> Board::CalculateCellsPosition() {
  const AdaptiveBoardScaler& area = *_adaptiveBoardScaler;
  const CellsLayout l = CalculateLayout(area.GetBoardW(), area.GetBoardH(), area.GetBoardCenter(), _boardWidth, _boardHeight);
  _offset = l.offset;
  _xLeft = l.xLeft;
  _yBot = l.yBot;
  const float p = 2 * _offset;
  const float z = -_cellsAnchor->GetWorldPosition().z;
  Grid<Vec3> map(_boardHeight, _boardWidth);
  for (int y = 0; y < _boardHeight; ++y)
    for (int x = 0; x < _boardWidth; ++x) map(y, x) = {_xLeft + p * float(x), _yBot + p * float(y), z};
  return map;
}

// Starts from a fresh grid and an empty anchor list, then walks column by column from the bottom
// up, which is also the order of _anchores.
void Board::PlaceCells(const BoardMap& codes) {
  _cells = Grid<CellRef>(_boardHeight, _boardWidth);
  _anchores.clear();
  _cellsPositonsMap = CalculateCellsPosition();
  _countUnuseCells = 0;
  for (int x = 0; x < _boardWidth; ++x)
    for (int y = 0; y < _boardHeight; ++y) {
      const int c = codes.GetCode(x, y);
      // The grid keeps an empty reference here, so GetCell answers nullptr for a hole just as it
      // does off the board.
      if (c == CellCode::Hole) continue;
      Cell& cell = _cellSpawner->GetCell(*_cellsAnchor, _cellsPositonsMap(y, x), _offset);
      _cells(y, x) = &cell;
      // Codes from 0 up are numbers of colour records, and the record also tells whether the dot
      // is an anchor. The special places have negative codes and go on to the switch.
      if (c >= 0) {
        bool isAnchor = false;
        cell.Initialization(GetColorById(c, isAnchor), x, y);
        if (isAnchor) {
          cell.SetAnchor();
          _anchores.push_back(&cell);
        }
        continue;
      }
      // Gives every special cell its coordinates and a white colour first; the kinds with a colour
      // of their own are initialized a second time in their case, before their status is set.
      cell.Initialization(Color::White(), x, y);
      switch (c) {
        case CellCode::Block:
          cell.Block();
          ++_countUnuseCells;
          break;
        case CellCode::Empty: cell.SetEmpty(); break;
        case CellCode::DestructibleBlock:
          cell.Initialization(GetColorForOther(CellStatus::DestructibleBlock), x, y);
          cell.SetDestryctibleBlock();
          break;
        case CellCode::FireDot:
          cell.Initialization(GetColorForOther(CellStatus::FireDot), x, y);
          cell.SetFire();
          break;
        case CellCode::Universal: cell.SetUniversal(); break;
        case CellCode::DestructibleBlockBot:
        case CellCode::DestructibleBlockLeft:
        case CellCode::DestructibleBlockTop:
        case CellCode::DestructibleBlockRight:
          cell.Initialization(GetColorForOther(CellStatus::DestructibleBlock), x, y);
          // The four directed kinds share one colour, and the code itself tells the cell which of
          // them it is.
          cell.SetDestractebleWithDirect(c);
          break;
        case CellCode::BorderBlock:
          cell.Initialization(GetColorForOther(CellStatus::BorderBlock), x, y);
          cell.SetBorderBlock();
          break;
        default: break;  // a plain white dot
      }
    }
  // Has to wait until the whole grid is filled, since a block's picture depends on neighbours that
  // the loop reaches later.
  SetUpBlockElements();
}

// The inverse of PlaceCells: a dot gives its colour record's number.
int Board::CodeOf(const Cell& cell) const {
  const CellStatus status = cell.GetCellStatus();
  switch (status) {
    case CellStatus::Block: return CellCode::Block;
    case CellStatus::Empty: return CellCode::Empty;
    case CellStatus::DestructibleBlock: return CellCode::DestructibleBlock;
    case CellStatus::DestructibleBlockBot: return CellCode::DestructibleBlockBot;
    case CellStatus::DestructibleBlockLeft: return CellCode::DestructibleBlockLeft;
    case CellStatus::DestructibleBlockTop: return CellCode::DestructibleBlockTop;
    case CellStatus::DestructibleBlockRight: return CellCode::DestructibleBlockRight;
    case CellStatus::FireDot: return CellCode::FireDot;
    case CellStatus::Universal: return CellCode::Universal;
    case CellStatus::BorderBlock: return CellCode::BorderBlock;
    // These statuses have no code of their own, so the cell is looked up by colour below.
    case CellStatus::ReadyForUse:
    case CellStatus::Used:
    case CellStatus::Fly:
    case CellStatus::TutorBlock:
    case CellStatus::Anchor:
    case CellStatus::EndAnchor:
    case CellStatus::EndUsed:
    case CellStatus::ColorBoss:
    case CellStatus::ColorBossUsed: break;
  }
  const std::vector<PaintLevelData>& records = _paintComponent->GetPaintLevelDatas();
  const bool anchor = status == CellStatus::Anchor;
  // Colour alone is not enough, as a dot and an anchor may share one. With records 0 red dot, 1
  // blue dot and 2 red anchor, a red anchor gives 2 and a red dot 0. If two records match, the
  // first wins.
  for (size_t i = 0; i < records.size(); ++i)
    if (records[i].IsAnchor == anchor && records[i].Color.Same(cell.GetColor())) return int(i);
  return CellCode::BorderBlock - 1;  // a plain white dot
}

BoardMap Board::GetCellsMap() const {
  BoardMap map;
  map.BoardColumns.resize(size_t(_boardWidth));
  for (int x = 0; x < _boardWidth; ++x) {
    std::vector<int>& column = map.BoardColumns[size_t(x)].ColorIdes;
    column.resize(size_t(_boardHeight));
    for (int y = 0; y < _boardHeight; ++y) {
      const Cell* cell = GetCell(x, y);
      column[size_t(y)] = cell ? CodeOf(*cell) : CellCode::Hole;
    }
  }
  return map;
}

// Only ready dots move; anchors, blocks and other special cells keep their places. dots and places
// are filled in step, so after a shuffle the dot at index i goes to the place at index i.
void Board::DealUntilChain() {
  constexpr int kDeals = 100;  // enough for any board that has a chain at all
  if (!_currentLevelDataP || _currentLevelDataP->GetTutorial()) return;  // a lesson's board is as it was drawn
  std::vector<Cell*> dots;
  std::vector<GridPos> places;
  for (int x = 0; x < _boardWidth; ++x)
    for (int y = 0; y < _boardHeight; ++y)
      if (Cell* c = GetCell(x, y); c && c->GetCellStatus() == CellStatus::ReadyForUse) {
        dots.push_back(c);
        places.push_back({x, y});
      }
  const int n = int(dots.size());
  // The test runs before each deal, so a board that already has a chain is left as it is.
  for (int deal = 0; deal < kDeals && !IsMovesAvailable(); ++deal) {
    // A Fisher-Yates shuffle of the dots alone; the places stay in order.
    for (int i = n - 1; i > 0; --i) std::swap(dots[size_t(i)], dots[size_t(Random::Range(0, i + 1))]);
    for (int i = 0; i < n; ++i) {
      const GridPos p = places[size_t(i)];
      // The cell's own coordinates, its node's position and the grid entry must change together,
      // or the next search for a chain would work on a board that disagrees with itself. Every
      // place gets exactly one dot, so no entry is left over from the deal before.
      dots[size_t(i)]->ChanMapPositionSaveStatus(p);
      dots[size_t(i)]->GetNode().SetWorldPosition(_cellsPositonsMap(p.y, p.x));
      SetCellAt(p, *dots[size_t(i)]);
    }
  }
  if (!IsMovesAvailable()) HL_LOG(Warning, "Board: no deal of this level's dots makes a chain");
}

// The offsets follow the order of BlockSides and must stay in step with it. Places off the board
// and holes count as free, so blocks at the rim get an outer edge.
BlockSides Board::GetBlockSides(int x, int y) const {
  static constexpr GridPos kNeighbours[8] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  BlockSides sides{};
  for (size_t i = 0; i < 8; ++i) {
    const Cell* n = GetCell(x + kNeighbours[i].x, y + kNeighbours[i].y);
    sides[i] = n && n->GetCellStatus() == CellStatus::Block ? BlockCellSprite::kBlock : BlockCellSprite::kFree;
  }
  return sides;
}

void Board::SetUpBlockElements() {
  for (int x = 0; x < _boardWidth; ++x)
    for (int y = 0; y < _boardHeight; ++y) {
      Cell* cell = GetCell(x, y);
      if (!cell || cell->GetCellStatus() != CellStatus::Block) continue;
      // A block whose surroundings match no picture keeps the sprite it has.
      if (const BlockCellSprite* tile = _cellSprites->GetBlockCellSprite(GetBlockSides(x, y))) cell->ChangeSprite(tile->Sprite);
    }
}

// Builds two parallel lists with two entries for each teleport, the entrance with direction 0 and
// then the exit with -1. The x of these positions is the row: an entrance of {5, 2} is row 5,
// column 2. If either end is off the board the whole pair is skipped, which keeps the lists
// paired.
void Board::InitTeleports(const std::vector<NewTeleport>& teleports) {
  std::vector<Vec3> positions;
  std::vector<int> directions;
  for (const NewTeleport& t : teleports) {
    // Row first, column second.
    const GridPos in = t.GetInPosition(), out = t.GetOutPosition();
    if (!_cellsPositonsMap.Contains(in.x, in.y) || !_cellsPositonsMap.Contains(out.x, out.y)) {
      HL_LOG(Warning, "Board: teleport outside the board skipped");
      continue;
    }
    positions.push_back(_cellsPositonsMap(in.x, in.y));
    directions.push_back(0);
    positions.push_back(_cellsPositonsMap(out.x, out.y));
    directions.push_back(-1);
  }
  _teleportComponent->Init(positions, directions, _offset);
}

// Works on a copy, so the level's own map stays fit for a replay. _boardMap may already point into
// the previous copy; the new one is complete before the assignment lets the old one go, and the
// pointer is moved right after.
void Board::CorrectingMainPam(const std::vector<GridPos>& notEmptyPos, bool spawnNew, int colorNum) {
  _boardMapCopy = std::make_shared<BoardMap>(BoardMap::Copy(*_boardMap));
  _boardMap = _boardMapCopy.get();
  for (GridPos p : notEmptyPos) {
    if (!_cells.Contains(p.y, p.x)) continue;
    _boardMapCopy->SetCode(p.x, p.y, 1);
    // Empties the grid entry only; the cell's node is not destroyed here.
    _cells(p.y, p.x) = {};
  }
  // The fall paths come from the map just changed, so they are rebuilt before the refill runs
  // along them.
  InitPathMatrix();
  FillEmpty(spawnNew, colorNum);
}

void Board::ClearBoard() {
  Clear();
  ClearLevelSubsystems();
  _teleportComponent->Clear();
  _boardUnionComponent->Clear();
  _fireDotConnect = false;
}

// Leaves the picture, the tutorial and the chain alone. The _cells grid is not reset either;
// PlaceCells replaces it when the next level is set up.
void Board::Clear() {
  GameState = GameStates::FinishLevel;
  _routines.StopAll();  // the end-of-level dots of a level torn down mid-show
  Tweens::KillAll(true);
  // Hidden now, gone at the end of the frame: a level set up right after is
  // never drawn over the old one.
  for (const auto& child : _cellsAnchor->GetChildren()) {
    child->SetActive(false);
    child->Destroy();
  }
  ClearPlaySubsystems();
  _teleportComponent->Clear();
}

void Board::PrintBoard() const {
  // Row 0 is the bottom one, so the rows are logged from the top down to look like the screen.
  for (int y = _boardHeight - 1; y >= 0; --y) {
    std::ostringstream line;
    for (int x = 0; x < _boardWidth; ++x) {
      const Cell* cell = GetCell(x, y);
      line << ' ' << (cell ? CellStatusName(cell->GetCellStatus()) : "-");
    }
    HL_LOG(Debug, line.str());
  }
}

void Board::TryUnionCell(Cell& cell) {
  _boardUnionComponent->AddDot(cell.GetNode().GetWorldPosition() - Vec3{0, 0, 0.1f}, cell);
}

void Board::TryRemoveCellFromUnion(Cell& cell) {
  // The same 0.1 shift in z as in TryUnionCell, so a cell that has not moved gives the same point
  // when it is added and when it is removed.
  _boardUnionComponent->RemoveLastDot(cell, cell.GetNode().GetWorldPosition() - Vec3{0, 0, 0.1f});
}

void Board::ReliseCells() { _boardUnionComponent->ReliseUnionDots(false, true, nullptr); }

Color Board::GetColorById(int colorId, bool& isAnchor) const { return _paintComponent->GetColorById(colorId, isAnchor); }

Color Board::GetColorForOther(CellStatus cellStatus) const { return _paintComponent->GetColorForOther(cellStatus); }

void Board::ShowSymbols(bool shown) {
  // The switch belongs to the Cell class, not to one dot, and is set before the loop so that the
  // dots already on the board refresh with the new value.
  Cell::SetSymbolsShown(shown);
  for (int x = 0; x < _boardWidth; ++x)
    for (int y = 0; y < _boardHeight; ++y)
      if (Cell* c = GetCell(x, y)) c->UpdateSymbol();
}

SpritePtr Board::GetColorSymbol(const Color& color) const {
  const int number = GetColorNumber(color);
  if (!Cell::IsSymbolsShown() || number < 0 || !_art || _art->Symbols.empty()) return nullptr;
  // Numbers past the last symbol start over: with 6 symbols, colour 7 carries symbol 1. The
  // negative number was turned away above, before it could become a huge index.
  return _art->Symbols[size_t(number) % _art->Symbols.size()];
}

// Counts ordinary colours only, so the number can differ from the index in the list: for an
// ordinary red, a special colour and an ordinary blue, blue is 1 and not 2. Before a first level
// is set up the answer is -1.
int Board::GetColorNumber(const Color& color) const {
  if (!_colorModels) return -1;
  int n = 0;
  for (const ColorModel& m : *_colorModels) {
    if (!m.IsOrdinary()) continue;
    if (m.Color.Same(color)) return n;
    ++n;
  }
  return -1;
}

// --- Seams ---

Vec3 Board::GetMoveCounterWorldPoint() const {
  if (_moveCounterPoint) return _moveCounterPoint();
  // Without a level screen: the top of the picture area.
  const AdaptiveBoardScaler& a = *_adaptiveBoardScaler;
  return a.GetPictureCenter() + Vec3{0, a.GetPictureH() / 2, 0};
}
void Board::InitBoostsAndHint() {
  _boostFactory->Init();
  _softTutorial->Init();
}
void Board::HideTutorLine() {
  _tutorLine->Active(false);
  Tutorial::SetTopTutor("");
}
void Board::InitPaint() { _paintComponent->Initialization(_currentLevelDataP, *this); }
void Board::InitObstacles(const LevelSave* resume) {
  const LevelDataP& level = *_currentLevelDataP;
  if (const auto& glass = level.GetGlassBoardData()) {
    _glassBoard->Initialization(_boardWidth, _boardHeight, _cellsPositonsMap, glass->GlassPositionInBoard, *_colorModels,
                                *this, _offset);
    // Comes after Initialization, so the stored state is laid over glass that has already been set
    // up.
    if (resume) _glassBoard->Resume(resume->_glassBoardDataSave);
  }
  if (const auto& water = level.GetWaterBoardData()) {
    // A copy, because a resumed level replaces the starting places with those the water held when
    // it was stored.
    std::vector<GridPos> start = water->WaterPositionInBoard;
    if (resume) {
      start.clear();
      for (const SVector2Int& p : resume->_waterBoardSaveDataSave._waterPositions) start.push_back(p.GetValue());
    }
    // The water goal counts only places that can ever be freed: no hole,
    // block, empty place or border block.
    int dry = 0;
    for (int x = 0; x < _boardWidth; ++x)
      for (int y = 0; y < _boardHeight; ++y) {
        const Cell* c = GetCell(x, y);
        // A hole has no cell and is counted as an empty place. An 8 x 8 board with 4 holes and 6
        // blocks gives dry = 10, which leaves 54 places for the goal.
        const CellStatus s = c ? c->GetCellStatus() : CellStatus::Empty;
        dry += s == CellStatus::Block || s == CellStatus::Empty || s == CellStatus::BorderBlock;
      }
    _waterBoard->Initialization(_offset, _boardWidth, _boardHeight, _cellsPositonsMap, start, dry, *_colorModels, *this);
  }
}
// A level without a tutorial keeps none of the restrictions an earlier
// stage's tutorial left on the board and the picture.
void Board::StartTutorial() {
  const std::shared_ptr<const TutorialData>& data = _currentLevelDataP->GetTutorial();
  if (!data) {
    BlockSpawn = false;
    _paintComponent->SetCompleteWithoutWinView(false);
    _boardUnionComponent->RemoveCurrentUnionPath();
    return;
  }
  // Lets go of the board's hold on an earlier tutorial before the new one starts in Init.
  _tutorial = std::make_shared<Tutorial>(*data, *this);
  _tutorial->Init();
}
void Board::ClearPlaySubsystems() {
  _boostFactory->Clear();
  _softTutorial->Clear();
  _glassBoard->Clear();
  _waterBoard->Clear();
}
// Called from ClearBoard after Clear, which has already cleared the glass.
void Board::ClearLevelSubsystems() {
  _tutorial.reset();  // a running step lets go of the board
  _boostFactory->Clear();
  _softTutorial->Clear();
  _waterBoard->Clear();
  _paintComponent->Clear();
  _tutorLine->Active(false);  // also a line a tutorial step left running
}

}  // namespace hl
