// The mistakes a new author makes in a route of their own, each made once
// in the built-in texts: every one is told at its line, under its name,
// and the harmless ways of writing the same texts are told nothing.
#include <gtest/gtest.h>

#include "check/check_report.h"
#include "describe/builtin_scenario.h"
#include "platform/line_table.h"
#include "support/checked_texts.h"

namespace tracciato {
namespace {

// The built-in text goes through a line table and back to bytes, so each mistake is made in what a
// description file would hold.
std::string builtin_line() {
  return line_table_bytes(LineTable::from_text(builtin_line_text()));
}
std::string builtin_train() {
  return line_table_bytes(LineTable::from_text(builtin_train_text()));
}

// The text with its first `from` replaced by `to`.
std::string with(std::string text, const std::string& from, const std::string& to) {
  // Only the first match is replaced. A `from` that is not found fails here and leaves the text
  // unchanged, so the comparison that follows fails too.
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Checks both texts in memory under the names l.txt and t.txt, which the expected places use.
std::vector<Diagnostic> check(const std::string& line, const std::string& train) {
  // Nothing is disabled, so any finding counts, missing-section included.
  const CheckRequest request{"l.txt", "t.txt", "S", "1", {}};
  return testing::check_texts(request, {line, train});
}

// "l.txt:4 field-range": where each finding is, and its name or error code.
std::vector<std::string> places(const std::vector<Diagnostic>& found) {
  // A finding without a place gives an empty file and line, as ":" followed by its name. A finding
  // without a name is shown by its error code, as in "t.txt:20 error 8".
  std::vector<std::string> out;
  for (const Diagnostic& d : found) {
    const std::string file = d.at ? d.at->file : "";
    const std::string line = d.at ? std::to_string(d.at->line) : "";
    out.push_back(file + ":" + line + " " +
                  (d.name.empty() ? "error " + std::to_string(d.code) : d.name));
  }
  return out;
}

// `told` lists every expected place in report order; `what` names the case when it fails.
struct Mistake {
  const char* what;
  bool in_line;  // else in the train text
  std::string from;
  std::string to;
  std::vector<std::string> told;
};

TEST(AuthorMistakes, EachIsToldAtItsLine) {
  // An entry with an empty `to` deletes its `from`, and a `to` holding a line end adds a record.
  // One mistake may be told twice at one line, in the order listed.
  const Mistake mistakes[] = {
      {"a gradient meant 18, written 180",
       true,
       "pendenza,  1250,   -6",
       "pendenza,  1250,   180",
       {"l.txt:130 field-range", "l.txt:130 implausible"}},
      {"a gradient past what a line has",
       true,
       "pendenza,  1250,   -6",
       "pendenza,  1250,   -65",
       {"l.txt:130 implausible"}},
      {"an aspect out of its digit",
       false,
       "segnale,    3000,   2,",
       "segnale,    3000,   7,",
       {"t.txt:37 field-range"}},
      {"minutes out of 0-59",
       false,
       "12,16, 0, VALSORDA",
       "12,76, 0, VALSORDA",
       {"t.txt:21 field-range"}},
      {"a line speed meant 120, written 1200",
       false,
       "velocita,    1100,   120",
       "velocita,    1100,   1200",
       {"t.txt:10 implausible"}},
      {"a slowdown faster than the line",
       false,
       "rallentamento,   27950,    30",
       "rallentamento,   27950,    180",
       {"t.txt:33 implausible"}},
      {"the clock after the first station",
       false,
       "orologio,    12              4",
       "orologio,    12              9",
       {"t.txt:5 implausible"}},
      {"the speed profile's first record deleted",
       false,
       "velocita,   0,    30",
       "",
       {"t.txt:10 profile-start"}},
      {"a montagna written end first",
       true,
       "montagna,   950,  1000",
       "montagna,   1000,  950",
       {"l.txt:166 reversed-span"}},
      {"two progressives with one start",
       true,
       "progressiva chilometrica due,    0",
       "progressiva chilometrica due,    12800",
       {"l.txt:4 progressive-tie"}},
      {"a repetition zone ending beyond the track",
       true,
       "ripetizione segnali 4 codici,    1300,    12150",
       "ripetizione segnali 4 codici,    1300,    80000",
       {"l.txt:9 beyond-line-end"}},
      {"a slowdown ending in the tail",
       false,
       "rallentamento,   32150,   100,  200",
       "rallentamento,   32150,   100,  40000",
       {"t.txt:34 beyond-line-end"}},
      {"two gradients at one position",
       true,
       "pendenza,  12500,   0",
       "pendenza,  12500,   1\r\npendenza,  12500,   0",
       {"l.txt:139 same-position"}},
      {"a time on a station passed without a stop",
       false,
       "0,   0, 0, 0, FONTEVIVA",
       "0,   12, 25, 0, FONTEVIVA",
       {"t.txt:23 passing-time"}},
      {"a signal inside a station's area",
       false,
       "segnale,    3000,",
       "segnale,    4200,",
       {"t.txt:37 signal-in-station"}},
      {"a feature record inside [generale]", true, "[curve]\r\n", "", {"l.txt:10 unknown-keyword"}},
      {"a train record in the line text",
       true,
       "[curve]\r\n",
       "[curve]\r\nsegnale, 500, 1, 4,0,0, 0, 0, 0,0,0, 0\r\n",
       {"l.txt:11 unknown-keyword"}},
      {"a comma missing after the keyword",
       false,
       "stazione,    4250,",
       "stazione    4250,",
       {"t.txt:20 loose-keyword", "t.txt:20 error 8"}},
      {"tabs between the fields",
       true,
       "pendenza,  1250,   -6",
       "pendenza\t1250\t-6",
       {"l.txt:130 loose-keyword"}},
      {"a byte-order mark", true, "[generale]", "\xEF\xBB\xBF[generale]", {"l.txt:1 encoding"}},
      {"a board line too wide",
       true,
       "(CAVALCAVIA)",
       "(CAVALCAVIA LUNGHISSIMO)",
       {"l.txt:199 board-width"}},
  };
  // Each mistake goes into fresh copies, so no two meet; the text it is not made in is passed
  // untouched.
  for (const Mistake& m : mistakes) {
    const std::string line = m.in_line ? with(builtin_line(), m.from, m.to) : builtin_line();
    const std::string train = m.in_line ? builtin_train() : with(builtin_train(), m.from, m.to);
    // Only places and names are compared, not wording, so a message can be reworded without
    // failing here.
    EXPECT_EQ(places(check(line, train)), m.told) << m.what;
  }
}

// Ways of writing the same texts that read the same: each line end, blank
// lines between records, and a name with a letter of the code page.
TEST(AuthorMistakes, HarmlessVariantsAreToldNothing) {
  // Every CR is removed, turning CR LF ends into LF.
  const auto lf_only = [](std::string text) {
    std::erase(text, '\r');
    return text;
  };
  // Every LF is removed, leaving CR alone to end each line.
  const auto cr_only = [](std::string text) {
    std::erase(text, '\n');
    return text;
  };
  // After each LF comes an empty line and then a line of three blanks, both ended by CR LF, so
  // empty lines and blank-looking lines are tried together.
  const auto blank_lines = [](const std::string& text) {
    std::string out;
    for (const char c : text) {
      out += c;
      if (c == '\n') out += "\r\n   \r\n";
    }
    return out;
  };
  // Each variant gives both texts whole, so one entry can change both files at once.
  const struct {
    const char* what;
    std::string line;
    std::string train;
  } variants[] = {
      {"LF line ends", lf_only(builtin_line()), lf_only(builtin_train())},
      {"CR line ends", cr_only(builtin_line()), cr_only(builtin_train())},
      {"blank lines", blank_lines(builtin_line()), blank_lines(builtin_train())},
      {"an accented name", builtin_line(), with(builtin_train(), "VALSORDA", "VALSORD\xC0")},
  };
  for (const auto& v : variants) {
    // The whole report is compared, so a single warning fails the variant.
    EXPECT_EQ(check_report_text(check(v.line, v.train)), "0 errors, 0 warnings\n") << v.what;
  }
}

}  // namespace
}  // namespace tracciato
