/*
 * Checks PNG encoding and decoding in memory, then saving and loading on disk. Round trips must
 * return the same pixels, while damaged data, oversized headers and unusable paths must give an
 * empty or false result. The disk test works in its own temporary folder and removes it at the
 * end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Png.h"

using namespace hl;
namespace fs = std::filesystem;

namespace {

fs::path TempDir(const char* name) {
  // The process id keeps test runs going on at the same time out of each other's folders; anything
  // left under the same name is cleared first.
  fs::path d = fs::temp_directory_path() / ("hueloop_png_" + std::string(name) + "_" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

}  // namespace

TEST(Png, RoundTripKeepsEveryPixelAndAlpha) {
  Texture t(7, 5, "t");
  // The factors keep each channel within a byte, and alpha runs from 255 down to 75, so it differs
  // by column.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) t.SetPixel(x, y, {uint8_t(x * 36), uint8_t(y * 60), uint8_t(x * y * 7), uint8_t(255 - x * 30)});
  auto bytes = Png::Encode(t);
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(bytes[1], 'P');
  auto back = Png::Decode(bytes);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Width(), 7);
  ASSERT_EQ(back->Height(), 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(back->GetPixel(x, y), t.GetPixel(x, y)) << x << "," << y;
}

TEST(Png, BadBytesDecodeToNothing) {
  const std::vector<std::vector<uint8_t>> bad = {{}, {1, 2, 3}, std::vector<uint8_t>(64, 0xAB)};
  for (auto& b : bad) EXPECT_FALSE(Png::Decode(b));
  // A real header with the rest cut off.
  Texture t(16, 16);
  auto bytes = Png::Encode(t);
  auto cut = bytes;
  cut.resize(bytes.size() / 2);
  EXPECT_FALSE(Png::Decode(cut));
}

// A few hundred bytes can claim gigabytes of pixels: the claim is refused
// before anything is decoded.
TEST(Png, ImagesBeyondWhatTheGameMakesAreRefusedByTheirHeader) {
  Texture small(8, 8);
  const auto bytes = Png::Encode(small);
  auto claim = [&](uint32_t w, uint32_t h) {
    auto b = bytes;
    for (int i = 0; i < 4; ++i) {
      // Width and height sit at bytes 16 and 20, highest byte first: 16000 is written as 0, 0, 62,
      // 128.
      b[16 + i] = uint8_t(w >> (24 - 8 * i));
      b[20 + i] = uint8_t(h >> (24 - 8 * i));
    }
    return b;
  };
  for (auto [w, h] : {std::pair<uint32_t, uint32_t>{16000, 16000}, {1000000, 1000000}, {Png::kMaxSide + 1, 1},
                      {1, 0xFFFFFFFF}, {0, 8}})
    EXPECT_FALSE(Png::Decode(claim(w, h))) << w << " x " << h;
  // The limit itself is allowed: one pixel more is refused, exactly kMaxSide is decoded.
  Texture wide(Png::kMaxSide + 1, 1);
  EXPECT_FALSE(Png::Decode(Png::Encode(wide)));
  Texture widest(Png::kMaxSide, 2);
  EXPECT_TRUE(Png::Decode(Png::Encode(widest)));
}

TEST(Png, SaveReplacesTheFileAtomically) {
  fs::path dir = TempDir("save");
  const std::string path = (dir / "LevelScreen3.png").string();
  Texture red(4, 4), blue(2, 3);
  red.Fill({255, 0, 0, 255});
  blue.Fill({0, 0, 255, 255});
  ASSERT_TRUE(Png::Save(path, red));
  // The second image differs in size and colour, so the checks below can tell which save the file
  // holds.
  ASSERT_TRUE(Png::Save(path, blue));
  auto loaded = Png::Load(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Width(), 2);
  EXPECT_EQ(loaded->GetPixel(1, 2), (Rgba8{0, 0, 255, 255}));
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  // A missing folder is made; a file in the way of the folder refuses the save.
  EXPECT_TRUE(Png::Save((dir / "shots" / "x.png").string(), red));
  EXPECT_FALSE(Png::Save((dir / "LevelScreen3.png" / "x.png").string(), red));
  // The refused save left the existing file as it was, still 2 pixels wide.
  EXPECT_EQ(Png::Load(path)->Width(), 2);
  EXPECT_FALSE(Png::Load((dir / "missing.png").string()));
  fs::remove_all(dir);
}
