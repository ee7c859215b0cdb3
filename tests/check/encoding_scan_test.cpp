#include "check/encoding_scan.h"

#include <gtest/gtest.h>

namespace tracciato {
namespace {

std::vector<std::pair<int, int>> places(std::string_view bytes) {
  std::vector<std::pair<int, int>> at;
  for (const EncodingSlip& slip : encoding_slips(bytes)) {
    at.emplace_back(slip.at.line, slip.at.column);
  }
  return at;
}

TEST(EncodingScan, FindsTheFirstSlipOfEachLineAndLeavesTheCodePageAlone) {
  using Places = std::vector<std::pair<int, int>>;
  const std::pair<const char*, Places> cases[] = {
      {"citt\xE0 e perch\xE9\r\nQUALIT\xC0\n", {}},                      // Windows-1252 letters
      {"\xC3\xA0 \xC3\xA8\n", {{1, 1}}},                                 // one per line
      {"ab\r\ncd\rxy\xE2\x82\xAC\n\xF0\x9F\x9A\x82", {{3, 3}, {4, 1}}},  // CR LF, CR, 3 and 4 bytes
      {"\xC3 (\xC3)\xE2\x82", {}},        // cut sequences are letters
      {"A\x8D\n\x9D", {{1, 2}, {2, 1}}},  // unassigned bytes
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(places(bytes), expected) << bytes;
}

// A surrogate's bytes, an overlong form of three or four bytes and a value
// past U+10FFFF are letters no text puts together either; C0 and C1 are
// letters that do lead others.
TEST(EncodingScan, ASequenceLedByC2ToF4IsASlipEvenWhereItSpellsNoCharacter) {
  using Places = std::vector<std::pair<int, int>>;
  EXPECT_EQ(places("\xED\xA0\x80\nx\xE0\x80\x80\n\xF0\x80\x80\x80\n\xF4\x90\x80\x80\n"
                   "\xC0\x80 \xC1\xBF \xF5\x80\x80\x80"),
            (Places{{1, 1}, {2, 2}, {3, 1}, {4, 1}}));
}

// Tab and the line ends are the only control characters a text holds.
TEST(EncodingScan, AControlByteIsASlipAndTheFirstSlipOfALineIsTheOneTold) {
  const std::string bytes = std::string("a\tb\r\n\x1B[1m\xC3\xA0\n\xE0\x7F\x01\n") + '\0';
  const std::vector<EncodingSlip> slips = encoding_slips(bytes);
  ASSERT_EQ(slips.size(), 3u);
  const std::pair<std::pair<int, int>, std::string> expected[] = {
      {{2, 1},
       "byte 1B is a control character, not text: it would be stored as it stands and "
       "printed raw"},
      {{3, 2},
       "byte 7F is a control character, not text: it would be stored as it stands and "
       "printed raw"},
      {{4, 1},
       "byte 00 is a control character, not text: it would be stored as it stands and "
       "printed raw"},
  };
  for (std::size_t i = 0; i < slips.size(); ++i) {
    EXPECT_EQ(std::pair(slips[i].at.line, slips[i].at.column), expected[i].first) << i;
    EXPECT_EQ(slips[i].message, expected[i].second) << i;
  }
}

// Only at the start of a text is it a byte-order mark; further on it is a
// character like any other written in UTF-8.
TEST(EncodingScan, AByteOrderMarkAtTheStartIsNamedAsOne) {
  const std::vector<EncodingSlip> slips = encoding_slips("\xEF\xBB\xBF[generale]\nA\xEF\xBB\xBF\n");
  ASSERT_EQ(slips.size(), 2u);
  EXPECT_EQ(std::pair(slips[0].at.line, slips[0].at.column), std::pair(1, 1));
  EXPECT_EQ(slips[0].message,
            "the text starts with a UTF-8 byte-order mark (EF BB BF), which a description does "
            "not hold: save the text without it, as Windows-1252");
  EXPECT_EQ(std::pair(slips[1].at.line, slips[1].at.column), std::pair(2, 2));
  EXPECT_EQ(slips[1].message,
            "\"\xEF\xBB\xBF\" is written in UTF-8 (bytes EF BB BF); the descriptions are read as "
            "Windows-1252, which takes these bytes for \"\xC3\xAF\xC2\xBB\xC2\xBF\"");
}

}  // namespace
}  // namespace tracciato
