#pragma once
// A board from text (see BoardFixture.h) whose level has paint targets, a
// move limit and optional teleports, with the points and move counter, played
// through fed pointer events until the move has ended.
#include <algorithm>
#include <map>
#include <optional>

#include "../board/BoardFixture.h"
#include "board/PictureStandIn.h"
#include "board/PointsCalculator.h"
#include "engine/Log.h"
#include "flow/LoseType.h"

namespace hl::test {

inline const Color kColors[] = {kRed, kGreen, kBlue, kYellow, kPurple, kAnchor};

class ReleaseFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    points = &PointsCalculator::Create(scene.Root(), *board, *art(), *scaler);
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
      for (int k = 0; k < colors[i].ColorCount; ++k)
        colors[i].Positions.emplace_back(Vec3{float(k) * 0.1f, float(i) * 0.1f, 0}, Vec3{float(k) * 0.1f, float(i) * 0.1f + 0.05f, 0});
    }
    auto level = std::make_shared<LevelDataP>();
    level->Init(plain->GetBoardWidth(), plain->GetBoardHeight(), plain->GetBoardMap(), colors, nullptr, moves, 0, std::nullopt,
                std::nullopt, false, std::move(teleports));
    log.clear();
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
  bool Won() const { return log.find("level won") != std::string::npos; }

  // Draws the chain and lifts the finger.
  void Swipe(const std::vector<GridPos>& path) {
    Drag(path);
    Lift();
  }

  PictureStandIn& Picture() const { return board->GetPaintComponent(); }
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

  PointsCalculator* points = nullptr;
  std::string log;
};

}  // namespace hl::test
