/*
 * Writes two drawn pieces to a temporary file, opens it again and checks that they come back
 * unchanged without being drawn. Each ask passes a key and a drawing function, and counting the
 * calls of that function shows whether the piece came from the file or was drawn. A file that is
 * missing or damaged must be refused with a reason, after which asks fall back to drawing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/BakedArt.h"

using namespace hl;
namespace fs = std::filesystem;

namespace {

// Makes a new sprite and texture on each call. The pixels all differ and so do the four borders,
// so swapped fields or axes show up in a comparison.
SpritePtr Sliced() {
  auto texture = std::make_shared<Texture>(6, 4, "Panel");
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) texture->SetPixel(x, y, {uint8_t(x * 40), uint8_t(y * 60), 7, uint8_t(255 - x)});
  auto s = std::make_shared<Sprite>();
  s->name = "PanelSprite";
  s->texture = texture;
  s->rect = {1, 0, 5, 4};
  s->pivot = {0.25f, 0.75f};
  s->pixelsPerUnit = 64;
  s->borderLeft = 1;
  s->borderBottom = 2;
  s->borderRight = 3;
  s->borderTop = 0.5f;
  return s;
}

struct BakedArtFile : ::testing::Test {
  fs::path file = fs::temp_directory_path() / ("hueloop-art-" + std::to_string(::getpid()) + ".bin");
  // BakedArt is static, so an open file would stay in use for the next test unless it is closed
  // here.
  void TearDown() override {
    BakedArt::Close();
    fs::remove(file);
  }
  // A file holding the panel, and a brush texture drawn through GetTexture.
  void Bake() {
    BakedArt::StartRecording();
    BakedArt::Get("ui/Panel", Sliced);
    BakedArt::GetTexture("brush/1x1", [] {
      auto t = std::make_shared<Texture>(2, 2, "Brush");
      t->Fill({255, 255, 255, 128});
      return t;
    });
    std::string why;
    ASSERT_TRUE(BakedArt::WriteRecorded(file, why)) << why;
  }
};

}  // namespace

TEST_F(BakedArtFile, APieceComesBackAsDrawnWithoutDrawingIt) {
  Bake();
  std::string why;
  ASSERT_TRUE(BakedArt::Open(file, why)) << why;
  EXPECT_EQ(BakedArt::GetPieceCount(), 2u);
  int draws = 0;
  const SpritePtr read = BakedArt::Get("ui/Panel", [&] { ++draws; return Sliced(); });
  EXPECT_EQ(draws, 0);
  const SpritePtr drawn = Sliced();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->name, drawn->name);
  EXPECT_EQ(read->texture->GetName(), "Panel");
  EXPECT_EQ(read->rect, drawn->rect);
  EXPECT_EQ(read->pivot, drawn->pivot);
  EXPECT_EQ(read->pixelsPerUnit, drawn->pixelsPerUnit);
  EXPECT_EQ((std::array{read->borderLeft, read->borderBottom, read->borderRight, read->borderTop}),
            (std::array{1.0f, 2.0f, 3.0f, 0.5f}));
  ASSERT_EQ(read->texture->Width(), 6);
  ASSERT_EQ(read->texture->Height(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(read->texture->GetPixel(x, y), drawn->texture->GetPixel(x, y));
  // Each ask gets pixels of its own: one holder's edits reach no other.
  EXPECT_NE(BakedArt::Get("ui/Panel", Sliced)->texture, read->texture);

  // The drawing function gives null, so a brush that is not null can only have come from the file.
  const TexturePtr brush = BakedArt::GetTexture("brush/1x1", [] { return TexturePtr(); });
  ASSERT_TRUE(brush);
  EXPECT_EQ(brush->GetPixel(1, 1), (Rgba8{255, 255, 255, 128}));

  // A piece the file lacks is drawn where it is asked for.
  EXPECT_EQ(BakedArt::Get("ui/Other", [&] { ++draws; return drawn; }), drawn);
  EXPECT_EQ(draws, 1);
}

TEST_F(BakedArtFile, AMissingOrDamagedFileGivesNoPiecesAndEverythingIsDrawn) {
  Bake();
  std::ifstream in(file, std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Keeps the edits below in range: the highest byte touched is width + 3 = 37 + 3 = 40.
  ASSERT_GT(whole.size(), 40u);
  std::string wrongMagic = whole;
  wrongMagic[0] = 'X';
  std::string hugeSide = whole;
  // The first piece (in key order, the brush) has its width after the magic,
  // the count and three names.
  const size_t width = 8 + 4 + (2 + 9) + (2 + 5) + (2 + 5);
  ASSERT_EQ(hugeSide[width], 2);
  // The width's lowest byte comes first and holds 2; with 0x7f as its fourth byte the width reads
  // 0x7f000002, over two thousand million.
  hugeSide[width + 3] = 0x7f;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"wrong magic", wrongMagic},
      {"cut in the pixels", whole.substr(0, whole.size() - 3)},
      {"cut in a header", whole.substr(0, 30)},
      {"bytes after the last piece", whole + "x"},
      {"a side beyond reason", hugeSide},
  };
  for (const auto& c : cases) {
    // The unnamed stream closes at the end of this statement, so the bytes are on file before Open
    // reads them.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    std::string why;
    EXPECT_FALSE(BakedArt::Open(file, why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
    // Nothing is kept from a refused file, even when, as with the cut in the pixels, the first
    // piece is still whole.
    EXPECT_EQ(BakedArt::GetPieceCount(), 0u) << c.what;
    int draws = 0;
    BakedArt::Get("ui/Panel", [&] { ++draws; return Sliced(); });
    EXPECT_EQ(draws, 1) << c.what;
  }
  std::string why;
  EXPECT_FALSE(BakedArt::Open(file.string() + ".none", why));
}
