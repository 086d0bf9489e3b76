/*
 * Checks the ad, attribution and social services by what they leave behind: timestamps, kept
 * callbacks, log text, stored files and the time scale. The fixture supplies an empty data folder
 * and a clock that the tests move by hand, so long waits cost no real time. The services do their
 * setup in their constructors, so building one is often the whole step under test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ServicesFixture.h"
#include "engine/Log.h"
#include "services/AdManager.h"
#include "services/AdNetworkIniter.h"
#include "services/AdPlacement.h"
#include "services/AttributionIniter.h"
#include "services/SocialSdkManager.h"

using namespace hl;

namespace {

class Ads : public test::ServicesTest {
 protected:
  int level_ = 0;
  // Reads level_ at each call, so a test can change the level after handing this out.
  std::function<int()> StoredLevel() {
    return [this] { return level_; };
  }
  static void Wait(float seconds) { Time::BeginFrame(seconds); }
};

// Each row: the stored level, then interstitial requests at the given seconds
// after start, and whether each one counted as an opportunity.
TEST_F(Ads, InterstitialsAreSpacedByLevelAndTime) {
  struct Request {
    double at;
    bool counts;
  };
  struct Case {
    bool offAd;
    int level;
    std::vector<Request> requests;
  };
  // Level 7 is enough for ads and 6 is not. In the first row 0.5 counts; 60 and 90.4 come 59.5 and
  // 89.9 seconds later and are too early, while 90.6 comes 90.1 seconds later and counts. The next
  // wait runs from there: 150 is too early and 181 is 90.4 seconds on. Refused requests do not
  // restart the wait.
  const Case cases[] = {
      {false, 7, {{0.5, true}, {60, false}, {90.4, false}, {90.6, true}, {150, false}, {181, true}}},
      {false, 6, {{0.5, false}, {100, false}, {300, false}}},
      {false, 30, {{0.5, true}, {1, false}}},
      {true, 30, {{0.5, false}, {100, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.offAd ? ", ads off" : ""));
    Time::Reset();
    level_ = c.level;
    AdManager ads(c.offAd, StoredLevel());
    EXPECT_EQ(AdManager::Instanse, &ads);
    const double before = ads.GetLastInterTime();
    double expected = before;
    for (const Request& r : c.requests) {
      // Times in the table count from the start, so the wait is what is left until then.
      Wait(float(r.at - Time::TimeSinceStart()));
      ads.ShowInterstitial(AdPlacement::kInterRestartLevel);
      if (r.counts) expected = Time::TimeSinceStart();
      EXPECT_DOUBLE_EQ(ads.GetLastInterTime(), expected) << "at " << r.at << " s";
    }
  }
}

TEST_F(Ads, RewardsAreGrantedAtOnceWithAdsOffAndKeptWithAdsOn) {
  int granted = 0;
  auto reward = [&] { ++granted; };

  AdManager off(true, StoredLevel());
  off.ShowRewardedVideo(reward, AdPlacement::kReward10Moves);
  EXPECT_EQ(granted, 1);  // before the call returned
  off.ShowRewardedVideo(nullptr, AdPlacement::kRewardBoosterShuffle);
  EXPECT_EQ(granted, 1);
  EXPECT_FALSE(off.GetRewardCallBack());

  AdManager on(false, StoredLevel());
  on.ShowRewardedVideo(reward, AdPlacement::kRewardBoosterDeleteLine);
  EXPECT_EQ(granted, 1);
  ASSERT_TRUE(on.GetRewardCallBack());
  on.GetRewardCallBack()();  // the kept reward is the one given
  EXPECT_EQ(granted, 2);
}

TEST_F(Ads, AttributionStartsOnlyWithAValidTokenAndNeverLogsIt) {
  struct Case {
    std::string_view token;
    bool starts;
  };
  // The accepted token has twelve characters; the others are empty, upper case, one short, one too
  // long, or hold a hyphen.
  const Case cases[] = {{"", false},           {"a1b2c3d4e5f6", true},  {"A1B2C3D4E5F6", false},
                        {"a1b2c3d4e5f", false}, {"a1b2c3d4e5f6a", false}, {"a1b2c3-4e5f6", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.token));
    std::string log;
    Log::CaptureInto(&log);
    AttributionIniter attribution(c.token);
    Log::CaptureInto(nullptr);
    EXPECT_EQ(attribution.IsStarted(), c.starts);
    EXPECT_FALSE(log.empty());
    // An empty string is found in any text, so the search would fail for the empty token.
    if (!c.token.empty()) {
      EXPECT_EQ(log.find(c.token), std::string::npos) << log;
    }
  }
}

TEST_F(Ads, AdNetworkUserIdIsKeptPerInstallAndNotLogged) {
  std::string log;
  Log::CaptureInto(&log);
  AdNetworkIniter first;
  AdNetworkIniter second;
  Log::CaptureInto(nullptr);
  EXPECT_TRUE(first.IsInitialized());
  EXPECT_EQ(first.GetUserId().size(), 32u);
  // The second one finds the id that the first one stored in the folder.
  EXPECT_EQ(second.GetUserId(), first.GetUserId());
  EXPECT_EQ(log.find(first.GetUserId()), std::string::npos);

  // A damaged id file gives way to a fresh id.
  ASSERT_TRUE(Store::App().Write(AdNetworkIniter::kUserIdFile, "not/an id"));
  AdNetworkIniter third;
  EXPECT_EQ(third.GetUserId().size(), 32u);
  EXPECT_NE(third.GetUserId(), first.GetUserId());
}

TEST_F(Ads, SocialOverlayPausesAndResumesTimedAnimation) {
  SocialSdk sdk;
  SocialSdkManager manager(sdk);
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(sdk.GetActivationCount(), 1);

  sdk.SetGameShown(false);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  // The frame is half a second long, but scaled by 0 it moves nothing.
  Time::BeginFrame(0.5f);
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
  sdk.SetGameShown(true);
  EXPECT_EQ(Time::TimeScale(), 1.0f);

  // A second manager (a reloaded scene) finds the service running and only reports activation.
  SocialSdkManager again(sdk);
  EXPECT_EQ(sdk.GetActivationCount(), 2);
}

}  // namespace
