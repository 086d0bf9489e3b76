#pragma once
// A board made from a few lines of text, in a scene with a camera and the
// level screen's markers, played through fed pointer events at a fixed step.
//
// Top line = top row. R G B Y P: ordinary colours 0..4; A: an anchor colour;
// '#' block, 'e' empty, 'd' destructible block, 'f' fire dot, '.' hole,
// 'u' universal dot, 'v' '<' '^' '>' destructible blocks breaking from below,
// the left, above and the right, 'x' border block, 'w' plain white dot.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <memory>
#include <string>
#include <vector>

#include "board/AdaptiveBoardScaler.h"
#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "board/BoardUnionComponent.h"
#include "board/CellArt.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Routines.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Canvas.h"

namespace hl::test {

inline const Color kRed{0.9f, 0.2f, 0.2f, 1}, kGreen{0.2f, 0.8f, 0.3f, 1}, kBlue{0.2f, 0.4f, 0.9f, 1},
    kYellow{0.95f, 0.85f, 0.2f, 1}, kPurple{0.6f, 0.3f, 0.8f, 1}, kAnchor{0.5f, 0.3f, 0.1f, 1};

inline int CodeOf(char c) {
  switch (c) {
    case 'R': return 0;
    case 'G': return 1;
    case 'B': return 2;
    case 'Y': return 3;
    case 'P': return 4;
    case 'A': return 5;
    case '#': return CellCode::Block;
    case 'e': return CellCode::Empty;
    case 'd': return CellCode::DestructibleBlock;
    case 'f': return CellCode::FireDot;
    case '.': return CellCode::Hole;
    case 'u': return CellCode::Universal;
    case 'v': return CellCode::DestructibleBlockBot;
    case '<': return CellCode::DestructibleBlockLeft;
    case '^': return CellCode::DestructibleBlockTop;
    case '>': return CellCode::DestructibleBlockRight;
    case 'x': return CellCode::BorderBlock;
    case 'w': return -12;
  }
  ADD_FAILURE() << "unknown cell '" << c << "'";
  return CellCode::Hole;
}

// Cells are separated by blanks: {"R R B", "R . B"}.
inline LevelDataPPtr LevelFromText(const std::vector<std::string>& rows) {
  std::vector<std::vector<char>> cells;
  for (const std::string& row : rows) {
    cells.emplace_back();
    for (char c : row)
      if (c != ' ') cells.back().push_back(c);
  }
  const int h = int(cells.size()), w = int(cells.front().size());
  std::vector<std::vector<int>> columns(size_t(w), std::vector<int>(static_cast<size_t>(h)));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) columns[size_t(x)][size_t(y)] = CodeOf(cells[size_t(h - 1 - y)][size_t(x)]);
  std::vector<ColorModel> colors;
  for (Color c : {kRed, kGreen, kBlue, kYellow, kPurple, kAnchor}) {
    ColorModel m;
    m.Color = c;
    m.ColorCount = 10;
    m.IsAnchor = c == kAnchor;
    colors.push_back(m);
  }
  auto level = std::make_shared<LevelDataP>();
  level->Init(w, h, BoardMap::FromColumns(columns), colors, nullptr, 20, 0, std::nullopt, std::nullopt, false, {});
  return level;
}

class BoardFixture : public hl::test::EngineTest {
 protected:
  static constexpr float kDt = 1.0f / 60;

  void SetUp() override {
    Node& cam = scene.Root().CreateChild("Camera");
    cam.SetLocalPosition({0, 0, -10});
    camera = &cam.AddComponent<Camera>();
    Node& ui = scene.Root().CreateChild("Canvas");
    ui.AddComponent<ui::Canvas>();
    scaler = &AdaptiveBoardScaler::Create(ui);
    board = &Board::Create(scene.Root(), art(), *scaler, Settings());
  }
  // What the scene sets for the board; the code's defaults unless a test says otherwise.
  virtual Board::Settings Settings() const { return {}; }
  void TearDown() override { Tweens::KillAll(false); }

  static std::shared_ptr<const CellArt> art() {
    static auto shared = CellArt::Make();
    return shared;
  }

  void Load(const std::vector<std::string>& rows) { board->Initialization(nullptr, LevelFromText(rows)); }

  Cell& At(int x, int y) {
    Cell* c = board->GetCell(x, y);
    EXPECT_NE(c, nullptr) << "no cell at " << x << "," << y;
    return *c;
  }
  Vec2 ScreenOf(int x, int y) const {
    Vec3 s = camera->WorldToScreenPoint(board->GetCellsPositonsMap()(y, x));
    return {s.x, s.y};
  }

  // One frame of the game: input edges, time, components, routines, tweens,
  // destruction.
  void Frame() {
    Time::BeginFrame(kDt);
    scene.UpdateComponents();
    Routines::Update();
    Tweens::Update();
    Routines::EndOfFrame();
    scene.FlushDestroyed();
    Input::BeginFrame();
  }
  void Press(int x, int y) { Input::FeedPointerDown(ScreenOf(x, y)); Frame(); }
  void MoveTo(int x, int y) { Input::FeedPointerMove(ScreenOf(x, y)); Frame(); }
  void Lift() { Input::FeedPointerUp(Input::GetPointerPosition()); Frame(); }
  // Press on the first cell, then one frame on each following cell.
  void Drag(const std::vector<GridPos>& path) {
    Press(path.front().x, path.front().y);
    for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i].x, path[i].y);
  }

  BoardUnionComponent& Chain() const { return board->GetBoardUnionComponent(); }
  std::vector<GridPos> ChainPositions() const {
    std::vector<GridPos> out;
    for (const CellRef& c : Chain().GetUnionCells()) out.push_back(c->GetMapPos());
    return out;
  }

  Scene scene;
  Camera* camera = nullptr;
  AdaptiveBoardScaler* scaler = nullptr;
  Board* board = nullptr;
};

}  // namespace hl::test
