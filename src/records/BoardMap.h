#pragma once
// The content code of every cell of a level, stored column first:
// BoardColumns[x].ColorIdes[y], x from the left, y from the bottom.
#include <string_view>
#include <vector>

namespace hl {

// Codes of a board map cell. 0 and above is ordinary colour number `code`.
struct CellCode {
  static constexpr int Block = -1;
  static constexpr int Empty = -2;
  static constexpr int DestructibleBlock = -3;
  static constexpr int FireDot = -4;
  static constexpr int Hole = -5;  // no cell object at all
  static constexpr int Universal = -6;
  static constexpr int DestructibleBlockBot = -7;
  static constexpr int DestructibleBlockLeft = -8;
  static constexpr int DestructibleBlockTop = -9;
  static constexpr int DestructibleBlockRight = -10;
  static constexpr int BorderBlock = -11;

  static constexpr bool IsDot(int code) { return code >= 0; }
  // Below the last special code: a plain white dot the refill passes over.
  static constexpr bool IsPlainWhite(int code) { return code < BorderBlock; }
};

struct BoardColumn {
  static constexpr std::string_view kNrbfClass = "BoardColumn";
  std::vector<int> ColorIdes;  // one per row, index = y

  static void NrbfMembers(auto& self, auto& v) { v("ColorIdes", self.ColorIdes); }

  static BoardColumn Copy(const BoardColumn& boardColumn) { return {boardColumn.ColorIdes}; }
};

struct BoardMap {
  static constexpr std::string_view kNrbfClass = "BoardMap";
  std::vector<BoardColumn> BoardColumns;  // one per column, index = x

  static void NrbfMembers(auto& self, auto& v) { v("BoardColumns", self.BoardColumns); }

  static BoardMap Copy(const BoardMap& boardMap) {
    BoardMap copy;
    copy.BoardColumns.reserve(boardMap.BoardColumns.size());
    for (const BoardColumn& column : boardMap.BoardColumns) copy.BoardColumns.push_back(BoardColumn::Copy(column));
    return copy;
  }
  // Columns given bottom row first.
  static BoardMap FromColumns(std::vector<std::vector<int>> columns) {
    BoardMap map;
    for (auto& c : columns) map.BoardColumns.push_back({std::move(c)});
    return map;
  }
  int GetCode(int x, int y) const { return BoardColumns[size_t(x)].ColorIdes[size_t(y)]; }
  void SetCode(int x, int y, int code) { BoardColumns[size_t(x)].ColorIdes[size_t(y)] = code; }
};

}  // namespace hl
