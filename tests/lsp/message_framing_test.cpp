/*
 * Checks that MessageReader cuts a byte stream into bodies by their Content-Length header.
 * bytes_of makes a ByteSource that yields at most `step` bytes a read, and read_all calls next()
 * until the end result, writing each result as a string so a whole run compares as one list. The
 * cases cover header spelling, unusable lengths that are reported and then stepped past, inputs
 * that stop early, and over-long header lines.
 */
#include "lsp/message_framing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tracciato {
namespace {

// The input given `step` bytes a read at most, as a pipe may give it.
ByteSource bytes_of(std::string input, std::size_t step = 1 << 20) {
  // The position sits behind a shared_ptr because the returned lambda is not mutable: it can still
  // advance *at, and every copy of the source shares one position.
  auto at = std::make_shared<std::size_t>(0);
  return [input = std::move(input), at, step](char* into, std::size_t most) {
    // Once *at reaches the input's size, n is 0 and the source yields nothing more, which the
    // tests below show ends with the end result.
    const std::size_t n = std::min({most, step, input.size() - *at});
    std::copy_n(input.data() + *at, n, into);
    *at += n;
    return n;
  };
}

// Everything the reader finds, as "message:BODY", "broken:WHY" and "end".
std::vector<std::string> read_all(const std::string& input, std::size_t step = 1 << 20) {
  MessageReader reader(bytes_of(input, step));
  std::vector<std::string> found;
  for (;;) {
    const Framed f = reader.next();
    switch (f.kind) {
      case Framed::Kind::message:
        found.push_back("message:" + f.text);
        break;
      case Framed::Kind::broken:
        found.push_back("broken:" + f.text);
        break;
      case Framed::Kind::end:
        found.emplace_back("end");
        return found;
    }
  }
}

TEST(MessageFraming, CutsTheInputIntoBodiesByTheirLength) {
  // The second header has a lower-case name, two blanks before the length, lines ended by a bare
  // LF and an extra Content-Type; the last body is four bytes of line ends, taken whole because
  // the length says four.
  const std::string input = framed("{\"a\":1}") +
                            "content-length:  3\nContent-Type: application/vscode-jsonrpc; "
                            "charset=utf-8\n\r\n[1]" +
                            "\r\n" + framed("\r\n\r\n");  // a blank line between messages
  const std::vector<std::string> expected = {"message:{\"a\":1}", "message:[1]", "message:\r\n\r\n",
                                             "end"};
  EXPECT_EQ(read_all(input), expected);
  EXPECT_EQ(read_all(input, 1), expected);  // a byte at a time
  EXPECT_EQ(framed("{}"), "Content-Length: 2\r\n\r\n{}");
}

TEST(MessageFraming, AHeaderWithoutAUsableLengthIsBrokenAndTheNextIsRead) {
  const std::string too_long = std::to_string(largest_message + 1);
  const std::string no_length = "the header has no Content-Length";
  const std::string bad_length =
      "the header's Content-Length is not a length of at most 268435456 bytes";
  EXPECT_EQ(read_all("Content-Type: x\r\n\r\n" + framed("{}")),
            (std::vector<std::string>{"broken:" + no_length, "message:{}", "end"}));
  // A negative number, trailing letters, nothing, one past largest_message and a number too big
  // for 64 bits all give the same bad-length report.
  for (const std::string& length : {std::string("-5"), std::string("12a"), std::string(""),
                                    too_long, std::string("99999999999999999999999999")}) {
    EXPECT_EQ(read_all("Content-Length: " + length + "\r\n\r\n" + framed("{}")),
              (std::vector<std::string>{"broken:" + bad_length, "message:{}", "end"}))
        << length;
  }
}

TEST(MessageFraming, AnInputCutShortEndsWithoutAMessage) {
  EXPECT_EQ(read_all("Content-Length: 10\r\n\r\n{\"a\":"), std::vector<std::string>{"end"});
  EXPECT_EQ(read_all("Content-Length: 10\r\n"), std::vector<std::string>{"end"});
  EXPECT_EQ(read_all(""), std::vector<std::string>{"end"});
  // A length past what comes costs no more memory than what comes.
  EXPECT_EQ(read_all("Content-Length: 268435456\r\n\r\n{}"), std::vector<std::string>{"end"});
}

TEST(MessageFraming, AHeaderLineOfAnyLengthIsReadInBoundedMemory) {
  const std::string flood(1 << 20, 'x');
  EXPECT_EQ(
      read_all(flood + ": 1\r\n\r\n" + framed("{}"), 4096),
      (std::vector<std::string>{"broken:the header has no Content-Length", "message:{}", "end"}));
  // This line does begin with Content-Length, yet the report is the no-length one: a line this
  // long is not taken as a Content-Length line at all.
  EXPECT_EQ(
      read_all("Content-Length: 2" + flood + "\r\n\r\n" + framed("{}")),
      (std::vector<std::string>{"broken:the header has no Content-Length", "message:{}", "end"}));
}

}  // namespace
}  // namespace tracciato
