#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/byte_sink.h"

namespace tracciato {

// A JSON string literal of `text`, quotes included: '"' and '\' escaped by
// a backslash, the controls (and DEL) as \u00XX. `text` need not be valid
// UTF-8: a byte that does not belong to a well-formed UTF-8 character
// becomes U+FFFD, so the literal always is.
std::string json_string(std::string_view text);

// How a container lays out what it holds: on one line, apart by ", ", or
// each element on a line of its own, indented by two spaces a level.
enum class JsonLayout { one_line, one_per_line };

// Writes JSON into a sink as it is given, so that a long report is never
// held whole: the caller opens and closes each object and array, names a
// member with key() before its value, and the writer puts in the commas,
// the line breaks and the indents. An empty container is "{}" or "[]"
// whatever its layout. The caller ends the text (with a line feed, say).
class JsonWriter {
 public:
  explicit JsonWriter(ByteSink& out) : out_(out) {}

  void begin_object(JsonLayout layout = JsonLayout::one_line) { open('{', layout); }
  void end_object() { close('}'); }
  void begin_array(JsonLayout layout = JsonLayout::one_line) { open('[', layout); }
  void end_array() { close(']'); }
  void key(std::string_view name);

  void string(std::string_view text);
  void integer(std::int64_t value);
  void boolean(bool value);
  void null();
  // A value already in JSON form, as the caller formats it (a decimal
  // number, say), written as it stands.
  void literal(std::string_view json);

  // A member and its value at once.
  void member(std::string_view name, std::string_view text);
  void member(std::string_view name, std::int64_t value);
  void member(std::string_view name, const std::optional<std::int64_t>& value);  // null: none
  // Whole-number members in the order given, as a record's fields stand.
  void members(std::initializer_list<std::pair<std::string_view, std::int64_t>> numbers);

 private:
  struct Level {
    JsonLayout layout = JsonLayout::one_line;
    bool empty = true;
  };
  void before_value();
  void open(char bracket, JsonLayout layout);
  void close(char bracket);
  void new_line();

  ByteSink& out_;
  std::vector<Level> levels_;  // the containers open, outermost first
  bool after_key_ = false;     // the next value is that of a member named already
};

// A JSON text in a string, as the program prints and saves one: what
// `write` writes with a writer, then a line feed.
template <typename F>
std::string json_output(F write) {
  StringSink text;
  JsonWriter json(text);
  write(json);
  text.write("\n");
  return std::move(text.bytes());
}

}  // namespace tracciato
