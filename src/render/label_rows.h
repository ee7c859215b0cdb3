#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace tracciato {

// The width a label takes at `size` pixels, from its characters (UTF-8
// continuation bytes do not count), erring wide: the page's script hides
// what still collides once the browser has measured it.
double label_width(std::string_view text, double size = 11.0);

// Staggers labels along one line: each goes into the first row where it
// clears the label before it, or nowhere (left to hover) when all rows
// are taken there.
class LabelRows {
 public:
  explicit LabelRows(std::size_t rows) : ends_(rows, -1e9) {}
  std::optional<std::size_t> place(double from_x, double width);
  std::size_t count() const { return ends_.size(); }

 private:
  std::vector<double> ends_;
};

// Labels anywhere on a plane, each kept only where it overlaps none before it.
class LabelBoxes {
 public:
  bool place(double x, double y, double width, double height);

 private:
  struct Box {
    double x, y, width, height;
  };
  std::vector<Box> boxes_;
};

}  // namespace tracciato
