/*
 * Draws the papers as plain text lines. format_cell fits one text into a fixed-width cell or
 * throws, the table helpers join cells between vertical bars from a TableLayout's widths and
 * headings, and card::lines and order::lines stack the title boxes, headings and rows into whole
 * pages. Widths count UTF-8 characters, not bytes. Both TableLayouts are built once in function
 * statics and returned by reference.
 */
#include "documents/paper_layout.h"

#include <algorithm>

#include "documents/paper_fault.h"

namespace tracciato::paper_layout {

namespace {
std::string blanks(std::size_t count) {
  std::string text(count, ' ');
  return text;
}

std::size_t inner_width(const TableLayout& table) {
  std::size_t width = 0;
  for (const Column& column : table.columns) width += column.width + 1;
  // Each column's width plus one border each, less the last border: the span from the first cell's
  // start to the last cell's end. For the card: 5+5+10+5+28+16+5 = 74, plus 7, less 1, gives 80.
  return width - 1;
}

// The row of cells between borders, each cell drawn by `cell_of(column)`.
template <typename CellOf>
std::string bordered(const TableLayout& table, CellOf cell_of) {
  // Each cell is followed by its own border, so a row whose cells match their columns is 2 + the
  // sum of (width + 1) characters long.
  std::string row = " |";
  for (std::size_t i = 0; i < table.columns.size(); ++i) row += cell_of(i) + "|";
  return row;
}
}  // namespace

namespace {
// The papers' texts are UTF-8 until written, each character one byte in
// the code page: a cell holds characters, not bytes.
std::size_t characters(std::string_view text) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each encoded character
  // counts once: a two-byte accented letter counts 1.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
  }));
}
}  // namespace

std::string format_cell(std::string_view text, const CellFormat& format, std::string_view what,
                        std::optional<LineColumn> at) {
  // An empty text never throws, whatever the width and margin.
  if (text.empty()) return blanks(format.width);
  // A centred text ignores the margin, both in the fit check and when the spare blanks are shared
  // out.
  const std::size_t margin = format.align == Align::centre ? 0 : format.margin;
  const std::size_t length = characters(text);
  // The card's station cell is 28 wide with margin 1, so a 27-character name fits and a
  // 28-character one throws, the message giving 27 as the cell's room.
  if (length + margin > format.width) {
    const std::string why = "\"" + std::string(text) + "\" is longer than its cell of " +
                            std::to_string(format.width - margin) + " characters";
    throw PaperFault(PaperFaultCode::text_too_wide,
                     what.empty() ? why : std::string(what) + ": " + why, at);
  }
  // The check above ensures length + margin <= width, so this subtraction cannot wrap.
  const std::size_t spare = format.width - length - margin;
  switch (format.align) {
    case Align::left:
      return blanks(margin) + std::string(text) + blanks(spare);
    case Align::right:
      return blanks(spare) + std::string(text) + blanks(margin);
    case Align::centre:
      break;
  }
  // An odd spare puts its extra blank on the right: a 4-character text in a 5-wide cell gets 0
  // blanks on the left and 1 on the right.
  return blanks(spare / 2) + std::string(text) + blanks(spare - spare / 2);
}

std::string opening_rule(const TableLayout& table) {
  return "  " + std::string(inner_width(table), '_');
}

std::string heading_line(const TableLayout& table, std::size_t line) {
  return bordered(table, [&](std::size_t i) {
    // Each Column must hold a heading text for every heading line. A non-empty heading is placed
    // as written, not through format_cell, so it must already be its column's width.
    const Column& column = table.columns[i];
    return column.heading[line].empty() ? blanks(column.width) : std::string(column.heading[line]);
  });
}

std::string blank_row(const TableLayout& table) {
  return bordered(table, [&](std::size_t i) { return blanks(table.columns[i].width); });
}

std::string closing_rule(const TableLayout& table) {
  // Unlike the opening rule, the closing rule keeps its borders and is drawn as a row of
  // underscores.
  return bordered(table, [&](std::size_t i) { return std::string(table.columns[i].width, '_'); });
}

