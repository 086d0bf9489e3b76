#include <cmath>

#include "BoardFixture.h"
#include "board/CellSprites.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"

using namespace hl;
using namespace hl::test;

TEST(BoardLayout, PitchFitsTheAreaCappedAtOneUnitAndCentred) {
  struct Case {
    float areaW, areaH, centerY;
    int w, h;
    float offset, xLeft, yBot;
  } cases[] = {
      // 7 x 9 in 8 x 6: the height decides, pitch 2/3; row 0 four pitches below the centre.
      {8, 6, 1.5f, 7, 9, 1.0f / 3, -2, 1.5f - 8.0f / 3},
      // 4 x 4 in 10 x 10: capped at a pitch of one unit.
      {10, 10, -2, 4, 4, 0.5f, -1.5f, -3.5f},
      // A wide area: the width decides.
      {3, 20, 0, 6, 2, 0.25f, -1.25f, -0.25f},
  };
  for (const Case& c : cases) {
    const Board::CellsLayout l = Board::CalculateLayout(c.areaW, c.areaH, {0, c.centerY, 0}, c.w, c.h);
    EXPECT_NEAR(l.offset, c.offset, 1e-6) << c.w << "x" << c.h;
    EXPECT_NEAR(l.xLeft, c.xLeft, 1e-5) << c.w << "x" << c.h;
    EXPECT_NEAR(l.yBot, c.yBot, 1e-5) << c.w << "x" << c.h;
  }
}

using BoardSetup = BoardFixture;

TEST_F(BoardSetup, CellsSitInTheBoardAreaOnePitchApart) {
  Load({"R G B", "Y P R"});
  const float p = board->GetOffset() * 2;
  EXPECT_GT(p, 0);
  EXPECT_LE(p, 1);
  const auto& map = board->GetCellsPositonsMap();
  EXPECT_NEAR(map(0, 1).x - map(0, 0).x, p, 1e-5);
  EXPECT_NEAR(map(1, 0).y - map(0, 0).y, p, 1e-5);
  EXPECT_NEAR(map(0, 0).x + map(0, 2).x, 0, 1e-5);  // centred on x = 0
  EXPECT_NEAR((map(0, 0).y + map(1, 0).y) / 2, scaler->GetBoardCenter().y, 1e-4);
  // The board area lies below the picture area.
  EXPECT_LT(scaler->GetBoardCenter().y, scaler->GetPictureCenter().y);
  EXPECT_NEAR(At(2, 1).GetNode().GetWorldPosition().x, map(1, 2).x, 1e-5);
  EXPECT_NEAR(At(2, 1).GetNode().GetLocalScale().x, board->GetOffset(), 1e-6);
}

TEST_F(BoardSetup, EveryCodeMakesItsKind) {
  Load({"R A # e d f", "u v < ^ > x", "w . G R R R"});
  struct Case {
    int x, y;
    CellStatus status;
    bool doubled;
  } cases[] = {
      {0, 2, CellStatus::ReadyForUse, false},           {1, 2, CellStatus::Anchor, false},
      {2, 2, CellStatus::Block, true},                  {3, 2, CellStatus::Empty, false},
      {4, 2, CellStatus::DestructibleBlock, true},      {5, 2, CellStatus::FireDot, false},
      {0, 1, CellStatus::Universal, false},             {1, 1, CellStatus::DestructibleBlockBot, true},
      {2, 1, CellStatus::DestructibleBlockLeft, true},  {3, 1, CellStatus::DestructibleBlockTop, true},
      {4, 1, CellStatus::DestructibleBlockRight, true}, {5, 1, CellStatus::BorderBlock, true},
      {0, 0, CellStatus::ReadyForUse, false},
  };
  for (const Case& c : cases) {
    Cell& cell = At(c.x, c.y);
    EXPECT_EQ(cell.GetCellStatus(), c.status) << c.x << "," << c.y;
    EXPECT_EQ(cell.GetMapPos(), (GridPos{c.x, c.y}));
    EXPECT_NEAR(cell.GetNode().GetLocalScale().x, board->GetOffset() * (c.doubled ? 2 : 1), 1e-6) << c.x << "," << c.y;
  }
  EXPECT_EQ(board->GetCell(1, 0), nullptr);  // the hole holds no cell
  EXPECT_TRUE(At(0, 1).IsUniversal());
  EXPECT_TRUE(At(0, 0).GetColor().IsWhite());
  EXPECT_TRUE(At(0, 2).GetColor().Same(kRed));
  ASSERT_EQ(board->GetAnchores().size(), 1u);
  EXPECT_EQ(board->GetAnchores()[0].Get(), &At(1, 2));
  // Directional blocks turn a quarter clockwise per step from "breaks from below".
  const float turns[] = {0, -90, -180, -270};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(At(1 + i, 1).GetSpriteRenderer().GetNode().GetLocalEuler().z, turns[i], 1e-4);
}

