/*
 * Checks the two line-end helpers: line_end_at gives the length of the line end that starts at a
 * position, or 0 if there is none, and next_line_start scans from a position to the start of the
 * following line, or npos if there is none.
 */
#include "platform/line_ends.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace tracciato {
namespace {

TEST(LineEnds, CrLfLfAndALoneCrAreEachOneLineEnd) {
  struct Case {
    std::string_view bytes;
    std::size_t at;
    std::size_t length;
  };
  // At 0, "\n\r" is one line end of length 1, since only CR before LF pairs up; at 1, "\r\n" gives
  // just the LF; a position at the end gives 0.
  const Case cases[] = {
      {"\r\n", 0, 2}, {"\r\n", 1, 1}, {"\n", 0, 1}, {"\r", 0, 1}, {"\rx", 0, 1},
      {"\n\r", 0, 1}, {"x", 0, 0},    {"\t", 0, 0}, {"", 0, 0},   {"\n", 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(line_end_at(c.bytes, c.at), c.length) << testing::PrintToString(c.bytes) << c.at;
  }
}

// The starts of every line after the first, as a reader finds them.
std::vector<std::size_t> later_line_starts(std::string_view bytes) {
  std::vector<std::size_t> starts;
  for (std::size_t at = next_line_start(bytes, 0); at != std::string_view::npos;
       at = next_line_start(bytes, at)) {
    starts.push_back(at);
  }
  return starts;
}

TEST(LineEnds, TheNextLineStartsAfterTheLineEnd) {
  // A line end at the very end still yields a start: "a\n" gives 2, its size. "\r\r\n" gives 1 and
  // 3, because the second CR pairs with the LF.
  const std::pair<std::string_view, std::vector<std::size_t>> cases[] = {
      {"", {}},         {"abc", {}},        {"a\n", {2}},
      {"a\r\nb", {3}},  {"a\rb", {2}},      {"a\r\rb\n\nc\r\n", {2, 3, 5, 6, 9}},
      {"\n\r", {1, 2}}, {"\r\r\n", {1, 3}}, {"x\n\r\n\r", {2, 4, 5}},
  };
  for (const auto& [bytes, starts] : cases) {
    EXPECT_EQ(later_line_starts(bytes), starts) << testing::PrintToString(bytes);
  }
  EXPECT_EQ(next_line_start("ab\ncd\nef", 4), 6u);  // from within a line
  EXPECT_EQ(next_line_start("ab\r\ncd", 2), 4u);    // from its line end
}

}  // namespace
}  // namespace tracciato
