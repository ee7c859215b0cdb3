/*
 * Writes JSON to an output and keeps a stack of open arrays and objects, each with its layout and
 * whether it holds a value yet. Every call that writes a value goes through before_value, which
 * places the comma and either the newline with its indent or the blank that separates the value
 * from the previous one. key sets a flag so that the value after it skips that step. Each open
 * needs a matching close, and each key exactly one value.
 */
#include "platform/json_writer.h"

#include "platform/utf8.h"

namespace tracciato {

std::string json_string(std::string_view text) {
  std::string out = "\"";
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      static constexpr std::string_view hex = "0123456789abcdef";
      out += "\\u00";
      out += hex[c >> 4];
      out += hex[c & 0xF];
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (const Utf8Char character = decode_utf8(text, i); character.well_formed) {
      out += text.substr(i, character.length);
      i += character.length;
      continue;
    } else {
      out += "\xEF\xBF\xBD";
    }
    ++i;
  }
  return out + "\"";
}

void JsonWriter::new_line() {
  out_.write("\n");
  // The indent is two blanks per open level, so a member inside two levels starts after four
  // blanks.
  out_.write(std::string(2 * levels_.size(), ' '));
}

void JsonWriter::before_value() {
  // A value directly after its key stays on the key's line with no separator.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  // At the top level there is no earlier value to separate from.
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (!level.empty) out_.write(",");
  if (level.layout == JsonLayout::one_per_line) {
    new_line();
  } else if (!level.empty) {
    out_.write(" ");
  }
  level.empty = false;
}

void JsonWriter::open(char bracket, JsonLayout layout) {
  before_value();
  out_.write(std::string_view(&bracket, 1));
  levels_.push_back({layout});
}

void JsonWriter::close(char bracket) {
  // The level is popped before the newline, so the closing bracket sits one indent step left of
  // the members. An empty level closes at once, as [] or {}.
  const Level level = levels_.back();
  levels_.pop_back();
  if (!level.empty && level.layout == JsonLayout::one_per_line) new_line();
  out_.write(std::string_view(&bracket, 1));
}

void JsonWriter::key(std::string_view name) {
  before_value();
  out_.write(json_string(name));
  out_.write(": ");
  // The flag is set only after before_value has run for the key itself, so the key is separated
  // from the previous member and its value is not.
  after_key_ = true;
}

void JsonWriter::string(std::string_view text) {
  before_value();
  out_.write(json_string(text));
}

void JsonWriter::integer(std::int64_t value) {
  before_value();
  out_.write(std::to_string(value));
}

void JsonWriter::boolean(bool value) {
  before_value();
  out_.write(value ? "true" : "false");
}

void JsonWriter::null() {
  before_value();
  out_.write("null");
}

void JsonWriter::literal(std::string_view json) {
  before_value();
  out_.write(json);
}

void JsonWriter::member(std::string_view name, std::string_view text) {
  key(name);
  string(text);
}

void JsonWriter::member(std::string_view name, std::int64_t value) {
  key(name);
  integer(value);
}

void JsonWriter::member(std::string_view name, const std::optional<std::int64_t>& value) {
  key(name);
  if (value) {
    integer(*value);
  } else {
    // An absent value is written as null, so the member is still present.
    null();
  }
}

void JsonWriter::members(std::initializer_list<std::pair<std::string_view, std::int64_t>> numbers) {
  for (const auto& [name, value] : numbers) member(name, value);
}

}  // namespace tracciato
