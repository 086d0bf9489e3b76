#include "app/Difficulty.h"

#include <algorithm>
#include <cstdio>

namespace hl {
namespace {

double Outside(double v, double low, double high) { return v < low ? low - v : v > high ? v - high : 0; }

}  // namespace

const DifficultyBand* DifficultySettings::Find(std::string_view name) const {
  if (name == "easy") return &easy;
  if (name == "normal") return &normal;
  if (name == "hard") return &hard;
  return nullptr;
}

double Difficulty::Miss(const DifficultyBand& band, double winRate, double movesLeft) {
  if (winRate <= 0) return 1000;
  return 10 * Outside(winRate, band.minWinRate, band.maxWinRate) + Outside(movesLeft, band.minMovesLeft, band.maxMovesLeft);
}

std::string Difficulty::Verdict(const DifficultyBand& band, double winRate, double movesLeft) {
  if (Miss(band, winRate, movesLeft) == 0) return "in its band";
  char text[200];
  std::string out;
  if (winRate < band.minWinRate || winRate > band.maxWinRate) {
    std::snprintf(text, sizeof text, "wins %.0f %% %s %.0f %%", 100 * winRate, winRate < band.minWinRate ? "below" : "above",
                  100.0 * (winRate < band.minWinRate ? band.minWinRate : band.maxWinRate));
    out = text;
  }
  if (winRate > 0 && (movesLeft < band.minMovesLeft || movesLeft > band.maxMovesLeft)) {
    std::snprintf(text, sizeof text, "%.1f moves left %s %g", movesLeft, movesLeft < band.minMovesLeft ? "below" : "above",
                  double(movesLeft < band.minMovesLeft ? band.minMovesLeft : band.maxMovesLeft));
    out += (out.empty() ? "" : ", ") + std::string(text);
  }
  return "out of its band: " + out;
}

Difficulty::Suggestion Difficulty::At(int moves, const std::vector<int>& needs, int seeds, const DifficultyBand& band) {
  Suggestion s;
  s.moves = moves;
  double left = 0;
  for (int need : needs)
    if (need <= moves) {
      ++s.won;
      left += moves - need;
    }
  s.movesLeft = s.won ? left / s.won : 0;
  s.miss = Miss(band, seeds ? double(s.won) / seeds : 0, s.movesLeft);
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
  return best[best.size() / 2];
}

}  // namespace hl
