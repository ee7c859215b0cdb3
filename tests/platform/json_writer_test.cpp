/*
 * Checks the JSON writer. json_string escapes one value, JsonWriter writes values into a sink as
 * each call arrives and adds the commas, line breaks and indents its layouts call for, and
 * json_output runs a writing function into a string.
 */
#include "platform/json_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace tracciato {
namespace {

// The same cases as the json test, with json_string reached here through json_writer.h.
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
  for (const auto& [text, literal] : cases) {
    EXPECT_EQ(json_string(text), literal) << testing::PrintToString(text);
  }
}

// A one_per_line container puts each element on its own line, indented two spaces per level, and
// its closing bracket on a line of its own; the default layout writes elements inline, separated
// by ", ". An empty container stays "[]" or "{}" in either layout, and json_output ends the text
// with a line feed.
TEST(JsonWriter, PutsInCommasLineBreaksAndIndentsByLayout) {
  const std::string text = json_output([](JsonWriter& json) {
    json.begin_object(JsonLayout::one_per_line);
    json.key("summary");
    json.begin_object();
    json.member("name", "Lindra \"centrale\"");
    json.member("length", -68000);
    // An empty optional is written as null and a set one as its number.
    json.member("stop", std::optional<std::int64_t>());
    json.member("cell", std::optional<std::int64_t>(12));
    json.key("flags");
    json.begin_array();
    json.boolean(true);
    json.boolean(false);
    json.null();
    // literal writes its text as given, unquoted.
    json.literal("2.5");
    json.end_array();
    json.end_object();
    json.key("rows");
    json.begin_array(JsonLayout::one_per_line);
    json.begin_array();
    json.integer(1);
    json.integer(2);
    json.end_array();
    json.begin_object();
    json.end_object();
    json.end_array();
    json.key("none");
    json.begin_array(JsonLayout::one_per_line);
    json.end_array();
    json.key("empty");
    json.begin_array();
    json.end_array();
    json.end_object();
  });
  EXPECT_EQ(text,
            "{\n"
            "  \"summary\": {\"name\": \"Lindra \\\"centrale\\\"\", \"length\": -68000, "
            "\"stop\": null, \"cell\": 12, \"flags\": [true, false, null, 2.5]},\n"
            "  \"rows\": [\n"
            "    [1, 2],\n"
            "    {}\n"
            "  ],\n"
            "  \"none\": [],\n"
            "  \"empty\": []\n"
            "}\n");
}

// The separator and line break before an element are written only when the next element or the
// closing bracket comes, so after "a" the sink ends without them. Writing to a sink directly adds
// no final line feed.
TEST(JsonWriter, WritesIntoTheSinkAsItGoes) {
  StringSink sink;
  JsonWriter json(sink);
  json.begin_array(JsonLayout::one_per_line);
  json.string("a");
  EXPECT_EQ(sink.bytes(), "[\n  \"a\"");
  json.end_array();
  EXPECT_EQ(sink.bytes(), "[\n  \"a\"\n]");
}

}  // namespace
}  // namespace tracciato
