// The layout of the driver's train card and slowdown order, held as data in
// one place: the width, heading and cell formats of every table column, and
// the boxes around the tables. Both the built-in papers and the papers made
// for an author's own route are drawn from it, so that a generated card can
// only ever differ from the built-in one in what the data say.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "describe/field_reader.h"

namespace tracciato::paper_layout {

enum class Align { left, right, centre };

// A text placed in a cell of `width`: after `margin` blanks when left
// aligned, ending `margin` blanks before the border when right aligned.
struct CellFormat {
  std::size_t width;
  Align align;
  std::size_t margin;
};

// `text` in its cell, exactly `format.width` characters; an empty text is a
// blank cell. A text too long for it throws PaperFault (text_too_wide),
// its message led by `what` when given ("station 3: ..."), and placed at
// `at` in the papers text when the text came from there.
std::string format_cell(std::string_view text, const CellFormat& format, std::string_view what = {},
                        std::optional<LineColumn> at = std::nullopt);

struct Column {
  std::size_t width;
  std::vector<std::string_view> heading;  // one cell text a heading line
};

struct TableLayout {
  std::vector<Column> columns;
  std::size_t heading_lines;
};

std::string opening_rule(const TableLayout& table);
std::string heading_line(const TableLayout& table, std::size_t line);
std::string blank_row(const TableLayout& table);
std::string closing_rule(const TableLayout& table);
// Cells already formatted to their column's width, between borders.
std::string table_row(const TableLayout& table, const std::vector<std::string>& cells);

// The train card: the title boxes, then the timetable.
namespace card {
const TableLayout& timetable();
inline constexpr CellFormat speed{5, Align::right, 1};  // Vel. Lim., Vel. Marc., No Rs
inline constexpr CellFormat kilometre{10, Align::right, 2};
inline constexpr CellFormat station{28, Align::left, 1};
inline constexpr CellFormat landmark{28, Align::left, 6};  // junctions, overpasses
// The time cell is two halves: arrival on the left, departure on the right.
inline constexpr CellFormat arrival{8, Align::left, 1};
inline constexpr CellFormat departure{8, Align::right, 1};
inline constexpr CellFormat passing{16, Align::left, 6};
inline constexpr CellFormat recovery{5, Align::right, 1};

struct Title {
  std::string train_number;
  std::string origin;
  std::string destination;
  std::string rank_and_speed;  // e.g. "V160 B"
  std::string braked_mass;     // e.g. "115%"
  std::string classification;
  std::string blocked_mass;
};

// Each group is one or more timetable rows printed together; a blank row
// goes before every group and before the closing rule.
using RowGroups = std::vector<std::vector<std::string>>;

// The whole card as lines without their line ends. Throws PaperFault (text_too_wide).
std::vector<std::string> lines(const Title& title, const RowGroups& groups);
}  // namespace card

// The slowdown order: a preamble naming the line and the train, the table
// of a fixed number of rows, and the legend of the specific prescriptions.
namespace order {
const TableLayout& table();
inline constexpr std::size_t row_capacity = 13;
inline constexpr CellFormat number{3, Align::right, 1};
inline constexpr CellFormat place{28, Align::left, 1};
inline constexpr CellFormat kilometre{12, Align::right, 2};
inline constexpr CellFormat speed{10, Align::right, 4};
inline constexpr CellFormat length{9, Align::right, 3};
inline constexpr CellFormat prescription{12, Align::right, 5};

struct Title {
  std::string train_number;
  std::string origin;
  std::string destination;
};

// The whole order as lines without their line ends; `legend` follows the
// fixed heading of the prescriptions. Throws PaperFault: a text too wide, or
// more slowdowns than the table's rows.
std::vector<std::string> lines(const Title& title, const std::vector<std::string>& rows,
                               const std::vector<std::string>& legend);
}  // namespace order

}  // namespace tracciato::paper_layout
