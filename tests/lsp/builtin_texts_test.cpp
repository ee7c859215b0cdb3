#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "describe/builtin_scenario.h"
#include "lsp/document_symbols.h"
#include "lsp/hover.h"
#include "lsp/inlay_hints.h"
#include "lsp/lsp_fixture.h"
#include "lsp/semantic_tokens.h"
#include "platform/code_page.h"

namespace tracciato {
namespace {

// The built-in texts hold one record or one section header a line.
struct TextLine {
  std::string text;
  bool header = false;
  int values = 0;     // fields after the keyword
  int non_empty = 0;  // of them, those that hold a value
};

// The fields after a record's keyword: after commas, the clock's after blanks.
void count_values(TextLine& l) {
  std::istringstream fields(l.text);
  std::string field;
  std::getline(fields, field, ',');  // the keyword
  const bool clock = field == "orologio";
  while (std::getline(fields, field, clock ? ' ' : ',')) {
    if (clock && field.empty()) continue;
    ++l.values;
    if (field.find_first_not_of(' ') != std::string::npos) ++l.non_empty;
  }
}

std::vector<TextLine> lines_of(std::string_view text) {
  std::vector<TextLine> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    TextLine l{line, line.starts_with('[')};
    if (!l.header) count_values(l);
    lines.push_back(l);
  }
  return lines;
}

// Of each line, how many hints.
std::map<int, int> hints_by_line(const nlohmann::json& hints) {
  std::map<int, int> count;
  for (const nlohmann::json& hint : hints) ++count[hint["position"]["line"].get<int>()];
  return count;
}

// Of each line, the tokens' starts and types.
struct Token {
  int character = 0;
  int type = 0;
};

std::map<int, std::vector<Token>> tokens_by_line(const nlohmann::json& data) {
  std::map<int, std::vector<Token>> tokens;
  int line = 0;
  int character = 0;
  for (std::size_t i = 0; i + 4 < data.size(); i += 5) {
    const int line_delta = data[i].get<int>();
    line += line_delta;
    character = line_delta == 0 ? character + data[i + 1].get<int>() : data[i + 1].get<int>();
    tokens[line].push_back({character, data[i + 3].get<int>()});
  }
  return tokens;
}

// How many features of each symbol kind the sections hold.
std::map<int, int> features_by_kind(const nlohmann::json& symbols) {
  std::map<int, int> count;
  for (const nlohmann::json& section : symbols) {
    for (const nlohmann::json& feature : section["children"]) ++count[feature["kind"].get<int>()];
  }
  return count;
}

void every_record_is_shown(const DescriptionPair& pair, Side side, std::string_view text) {
  const std::vector<TextLine> lines = lines_of(text);
  const auto hints = hints_by_line(inlay_hints(pair, side, {{0, 0}, {10000, 0}}));
  const auto tokens = tokens_by_line(semantic_tokens(pair, side)["data"]);
  const int keyword = 0;
  const int header = 3;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const int line = static_cast<int>(n);
    const TextLine& l = lines[n];
    SCOPED_TRACE(l.text);
    ASSERT_TRUE(tokens.contains(line));
    const std::vector<Token>& on_line = tokens.at(line);
    EXPECT_EQ(on_line.front().character, 0);
    EXPECT_EQ(on_line.front().type, l.header ? header : keyword);
    if (l.header) continue;
    EXPECT_EQ(hints.contains(line) ? hints.at(line) : 0, l.values);
    EXPECT_EQ(static_cast<int>(on_line.size()), 1 + l.non_empty);
    EXPECT_NE(hover(pair, side, {line, 0}), nullptr);
  }
}

TEST(BuiltinTexts, EveryRecordOfBothGetsHintsSymbolsAndTokens) {
  const DescriptionPair pair = testing::description_pair(to_code_page(builtin_line_text()),
                                                         to_code_page(builtin_train_text()));
  every_record_is_shown(pair, Side::line, builtin_line_text());
  every_record_is_shown(pair, Side::train, builtin_train_text());
  // The route's 117 curves, 11 speed boards and 60 signboards; the train's
  // 13 stations, 22 signals and 2 slowdowns.
  EXPECT_EQ(features_by_kind(document_symbols(pair, Side::line)),
            (std::map<int, int>{{12, 117}, {14, 11}, {15, 60}}));
  EXPECT_EQ(features_by_kind(document_symbols(pair, Side::train)),
            (std::map<int, int>{{23, 13}, {24, 22}, {25, 2}}));
}

}  // namespace
}  // namespace tracciato
