/*
 * A level becomes one tall image: Level looks up its group and step, runs the game headless for
 * the screen, draws the picture and stacks the two. Group does this for each level of the group
 * and sets the columns side by side. Parts, line art and targets all go through the one mapping
 * from PictureFrame, which is what keeps them aligned. An unknown level or group, or a level
 * without a screen, ends in nullptr with the reason in error.
 */
#include "tools/LevelPreview.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/App.h"
#include "app/BotVerify.h"
#include "engine/Png.h"
#include "engine/Raster.h"
#include "records/AssetIO.h"
#include "tools/ContentBuild.h"

namespace hl {
namespace {

namespace fs = std::filesystem;

constexpr Rgba8 kInk{40, 44, 52, 255};
constexpr int kTitle = 44;       // the column's heading
constexpr int kLegendRow = 26;   // a line for each colour
constexpr int kGap = 16;         // between columns

// The part's box in the parts' own space: 100 pixels a unit around its pivot.
struct Box {
  float left, bottom, right, top;
};
// A sprite of 200 by 100 pixels at 100 pixels a unit, with its pivot in the middle, gives -1,
// -0.5, 1, 0.5.
Box BoxOf(const Sprite& s) {
  const float w = s.rect.w / s.pixelsPerUnit, h = s.rect.h / s.pixelsPerUnit;
  return {-s.pivot.x * w, -s.pivot.y * h, (1 - s.pivot.x) * w, (1 - s.pivot.y) * h};
}

// Reads the sprites named "1", "2" and so on up to the first missing number, so a gap hides the
// parts after it. Part "1" lands at index 0 and thus goes with colour entry 0. Without an atlas
// the list is empty.
std::vector<SpritePtr> Parts(const LevelDataP& level) {
  std::vector<SpritePtr> parts;
  for (size_t k = 1; level.GetSpriteAtlas(); ++k) {
    SpritePtr part = level.GetSpriteAtlas()->GetSprite(std::to_string(k));
    if (!part) break;
    parts.push_back(std::move(part));
  }
  return parts;
}

// Three colours need 12 + 3 * 26 = 90 pixels. Level adds this to the picture's height and
// PictureFrame takes it off again, so both must use the same figure.
int LegendHeight(const LevelDataP& level) { return 12 + kLegendRow * int(level.GetColorModel().size()); }

std::string Kind(const ColorModel& c) {
  // The first match wins: a water entry that is also an anchor is called water.
  if (c.IsWater) return "water";
  if (c.IsGlass) return "glass";
  if (c.IsDestructibleBlock) return "block colour";
  return c.IsAnchor ? "anchors" : "dots";
}

// Text in a colour with a dark rim, so a light colour reads on white too.
void Label(Raster& r, const std::string& text, Vec2 at, int size, Rgba8 c) {
  // Four dark copies, each shifted 1.5 pixels, make the rim; the coloured text has to come last to
  // lie on top.
  for (Vec2 d : {Vec2{-1.5f, 0}, Vec2{1.5f, 0}, Vec2{0, -1.5f}, Vec2{0, 1.5f}})
    r.Text(text, {at.x + d.x, at.y + d.y}, size, kInk, TextAnchor::MiddleLeft);
  r.Text(text, at, size, c, TextAnchor::MiddleLeft);
}

// The game's own screen of the level: launched at it headless, the goal
// introduction tapped away, the board in play.
TexturePtr Screen(const fs::path& assets, int level, int width, std::string& error) {
  // The process id keeps previews running at the same time out of each other's folder.
  const fs::path scratch = fs::temp_directory_path() / ("hueloop-preview-" + std::to_string(::getpid()));
  // With an error code these calls report failure without throwing, and a missing folder is no
  // obstacle.
  std::error_code ec;
  fs::remove_all(scratch, ec);
  fs::create_directories(scratch, ec);
  // The stream is a temporary, so the file is closed at the end of this statement, before the game
  // reads it.
  std::ofstream(scratch / "taps.txt") << "0.1 down 540 960\n0.12 up 540 960\n0.9 down 540 960\n0.92 up 540 960\n2.0 end\n";
  AppOptions o;
  o.headless = true;
  o.level = level;
  o.seed = 1;
  o.assets = assets.string();
  o.dataDir = (scratch / "data").string();
  o.script = (scratch / "taps.txt").string();
  o.screenshot = (scratch / "screen.png").string();
  o.width = width;
  o.height = width * 16 / 9;
  o.analytics = false;
  o.log = LogLevel::Error;
  TexturePtr screen;
  {
    // The inner block destroys the App before its scratch folder is deleted. The screenshot is
    // loaded into memory while the folder still exists.
    App app(o);
    if (app.Run() == 0) screen = Png::Load(o.screenshot);
  }
  fs::remove_all(scratch, ec);
  if (!screen) error = "level " + std::to_string(level) + ": the game could not show it";
  return screen;
}

}  // namespace

fs::path LevelPreview::Assets(const fs::path& contentOrAssets, const fs::path& scratch) {
  // A map.json marks a content folder. Any other path is returned as it is, and scratch stays
  // untouched.
  if (!fs::exists(contentOrAssets / "map.json")) return contentOrAssets;
  ContentBuild::Build(contentOrAssets, scratch);
  return scratch;
}

LevelPreview::Frame LevelPreview::PictureFrame(const HeadLevelDataP& group, int step, int width, int height) {
  // The step is not checked here, so the caller must pass a valid index into the group's levels.
  const LevelDataP& level = *group.GetLevelDataPs()[size_t(step)];
  // The box starts inside out, so the first sprite replaces all four sides.
  Box all{1e9f, 1e9f, -1e9f, -1e9f};
  std::vector<SpritePtr> sprites = Parts(level);
  if (group.GetLinearSprite()) sprites.push_back(group.GetLinearSprite());
  for (const SpritePtr& s : sprites) {
    const Box b = BoxOf(*s);
    all = {std::min(all.left, b.left), std::min(all.bottom, b.bottom), std::max(all.right, b.right), std::max(all.top, b.top)};
  }
  Frame f;
  // With no sprites the box is still inside out, so the default frame is returned instead.
  if (sprites.empty()) return f;
  const float areaW = float(width - 24), areaH = float(height - kTitle - LegendHeight(level) - 12);
  // Parts 4 by 2 units in an area of 400 by 300 pixels give min(100, 150) = 100 pixels a unit, so
  // the whole picture fits. The floor keeps the scale positive even when a long legend leaves no
  // height.
  f.scale = std::max(1e-3f, std::min(areaW / (all.right - all.left), areaH / (all.top - all.bottom)));
  f.minX = all.left;
  f.maxY = all.top;
  // The spare room is split evenly: a width of 424 with 400 pixels of picture leaves 12 on each
  // side.
  f.left = (float(width) - (all.right - all.left) * f.scale) / 2;
  f.top = float(kTitle) + (areaH - (all.top - all.bottom) * f.scale) / 2;
  return f;
}

TexturePtr LevelPreview::Picture(const HeadLevelDataP& group, int step, int width, int height) {
  const LevelDataP& level = *group.GetLevelDataPs()[size_t(step)];
  auto out = std::make_shared<Texture>(width, height, "preview picture");
  out->Fill({255, 255, 255, 255});
  Raster r(*out);
  const Frame f = PictureFrame(group, step, width, height);
  auto draw = [&](const Sprite& s, const Texture& pixels) {
    const Box b = BoxOf(s);
    // Pixel rows run downwards while the parts' y runs up, so the image is placed by its top left
    // corner.
    const Vec2 at = f.ToPixel({b.left, b.top, 0});
    r.Image(pixels, {0, 0, pixels.Width(), pixels.Height()}, at.x, at.y, (b.right - b.left) * f.scale, (b.top - b.bottom) * f.scale);
  };

  char title[160];
  // A longer title is cut to fit the buffer, with its terminator kept.
  std::snprintf(title, sizeof title, "level %d: %d moves%s%s%s", level.GetLevelNum(), level.GetMoves(),
                level.GetDifficulty().empty() ? "" : ", ", level.GetDifficulty().c_str(), level.GetProPic() ? ", pro" : "");
  r.Text(title, {12, float(kTitle) / 2}, 20, kInk, TextAnchor::MiddleLeft);

  // The parts in a light wash of their colours, the line art over them.
  const std::vector<SpritePtr> parts = Parts(level);
  const std::vector<ColorModel>& colors = level.GetColorModel();
  for (size_t k = 0; k < parts.size(); ++k) {
    // Parts beyond the last colour entry are tinted white.
    const Color c = k < colors.size() ? colors[k].Color : Color::White();
    // A channel of 0 becomes 0.55 and a channel of 1 stays 1, which keeps dark colours pale enough
    // for the targets to show.
    draw(*parts[k], *TintTexture(*CopySpritePixels(*parts[k]), {0.55f + 0.45f * c.r, 0.55f + 0.45f * c.g, 0.55f + 0.45f * c.b, 1}));
  }
  if (const SpritePtr& linear = group.GetLinearSprite()) draw(*linear, *CopySpritePixels(*linear));

  // Every target where its dot lands, and the count beside the part.
  const float radius = std::clamp(f.scale * 0.05f, 3.0f, 8.0f);
  // The radius is 0.05 units in pixels, held between 3 and 8: a scale of 100 gives 5. Entries
  // without targets are skipped, as they have no extent to place a count beside.
  for (const ColorModel& c : colors) {
    if (c.Positions.empty()) continue;
    const Rgba8 colour = Rgba8::From(c.Color);
    float right = -1e9f, low = 1e9f, high = -1e9f;
    for (const LevelPointData& t : c.Positions) {
      const Vec2 at = f.ToPixel(t.AnchorPosition);
      r.Disc(at, radius + 1.5f, kInk);
      r.Disc(at, radius, colour);
      right = std::max(right, at.x);
      low = std::min(low, at.y);
      high = std::max(high, at.y);
    }
    // Beside the targets, on their right.
    Label(r, std::to_string(c.Positions.size()), {right + radius + 6, (low + high) / 2}, 24, colour);
  }

  // A line for each colour: its swatch, what it is, its goal.
  float y = float(height - LegendHeight(level) + kLegendRow / 2 + 6);
  // In a picture 500 high with three colours the rows are centred at 429, 455 and 481.
  for (const ColorModel& c : colors) {
    r.Disc({22, y}, 8, kInk);
    r.Disc({22, y}, 6.5f, Rgba8::From(c.Color));
    std::string line = Kind(c);
    if (!c.IsDestructibleBlock)
      line += ": " + std::to_string(c.Positions.size()) + " targets" +
              (c.ColorCount > 0 ? ", goal " + std::to_string(c.ColorCount) : std::string());
    r.Text(line, {38, y}, 16, kInk, TextAnchor::MiddleLeft);
    y += kLegendRow;
  }
  return out;
}

TexturePtr LevelPreview::Level(const fs::path& assets, int level, int width, std::string& error) {
  const std::vector<BotVerify::ContentLevel> levels = BotVerify::Content(assets);
  // The content list gives the level's group and its step within that group, both needed below.
  const auto it = std::find_if(levels.begin(), levels.end(), [&](const BotVerify::ContentLevel& l) { return l.level == level; });
  if (it == levels.end()) {
    error = assets.string() + ": has no level " + std::to_string(level);
    return nullptr;
  }
  const auto group = AssetIO::ReadHeadLevelData(assets, AssetIO::HeadLevelDataId(it->group));
  // The screen comes first, so a level the game cannot show returns before any drawing is done.
  const TexturePtr screen = Screen(assets, level, width, error);
  if (!screen) return nullptr;
  // At width 400 with three colours this is 320 + 90 = 410 pixels, so the legend does not eat into
  // the picture.
  const int pictureHeight = width * 4 / 5 + LegendHeight(*group->GetLevelDataPs()[size_t(it->step)]);
  const TexturePtr picture = Picture(*group, it->step, width, pictureHeight);
  auto out = std::make_shared<Texture>(width, pictureHeight + screen->Height(), "preview");
  out->Fill({255, 255, 255, 255});
  Raster r(*out);
  r.Image(*picture, {0, 0, picture->Width(), picture->Height()}, 0, 0, float(width), float(pictureHeight));
  r.Image(*screen, {0, 0, screen->Width(), screen->Height()}, 0, float(pictureHeight), float(width), float(screen->Height()));
  return out;
}

TexturePtr LevelPreview::Group(const fs::path& assets, int group, int width, std::string& error) {
  std::vector<TexturePtr> columns;
  for (const BotVerify::ContentLevel& l : BotVerify::Content(assets))
    if (l.group == group) {
      // The first level that fails gives up the whole group, and its reason is already in error.
      TexturePtr column = Level(assets, l.level, width, error);
      if (!column) return nullptr;
      columns.push_back(std::move(column));
    }
  if (columns.empty()) {
    error = assets.string() + ": has no group " + std::to_string(group);
    return nullptr;
  }
  int height = 0;
  // Columns differ in height with their number of colours. The tallest sets the height, and
  // shorter ones leave white below.
  for (const TexturePtr& c : columns) height = std::max(height, c->Height());
  // There is no gap after the last column: three columns of 400 take 3 * 416 - 16 = 1232 pixels.
  auto out = std::make_shared<Texture>(int(columns.size()) * (width + kGap) - kGap, height, "preview");
  out->Fill({255, 255, 255, 255});
  Raster r(*out);
  for (size_t i = 0; i < columns.size(); ++i)
    r.Image(*columns[i], {0, 0, columns[i]->Width(), columns[i]->Height()}, float(int(i) * (width + kGap)), 0,
            float(columns[i]->Width()), float(columns[i]->Height()));
  return out;
}

}  // namespace hl
