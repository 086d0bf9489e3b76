/*
 * Checks what the analytics write for levels and ads, as lines of JSON in two files: kEvents for
 * the events and kLevels for the level service. A level start also saves a record to disk, which
 * is updated while frames run and removed by the finish. If the record is still there when the
 * next EventManager is built, that level is reported as closed. Many checks compare the dumped
 * text of ordered JSON, so the order of the parameters counts. The last test runs the game program
 * itself on a prepared record.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ServicesFixture.h"
#include "engine/Routines.h"
#include "records/Save.h"
#include "services/EventManager.h"

using namespace hl;
using json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kEvents = EventManager::kEventsFile;
constexpr std::string_view kLevels = LevelAnalytics::kFileName;

class Analytics : public test::ServicesTest {
 protected:
  // levelNum counts from 0 and storedCount is the number of starts before this one, so the events
  // carry both plus one: 4 and 9 are sent as level 5 and count 10.
  void StartLevel(EventManager& events, int levelNum, int storedCount) {
    events.GetGameEvents().SendStartEvent(levelNum, levelNum, storedCount, "easy", 1, 0, "normal");
  }
  // Moves the clock in small frames and updates the routines after each, since the time in the
  // record is kept current from there.
  static void Play(double seconds) {
    Run(seconds, [] { Routines::Update(); });
  }
  bool RecordOnDisk() const { return Store::App().Exists(GameEvents::kRecordFile); }
  // Without a file this gives a default record, so RecordOnDisk is the way to ask whether one
  // exists.
  FinishLevelData RecordFromDisk() const {
    return Save<FinishLevelData>::LoadGame(FinishLevelData{}, GameEvents::kRecordFile);
  }
  std::vector<json> Finishes() const {
    std::vector<json> out;
    for (auto& line : Lines(kEvents))
      if (line["name"] == "level_finish") out.push_back(line["parameters"]);
    return out;
  }
};

json FinishOfLevel5(std::string_view result, int time) {
  return json{{"level_number", 5}, {"level_name", "Level_5"}, {"level_count", 10}, {"level_diff", "easy"},
              {"level_loop", 1},   {"level_random", 0},       {"level_type", "normal"}, {"result", result},
              {"time", time}};
}

TEST_F(Analytics, LevelFourAsTheTenthStart) {
  EventManager events;
  EXPECT_EQ(EventManager::Instanse, &events);
  StartLevel(events, 4, 9);

  auto lines = Lines(kEvents);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "level_start");
  // The parameters keep their order: the dump compares it too.
  EXPECT_EQ(lines[0]["parameters"].dump(),
            json({{"level_number", 5}, {"level_name", "Level_5"}, {"level_count", 10}, {"level_diff", "easy"},
                  {"level_loop", 1}, {"level_random", 0}, {"level_type", "normal"}})
                .dump());

  // The start itself saves the record, with no result and time 0, so a kill in the first second
  // still leaves something to report.
  FinishLevelData onDisk = RecordFromDisk();
  EXPECT_EQ(onDisk.LevelNumber, 5);
  EXPECT_EQ(onDisk.LevelName, "Level_5");
  EXPECT_EQ(onDisk.LevelCount, 10);
  EXPECT_EQ(onDisk.Result, "");
  EXPECT_EQ(onDisk.Time, 0);

  auto calls = Lines(kLevels);
  // game_start comes from building the EventManager; it goes to the level file and not to the
  // events file, which held one line.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].dump(), json({{"name", "game_start"}, {"parameters", json::object()}}).dump());
  EXPECT_EQ(calls[1].dump(), json({{"name", "level_start"},
                                   {"parameters", {{"level", 5}, {"mission_type", "Level"}, {"mission_name", "Level"}}}})
                                 .dump());
}

TEST_F(Analytics, RecordOnDiskFollowsThePlayedSeconds) {
  EventManager events;
  StartLevel(events, 4, 9);
  for (double at : {0.5, 1.0, 2.5, 10.0}) {
    Play(at - Time::TimeSinceStart());
    // Whole seconds, rounded down: 0, 1, 2 and 10.
    EXPECT_EQ(RecordFromDisk().Time, int(at + 1e-6)) << "at " << at << " s";
  }
}

// The app is killed 37.5 s into a level: the next start reports it once, with
// the last saved time, and the start after that reports nothing.
TEST_F(Analytics, ClosingMidLevelIsReportedOnceAtTheNextStart) {
  {
    // Destroying the manager without a finish event stands for the kill; the record stays on disk.
    auto events = std::make_unique<EventManager>();
    StartLevel(*events, 4, 9);
    Play(37.5);
  }
  ASSERT_TRUE(RecordOnDisk());
  EXPECT_EQ(RecordFromDisk().Time, 37);

  Time::Reset();  // a new run
  { EventManager again; }
  // Building the manager was enough to report the level and remove the record.
  EXPECT_FALSE(RecordOnDisk());
  { EventManager third; }

  auto finishes = Finishes();
  ASSERT_EQ(finishes.size(), 1u);
  // 37 comes from the file, as the clock was reset before the report.
  EXPECT_EQ(finishes[0].dump(), FinishOfLevel5("game_closed", 37).dump());

  auto calls = Lines(kLevels);
  std::vector<std::string> names;
  for (auto& c : calls) names.push_back(c["name"]);
  // The abandoned level follows the second game_start, and the third run adds just its own start.
  EXPECT_EQ(names, (std::vector<std::string>{"game_start", "level_start", "game_start", "level_abandoned", "game_start"}));
  EXPECT_EQ(calls[3]["parameters"].dump(),
            json({{"level", 5}, {"attempt", 1}, {"mission_type", "Level"}, {"mission_name", "Level"}}).dump());
}

TEST_F(Analytics, RestartKeepsTheLevelButStopsTheRecord) {
  EventManager events;
  StartLevel(events, 4, 9);
  Play(5.2);
  events.GetGameEvents().SendFinishEvent("restart");
  EXPECT_FALSE(RecordOnDisk());
  EXPECT_FALSE(events.GetGameEvents().IsLevelRunning());

  // The replay sends no new start: nothing is saved while it runs ...
  Play(3.0);
  EXPECT_FALSE(RecordOnDisk());
  // ... and its finish still counts from the level's first start.
  events.GetGameEvents().SendFinishEvent("win");

  auto finishes = Finishes();
  ASSERT_EQ(finishes.size(), 2u);
  EXPECT_EQ(finishes[0].dump(), FinishOfLevel5("restart", 5).dump());
  // 5.2 + 3.0 = 8.2 seconds since the first start gives 8, not 3.
  EXPECT_EQ(finishes[1].dump(), FinishOfLevel5("win", 8).dump());
}

TEST_F(Analytics, EachResultMakesItsLevelCall) {
  struct Case {
    std::string_view result;
    std::optional<std::string_view> call;  // none: the level service hears nothing
  };
  const Case cases[] = {{"win", "level_complete"},
                        {"lose", "level_fail"},
                        {"restart", "level_restart"},
                        {"continue_restart", "level_restart"},
                        {"skip", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.result));
    // The cases share one folder, so the files are removed to let the line counts start from zero.
    std::filesystem::remove(folder_ / std::string(kEvents));
    std::filesystem::remove(folder_ / std::string(kLevels));
    EventManager events;
    StartLevel(events, 4, 9);
    Play(2.0);
    events.GetGameEvents().SendFinishEvent(c.result);

    EXPECT_FALSE(RecordOnDisk());
    auto finishes = Finishes();
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].dump(), FinishOfLevel5(c.result, 2).dump());

    auto calls = Lines(kLevels);
    // game_start and level_start come first; a result with a level call adds a third line.
    ASSERT_EQ(calls.size(), c.call ? 3u : 2u);
    if (c.call) {
      EXPECT_EQ(calls[2]["name"], *c.call);
      EXPECT_EQ(calls[2]["parameters"]["level"], 5);
      EXPECT_EQ(calls[2]["parameters"]["attempt"], 1);
    }
    Time::Reset();
  }
}

TEST_F(Analytics, SwitchedOffWritesNoAnalytics) {
  {
    EventManager events(false);
    StartLevel(events, 0, 0);
    Play(1.5);
    events.GetAdsEvents().SendVideoAdsStarted(AdType::rewarded, "dots_reward_10moves", "ok", true);
    events.GetGameEvents().SendFinishEvent("lose");
  }
  // The files must not even be created, so an empty one fails too.
  EXPECT_FALSE(std::filesystem::exists(folder_ / std::string(kEvents)));
  EXPECT_FALSE(std::filesystem::exists(folder_ / std::string(kLevels)));
}

TEST_F(Analytics, AdEventsCarryTheirParametersInOrder) {
  EventManager events;
  // Quotes and a line break must not split or break the line.
  events.GetAdsEvents().SentdVideoAdAvaible(AdType::Interstitial, "dots_inter_\"lose\"\nlevel", "ready", false);
  events.GetAdsEvents().SendVideoAdsWatch(AdType::rewarded, "dots_reward_10moves", "watched", true, 12, "Level_12", 40,
                                          "easy", 1, false, "normal");
  auto lines = Lines(kEvents);
  // No level was started, so these are the two ad events; a raw line break in the placement would
  // show up as an extra line.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].dump(), json({{"name", "video_ads_available"},
                                   {"parameters",
                                    {{"ad_type", "Interstitial"},
                                     {"placement", "dots_inter_\"lose\"\nlevel"},
                                     {"result", "ready"},
                                     {"connection", false}}}})
                                 .dump());
  EXPECT_EQ(lines[1]["name"], "video_ads_watch");
  // level_random is the bool false here but the number 0 in the level events, and the dump tells
  // them apart.
  EXPECT_EQ(lines[1]["parameters"].dump(),
            json({{"ad_type", "rewarded"}, {"placement", "dots_reward_10moves"}, {"result", "watched"},
                  {"connection", true}, {"level_number", 12}, {"level_name", "Level_12"}, {"level_count", 40},
                  {"level_diff", "easy"}, {"level_loop", 1}, {"level_random", false}, {"level_type", "normal"}})
                .dump());
}

TEST(EventModelTest, AddKeepsAndChangeOnlyReplaces) {
  EventModel event("e", {{"a", 1}});
  event.AddParametr("a", 2);        // already there: kept
  event.AddParametr("b", "text");   // a string, not a bool
  event.ChangeParamet("b", true);
  event.ChangeParamet("c", 3);      // not there: not added
  EXPECT_EQ(event.Name(), "e");
  EXPECT_EQ(event.Parametrs(), (EventParametrs{{"a", 1}, {"b", true}}));

  EventModel text("t");
  text.AddParametr("s", "text");
  // A string literal can convert to bool through its pointer, so the stored type is checked and
  // not just the value.
  ASSERT_TRUE(std::holds_alternative<std::string>(text.Parametrs()[0].second));
}


// The game itself, twice, after a run that died inside level 5.
TEST_F(Analytics, TheGameReportsALevelLeftByAKilledRunOnce) {
  // A record as a killed run would leave it; the fields not set here keep their defaults.
  FinishLevelData left;
  left.LevelNumber = 5;
  left.LevelName = "Level_5";
  left.LevelCount = 10;
  left.LevelDiff = "easy";
  left.LevelLoop = 1;
  left.LevelType = "normal";
  left.Time = 37;
  ASSERT_TRUE(Save<FinishLevelData>::SaveGame(left, GameEvents::kRecordFile));

  // The data folder is the fixture's own, so the program finds the record saved above. The frame
  // limit lets it end by itself.
  const std::string run =
      std::string("'") + HUELOOP_GAME_EXE + "' --headless --frames 3 --log off --data-dir '" + folder_.string() +
      "' --assets '" + (folder_ / "no-content").string() + "'";  // no level starts to leave a record of its own
  // The first run reports the level and removes the record; the second must find nothing to
  // report.
  ASSERT_EQ(std::system(run.c_str()), 0);
  ASSERT_EQ(std::system(run.c_str()), 0);
  EXPECT_FALSE(RecordOnDisk());
  auto finishes = Finishes();
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0].dump(), FinishOfLevel5("game_closed", 37).dump());

  // Switched off, a run adds nothing to either file.
  const auto events = Lines(kEvents).size(), levels = Lines(kLevels).size();
  ASSERT_EQ(std::system((run + " --no-analytics").c_str()), 0);
  EXPECT_EQ(Lines(kEvents).size(), events);
  EXPECT_EQ(Lines(kLevels).size(), levels);
}

}  // namespace
