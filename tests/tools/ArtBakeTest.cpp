/*
 * Checks that the baked art file in the assets folder matches what the drawing code makes, piece
 * by piece. The same list of art is requested twice, first with the baked file closed and then
 * with it open, and the two lists are compared by index. What a request returns hangs on the open
 * state of BakedArt, which is shared by the whole process, so the order of Close and Open around
 * the two passes matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>

#include "board/CellArt.h"
#include "board/GlassArt.h"
#include "board/GlassBoard.h"
#include "board/WaterArt.h"
#include "engine/BakedArt.h"
#include "paint/PaintComponent.h"
#include "tutorial/LessonFocus.h"
#include "tutorial/TutorLine.h"
#include "ui/UiArt.h"
#include "ui/map/MapArt.h"

using namespace hl;

namespace {

// Every piece of code-made art the game asks for at a launch, in one order.
std::vector<SpritePtr> AllArt() {
  // The order must be the same on both passes, because pieces are paired by index. New code-made
  // art has to be added here too, or the piece count no longer agrees with the baked file.
  std::vector<SpritePtr> all;
  const auto cell = CellArt::Make();
  all.insert(all.end(), {cell->Dot, cell->Halo, cell->AnchorMark, cell->FireMark, cell->UniversalMark, cell->EndMark,
                         cell->Boss, cell->Destructible, cell->DestructibleWithDirect, cell->Border, cell->Teleport,
                         cell->Backlight});
  for (const auto* table : {&cell->BlockCellSprites, &cell->BlockCellSpritesFree})
    for (const BlockCellSprite& b : *table) all.push_back(b.Sprite);
  all.insert(all.end(), cell->Symbols.begin(), cell->Symbols.end());
  // The default board settings say how many hits to draw for, so the number of stages follows that
  // setting.
  const auto glass = GlassArt::Draw(GlassBoardSettings{}.hitsToBreak);
  all.insert(all.end(), glass->Stages.begin(), glass->Stages.end());
  all.push_back(glass->Shard);
  const auto water = WaterArt::Draw();
  all.insert(all.end(), {water->Square, water->Circle, water->OneRound, water->TwoRound, water->Drop});
  for (const BrushVariable& b : PaintComponent::Settings::DrawBrushes()) all.push_back(MakeSprite(b.BrushTexture));
  const UiArt ui = UiArt::Draw();
  all.insert(all.end(), {ui.GoalDot, ui.GoalAnchor, ui.GoalWater, ui.GoalGlass, ui.Moves, ui.Points, ui.Star, ui.Check,
                         ui.BoostMix, ui.BoostOne, ui.BoostColor, ui.BoostLine, ui.Video, ui.Bar, ui.Restart, ui.Back,
                         ui.Home, ui.Skip, ui.Next, ui.Gear});
  const MapArt map = MapArt::Draw();
  all.insert(all.end(), {map.Pen, map.LevelDisc, map.LevelDiscDone, map.Lock, map.Flag, map.Boat, map.Wave, map.Sun,
                         map.Balloon});
  const TutorLine::Art tutorial = TutorLine::DrawArt();
  all.insert(all.end(), {tutorial.hand, tutorial.glow, LessonFocus::DrawRing()});
  return all;
}

}  // namespace

TEST(ArtBake, TheBuiltContentsArtIsWhatTheCodeDraws) {
  // Closes a file that may have been left open, so that the first pass is drawn by code.
  BakedArt::Close();
  const std::vector<SpritePtr> drawn = AllArt();
  std::string why;
  ASSERT_TRUE(BakedArt::Open(std::filesystem::path(HUELOOP_ASSETS_DIR) / BakedArt::kFileName, why)) << why;
  EXPECT_EQ(BakedArt::GetPieceCount(), drawn.size()) << "each baked piece is one the game asks for";
  const std::vector<SpritePtr> baked = AllArt();
  // Closed before the comparisons, so a failed assertion below cannot leave the file open for
  // later tests. The baked sprites are still held by their pointers.
  BakedArt::Close();
  ASSERT_EQ(baked.size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    const Sprite& a = *drawn[i];
    const Sprite& b = *baked[i];
    SCOPED_TRACE(a.name);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.texture->GetName(), b.texture->GetName());
    EXPECT_EQ(a.rect, b.rect);
    EXPECT_EQ(a.pivot, b.pivot);
    EXPECT_EQ(a.pixelsPerUnit, b.pixelsPerUnit);
    // The extra brackets keep the commas of the array from being read as macro arguments.
    EXPECT_EQ((std::array{a.borderLeft, a.borderBottom, a.borderRight, a.borderTop}),
              (std::array{b.borderLeft, b.borderBottom, b.borderRight, b.borderTop}));
    // The sizes are asserted, not just expected, because the memcmp below reads as many bytes from
    // both textures as the first one's size gives.
    ASSERT_EQ(a.texture->Width(), b.texture->Width());
    ASSERT_EQ(a.texture->Height(), b.texture->Height());
    EXPECT_EQ(0, std::memcmp(a.texture->Pixels(), b.texture->Pixels(),
                             size_t(a.texture->Width()) * size_t(a.texture->Height()) * sizeof(Rgba8)));
  }
}
