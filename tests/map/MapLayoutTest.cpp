// What the level map holds and where its line runs.
#include "MapFixture.h"

#include "ui/map/ProgressLine.h"
#include "ui/map/ProgressLinesData.h"

namespace hl::test {
namespace {

std::vector<LevelNumsData> Rows(int groups) {
  std::vector<LevelNumsData> rows;
  for (int g = 0; g < groups; ++g)
    rows.push_back(Row({3 * g + 1, 3 * g + 2, 3 * g + 3}, g % 2 ? CellDirect::Right : CellDirect::Left, g % 2 ? 430 : -430));
  return rows;
}

}  // namespace

TEST(ProgressLinesData, LeftAndRightRowsTallPicturesAndTheLastRow) {
  // A: a Left row whose picture fits its item; B: a Right row whose picture
  // is taller than its item; C: after it, the line goes on beside B's
  // content; D: the last row with a tall picture has no line of its own.
  HeadLevelNumerationDataP map;
  map.LevelNumsDatas = {Row({1}, CellDirect::Left, -430), Row({2}, CellDirect::Right, 430, 900),
                        Row({3}, CellDirect::Left, -430), Row({4}, CellDirect::Right, 430, 900)};
  const auto lines = ProgressLinesData::Build(map, BlackWhitePictureData{}).ProgressLineDatas;
  struct Want {
    float vertX, vertH, shift, horizY, horizW;
  };
  const Want want[] = {
      {-380, 698, 100, 798, 760},   // A: to B's line, 760 to the right
      {380, 790, 50, 840, 100},     // B: its picture reaches into C
      {480, 698, 100, 798, -480},   // C: beside B's content, on C's side
      {0, 0, 0, 0, 0},              // D
  };
  ASSERT_EQ(lines.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_FLOAT_EQ(lines[i].VertX, want[i].vertX);
    EXPECT_FLOAT_EQ(lines[i].VertH, want[i].vertH);
    EXPECT_FLOAT_EQ(lines[i].ShiftVertH, want[i].shift);
    EXPECT_FLOAT_EQ(lines[i].HorizY, want[i].horizY);
    EXPECT_FLOAT_EQ(lines[i].HorizW, want[i].horizW);
  }
}

TEST_F(MapTest, HoldsFiveGroupsPastThePlayersAsFarAsTheContentGoes) {
  struct Case {
    int groups, current, items;
  };
  // With the player in group 0: groups 5 .. 0 and the bottom item.
  for (const Case& c : {Case{8, 0, 7}, Case{8, 2, 9}, Case{3, 0, 4}, Case{3, 3, 4}}) {
    SCOPED_TRACE(std::to_string(c.groups) + " groups, player in group " + std::to_string(c.current));
    Layout(Rows(c.groups));
    StoredProgress(c.current, 1, 3 * c.current + 2);
    Launch();
    ASSERT_EQ(View(), "gallery");
    EXPECT_EQ(List().GetTotalCount(), c.items);
    List().RefillCells(0);
    EXPECT_EQ(List().GetItem(0)->GetComponent<LevelSelectionButton>()->GetId(), c.items - 2);
    List().RefillCells(c.items - 1);
    EXPECT_TRUE(List().GetItem(c.items - 1)->GetComponent<LevelSelectionButton>()->IsBotItem());
  }
}

TEST_F(MapTest, ItemsTakeTheirRowsFrameAndMirroring) {
  std::vector<LevelNumsData> rows = Rows(3);
  rows[1].BgH = rows[1].BgW = 0;  // the default frame
  Layout(rows);
  StoredProgress(1, 0, 4);
  Launch();
  struct Want {
    Vec2 frame;
    float lineX, connectorX, connectorW;
    bool turned;
  };
  // The connector grows from the end at its own line: turned over when the
  // next group's line lies to the right.
  const Want want[] = {{{800, 698}, -380, -395, 790, true}, {{500, 500}, 380, 395, 790, false}};
  for (int g = 0; g < 2; ++g) {
    SCOPED_TRACE("group " + std::to_string(g));
    List().RefillCells(Map().ItemOfGroup(g));
    LevelSelectionButton& item = *Item(g);
    EXPECT_EQ(item.GetFrame().GetSize(), want[g].frame);
    Node& content = *item.GetNode().Find("Content");
    EXPECT_EQ(content.GetLocalEuler().y, g == 1 ? 180 : 0);
    EXPECT_EQ(content.GetLocalPosition().x, rows[size_t(g)].ContentShift);
    const ProgressLine& line = item.GetProgressLine();
    EXPECT_FLOAT_EQ(line.GetNode().Find("VerticalTrack")->GetLocalPosition().x, want[g].lineX);
    Node& connector = *line.GetNode().Find("ConnectorTrack");
    EXPECT_FLOAT_EQ(connector.GetLocalPosition().x, want[g].connectorX);
    EXPECT_FLOAT_EQ(line.GetHorizontalLeng(), want[g].connectorW);
    EXPECT_EQ(connector.GetLocalEuler().z != 0, want[g].turned);
  }
  // A default frame gets a line as long as the frame drawn.
  EXPECT_FLOAT_EQ(Item(1)->GetProgressLine().GetVErticalLeng(), 500 + 100);
}

}  // namespace hl::test
