#pragma once
// Each test gets its own data folder and a clock at zero.
#include <gtest/gtest.h>

#include "../EngineTest.h"
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Store.h"
#include "engine/Time.h"

namespace hl::test {

class ServicesTest : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "hueloop-services-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    Store::SetAppRoot(folder_);
  }
  void TearDown() override {
    Store::SetAppRoot({});
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // Every line of an analytics file, parsed; a line that is not JSON fails the test.
  std::vector<nlohmann::ordered_json> Lines(std::string_view file) const {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(folder_ / std::string(file));
    for (std::string line; std::getline(in, line);) {
      auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
      EXPECT_FALSE(parsed.is_discarded()) << line;
      out.push_back(std::move(parsed));
    }
    return out;
  }

  // Advances the clock by frames of `dt`, calling `tick` after each.
  template <class Tick>
  static void Run(double seconds, Tick tick, float dt = 1.0f / 60.0f) {
    const double end = Time::TimeSinceStart() + seconds;
    while (Time::TimeSinceStart() + dt / 2 < end) {
      Time::BeginFrame(dt);
      tick();
    }
  }

  std::filesystem::path folder_;
};

}  // namespace hl::test
