#include "platform/json.h"

#include <gtest/gtest.h>

#include <string>

namespace tracciato {
namespace {

TEST(JsonString, EscapesQuotesBackslashesAndControlsAndKeepsOnlyWellFormedUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "\"plain\""},
      {"a \"b\" \\c/", R"("a \"b\" \\c/")"},
      {std::string("\x00\x01\t\n\r\x1F\x7F", 7), R"("\u0000\u0001\u0009\u000a\u000d\u001f\u007f")"},
      {"citt\xC3\xA0 \xE2\x82\xAC \xF0\x9F\x9A\x82",
       "\"citt\xC3\xA0 \xE2\x82\xAC \xF0\x9F\x9A\x82\""},
      // Each byte of what is not a well-formed character is one U+FFFD.
      {"citt\xE0", "\"citt\xEF\xBF\xBD\""},
      {"\xC0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // overlong
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
      {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"a\xE2\x82", "\"a\xEF\xBF\xBD\xEF\xBF\xBD\""},  // cut short
      {"\x80"
       "b",
       "\"\xEF\xBF\xBD"
       "b\""},
  };
  // PrintToString shows the input with its raw bytes escaped, so a failing case can be told apart
  // in the output.
  for (const auto& [text, literal] : cases) {
    EXPECT_EQ(json_string(text), literal) << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace tracciato
