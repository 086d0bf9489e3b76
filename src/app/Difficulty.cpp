/*
 * Judges a level's bot results against a difficulty band. The two In tests decide inside or
 * outside on whole counts; Miss turns the distance outside into a number, and Verdict words it. At
 * works out the figures for one move count, and Suggest runs At over a range of counts and keeps
 * those with the smallest miss.
 */
#include "app/Difficulty.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hl {
namespace {

double Outside(double v, double low, double high) { return v < low ? low - v : v > high ? v - high : 0; }

// A band's edge in thousandths: the settings give it as a float, the
// figures are counts, and counts compare exactly.
long long Milli(float edge) { return std::llround(double(edge) * 1000); }

// part / whole against [low, high], without dividing.
bool Within(long long part, long long whole, float low, float high) {
  // Both sides are scaled to whole numbers: 8 wins of 10 against an edge of 0.8 compares 8000 with
  // 800 * 10, which is equal and so inside.
  return part * 1000 >= Milli(low) * whole && part * 1000 <= Milli(high) * whole;
}

}  // namespace

const DifficultyBand* DifficultySettings::Find(std::string_view name) const {
  if (name == "easy") return &easy;
  if (name == "normal") return &normal;
  if (name == "hard") return &hard;
  return nullptr;
}

bool Difficulty::WinRateIn(const DifficultyBand& band, const Tally& t) {
  return t.seeds > 0 && Within(t.won, t.seeds, band.minWinRate, band.maxWinRate);
}

bool Difficulty::MovesLeftIn(const DifficultyBand& band, const Tally& t) {
  return t.won > 0 && Within(t.movesLeft, t.won, band.minMovesLeft, band.maxMovesLeft);
}

double Difficulty::Miss(const DifficultyBand& band, const Tally& t) {
  if (t.won <= 0) return 1000;
  double miss = 0;
  // The floor of 1e-6 keeps a tally that fails the exact test from scoring 0 when the
  // floating-point distance rounds to nothing. For the normal band, 7 wins of 10 with 5 moves left
  // on average miss by about 10 * 0.1 + 2 = 3.
  if (!WinRateIn(band, t)) miss += 10 * std::max(Outside(t.WinRate(), band.minWinRate, band.maxWinRate), 1e-6);
  if (!MovesLeftIn(band, t)) miss += std::max(Outside(t.MeanMovesLeft(), band.minMovesLeft, band.maxMovesLeft), 1e-6);
  return miss;
}

std::string Difficulty::Verdict(const DifficultyBand& band, const Tally& t) {
  // Without a win there is no mean to judge, so only the win rate is reported.
  const bool winIn = WinRateIn(band, t), movesIn = t.won == 0 || MovesLeftIn(band, t);
  if (winIn && movesIn) return "in its band";
  char text[200];
  std::string out;
  const double rate = t.WinRate(), left = t.MeanMovesLeft();
  if (!winIn) {
    const bool below = t.won * 1000 < Milli(band.minWinRate) * t.seeds;
    std::snprintf(text, sizeof text, "wins %.0f %% %s %.0f %%", 100 * rate, below ? "below" : "above",
                  100.0 * (below ? band.minWinRate : band.maxWinRate));
    out = text;
  }
  if (!movesIn) {
    const bool below = t.movesLeft * 1000 < Milli(band.minMovesLeft) * t.won;
    std::snprintf(text, sizeof text, "%.1f moves left %s %g", left, below ? "below" : "above",
                  double(below ? band.minMovesLeft : band.maxMovesLeft));
    out += (out.empty() ? "" : ", ") + std::string(text);
  }
  return "out of its band: " + out;
}

Difficulty::Suggestion Difficulty::At(int moves, const std::vector<int>& needs, int seeds, const DifficultyBand& band) {
  Suggestion s;
  s.moves = moves;
  s.tally.seeds = seeds;
  for (int need : needs)
    if (need <= moves) {
      ++s.tally.won;
      s.tally.movesLeft += moves - need;
    }
  s.miss = Miss(band, s.tally);
  return s;
}

Difficulty::Suggestion Difficulty::Suggest(const std::vector<int>& needs, int seeds, const DifficultyBand& band) {
  // Past the largest need plus the band's most moves left, more moves only
  // leave more moves over.
  const int most = (needs.empty() ? 0 : *std::max_element(needs.begin(), needs.end())) + int(band.maxMovesLeft) + 1;
  std::vector<Suggestion> best;
  for (int moves = 1; moves <= std::max(most, 1); ++moves) {
    const Suggestion s = At(moves, needs, seeds, band);
    if (!best.empty() && s.miss > best.front().miss) continue;
    if (!best.empty() && s.miss < best.front().miss) best.clear();
    best.push_back(s);
  }
  // The first count is always stored, so best is never empty. With needs {10, 10}, 2 seeds and the
  // easy band, 21 to 25 moves all miss by 0, and the middle one, 23, is returned.
  return best[best.size() / 2];
}

}  // namespace hl
