// The layout of the train card and the slowdown order as data: drawn with the
// built-in papers' own values, it gives the built-in papers byte for byte, so
// the boxes, headings, widths, cell formats and blank rows generated papers
// use are the built-in ones.
#include "documents/paper_layout.h"

#include <gtest/gtest.h>

#include "documents/paper_fault.h"
#include "documents/paper_testing.h"

#include <string>
#include <string_view>
#include <vector>

namespace tracciato {
namespace data {
// The built-in papers' texts, which the layout must reproduce exactly.
extern const std::string_view documents_rallentamenti;
extern const std::string_view documents_scheda_treno;
}  // namespace data

namespace {

using namespace paper_layout;
using paper_testing::joined;

std::string cell(std::string_view text, const CellFormat& format) {
  return format_cell(text, format);
}

// A timetable row; `place` and `times` are already cells of their own form.
std::string card_row(std::string_view limit, std::string_view running, std::string_view km,
                     std::string_view rank, const std::string& place, const std::string& times,
                     std::string_view recovery = "") {
  // The seven cells in the card's column order: speed limit, running speed, kilometre, No Rs,
  // place, times and recovery. The No Rs column is filled in the speed format.
  return table_row(card::timetable(),
                   {cell(limit, card::speed), cell(running, card::speed), cell(km, card::kilometre),
                    cell(rank, card::speed), place, times, cell(recovery, card::recovery)});
}

std::string station(std::string_view name) {
  return cell(name, card::station);
}
std::string landmark(std::string_view name) {
  return cell(name, card::landmark);
}
// An arrival cell and a departure cell side by side fill the same 16-wide times column that one
// passing cell fills alone.
std::string stops(std::string_view arrival, std::string_view departure) {
  return cell(arrival, card::arrival) + cell(departure, card::departure);
}
std::string passes(std::string_view time) {
  return cell(time, card::passing);
}
// Blank cells of the station and passing widths, for rows that carry only a kilometre or a
// recovery.
const std::string no_place = station("");
const std::string no_time = passes("");

TEST(PaperLayout, DrawsTheBuiltInTrainCardByteForByte) {
  const card::Title title{"31407", "LINDRA CENTRALE", "KESTOVA", "V160 B", "115%", "R", "280T"};
  // Each group holds the rows drawn for one place. The progressive change at CASTELBRUNO is a
  // group of three: the reading before it (13.030), the station beside ------, and the reading
  // after it (0.230). KESTOVA's recovery 2.5 sits on a second row of its own.
  const card::RowGroups groups = {
      {card_row("30", "30", "0.000", "30", station("LINDRA CENTRALE"), stops("", "12.05"))},
      {card_row("120", "115", "", "120", landmark("Dev. U. LINDRA C.LE"), no_time)},
      {card_row("", "", "1.500", "", station("Posto di Blocco P103"), passes("12.08+"))},
      {card_row("110", "110", "3.150", "110", landmark("Dev. I. LINDRA P.EST"), no_time)},
      {card_row("", "", "4.318", "", station("LINDRA PORTA EST"), stops("12.11", "12.12"), "1.0")},
      {card_row("160", "150", "", "140", landmark("Cavalcavia Km.5,112"), no_time)},
      {card_row("", "", "6.866", "", station("Bivio Ardena"), passes("12.14"))},
      {card_row("", "", "8.010", "145", station("VALSORDA"), stops("12.15", "12.16"))},
      {card_row("", "", "10.440", "", station("Posto di Blocco P413"), passes("12.18+"))},
      {card_row("130", "130", "", "130", landmark("Cavalcavia Km.12,648"), no_time)},
      {card_row("", "", "13.030", "", no_place, no_time),
       card_row("", "", "------", "", station("CASTELBRUNO"), stops("12.21", "12.22"), "1.0"),
       card_row("", "", "0.230", "", no_place, no_time)},
      {card_row("140", "", "", "140", landmark("Cavalcavia Km.2,159"), no_time)},
      {card_row("", "", "3.305", "", station("Posto di Blocco P203"), passes("12.24+"))},
      {card_row("", "140", "4.320", "", station("Fonteviva"), passes("12.25"))},
      {card_row("", "", "7.149", "", station("ROCCAVENTA"), stops("12.27", "12.28"), "0.5")},
      {card_row("", "", "15.499", "", station("BRENZOLA"), stops("12.34", "12.35"), "1.5")},
      {card_row("", "135", "24.579", "", station("CALDIROSSO"), stops("12.40", "12.41"), "0.5")},
      {card_row("", "125", "31.628", "", station("PIEVASTRA"), stops("12.46", "12.47"))},
      {card_row("130", "", "", "130", landmark("Dev. I. MONTESALDO"), no_time)},
      {card_row("", "", "38.384", "", station("MONTESALDO"), stops("12.52", "12.53"), "2.0")},
      {card_row("140", "135", "", "140", landmark("Km.39,605"), no_time)},
      {card_row("", "", "44.941", "", station("Posto di Blocco 433"), no_time)},
      {card_row("", "130", "45.030", "", station("Grottalba"), passes("12.58"))},
      {card_row("105", "105", "", "105", landmark("Dev. I. KESTOVA"), no_time)},
      {card_row("", "", "50.541", "", station("KESTOVA"), stops("13.02", "")),
       card_row("", "", "", "", no_place, no_time, "2.5")},
  };
  EXPECT_EQ(joined(card::lines(title, groups)), data::documents_scheda_treno);
}

std::string order_row(std::string_view number, std::string_view place, std::string_view km,
                      std::string_view speed, std::string_view length,
                      std::string_view prescription) {
  // The six cells in the order table's column order: number, place, kilometre, speed, length and
  // prescription.
  return table_row(order::table(),
                   {cell(number, order::number), cell(place, order::place),
                    cell(km, order::kilometre), cell(speed, order::speed),
                    cell(length, order::length), cell(prescription, order::prescription)});
}

TEST(PaperLayout, DrawsTheBuiltInSlowdownOrderByteForByte) {
  const std::vector<std::string> rows = {
      order_row("1", "BRENZOLA", "15.100", "30", "800", "B"),
      order_row("2", "BRENZOLA - CALDIROSSO", "19.350", "100", "200", ""),
  };
  // The title holds the train number and the line's two ends. Each legend line is given whole,
  // including its leading blank, and it is the only explanation of the B on the first row.
  const auto lines = order::lines({"31407", "LINDRA CENTRALE", "KESTOVA"}, rows,
                                  {" B - Interessa anche la stazione di BRENZOLA"});
  EXPECT_EQ(joined(lines), data::documents_rallentamenti);
}

// A lead of 1 in a width of 6 gives " AB" and three fill blanks; a trail of 1 gives three blanks,
// AB and one blank. Centred with no margin, the odd blank goes after ABC. A text of width minus
// margin fits exactly. Width counts characters, not bytes, so the two-byte UTF-8 letter counts
// once. Empty text gives blanks of the full width, 28 for a station.
TEST(PaperLayout, FormatsCellsWithTheirMarginsAndRefusesTextsLongerThanTheCell) {
  struct Case {
    std::string_view text;
    CellFormat format;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"", card::station, std::string(28, ' ')},
      {"AB", {6, Align::left, 1}, " AB   "},
      {"AB", {6, Align::right, 1}, "   AB "},
      {"ABC", {6, Align::centre, 0}, " ABC  "},
      {"ABCDE", {6, Align::left, 1}, " ABCDE"},
      {"ABCDEF", {6, Align::centre, 0}, "ABCDEF"},
      {"CIT\xC3\x80", {6, Align::left, 1}, " CIT\xC3\x80 "},  // four characters, five bytes
  };
  for (const Case& c : cases) EXPECT_EQ(format_cell(c.text, c.format), c.expected) << c.text;

