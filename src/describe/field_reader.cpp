/*
 * Implements the field-by-field reader of description texts. Each read skips blanks, records the
 * field's line and column, scans to the delimiter and consumes it. Consuming a line end advances
 * the line count. Text fields stop at a comma or a line end, and number fields also stop at a
 * blank. A malformed field throws a ReadFailure carrying the position recorded last. Numbers are
 * also reported to an optional empty-field listener and an optional sink.
 */
#include "describe/field_reader.h"

#include "platform/diagnostic.h"
#include "platform/line_ends.h"

namespace tracciato {
namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// No destination is wider than 32 bits: a longer number is refused whole.
constexpr std::int64_t saturated = 99'999'999'999;

}  // namespace

void FieldReader::skip_blanks() {
  while (next_ < bytes_.size() && is_blank(bytes_[next_])) ++next_;
}

bool FieldReader::at_line_end() const {
  return line_end_at(bytes_, next_) > 0;
}

void FieldReader::consume_line_end() {
  next_ += line_end_at(bytes_, next_);
  ++line_;
  line_start_ = next_;
}

void FieldReader::start_field() {
  if (at_end()) fail("the text ends where a value was expected");
  skip_blanks();
  // Columns count from 1 and are taken after the blanks, so the position points at the field
  // itself.
  last_ = {line_, static_cast<int>(next_ - line_start_) + 1};
}

std::string_view FieldReader::written_from(std::size_t begin) const {
  std::size_t end = begin;
  while (end < bytes_.size() && bytes_[end] != ',' && !is_blank(bytes_[end]) &&
         line_end_at(bytes_, end) == 0) {
    ++end;
  }
  return bytes_.substr(begin, end - begin);
}

void FieldReader::fail(const std::string& what) const {
  throw ReadFailure(what, last_);
}

std::string FieldReader::text() {
  start_field();
  const std::size_t begin = next_;
  while (next_ < bytes_.size() && bytes_[next_] != ',' && !at_line_end()) ++next_;
  if (next_ - begin > 65535) fail("a text field longer than 65535 bytes");
  std::string field(bytes_.substr(begin, next_ - begin));
  // At the end of the text there is no delimiter to consume. Otherwise the comma or the line end
  // is eaten, and a line end also bumps the line count.
  if (next_ < bytes_.size()) {
    if (bytes_[next_] == ',') {
      ++next_;
    } else {
      consume_line_end();
    }
  }
  return field;
}

std::string FieldReader::rest_of_line() {
  start_field();
  const std::size_t begin = next_;
  while (next_ < bytes_.size() && !at_line_end()) ++next_;
  if (next_ - begin > 65535) fail("a text field longer than 65535 bytes");
  std::string field(bytes_.substr(begin, next_ - begin));
  if (next_ < bytes_.size()) consume_line_end();
  return field;
}

std::int64_t FieldReader::number(std::int64_t low, std::int64_t high) {
  start_field();
  const std::size_t begin = next_;
  bool negative = false;
  if (next_ < bytes_.size() && (bytes_[next_] == '+' || bytes_[next_] == '-')) {
    negative = bytes_[next_] == '-';
    ++next_;
    if (next_ >= bytes_.size() || !is_digit(bytes_[next_])) {
      fail("expected a whole number, found " + quoted_excerpt(written_from(begin)));
    }
  }
  std::int64_t value = 0;
  while (next_ < bytes_.size() && is_digit(bytes_[next_])) {
    // Saturating stops very long digit runs from overflowing. For example, twelve 9s clamp to
    // 99999999999, which lies outside the ranges of u8, i16 and i32.
    value = std::min(value * 10 + (bytes_[next_] - '0'), saturated);
    ++next_;
  }
  // An empty field, with no sign and no digits, reads 0; a lone sign has already been refused
  // above.
  const bool empty = next_ == begin;
  const int width = static_cast<int>(next_ - begin);
  // The delimiter is checked before the range, so a field like 12x is reported as not a whole
  // number rather than as out of range.
  end_number(begin);
  if (empty && on_empty_number_) on_empty_number_(last_);
  if (negative) value = -value;
  if (value < low || value > high) {
    // A saturated value is shown as written, because printing the clamped number would misstate
    // it.
    const std::string shown = value == saturated || value == -saturated
                                  ? excerpt(written_from(begin))
                                  : std::to_string(value);
    fail(shown + " does not fit in " + std::to_string(low) + ".." + std::to_string(high));
  }
  if (numbers_ != nullptr) numbers_->push_back({last_, value, width});
  return value;
}

void FieldReader::end_number(std::size_t begin) {
  if (next_ < bytes_.size() && is_blank(bytes_[next_])) {
    // Blanks end the number; a comma or line end right after them belongs
    // to the same delimiter.
    skip_blanks();
    if (next_ < bytes_.size() && bytes_[next_] == ',') {
      ++next_;
    } else if (at_line_end()) {
      consume_line_end();
    }
  } else if (next_ < bytes_.size() && bytes_[next_] == ',') {
    ++next_;
  } else if (at_line_end()) {
    consume_line_end();
  } else if (next_ < bytes_.size()) {
    const std::string_view written = written_from(begin);
    const std::size_t point = written.find('.');
    // The decimal message needs digits before the point and only digits after it. So 3.5 gets it,
    // while 3. and 3.5x get the whole-number message.
    const bool decimal = next_ > begin && bytes_[next_] == '.' && point + 1 < written.size() &&
                         written.find_first_not_of("0123456789", point + 1) == std::string::npos;
    fail(decimal ? "decimal numbers are not allowed here, found " + quoted_excerpt(written)
                 : "expected a whole number, found " + quoted_excerpt(written));
  }
}

}  // namespace tracciato
