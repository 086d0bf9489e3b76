/*
 * Builds levels and groups in memory and gives a test a folder of its own to store them in. Level
 * joins colour entries, a board given by columns and a numbered part atlas into one record, and
 * Group wraps such records with a line-art sprite. A test based on TempAssets writes a group under
 * root and then reads it back through the code it checks.
 */
#pragma once
// Tiny levels and groups for the data tests, and a temporary assets folder.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "records/AssetIO.h"
#include "records/HeadLevelDataP.h"

namespace hl::test {

inline SpritePtr SolidSprite(const std::string& name, int w, int h, Rgba8 color) {
  auto tex = std::make_shared<Texture>(w, h, name);
  tex->Fill(color);
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->texture = tex;
  s->rect = {0, 0, float(w), float(h)};
  return s;
}

// An ordinary colour entry with `count` one-point targets.
inline ColorModel Ordinary(Color color, int count) {
  ColorModel c;
  c.Color = color;
  c.Radius = 0.25f;
  c.ColorCount = count;
  for (int i = 0; i < count; ++i) c.Positions.emplace_back(Vec3{0.1f * i, -0.2f, 0}, Vec3{0.1f * i, -0.25f, 0});
  return c;
}

inline SpriteAtlasPtr PartsAtlas(int parts) {
  auto atlas = std::make_shared<SpriteAtlas>();
  // Part names run from "1" without a gap, as the group reader demands. The red channel tells
  // parts apart: 40 for part 1, 80 for part 2. From k = 7 it wraps, as 280 becomes 24.
  for (int k = 1; k <= parts; ++k) atlas->Add(SolidSprite(std::to_string(k), 3, 2, {uint8_t(40 * k), 0, 0, 255}));
  return atlas;
}

// A `columns` board, bottom row first; every ordinary colour given gets a part.
inline std::shared_ptr<LevelDataP> Level(int levelNum, std::vector<std::vector<int>> columns,
                                         std::vector<ColorModel> colors, int group = 0) {
  auto level = std::make_shared<LevelDataP>();
  int parts = 0;
  // A destructible block adds 0, so red, blue and one block need two parts.
  for (auto& c : colors) parts += !c.IsDestructibleBlock;
  // The sizes are read here because Init below takes the columns by move.
  int h = columns.empty() ? 0 : int(columns[0].size());
  int w = int(columns.size());
  level->Init(w, h, BoardMap::FromColumns(std::move(columns)), std::move(colors), PartsAtlas(parts), 12, levelNum,
              std::nullopt, std::nullopt, false, {});
  level->SetHeadLevelDataId(group);
  return level;
}

inline std::shared_ptr<LevelDataP> SimpleLevel(int levelNum = 0, int group = 0) {
  return Level(levelNum, {{0, 1, 0}, {1, 0, 1}, {0, -1, 1}},
               {Ordinary({1, 0, 0, 1}, 2), Ordinary({0, 0, 1, 1}, 3)}, group);
}

inline HeadLevelDataP Group(int id, std::vector<LevelDataPPtr> levels) {
  return HeadLevelDataP(id, std::move(levels), SolidSprite("Linear", 5, 4, {0, 0, 0, 255}));
}

class TempAssets : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised tests have slashes in their names, which would otherwise turn into nested
    // folders.
    std::replace(name.begin(), name.end(), '/', '_');
    root = std::filesystem::temp_directory_path() / ("hueloop_data_" + std::to_string(::getpid()) + "_" + name);
    // Process ids are reused, so a killed run may have left a folder of this name.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  std::filesystem::path root;
};

}  // namespace hl::test
