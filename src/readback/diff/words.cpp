/*
 * Builds the text pieces that difference messages are made of: "from → to" changes, cell numbers
 * with their metres, moves, and comma-joined lists. Point features take their metres from
 * point_metres and profile stretches from profile_metres.
 */
#include "readback/diff/words.h"

#include "model/scenario_view.h"
#include "platform/code_page.h"

namespace tracciato::diff {

std::string change(const std::string& from, const std::string& to) {
  return from + " → " + to;
}

std::string change(std::int64_t from, std::int64_t to) {
  return std::to_string(from) + " → " + std::to_string(to);
}

std::string cell_with_metres(std::int64_t cell, std::int64_t m) {
  return "cell " + std::to_string(cell) + " (" + metres(m) + ")";
}

std::string point_cell_text(std::int64_t cell) {
  return cell_with_metres(cell, point_metres(cell));
}

std::string point_cell_text(const std::optional<std::int64_t>& cell) {
  // An absent cell reads "none".
  return cell ? point_cell_text(*cell) : "none";
}

std::string moved(std::int64_t from, std::int64_t to) {
  return "from cell " + std::to_string(from) + " to " + std::to_string(to) + " (" +
         change(metres(point_metres(from)), metres(point_metres(to))) + ")";
}

std::string quoted_slot_text(const std::string& code_page_text) {
  return "\"" + from_code_page(code_page_text) + "\"";
}

std::string numbers(std::initializer_list<std::int64_t> values) {
  std::string text;
  // Example: {1, 2, 3} gives "1, 2, 3". An empty list gives "", whereas cell_list gives "none".
  for (const std::int64_t v : values) text += (text.empty() ? "" : ", ") + std::to_string(v);
  return text;
}

std::string cell_list(const std::vector<std::int64_t>& cells) {
  std::string text;
  for (const std::int64_t c : cells) text += (text.empty() ? "" : ", ") + std::to_string(c);
  return text.empty() ? "none" : text;
}

std::string stretch_cells(const std::vector<std::int64_t>& cells) {
  // The word is "cell" only for exactly one entry. An empty list gives "cells " with nothing after
  // it.
  std::string text = cells.size() == 1 ? "cell " : "cells ";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(cells[i]) + " (" +
            metres(profile_metres(cells[i])) + ")";
  }
  return text;
}

}  // namespace tracciato::diff