std::string table_row(const TableLayout& table, const std::vector<std::string>& cells) {
  // `cells.at` throws std::out_of_range when there are fewer cells than columns; any extra cells
  // are ignored.
  return bordered(table, [&](std::size_t i) { return cells.at(i); });
}

namespace {
// The opening rule, the heading lines and the rule under them.
void add_heading(const TableLayout& table, std::vector<std::string>& lines) {
  lines.push_back(opening_rule(table));
  for (std::size_t line = 0; line < table.heading_lines; ++line) {
    lines.push_back(heading_line(table, line));
  }
  lines.push_back(closing_rule(table));
}
}  // namespace

namespace card {

const TableLayout& timetable() {
  // The widths match the cell formats in the header: speed 5, kilometre 10, station 28, the time
  // cell 16 (arrival 8 + departure 8), recovery 5.
  static const TableLayout layout{{
                                      {5, {" Vel.", " Lim."}},
                                      {5, {" Vel.", "Marc."}},
                                      {10, {" Progr Km ", ""}},
                                      {5, {"  No ", "  Rs "}},
                                      {28, {"   Localita' di  Servizio   ", ""}},
                                      {16, {"     Orario     ", ""}},
                                      {5, {" Rec ", ""}},
                                  },
                                  2};
  return layout;
}

namespace {
// The widths of the title boxes: the train on the left, the run in the
// middle, rank and braked mass on the right; classification and blocked
// mass in two boxes below, a gap between them.
constexpr std::size_t side_box = 19;
constexpr std::size_t run_box = 45;
constexpr std::size_t rank_box = 14;
constexpr std::size_t gap = 14;

std::string rule(std::size_t width) {
  std::string text(width, '_');
  return text;
}

// A cell of the title boxes; `what` names it when its text does not fit.
std::string title_cell(std::string_view what, std::string_view text, CellFormat format) {
  return format_cell(text, format, "the title box's " + std::string(what));
}

// "da: NAME" after `margin` blanks, the name in the rest of the run box.
std::string run_cell(std::string_view what, std::string_view label, std::string_view name,
                     std::size_t margin) {
  // The label is copied as it stands and the name gets the rest of the run box, so margin, label
  // and name together are run_box wide: for the origin, 19 + 4 + 22 = 45.
  return blanks(margin) + std::string(label) +
         title_cell(what, name, {run_box - margin - label.size(), Align::left, 0});
}

void add_title(const Title& title, std::vector<std::string>& lines) {
  // The two leading blanks put each rule over its box's cells; the 47 blanks span the run box's 45
  // cells and both its borders, so the run box has no top rule.
  lines.push_back("  " + rule(side_box) + blanks(run_box + 2) + rule(rank_box));
  // SCHEDA sits 20 blanks into the run box; the side and rank boxes are empty on this line.
  lines.push_back(" |" + blanks(side_box) + "|" +
                  format_cell("SCHEDA", {run_box, Align::left, 20}) + "|" + blanks(rank_box) + "|");
  lines.push_back(
      " |" +
      title_cell("train number", "TRENO n." + title.train_number, {side_box, Align::centre, 0}) +
      "|" + run_cell("origin", "da: ", title.origin, 19) + "|" +
      title_cell("rank", title.rank_and_speed, {rank_box, Align::centre, 0}) + "|");
  lines.push_back(" |" + rule(side_box) + "|" +
                  run_cell("destination", "a: ", title.destination, 20) + "|" +
                  title_cell("braked mass", title.braked_mass, {rank_box, Align::centre, 0}) + "|");
  // The 67 blanks (19 + 45 + 3) reach the border just before the rank box, so only the rank box is
  // closed on this line.
  lines.push_back(blanks(side_box + run_box + 3) + "|" + rule(rank_box) + "|");
  // The gap plus the two borders between the lower boxes make 16 blanks.
  lines.push_back("  " + rule(side_box) + blanks(gap + 2) + rule(side_box));
  // The blanks after the second box are the built-in card's own.
  lines.push_back(" |  CLASSIFICAZIONE  |" + blanks(gap) + "|  MASSA BLOCCATA   |" + blanks(7));
  lines.push_back(" |" +
                  title_cell("classification", title.classification, {side_box, Align::left, 8}) +
                  "|" + blanks(gap) + "|" +
                  title_cell("blocked mass", title.blocked_mass, {side_box, Align::left, 6}) + "|");
  lines.push_back(" |" + rule(side_box) + "|" + blanks(gap) + "|" + rule(side_box) + "|");
}
}  // namespace

std::vector<std::string> lines(const Title& title, const RowGroups& groups) {
  // Two empty lines lead the card, one follows the title boxes and one ends it.
  std::vector<std::string> lines = {"", ""};
  add_title(title, lines);
  lines.emplace_back();
  const TableLayout& table = timetable();
  add_heading(table, lines);
  for (const std::vector<std::string>& group : groups) {
    // A blank row goes before each group so the groups stand apart; with no groups at all, a
    // single blank row still comes before the closing rule.
    lines.push_back(blank_row(table));
    lines.insert(lines.end(), group.begin(), group.end());
  }
  lines.push_back(blank_row(table));
  lines.push_back(closing_rule(table));
  lines.emplace_back();
  return lines;
}

}  // namespace card

