#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tracciato {

// The protocol's messages travel as a header and a body:
//   Content-Length: 52\r\n
//   \r\n
//   {"jsonrpc":"2.0","id":1,"method":"shutdown"}...
// The header's lines end in CR LF (a lone LF is taken too); Content-Length
// is the one header the reader needs, and the others are skipped.

// The most a body may declare: a description of tens of megabytes, its
// characters escaped in JSON, still fits.
inline constexpr std::size_t largest_message = std::size_t{256} << 20;

// Gives up to `most` bytes into `into`, waiting for one at least; 0 at the
// end of the input.
using ByteSource = std::function<std::size_t(char* into, std::size_t most)>;

// What the reader found next in the input.
struct Framed {
  enum class Kind {
    message,  // `text` is the body
    broken,   // a header without a usable Content-Length; `text` says why
    end,      // the input ended, or ended inside a message
  };
  Kind kind = Kind::end;
  std::string text;
};

// Cuts the input into messages. After a broken header it goes on with the
// next header: a client that wrote one bad message is still heard.
class MessageReader {
 public:
  explicit MessageReader(ByteSource source) : source_(std::move(source)) {}

  Framed next();

 private:
  // A header, up to the blank line that ends it.
  struct Header {
    bool ended = false;  // the input ended first
    bool any = false;    // it has a line
    std::optional<std::size_t> length;
    bool bad_length = false;  // a Content-Length that is no usable length
  };
  Header header();
  // The next header line, without its line end, or none and `too_long`
  // for a line longer than any header; false at the end of the input.
  bool header_line(std::string& line, bool& too_long);
  // `length` bytes of body; false when the input ends first.
  bool body(std::size_t length, std::string& out);
  // Makes bytes available in the buffer; false at the end of the input.
  bool fill();

  ByteSource source_;
  std::string buffer_;
  std::size_t read_at_ = 0;  // the first byte of the buffer not yet taken
};

// The message `body` with its header, ready to be written.
std::string framed(std::string_view body);

}  // namespace tracciato
