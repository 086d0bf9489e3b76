/*
 * Paints the difficulty curve into a new texture sized from the number of levels. Draw first finds
 * the scale of the moves axis, then paints from back to front: panels, grid, then for each level
 * its band, its figures and its marks, and last the legend. The small lambdas turn a rate, a move
 * count or a level's index into pixels, so everything in a column shares one mapping. The colours
 * inside or outside a band come from the tests in Difficulty, not from the pixels.
 */
#include "app/DifficultyChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Raster.h"

namespace hl {
namespace {

constexpr Rgba8 kInk{40, 44, 52, 255};
constexpr Rgba8 kGrid{214, 218, 226, 255};
constexpr Rgba8 kPanel{246, 247, 250, 255};
constexpr Rgba8 kBorder{60, 64, 76, 200};

Rgba8 BandShade(const std::string& difficulty) {
  if (difficulty == "easy") return {120, 200, 140, 90};
  if (difficulty == "normal") return {110, 160, 230, 90};
  return {240, 150, 90, 90};
}

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

// Aims at 1400 pixels for all columns together, within 6 to 48 each: 20 levels get 48, 100 get 14
// and 400 get 6, so a long list widens the image instead. No levels count as one, which avoids
// dividing by zero.
int DifficultyChart::ColumnWidth(size_t levels) { return std::clamp(int(1400 / std::max<size_t>(levels, 1)), 6, 48); }

TexturePtr DifficultyChart::Draw(const std::vector<BotVerify::ContentLevel>& levels, const std::vector<LevelStats>& stats,
                                 const DifficultySettings& bands) {
  const size_t n = levels.size();
  const int col = ColumnWidth(n);
  const int plotW = int(n) * col;
  auto image = std::make_shared<Texture>(std::max(kLeft + plotW + 40, kMinWidth), kMovesTop + kMovesHeight + 110, "difficulty chart");
  image->Fill({255, 255, 255, 255});
  Raster r(*image);

  // The moves axis reaches past the most moves left and every band shown.
  double top = 5;
  // stats is read at the index of levels, so it needs at least as many entries.
  for (size_t i = 0; i < n; ++i) {
    for (int m : stats[i].movesLeft) top = std::max(top, double(m));
    if (const DifficultyBand* band = bands.Find(levels[i].difficulty)) top = std::max(top, double(band->maxMovesLeft));
  }
  top = std::ceil(top + 1);
  // Pixel rows grow downwards, so a rate of 1 lies at the panel's top, row 70, one half at 200 and
  // 0 at 330.
  auto winY = [](double rate) { return float(kWinTop + kWinHeight - rate * kWinHeight); };
  auto movesY = [&](double moves) { return float(kMovesTop + kMovesHeight - moves / top * kMovesHeight); };
  auto colX = [&](size_t i) { return float(kLeft + int(i) * col); };

  int seeds = 0;
  for (const LevelStats& s : stats) seeds = std::max(seeds, s.seeds);
  r.Text("Difficulty curve: " + std::to_string(n) + " levels, " + std::to_string(seeds) + " seeds each", {float(kLeft), 26},
         22, kInk, TextAnchor::MiddleLeft);

  // Panels, grid lines and axis labels.
  r.Rect(float(kLeft), float(kWinTop), float(plotW), float(kWinHeight), kPanel);
  r.Rect(float(kLeft), float(kMovesTop), float(plotW), float(kMovesHeight), kPanel);
  for (int p = 0; p <= 100; p += 25) {
    r.Rect(float(kLeft), winY(p / 100.0), float(plotW), 1, kGrid);
    r.Text(std::to_string(p) + " %", {float(kLeft - 10), winY(p / 100.0)}, 14, kInk, TextAnchor::MiddleRight);
  }
  // The step grows with the axis to keep the labels apart: a highest value of 15 makes top 16,
  // which is labelled every 2 moves; a top of 17 would be labelled every 5.
  const double step = top > 40 ? 10 : top > 16 ? 5 : 2;
  for (double m = 0; m <= top; m += step) {
    r.Rect(float(kLeft), movesY(m), float(plotW), 1, kGrid);
    r.Text(Number(m), {float(kLeft - 10), movesY(m)}, 14, kInk, TextAnchor::MiddleRight);
  }
  r.Text("win rate", {14, float(kWinTop - 18)}, 16, kInk, TextAnchor::MiddleLeft);
  r.Text("moves left", {14, float(kMovesTop - 18)}, 16, kInk, TextAnchor::MiddleLeft);

  const float bar = std::max(2.0f, float(col) * 0.6f);
  for (size_t i = 0; i < n; ++i) {
    const LevelStats& s = stats[i];
    const float x = colX(i), mid = x + float(col) / 2;
    const DifficultyBand* band = bands.Find(levels[i].difficulty);
    // A level whose difficulty has no band keeps this neutral colour and gets no shading.
    Rgba8 winColour = kNoBand, movesColour = kNoBand;
    if (band) {
      const Rgba8 shade = BandShade(levels[i].difficulty);
      r.Rect(x, winY(band->maxWinRate), float(col), winY(band->minWinRate) - winY(band->maxWinRate), shade);
      const double high = std::min<double>(band->maxMovesLeft, top);
      r.Rect(x, movesY(high), float(col), movesY(band->minMovesLeft) - movesY(high), shade);
      winColour = Difficulty::WinRateIn(*band, s.Tally()) ? kInBand : kOutOfBand;
      movesColour = Difficulty::MovesLeftIn(*band, s.Tally()) ? kInBand : kOutOfBand;
    }
    r.Rect(mid - bar / 2, winY(s.WinRate()), bar, winY(0) - winY(s.WinRate()), winColour);
    // A level never won has no moves left to show. The guard also matters for the dereferences
    // below, which need movesLeft to hold at least one entry.
    if (s.won > 0) {
      const auto [low, high] = std::minmax_element(s.movesLeft.begin(), s.movesLeft.end());
      r.Line({mid, movesY(*low)}, {mid, movesY(*high)}, std::max(1.5f, bar / 4), movesColour);
      r.Disc({mid, movesY(s.MeanMovesLeft())}, std::max(2.5f, bar / 2), movesColour);
    }
    if (levels[i].stage) r.Disc({mid, float(kWinTop - 8)}, std::max(3.0f, bar / 2), kStage);
    // Past 60 columns only level numbers divisible by ten are written, as the columns become too
    // narrow for every number.
    if (n <= 60 || levels[i].level % 10 == 0)
      r.Text(std::to_string(levels[i].level), {mid, float(kMovesTop + kMovesHeight + 14)}, 13, kInk);
    // A group border before the first level of each group but the first.
    if (i > 0 && levels[i].group != levels[i - 1].group)
      r.Rect(x - 1, float(kWinTop - 16), 2, float(kMovesTop + kMovesHeight + 16 - kWinTop), kBorder);
  }
  r.Text("level", {float(kLeft + plotW / 2), float(kMovesTop + kMovesHeight + 34)}, 14, kInk);

  // The legend.
  float lx = float(kLeft);
  const float ly = float(kMovesTop + kMovesHeight + 70);
  // Each entry moves lx on by its text's width plus 30: 20 for the swatch and 10 for the gap to
  // the next. The order of the calls is therefore the order on the picture.
  auto key = [&](Rgba8 c, const std::string& text, bool disc) {
    if (disc) r.Disc({lx + 7, ly}, 6, c);
    else r.Rect(lx, ly - 7, 14, 14, c);
    r.Text(text, {lx + 20, ly}, 14, kInk, TextAnchor::MiddleLeft);
    lx += 30 + Font::Measure(text, 14).x;
  };
  key(kInBand, "in its band", false);
  key(kOutOfBand, "out of its band", false);
  key(kNoBand, "no difficulty", false);
  key(BandShade("easy"), "easy band", false);
  key(BandShade("normal"), "normal band", false);
  key(BandShade("hard"), "hard band", false);
  key(kStage, "tutorial stage", true);
  key(kBorder, "group border", false);
  return image;
}

}  // namespace hl