namespace order {

const TableLayout& table() {
  static const TableLayout layout{
      {
          {3, {"", " N.", ""}},
          {28, {"", "      FRA LE STAZIONI       ", "   (o nelle Stazioni di)    "}},
          {12, {"Inizio dopo ", " il cippo   ", "chilometrico"}},
          {10, {"", " Velocita'", ""}},
          {9, {"", "Lunghezza", "   metri "}},
          {12, {"", "Prescrizioni", " specifiche "}},
      },
      3};
  return layout;
}

std::vector<std::string> lines(const Title& title, const std::vector<std::string>& rows,
                               const std::vector<std::string>& legend) {
  // The order is refused whole, not cut: 13 rows fill the table, 14 throw. This fault carries no
  // place in the papers text.
  if (rows.size() > row_capacity) {
    throw PaperFault(PaperFaultCode::table_full, std::to_string(rows.size()) +
                                                     " slowdowns do not fit the order's " +
                                                     std::to_string(row_capacity) + " rows");
  }
  const TableLayout& layout = table();
  // The rule is inner_width + 1 = 80 underscores after one blank: the widths 74, plus 6 borders,
  // less 1, plus 1. The line names are put in as written and not fitted to any cell.
  std::vector<std::string> lines = {
      "",
      blanks(31) + "Modulo M. 3",
      blanks(27) + "ORDINE DI RALLENTAMENTO",
      " " + std::string(inner_width(layout) + 1, '_'),
      "  Linea  " + title.origin + " - " + title.destination,
      "",
      "  Si ordina al macchinista del treno " + title.train_number +
          " di effettuare i seguenti rallentamenti",
  };
  add_heading(layout, lines);
  // All 13 slots are drawn, each after a blank row; slots past the given rows are blank, so the
  // table has the same height for any count up to its capacity.
  for (std::size_t slot = 0; slot < row_capacity; ++slot) {
    lines.push_back(blank_row(layout));
    lines.push_back(slot < rows.size() ? rows[slot] : blank_row(layout));
  }
  lines.push_back(closing_rule(layout));
  lines.emplace_back();
  lines.push_back(blanks(14) + "Prescrizioni specifiche");
  lines.emplace_back(" A - Da rispettare con tutto il treno (per i treni viaggiatori)");
  // The B lines from the slowdown rows go between the fixed A and D prescriptions.
  lines.insert(lines.end(), legend.begin(), legend.end());
  lines.emplace_back(" D - Rallentamneto N. ... e N. ...  sono contigui");
  lines.emplace_back(" C - Da rispettare dalle ore ....  alle ore ..... di tutti");
  lines.emplace_back("     i giorni esclusi i seguenti:.........");
  return lines;
}

}  // namespace order
}  // namespace tracciato::paper_layout