TEST_F(BoardSetup, BlocksPickTheTileOfTheirNeighbours) {
  // Column 0 holds two blocks on top of each other; column 2 a block beside a hole.
  Load({"# R #", "# R .", "R R R"});
  const CellSprites& table = *board->GetNode().GetComponent<CellSprites>();
  auto tileFor = [&](BlockSides s) { return table.GetBlockCellSprite(s)->Sprite; };
  // Neighbours: left, up, right, down, up-left, up-right, down-right, down-left.
  EXPECT_EQ(At(0, 1).GetSpriteRenderer().GetSprite(), tileFor({1, 0, 1, 1, 1, 1, 1, 1}));  // block above
  EXPECT_EQ(At(0, 2).GetSpriteRenderer().GetSprite(), tileFor({1, 1, 1, 0, 1, 1, 1, 1}));  // block below
  EXPECT_EQ(At(2, 2).GetSpriteRenderer().GetSprite(), tileFor({1, 1, 1, 1, 1, 1, 1, 1}));  // a hole is no block
  EXPECT_NE(At(0, 1).GetSpriteRenderer().GetSprite(), At(0, 2).GetSpriteRenderer().GetSprite());
}

TEST_F(BoardSetup, TeleportsGetAnIconAtEachEnd) {
  auto level = std::make_shared<LevelDataP>(*LevelFromText({"R G", "B Y"}));
  level->Init(level->GetBoardWidth(), level->GetBoardHeight(), level->GetBoardMap(), level->GetColorModel(), nullptr, 20, 0,
              std::nullopt, std::nullopt, false, {NewTeleport({0, 0}, {1, 1})});
  board->Initialization(nullptr, level);
  const auto& teleports = *board->GetNode().Find("Teleports");
  ASSERT_EQ(teleports.GetChildCount(), 2u);
  EXPECT_NEAR(teleports.GetChild(0)->GetWorldPosition().x, board->GetCellsPositonsMap()(0, 0).x, 1e-5);
  EXPECT_NEAR(teleports.GetChild(1)->GetWorldPosition().y, board->GetCellsPositonsMap()(1, 1).y, 1e-5);
  EXPECT_NEAR(teleports.GetChild(0)->GetLocalEuler().z, 0, 1e-4);
  EXPECT_NEAR(teleports.GetChild(1)->GetLocalEuler().z, 180, 1e-4);  // the exit is the icon turned over
  EXPECT_NEAR(teleports.GetChild(0)->GetLocalScale().x, board->GetOffset() * 1.5f, 1e-5);
}

TEST_F(BoardSetup, ClearBoardRemovesTheLevelAndAReplayStartsFromTheLevelsOwnMap) {
  auto level = LevelFromText({"R # G", "B . Y"});
  board->Initialization(nullptr, level);
  board->CorrectingMainPam({{0, 0}}, false, -1);
  EXPECT_EQ(board->GetBoardMap().GetCode(0, 0), 1);  // the board's copy changed
  EXPECT_EQ(level->GetBoardMap().GetCode(0, 0), 2);  // the level's own map did not
  board->ClearBoard();
  EXPECT_EQ(board->GameState, Board::GameStates::FinishLevel);
  Frame();
  EXPECT_EQ(board->GetCellsAnchor().GetChildCount(), 0u);

  board->Initialization(nullptr, nullptr);  // no level given: the same level again
  EXPECT_EQ(board->GameState, Board::GameStates::Gameplay);
  EXPECT_EQ(board->GetBoardMap().GetCode(0, 0), 2);
  EXPECT_TRUE(At(0, 0).GetColor().Same(kBlue));
  EXPECT_EQ(At(1, 1).GetCellStatus(), CellStatus::Block);
  EXPECT_EQ(board->GetCell(1, 0), nullptr);
  EXPECT_TRUE(board->GetBoardInputSystem().IsGameInputActive());
}

TEST_F(BoardSetup, TheScalerMeasuresThePictureAboveTheBoardAndMeasuresAgainOnTab) {
  Frame();  // the view starts
  const float boardW = scaler->GetBoardW(), boardH = scaler->GetBoardH();
  EXPECT_GT(boardW, 0);
  EXPECT_GT(boardH, 0);
  EXPECT_GT(scaler->GetPictureW(), 0);
  // The two areas meet at the middle marker.
  EXPECT_NEAR(scaler->GetPictureCenter().y - scaler->GetPictureH() / 2, scaler->GetBoardCenter().y + boardH / 2, 1e-4);
  EXPECT_NEAR(scaler->GetBoardCenter().x, 0, 1e-4);

  camera->SetOrthographicSize(camera->GetOrthographicSize() * 2);
  Frame();
  EXPECT_NEAR(scaler->GetBoardW(), boardW, 1e-5);  // measured when the view starts, not every frame
  Input::FeedKey(KeyTab);
  Frame();
  EXPECT_NEAR(scaler->GetBoardW(), boardW * 2, 1e-4);
  EXPECT_NEAR(scaler->GetBoardH(), boardH * 2, 1e-4);
}

TEST_F(BoardSetup, PrintBoardWritesOneLinePerRowWithEachCellsKind) {
  Load({"R #", "u ."});
  std::string log;
  Log::CaptureInto(&log);  // capturing hears debug lines too
  board->PrintBoard();
  Log::CaptureInto(nullptr);
  EXPECT_NE(log.find(" ReadyForUse Block"), std::string::npos) << log;
  EXPECT_NE(log.find(" Universal -"), std::string::npos) << log;  // a hole prints as "-"
}
