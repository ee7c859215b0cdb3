// The manual page, docs/tracciato.1, held to the program's own --help: a
// section for every command and none for a command that is gone, an item
// for every option of a command and none for an option it no longer has.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/reference_text.h"
#include "support/run_tracciato.h"
#include "support/temp_folder.h"

namespace tracciato {
namespace {

using testing::Outcome;
using testing::TempFolder;
using testing::tracciato;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The names a --help lists under `heading` ("Subcommands:", "Options:"):
// the first word of each line indented by two blanks, each of its names
// ("-h,--help") on its own.
std::vector<std::string> listed(const std::string& help, const std::string& heading) {
  std::vector<std::string> names;
  bool inside = false;
  for (const std::string& line : lines_of(help)) {
    if (!line.empty() && line[0] != ' ') {
      inside = line == heading;
    } else if (inside && line.size() > 2 && line.starts_with("  ") && line[2] != ' ') {
      std::istringstream words(line.substr(2, line.find(' ', 2) - 2));
      for (std::string name; std::getline(words, name, ',');) names.push_back(name);
    }
  }
  return names;
}

// The page's text from the line `heading` to the next heading of its level
// or above; empty when the page has no such line.
std::string part(const std::string& page, const std::string& heading) {
  const std::size_t start = page.find("\n" + heading + "\n");
  if (start == std::string::npos) return "";
  std::size_t end = page.find("\n.SH ", start + 1);
  if (heading.starts_with(".SS ")) end = std::min(end, page.find("\n.SS ", start + 1));
  return page.substr(start + 1, end == std::string::npos ? end : end - start - 1);
}

// The options a part of the page gives an item (the line after `.TP`) to,
// as typed: `.BI \-\-out " DIR"` is --out.
std::set<std::string> items(const std::string& text) {
  std::set<std::string> options;
  const std::vector<std::string> lines = lines_of(text);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != ".TP") continue;
    std::istringstream words(lines[i + 1]);
    std::string macro, name;
    words >> macro >> name;
    if (!name.starts_with("\\-")) continue;  // an operand, as FILE...
    std::string typed;
    for (std::size_t at = 0; at < name.size(); ++at) {
      if (name.compare(at, 2, "\\-") == 0) ++at;
      typed += name[at];
    }
    options.insert(typed);
  }
  return options;
}

// The options but for -h,--help, which every command has and the page
// tells of once, under OPTIONS.
std::set<std::string> but_help(std::set<std::string> options) {
  options.erase("-h");
  options.erase("--help");
  return options;
}

std::set<std::string> options_in_help(const std::string& help) {
  const std::vector<std::string> names = listed(help, "Options:");
  return but_help({names.begin(), names.end()});
}

std::string page() {
  return checkout_text("docs/tracciato.1");
}

TEST(ManPage, HasASectionForEachCommandOfTheHelpAndNoOther) {
  TempFolder folder;
  const Outcome help = tracciato(folder, "--help");
  ASSERT_EQ(help.status, 0);
  const std::vector<std::string> commands = listed(help.output, "Subcommands:");
  ASSERT_FALSE(commands.empty()) << help.output;
  std::vector<std::string> sections;
  for (const std::string& line : lines_of(part(page(), ".SH COMMANDS"))) {
    if (line.starts_with(".SS ")) sections.push_back(line.substr(4));
  }
  EXPECT_EQ(sections, commands);
}

TEST(ManPage, ItemsTheOptionsEachCommandTakesAndNoOthers) {
  TempFolder folder;
  const std::string text = page();
  std::vector<std::pair<std::string, std::string>> parts = {{"", ".SH OPTIONS"}};
  for (const std::string& command : listed(tracciato(folder, "--help").output, "Subcommands:")) {
    parts.emplace_back(command + " ", ".SS " + command);
  }
  for (const auto& [command, heading] : parts) {
    const Outcome help = tracciato(folder, command + "--help");
    ASSERT_EQ(help.status, 0) << command;
    const std::set<std::string> options = options_in_help(help.output);
    EXPECT_FALSE(options.empty()) << command << "--help:\n" << help.output;
    EXPECT_EQ(but_help(items(part(text, heading))), options) << heading;
  }
}

}  // namespace
}  // namespace tracciato
