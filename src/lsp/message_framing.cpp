/*
 * Reads the protocol's framed messages from a byte source and builds the outgoing frame. One
 * buffer holds the input, and read_at_ marks the first byte not yet taken. fill appends up to one
 * chunk and first compacts the buffer; header_line takes one line; header gathers lines up to the
 * blank one and keeps the Content-Length; body takes that many bytes; next joins these into a
 * message, a broken header or the end. After a broken header, the next call goes on with the bytes
 * that follow.
 */
#include "lsp/message_framing.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tracciato {
namespace {

// A header line longer than 4096 bytes is counted as too long.
constexpr std::size_t longest_header_line = 4096;
// 64 KiB, that is 65536 bytes, per read from the source.
constexpr std::size_t chunk = std::size_t{64} << 10;

bool same_letters(std::string_view a, std::string_view b) {
  // Lowers ASCII letters only: 'C' plus 32 is 'c'. Any other byte is compared exactly.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// Trims spaces and tabs from both ends; a value that is all blanks becomes empty.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The length a Content-Length value states: digits alone, at most the
// largest message.
std::optional<std::size_t> stated_length(std::string_view value) {
  // An empty value states no length.
  if (value.empty()) return std::nullopt;
  std::size_t length = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    // The test after each digit keeps length at most 256 MiB before the next multiplication by 10,
    // so the product cannot overflow. A sign or a space, as in "+5" or "1 2", gives none.
    length = length * 10 + static_cast<std::size_t>(c - '0');
    if (length > largest_message) return std::nullopt;
  }
  return length;
}

}  // namespace

bool MessageReader::fill() {
  // The taken bytes are erased only once they are half the buffer or more, so the cost of moving
  // the rest is spread over the reads. For example, with 100 bytes held and read_at_ at 60, the
  // first 60 are erased.
  if (read_at_ > 0 && read_at_ >= buffer_.size() / 2) {
    buffer_.erase(0, read_at_);
    read_at_ = 0;
  }
  std::array<char, chunk> bytes{};
  const std::size_t got = source_(bytes.data(), bytes.size());
  // The min keeps a source that reports more than it was given from reading past the array.
  buffer_.append(bytes.data(), std::min(got, bytes.size()));
  return got > 0;
}

bool MessageReader::header_line(std::string& line, bool& too_long) {
  line.clear();
  too_long = false;
  for (;;) {
    const std::size_t end = buffer_.find('\n', read_at_);
    const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
    // A line longer than any header is no header: it is passed over
    // without being kept, so that a flood of bytes without a line end
    // costs no memory.
    if (!too_long) line.append(buffer_, read_at_, stop - read_at_);
    // Once a line is too long, its later parts are not appended, and the bytes already kept are
    // let go.
    if (line.size() > longest_header_line) {
      too_long = true;
      line.clear();
    }
    read_at_ = stop;
    if (end != std::string::npos) {
      // Steps past the LF, so the next line starts after it.
      ++read_at_;
      // Dropping a CR before the LF lets a lone LF end a line as well. A too-long line comes back
      // empty, with too_long set.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    if (!fill()) return false;
  }
}

bool MessageReader::body(std::size_t length, std::string& out) {
  out.clear();
  while (out.size() < length) {
    // The source is read only when every buffered byte has been taken.
    if (read_at_ == buffer_.size() && !fill()) return false;
    const std::size_t take = std::min(length - out.size(), buffer_.size() - read_at_);
    out.append(buffer_, read_at_, take);
    read_at_ += take;
  }
  return true;
}

MessageReader::Header MessageReader::header() {
  Header read;
  std::string line;
  bool too_long = false;
  for (;;) {
    if (!header_line(line, too_long)) {
      read.ended = true;
      return read;
    }
    // An empty line ends the header. A too-long line also comes back empty, so too_long keeps it
    // from being taken for that blank line.
    if (line.empty() && !too_long) return read;
    read.any = true;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;  // no header: passed over as the unknown ones
    const std::string_view text(line);
    if (!same_letters(trimmed(text.substr(0, colon)), "Content-Length")) continue;
    // Each Content-Length line overwrites both length and bad_length, so the last one in the
    // header decides.
    read.length = stated_length(trimmed(text.substr(colon + 1)));
    read.bad_length = !read.length;
  }
}

Framed MessageReader::next() {
  for (;;) {
    const Header header = this->header();
    if (header.ended) return {Framed::Kind::end, {}};
    // A header with no lines at all is a stray blank line, so reading goes on.
    if (!header.any) continue;  // a blank line between messages
    // bad_length tells a Content-Length that could not be read apart from a header that has none.
    if (!header.length) {
      return {Framed::Kind::broken,
              header.bad_length ? "the header's Content-Length is not a length of at most " +
                                      std::to_string(largest_message) + " bytes"
                                : "the header has no Content-Length"};
    }
    Framed message{Framed::Kind::message, {}};
    // When the input ends inside a body, the part already read is dropped and the reader reports
    // the end.
    if (!body(*header.length, message.text)) return {Framed::Kind::end, {}};
    return message;
  }
}

std::string framed(std::string_view body) {
  // For example, the body "{}" gives "Content-Length: 2\r\n\r\n{}". The length counts bytes, not
  // characters.
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

}  // namespace tracciato
