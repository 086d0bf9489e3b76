// The sounds of play, as the sound log shows them: a finger draws on a board
// of known dots through the game's own pointer path, and the log must hold
// the notes a player would hear.
#include <sstream>

#include "../data/LevelFixture.h"
#include "GameFixture.h"
#include "engine/Audio.h"

using namespace hl;
using namespace hl::test;

namespace {

struct Sound {
  uint64_t frame;
  std::string name;
  std::string variant;
};

class SoundLog : public GameFixture {
 protected:
  void SetUp() override {
    Audio::Reset();
    std::string error;
    ASSERT_TRUE(Audio::OpenLog(data / "sounds.log", error)) << error;
    GameFixture::SetUp();
    StartLevel(0);
  }
  void TearDown() override {
    GameFixture::TearDown();
    Audio::Reset();
  }
  // Bottom row: five dots of colour 0 for a chain; above it, on the left,
  // a square of colour 1 for a loop.
  //   1 1 2 2 2
  //   1 1 2 2 2
  //   0 0 0 0 0
  std::filesystem::path Assets() override {
    const std::filesystem::path assets = data / "assets";
    std::filesystem::create_directories(assets);
    auto level = Level(0, {{0, 1, 1}, {0, 1, 1}, {0, 2, 2}, {0, 2, 2}, {0, 2, 2}},
                       {Ordinary({0.9f, 0.3f, 0.3f, 1}, 20), Ordinary({0.3f, 0.5f, 0.9f, 1}, 20), Ordinary({0.3f, 0.8f, 0.4f, 1}, 20)});
    AssetIO::WriteHeadLevelData(assets, Group(0, {level}));
    HeadLevelNumerationDataP map;
    map.LevelNumsDatas.emplace_back();
    AssetIO::WriteLevelMap(assets, map);
    return assets;
  }

  // Draws the path and waits until the board is the player's again.
  void Draw(const std::vector<GridPos>& path) {
    Swipe(path);
    ASSERT_TRUE(RunUntil([this] { return BoardReady(); }));
  }
  // What the log holds so far of `name` (all when empty), in order; the log starts afresh.
  std::vector<Sound> Heard(const std::string& name = {}) {
    Audio::CloseLog();
    std::vector<Sound> out;
    std::istringstream in(ReadFile(data / "sounds.log"));
    Sound s;
    while (in >> s.frame >> s.name >> s.variant)
      if (name.empty() || s.name == name) out.push_back(s);
    return out;
  }
  static std::vector<Sound> Only(const std::vector<Sound>& all, const std::string& name) {
    std::vector<Sound> out;
    for (const Sound& s : all)
      if (s.name == name) out.push_back(s);
    return out;
  }
  void Restart() {
    std::string error;
    ASSERT_TRUE(Audio::OpenLog(data / "sounds.log", error)) << error;
  }
};

}  // namespace

TEST_F(SoundLog, AChainOfFiveRisesNoteByNoteAndALoopClosesOnItsChord) {
  Draw({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  const std::vector<Sound> chain = Heard();
  const std::vector<Sound> joins = Only(chain, "join");
  ASSERT_EQ(joins.size(), 5u);
  for (size_t i = 0; i < joins.size(); ++i) {
    EXPECT_EQ(joins[i].variant, std::to_string(i)) << "the chain's notes rise a step a dot";
    if (i > 0) EXPECT_GT(joins[i].frame, joins[i - 1].frame);
  }
  EXPECT_TRUE(Only(chain, "loop").empty()) << "a straight chain closes no loop";
  ASSERT_EQ(Only(chain, "release").size(), 1u);
  EXPECT_GT(Only(chain, "release")[0].frame, joins.back().frame);
  ASSERT_FALSE(Only(chain, "land").empty()) << "released dots land in the picture";
  EXPECT_GT(Only(chain, "land")[0].frame, Only(chain, "release")[0].frame);
  ASSERT_EQ(Only(chain, "music").size(), 1u);
  EXPECT_EQ(Only(chain, "music")[0].variant, "play");

  // The bottom row is gone: the square has fallen a row.
  Restart();
  Draw({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  const std::vector<Sound> square = Heard();
  const std::vector<Sound> loopJoins = Only(square, "join");
  ASSERT_EQ(loopJoins.size(), 4u) << "the closing dot is no fifth note";
  for (size_t i = 0; i < loopJoins.size(); ++i) EXPECT_EQ(loopJoins[i].variant, std::to_string(i));
  const std::vector<Sound> chord = Only(square, "loop");
  ASSERT_EQ(chord.size(), 1u);
  EXPECT_GT(chord[0].frame, loopJoins.back().frame);
  ASSERT_EQ(Only(square, "release").size(), 1u);
  EXPECT_GT(Only(square, "release")[0].frame, chord[0].frame);
}

TEST_F(SoundLog, TakingDotsBackFallsNoteByNote) {
  Draw({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}, {1, 0}});
  const std::vector<Sound> back = Heard("unjoin");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].variant, "2");  // three dots left: the third note
  EXPECT_EQ(back[1].variant, "1");
}

TEST_F(SoundLog, SwitchedOffEffectsStartNothingAndMusicOffStartsNoLoop) {
  Audio::SetEffectsOn(false);
  Audio::SetMusicOn(false);
  Restart();
  Draw({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_TRUE(Heard().empty());
}
