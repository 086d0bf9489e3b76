#pragma once
// A rectangle of values indexed row first, like the board: (y, x) is the
// place at column x, row y (row 0 at the bottom).
#include <cstddef>
#include <vector>

namespace hl {

template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int rows, int columns) : rows_(rows), columns_(columns), data_(size_t(rows) * size_t(columns)) {}

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool Contains(int y, int x) const { return y >= 0 && x >= 0 && y < rows_ && x < columns_; }
  T& operator()(int y, int x) { return data_[size_t(y) * size_t(columns_) + size_t(x)]; }
  const T& operator()(int y, int x) const { return data_[size_t(y) * size_t(columns_) + size_t(x)]; }

 private:
  int rows_ = 0, columns_ = 0;
  std::vector<T> data_;
};

}  // namespace hl
