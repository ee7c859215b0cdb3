#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tracciato {
namespace {

TEST(Utf8, DecodesOneCharacterAndSaysWhetherItIsWellFormed) {
  struct Case {
    std::string_view bytes;
    std::size_t at;
    char32_t code_point;
    std::size_t length;
    bool well_formed;
  };
  const Case cases[] = {
      // The shortest forms, at their bounds.
      {"A", 0, 0x41, 1, true},
      {"\x7F", 0, 0x7F, 1, true},
      {"\xC2\x80", 0, 0x80, 2, true},
      {"\xDF\xBF", 0, 0x7FF, 2, true},
      {"\xE0\xA0\x80", 0, 0x800, 3, true},
      {"\xE2\x82\xAC", 0, 0x20AC, 3, true},
      {"\xED\x9F\xBF", 0, 0xD7FF, 3, true},
      {"\xEF\xBF\xBF", 0, 0xFFFF, 3, true},
      {"\xF0\x90\x80\x80", 0, 0x10000, 4, true},
      {"\xF4\x8F\xBF\xBF", 0, 0x10FFFF, 4, true},
      {"citt\xC3\xA0", 4, 0xE0, 2, true},
      // Whole sequences that spell no character: their length and value stand.
      {"\xC0\x80", 0, 0x0, 2, false},  // overlong
      {"\xC1\xBF", 0, 0x7F, 2, false},
      {"\xE0\x9F\xBF", 0, 0x7FF, 3, false},
      {"\xF0\x8F\xBF\xBF", 0, 0xFFFF, 4, false},
      {"\xED\xA0\x80", 0, 0xD800, 3, false},  // surrogates
      {"\xED\xBF\xBF", 0, 0xDFFF, 3, false},
      {"\xF4\x90\x80\x80", 0, 0x110000, 4, false},  // past U+10FFFF
      {"\xF7\xBF\xBF\xBF", 0, 0x1FFFFF, 4, false},
      // No whole sequence.
      {"\x80", 0, 0, 0, false},  // a stray continuation
      {"\xBF", 0, 0, 0, false},
      {"\xC3\xA0", 1, 0, 0, false},
      {"\xF8\x88\x80\x80\x80", 0, 0, 0, false},  // no lead of five bytes
      {"\xFF", 0, 0, 0, false},
      {"\xC3", 0, 0, 0, false},  // cut short by the end
      {"\xE2\x82", 0, 0, 0, false},
      {"ab\xF0\x9F\x9A", 2, 0, 0, false},
      {"\xC3(", 0, 0, 0, false},  // a byte that continues nothing
      {"\xE2\x82"
       "A",
       0, 0, 0, false},
      {"\xE2\xC3\xA8", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    const Utf8Char got = decode_utf8(c.bytes, c.at);
    EXPECT_EQ(got.length, c.length) << c.bytes << " at " << c.at;
    EXPECT_EQ(got.well_formed, c.well_formed) << c.bytes << " at " << c.at;
    if (c.length > 0) {
      EXPECT_EQ(static_cast<std::uint32_t>(got.code_point),
                static_cast<std::uint32_t>(c.code_point))
          << c.bytes << " at " << c.at;
    }
  }
}

}  // namespace
}  // namespace tracciato