  // A station cell is 28 wide with one lead blank, so 27 letters fit exactly; a 28th is refused
  // with the whole text quoted.
  const std::string full(27, 'N');
  EXPECT_EQ(format_cell(full, card::station), " " + full);
  try {
    format_cell(full + "N", card::station);
    ADD_FAILURE() << "a name of 28 letters fitted the station cell";
  } catch (const PaperFault& overflow) {
    EXPECT_STREQ(overflow.what(),
                 "\"NNNNNNNNNNNNNNNNNNNNNNNNNNNN\" is longer than its cell of 27 characters");
  }
}

TEST(PaperLayout, RefusesMoreSlowdownsThanTheOrderHasRows) {
  // order::row_capacity rows, 13 by the refusal message, give the full 45-line order; one more row
  // is refused rather than drawn.
  const std::vector<std::string> rows(order::row_capacity, blank_row(order::table()));
  EXPECT_EQ(order::lines({"1", "A", "B"}, rows, {}).size(), 45u);
  std::vector<std::string> too_many = rows;
  too_many.push_back(blank_row(order::table()));
  try {
    order::lines({"1", "A", "B"}, too_many, {});
    ADD_FAILURE() << "a fourteenth slowdown was drawn";
  } catch (const PaperFault& full) {
    EXPECT_STREQ(full.what(), "14 slowdowns do not fit the order's 13 rows");
  }
}

}  // namespace
}  // namespace tracciato
