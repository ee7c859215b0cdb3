// The papers generated for the built-in route from its exported texts and a
// papers text holding what the descriptions do not, against the built-in
// papers. Those papers' kilometres were measured by hand: every row where
// they differ from what the data give is listed here, and every other line
// must be the same.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "describe/builtin_scenario.h"
#include "documents/builtin_paper_extras.h"
#include "documents/generated_papers.h"
#include "documents/paper_extras.h"
#include "documents/paper_layout.h"
#include "documents/paper_testing.h"
#include "model/scenario_identity.h"
#include "support/compile_in_memory.h"
#include "support/temp_folder.h"
#include "support/written_into.h"

namespace tracciato {
namespace data {
extern const std::string_view documents_rallentamenti;
extern const std::string_view documents_scheda_treno;
}  // namespace data

namespace {

using paper_testing::lines_of;

// The built-in route compiled from its texts, once.
const CompiledScenario& builtin_route() {
  static const CompiledScenario route = testing::compile_in_memory(
      std::string(builtin_line_text()), std::string(builtin_train_text()));
  return route;
}

const GeneratedPapers& builtin_papers() {
  static const GeneratedPapers papers =
      generated_papers(builtin_route(), "31407", read_paper_extras(builtin_paper_extras_text()));
  return papers;
}

// A line of the card with its kilometre cell holding `km`.
std::string with_kilometres(std::string line, std::string_view km) {
  constexpr std::size_t kilometre_cell = 14;  // " |" and two speed cells with their borders
  return line.replace(kilometre_cell, paper_layout::card::kilometre.width,
                      paper_layout::format_cell(km, paper_layout::card::kilometre));
}

// Every line of the card is the built-in card's, save the kilometres the
// built-in card measured by hand or left blank on a row where the line
// speed changes: the generated card gives the reading of the position.
TEST(BuiltInPapers, TheCardIsTheBuiltInCardSaveItsHandMeasuredKilometres) {
  struct Differing {
    std::size_t line;
    std::string_view place;
    std::string_view built_in;
    std::string_view generated;
  };
  const std::vector<Differing> differing = {
      {19, "Dev. U. LINDRA C.LE", "", "1.100"},
      {25, "LINDRA PORTA EST", "4.318", "4.250"},
      {27, "Cavalcavia Km.5,112", "", "5.100"},
      {31, "VALSORDA", "8.010", "8.300"},
      {35, "Cavalcavia Km.12,648", "", "12.650"},
      {37, "CASTELBRUNO, the old progressive", "13.030", "12.950"},
      {39, "CASTELBRUNO, the new progressive", "0.230", "0.150"},
      {41, "Cavalcavia Km.2,159", "", "2.150"},
      {45, "Fonteviva", "4.320", "4.300"},
      {47, "ROCCAVENTA", "7.149", "7.150"},
      {49, "BRENZOLA", "15.499", "15.550"},
      {51, "CALDIROSSO", "24.579", "24.600"},
      {53, "PIEVASTRA", "31.628", "31.600"},
      {55, "Dev. I. MONTESALDO", "", "37.700"},
      {57, "MONTESALDO", "38.384", "38.400"},
      {59, "Km.39,605", "", "39.600"},
      {63, "Grottalba", "45.030", "45.050"},
      {65, "Dev. I. KESTOVA", "", "49.650"},
      {67, "KESTOVA", "50.541", "50.500"},
  };
  std::vector<std::string> expected = lines_of(data::documents_scheda_treno);
  for (const Differing& d : differing) {
    ASSERT_EQ(with_kilometres(expected[d.line], d.built_in), expected[d.line]) << d.place;
    // The name stands on the line, or beside the readings of a progressive's change.
    const std::string near = expected[d.line - 1] + expected[d.line] + expected[d.line + 1];
    ASSERT_NE(near.find(d.place.substr(0, d.place.find(','))), std::string::npos) << d.place;
    expected[d.line] = with_kilometres(expected[d.line], d.generated);
  }
  EXPECT_EQ(builtin_papers().train_card, expected);
}

// The first slowdown starts at 27950 m, reading 15.150; the order, measured
// by hand, says after km post 15.100. Every other line is the built-in
// order's: the B of a slowdown in BRENZOLA's station and its legend come
// from the data.
TEST(BuiltInPapers, TheOrderIsTheBuiltInOrderSaveItsHandMeasuredStart) {
  std::vector<std::string> expected = lines_of(data::documents_rallentamenti);
  ASSERT_NE(expected[13].find("BRENZOLA"), std::string::npos);
  expected[13].replace(expected[13].find("15.100"), 6, "15.150");
  EXPECT_EQ(builtin_papers().slowdown_order, expected);
}

// The files as the driver gets them: the code page and CR LF.
TEST(BuiltInPapers, AreStagedInTheCodePageWithCrLf) {
  ScenarioModel model;
  model.scenario_name = "Lindra_Kestova";
  model.train_number = "31407";
  testing::TempFolder folder;
  std::vector<std::string> staged;
  testing::written_into(folder.path(), [&](OutputTransaction& out) {
    staged =
        stage_generated_papers(builtin_papers(), ScenarioIdentity::of(model), folder.path(), out);
  });
  EXPECT_EQ(staged, (std::vector<std::string>{"Lindra_Kestova_31407_scheda_treno.txt",
                                              "Lindra_Kestova_31407_rallentamenti.txt"}));
  std::string card;
  std::string order;
  for (const std::string& line : builtin_papers().train_card) card += line + "\r\n";
  for (const std::string& line : builtin_papers().slowdown_order) order += line + "\r\n";
  EXPECT_EQ(testing::read_bytes(folder / "Lindra_Kestova_31407_scheda_treno.txt"), card);
  EXPECT_EQ(testing::read_bytes(folder / "Lindra_Kestova_31407_rallentamenti.txt"), order);
}

}  // namespace
}  // namespace tracciato
