// The rows generated for the built-in route from its exported texts, against
// the built-in papers. Those papers' kilometres were measured by hand, and
// what the descriptions do not hold (passing times of halts, recovery
// times, block posts, junctions) is not generated yet: every row where the
// built-in papers differ from what the data give is listed here, and every
// other row must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "describe/builtin_scenario.h"
#include "documents/generated_papers.h"
#include "documents/slowdown_rows.h"
#include "documents/timetable_rows.h"
#include "support/compile_in_memory.h"
#include "support/temp_folder.h"
#include "support/written_into.h"

namespace tracciato {
namespace data {
extern const std::string_view documents_rallentamenti;
extern const std::string_view documents_scheda_treno;
}  // namespace data

namespace {

struct BuiltInRoute {
  CompiledScenario compiled = testing::compile_in_memory(std::string(builtin_line_text()),
                                                         std::string(builtin_train_text()));
  ScenarioView view = view_of(compiled);
  Chainage chainage{compiled.slots};
};

const BuiltInRoute& builtin() {
  static const BuiltInRoute route;
  return route;
}

// The card's timetable lines start below its heading.
constexpr std::size_t first_timetable_line = 16;

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The cells of a table line, between its borders, blanks trimmed.
std::vector<std::string> cells_of(const std::string& line) {
  std::vector<std::string> cells;
  for (std::size_t start = 2; start < line.size();) {
    const std::size_t end = line.find('|', start);
    if (end == std::string::npos) break;
    std::string cell = line.substr(start, end - start);
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    cells.push_back(cell);
    start = end + 1;
  }
  return cells;
}

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  return text;
}

// Each generated station row against the card's row of the same name:
// the kilometre and time cells that differ, as "NAME km card / data".
std::vector<std::string> station_differences(const paper_layout::card::RowGroups& groups) {
  std::vector<std::string> card = lines_of(data::documents_scheda_treno);
  card.erase(card.begin(), card.begin() + first_timetable_line);
  std::vector<std::string> differences;
  for (const auto& group : groups) {
    for (std::size_t r = 0; r < group.size(); ++r) {
      const std::vector<std::string> ours = cells_of(group[r]);
      if (ours[4].empty()) continue;
      const auto theirs = std::find_if(card.begin(), card.end(), [&](const std::string& line) {
        return line.starts_with(" |") && upper(cells_of(line)[4]) == ours[4];
      });
      if (theirs == card.end()) {
        differences.push_back(ours[4] + " not on the card");
        continue;
      }
      // Where the progressive changes the readings stand a line above
      // and below the name, on the card as here.
      for (const int step : {-1, 1}) {
        if (group.size() == 1) break;
        const std::string card_km = cells_of(*(theirs + step))[2];
        const std::string our_km = cells_of(group[r + static_cast<std::size_t>(step)])[2];
        if (card_km != our_km) differences.push_back(ours[4] + " km " + card_km + " / " + our_km);
      }
      const std::vector<std::string> card_cells = cells_of(*theirs);
      if (card_cells[2] != ours[2]) {
        differences.push_back(ours[4] + " km " + card_cells[2] + " / " + ours[2]);
      }
      if (card_cells[5] != ours[5]) {
        differences.push_back(ours[4] + " time " + card_cells[5] + " / " + ours[5]);
      }
    }
  }
  return differences;
}

TEST(BuiltInPapers, StationRowsAgreeWithTheCardSaveTheHandMeasuredKilometres) {
  const BuiltInRoute& route = builtin();
  const paper_layout::card::RowGroups groups =
      timetable_rows({route.view, route.chainage, PaperExtras{}});
  const std::vector<std::string> expected = {
      "LINDRA PORTA EST km 4.318 / 4.250", "VALSORDA km 8.010 / 8.300",
      "CASTELBRUNO km 13.030 / 12.950",    "CASTELBRUNO km 0.230 / 0.150",
      "FONTEVIVA km 4.320 / 4.300",        "FONTEVIVA time 12.25 / ",
      "ROCCAVENTA km 7.149 / 7.150",       "BRENZOLA km 15.499 / 15.550",
      "CALDIROSSO km 24.579 / 24.600",     "PIEVASTRA km 31.628 / 31.600",
      "MONTESALDO km 38.384 / 38.400",     "GROTTALBA km 45.030 / 45.050",
      "GROTTALBA time 12.58 / ",           "VILLA SORVA not on the card",
      "KESTOVA km 50.541 / 50.500",
  };
  EXPECT_EQ(station_differences(groups), expected);
}

// The card writes the line speed on the rows of its landmarks; the speeds
// and their order are the speed records' own.
TEST(BuiltInPapers, SpeedChangesAreTheCardsLineSpeeds) {
  const BuiltInRoute& route = builtin();
  std::vector<std::string> ours;
  for (const auto& group : timetable_rows({route.view, route.chainage, PaperExtras{}})) {
    for (const std::string& line : group) {
      if (!cells_of(line)[0].empty()) ours.push_back(cells_of(line)[0]);
    }
  }
  std::vector<std::string> card;
  const std::vector<std::string> lines = lines_of(data::documents_scheda_treno);
  for (std::size_t i = first_timetable_line; i < lines.size(); ++i) {
    if (!lines[i].starts_with(" |")) continue;
    const std::string limit = cells_of(lines[i])[0];
    if (!limit.empty() && limit != "_____") card.push_back(limit);
  }
  EXPECT_EQ(ours, card);
}

TEST(BuiltInPapers, SlowdownRowsAgreeWithTheOrderSaveTheHandMeasuredStart) {
  const BuiltInRoute& route = builtin();
  const std::vector<std::string> ours = slowdown_rows(route.view, route.chainage);
  const std::vector<std::string> order = lines_of(data::documents_rallentamenti);
  ASSERT_EQ(ours.size(), 2u);
  // The first starts at 27950 m, reading 15.150; the order says 15.100, and
  // marks it "B" (it concerns BRENZOLA's station too), which the
  // descriptions do not hold.
  std::string first = order[13];
  first.replace(first.find("15.100"), 6, "15.150");
  first.replace(first.find("B     |"), 1, " ");
  EXPECT_EQ(ours[0], first);
  EXPECT_EQ(ours[1], order[15]);
}

// The title boxes and the heading come from the scenario (train, run,
// braked mass) and the _carte.txt text (rank, classification, blocked mass).
TEST(BuiltInPapers, TheCardsTitleAndHeadingAreTheBuiltInCards) {
  PaperExtras extras;
  extras.rank_and_speed = "V160 B";
  extras.classification = "R";
  extras.blocked_mass = "280T";
  const std::vector<std::string> ours = train_card_lines(builtin().compiled, "31407", extras);
  const std::vector<std::string> card = lines_of(data::documents_scheda_treno);
  ASSERT_GE(ours.size(), first_timetable_line);
  EXPECT_EQ(std::vector<std::string>(ours.begin(), ours.begin() + first_timetable_line),
            std::vector<std::string>(card.begin(), card.begin() + first_timetable_line));
  EXPECT_EQ(ours.back(), "");
  EXPECT_EQ(ours[ours.size() - 2], card[card.size() - 2]);
}

// The whole order, save the first row's hand-measured start and its "B",
// and the legend's line for that "B".
TEST(BuiltInPapers, TheOrderIsTheBuiltInOrderSaveWhatTheDataDoNotHold) {
  std::vector<std::string> order = lines_of(data::documents_rallentamenti);
  order[13].replace(order[13].find("15.100"), 6, "15.150");
  order[13].replace(order[13].find("B     |"), 1, " ");
  order.erase(order.begin() + 42);  // " B - Interessa anche la stazione di BRENZOLA"
  EXPECT_EQ(slowdown_order_lines(builtin().compiled, "31407"), order);
}

// The files as the driver gets them: the code page and CR LF.
TEST(BuiltInPapers, AreWrittenAsTheBuiltInPapersAre) {
  ScenarioModel model;
  model.scenario_name = "Lindra_Kestova";
  model.train_number = "31407";
  testing::TempFolder folder;
  testing::written_into(folder.path(), [&](OutputTransaction& out) {
    write_generated_papers(builtin().compiled, model, PaperExtras{}, folder.path(), out);
  });
  EXPECT_EQ(folder.names(), (std::set<std::string>{"Lindra_Kestova_31407_rallentamenti.txt",
                                                   "Lindra_Kestova_31407_scheda_treno.txt"}));
  std::string expected;
  for (const std::string& line : slowdown_order_lines(builtin().compiled, "31407")) {
    expected += line + "\r\n";
  }
  EXPECT_EQ(testing::read_bytes(folder / "Lindra_Kestova_31407_rallentamenti.txt"), expected);
}

}  // namespace
}  // namespace tracciato
