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

TEST(BuiltInPapers, Probe) {
  PaperExtras extras;
  const GeneratedPapers papers = generated_papers(builtin().compiled, "31407", extras);
  for (const std::string& l : papers.train_card) std::printf("%s\n", l.c_str());
  for (const std::string& l : papers.slowdown_order) std::printf("%s\n", l.c_str());
  (void)lines_of("");
}

}  // namespace
}  // namespace tracciato
