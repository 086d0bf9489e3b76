// The testers' cheat panel: the hidden tap sequence that opens it from the
// gallery, the number field, and the level it starts.
#include "MapFixture.h"

#include <cctype>

#include "board/AdaptiveBoardScaler.h"
#include "engine/ui/DigitsInputField.h"
#include "ui/LoadingView.h"

namespace hl::test {
namespace {

// The hidden button sits at the top middle of the 540 x 960 screen.
constexpr Vec2 kHidden{270, 930};
// Has to stay below AdaptiveBoardScaler::kMaxPause, or the quick taps would count as slow ones.
constexpr float kQuick = 0.2f;

}  // namespace

// Drives the panel through real taps and keys where it can, and judges a started level by the
// game's log as well as by the view on screen.
class CheatTest : public MapTest {
 protected:
  // Looked up on every call, so no reference is kept from before a test's next Launch.
  CheatView& Cheat() const { return *scene_->Root().Find("Canvas/CheatView")->GetComponent<CheatView>(); }
  bool CheatOpen() const { return Gui().GetCurrentView() == &Cheat() && Cheat().IsOpen(); }
  // The tap gives the field the focus first; the keys then go in one by one.
  void Type(const std::string& keys) {
    Tap(Centre(Cheat().GetInputField().GetNode()));
    for (char k : keys) Key(k);
  }
  // Loads of a single level asked of the level flow.
  int CheatLoads() const {
    // The count covers the whole log, so a test that starts several levels compares it with the
    // count taken before the tap.
    int n = 0;
    for (size_t at = log_.find("Level ID = "); at != std::string::npos; at = log_.find("Level ID = ", at + 1)) ++n;
    return n;
  }
};

TEST_F(CheatTest, TapSequenceOpensThePanelFromTheGalleryOnly) {
  struct Case {
    const char* what;
    std::vector<float> pauses;  // before each tap
    bool opens;
  };
  const float q = kQuick, slow = AdaptiveBoardScaler::kMaxPause + 0.3f;
  // Five quick taps arm the panel and the next one opens it. In the fourth case the slow tap drops
  // the three before it and is not counted itself, so the five after it only arm the panel; the
  // fifth case adds the sixth tap that opens it.
  const Case cases[] = {
      {"five quick taps and one more", {0, q, q, q, q, q}, true},
      {"the extra tap comes any time later", {0, q, q, q, q, 3}, true},
      {"four quick taps and one more", {0, q, q, q, q}, false},
      {"a slow tap restarts the count and is not its first", {0, q, q, slow, q, q, q, q, q}, false},
      {"after the slow tap, six more", {0, q, q, slow, q, q, q, q, q, q}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoredProgress(0, 1, 2);
    Launch();
    for (float pause : c.pauses) {
      Seconds(pause);
      Tap(kHidden);
    }
    EXPECT_EQ(CheatOpen(), c.opens);
  }
  // On the level screen the sequence only starts the count again.
  StoredProgress(0, 1, 2);
  Launch();
  Gui().OpenLevelView();
  // As many taps as open the panel from the gallery, so only the level screen can be what keeps it
  // closed.
  for (int i = 0; i < 6; ++i) Tap(kHidden);
  EXPECT_FALSE(CheatOpen());
}

TEST_F(CheatTest, FieldKeepsDigitsAndOnlyLevelsOfTheContentStart) {
  StoredProgress(0, 1, 2);
  Launch();
  Gui().OpenCheatView();
  Frame();
  Cheat().OnValueChanging("12a3");
  EXPECT_EQ(Cheat().GetInputField().GetText(), "123");
  // Cleared so that the "123" checked next comes from the keys and not from the call above.
  Cheat().OnValueChanging("");
  Type("12a3");
  EXPECT_EQ(Cheat().GetInputField().GetText(), "123");
  // As many levels as the content has level assets.
  int levels = 0;
  for (const auto& f : std::filesystem::directory_iterator(dir_ / "assets")) {
    const std::string name = f.path().filename().string();
    // Adds 1 for a name with a digit right after "Level": "Level12.json" counts, "LevelNums.json"
    // does not. The two name checks come first and guarantee that name[5] exists.
    levels += name.starts_with("Level") && name.ends_with(".json") && std::isdigit(static_cast<unsigned char>(name[5]));
  }
  // With a single level, the first and last cases below would be the same one.
  ASSERT_GT(levels, 1);
  EXPECT_EQ(Cheat().GetHighestLevel(), levels);
  struct Case {
    std::string text;
    int level;  // started, -1 for none
  };
  // The field counts levels from 1 and the flow from 0, so "1" starts level 0 and the highest
  // number starts levels - 1.
  const Case cases[] = {{"", -1}, {"0", -1}, {"237", -1}, {std::to_string(levels + 1), -1}, {"1", 0}, {std::to_string(levels), levels - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    Gui().OpenCheatView();
    Cheat().OnValueChanging(c.text);
    const int loads = CheatLoads();
    Tap(Centre(Cheat().GetSelectButton().GetNode()));
    // Time for a level to start, and for a wrongly accepted number to show itself.
    Seconds(0.5f);
    EXPECT_EQ(CheatLoads(), loads + (c.level >= 0));
    if (c.level >= 0) {
      EXPECT_EQ(View(), "level");
      EXPECT_EQ(flow_->GetCurrentLevelData()->GetLevelNum(), c.level);
      EXPECT_EQ(flow_->GetStartType(), StartType::CheatsFrom);
      Gui().OpenGalleryView();
    } else {
      EXPECT_TRUE(CheatOpen());
      EXPECT_FALSE(Gui().GetLoadingView().IsOpen());
    }
  }
}

TEST_F(CheatTest, AContentOfManyLevelsStopsAt236) {
  std::vector<LevelNumsData> rows;
  // Thirty rows of ten number the levels 1 to 300, the last row being 291 to 300, so the content
  // reaches past the cap.
  for (int g = 0; g < 30; ++g) rows.push_back(Row({10 * g + 1, 10 * g + 10}, CellDirect::Left, -430));
  Layout(rows);
  StoredProgress(0, 1, 2);
  Launch();
  EXPECT_EQ(Cheat().GetHighestLevel(), CheatView::kMaxLevel);
  Gui().OpenCheatView();
  // Level 237 exists in this layout, so only the cap can refuse it.
  Cheat().OnValueChanging("237");
  Cheat().SelectLevel();
  EXPECT_EQ(CheatLoads(), 0);
  EXPECT_TRUE(CheatOpen());
}

// A select handler added again at each opening would turn the single tap into two loads.
TEST_F(CheatTest, OpenedTwiceOneSelectTapStartsOneLoad) {
  StoredProgress(0, 1, 2);
  Launch();
  Gui().OpenCheatView();
  Tap(Centre(Cheat().GetBackButton().GetNode()));
  EXPECT_EQ(View(), "gallery");
  Gui().OpenCheatView();
  Frame();
  Type("3");
  Tap(Centre(Cheat().GetSelectButton().GetNode()));
  Seconds(0.5f);
  EXPECT_EQ(CheatLoads(), 1);
  EXPECT_EQ(flow_->GetCurrentLevelData()->GetLevelNum(), 2);
}

}  // namespace hl::test
