#pragma once
// A board from text (see BoardFixture.h) whose level has a picture of one
// small square part per colour with paint targets in it, a move limit and
// optional teleports, with the points and move counter, played through fed
// pointer events until the move has ended. The level flow the picture sees
// runs the win count and notes the win.
#include <algorithm>
#include <map>
#include <optional>

#include "../board/BoardFixture.h"
#include "board/PointsCalculator.h"
#include "engine/Log.h"
#include "engine/PaintCanvas.h"
#include "paint/PaintComponent.h"
#include "records/LoseType.h"
#include "ui/BoostFactoryUI.h"
#include "ui/LevelView.h"
#include "ui/WinView.h"

namespace hl::test {

inline const Color kColors[] = {kRed, kGreen, kBlue, kYellow, kPurple, kAnchor};

// An atlas of n white square parts "1", "2", ..., 0.4 picture units across.
inline SpriteAtlasPtr WhiteParts(int n) {
  auto atlas = std::make_shared<SpriteAtlas>();
  for (int k = 1; k <= n; ++k) {
    auto t = std::make_shared<Texture>(40, 40, std::to_string(k));
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) t->SetPixel(x, y, {255, 255, 255, 255});
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::to_string(k);
    sprite->texture = t;
    sprite->rect = {0, 0, 40, 40};
    atlas->Add(sprite);
  }
  return atlas;
}

struct WinCountFlow : PictureFlow {
  int wins = 0;
  void EndLevelPointCalculating(int remainingMoves, std::function<void()> endLevel) override {
    PointsCalculator::Instance->EndLevelPointCalculating(remainingMoves, std::move(endLevel));
  }
  void WinGame() override { ++wins; }
  void SkipEndLevelPoints() override { PointsCalculator::Instance->SkipEndLevel(); }
};

// The move counter the picture refreshes and the boost buttons are the level
// screen's; the win count's points and stars go to the win view.
struct MoveCounterViews : PictureViews {
  LevelView* levelView = nullptr;
  WinView* winView = nullptr;
  void ChangeMOveInfo(int value) override { levelView->ChangeMOveInfo(value); }
  void ShowLevelComplete(bool value) override { levelView->SetLevelComplete(value); }
  void SetWinPoints(int points, int stars) override {
    winView->SetPoints(points);
    winView->SetStarsCount(stars);
  }
  BoostButtons* GetBoostButtons() const override { return &levelView->GetBoostFactoryUI(); }
};

class ReleaseFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Node& canvas = *scene.Root().Find("Canvas");
    levelView = &LevelView::Create(canvas);
    winView = &WinView::Create(canvas);
    views.levelView = levelView;
    views.winView = winView;
    points = &PointsCalculator::Create(scene.Root(), *board, *art(), levelView->GetPointsText());
    board->SetViews(&views);
    board->GetPaintComponent().SetFlow(&flow);
    board->GetPaintComponent().SetViews(&views);
    Log::CaptureInto(&log);
  }
  void TearDown() override {
    Log::CaptureInto(nullptr);
    BoardFixture::TearDown();
  }

  // targets: paint targets per colour letter (R G B Y P A); 10 of each otherwise.
  // anchors: the colour letters that are anchor colours.
  void Play(const std::vector<std::string>& rows, int moves = 20, std::map<char, int> targets = {},
            std::vector<NewTeleport> teleports = {}, std::string anchors = "A") {
    const LevelDataPPtr plain = LevelFromText(rows);
    std::vector<ColorModel> colors = plain->GetColorModel();
    const char letters[] = {'R', 'G', 'B', 'Y', 'P', 'A'};
    for (size_t i = 0; i < colors.size(); ++i) {
      const auto t = targets.find(letters[i]);
      colors[i].ColorCount = t == targets.end() ? 10 : t->second;
      colors[i].IsAnchor = anchors.find(letters[i]) != std::string::npos;
      colors[i].Radius = 0.03f;
      // Near the part's lower left corner; its upper right shows whether the part was filled.
      for (int k = 0; k < colors[i].ColorCount; ++k)
        colors[i].Positions.emplace_back(Vec3{-0.15f + 0.01f * float(k % 5), -0.15f, 0}, Vec3{-0.15f + 0.01f * float(k % 5), -0.15f, 0});
    }
    auto level = std::make_shared<LevelDataP>();
    level->Init(plain->GetBoardWidth(), plain->GetBoardHeight(), plain->GetBoardMap(), colors, WhiteParts(6), moves, 0, std::nullopt,
                std::nullopt, false, std::move(teleports));
    level->SetTutorial(tutorial);
    log.clear();
    flow.wins = 0;
    board->Initialization(nullptr, level);
  }

  // Frames until the board is handed back (or the level ended); false if it never was.
  bool Settle(float seconds = 5) {
    for (int i = 0; i < int(seconds / kDt); ++i) {
      Frame();
      if (MoveOver()) return true;
    }
    return false;
  }
  bool MoveOver() const { return (board->GetBoardInputSystem().IsGameInputActive() && !board->RefilBoard) || Lost() || Won(); }
  // How the level ended, as the board told the level flow.
  std::optional<LoseType> Lost() const {
    if (log.find("level lost: limit moves") != std::string::npos) return LoseType::LimitMoves;
    if (log.find("level lost: no moves") != std::string::npos) return LoseType::NoMoves;
    return std::nullopt;
  }
  bool Won() const { return flow.wins > 0; }

  // Draws the chain and lifts the finger.
  void Swipe(const std::vector<GridPos>& path) {
    Drag(path);
    Lift();
  }

  PaintComponent& Picture() const { return board->GetPaintComponent(); }
  // Targets of a colour (R G B Y P A) handed out so far.
  int HandedOut(char letter, int had = 10) const {
    const std::string letters = "RGBYPA";
    return had - int(Picture().GetPaintLevelDatas()[letters.find(letter)].PositionsDatas.size());
  }
  // Whether a colour's part has been filled whole: its upper right corner is painted.
  bool Filled(char letter) const {
    const std::string letters = "RGBYPA";
    const PaintCanvas* canvas = Picture().GetPaintLevelDatas()[letters.find(letter)].GetPaintCanvas();
    if (!canvas) return false;
    const Rgba8 p = canvas->GetTexture()->GetPixel(36, 3);
    return !(p.r == 255 && p.g == 255 && p.b == 255);
  }
  int Moves() const { return Picture().GetRemainingMoves(); }
  // Letters of the board as it stands, top row first: colour letters, 'a' an
  // anchor, 'f' fire, '#' a block, '.' nothing (or a dot in flight).
  std::vector<std::string> Snapshot() const {
    std::vector<std::string> rows;
    for (int y = board->GetBoardHeight() - 1; y >= 0; --y) {
      std::string row;
      for (int x = 0; x < board->GetBoardWidth(); ++x) row += Letter(board->GetCell(x, y));
      rows.push_back(row);
    }
    return rows;
  }
  int Count(char letter) const {
    int n = 0;
    for (const std::string& r : Snapshot()) n += int(std::count(r.begin(), r.end(), letter));
    return n;
  }
  static char Letter(const Cell* c) {
    if (!c || c->GetCellStatus() == CellStatus::Fly) return '.';
    switch (c->GetCellStatus()) {
      case CellStatus::Anchor: return 'a';
      case CellStatus::FireDot: return 'f';
      case CellStatus::Block: return '#';
      case CellStatus::Universal: return 'u';
      case CellStatus::BorderBlock: return 'x';
      case CellStatus::DestructibleBlock:
      case CellStatus::DestructibleBlockBot:
      case CellStatus::DestructibleBlockLeft:
      case CellStatus::DestructibleBlockTop:
      case CellStatus::DestructibleBlockRight: return 'd';
      case CellStatus::ReadyForUse: break;
      default: return '?';
    }
    const char letters[] = {'R', 'G', 'B', 'Y', 'P', 'A'};
    for (size_t i = 0; i < 6; ++i)
      if (c->GetColor().Same(kColors[i])) return letters[i];
    return 'w';
  }

  // The scripted tutorial the next Play's level carries, if any.
  std::shared_ptr<const TutorialData> tutorial;
  LevelView* levelView = nullptr;
  WinView* winView = nullptr;
  PointsCalculator* points = nullptr;
  WinCountFlow flow;
  MoveCounterViews views;
  std::string log;
};

}  // namespace hl::test
