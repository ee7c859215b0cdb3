#include "lsp/editor_text.h"

#include <gtest/gtest.h>

#include "check/encoding_scan.h"

namespace tracciato {
namespace {

TEST(EditorText, TheEditorsUtf8BecomesOneCodePageByteAUtf16Unit) {
  EXPECT_EQ(code_page_text("stazione, 0, PRAD\xC3\x88 \xE2\x82\xAC"), "stazione, 0, PRAD\xC8 \x80");
  // Characters the code page lacks: one unassigned byte per UTF-16 unit,
  // so that the columns after them stay the editor's.
  EXPECT_EQ(code_page_text("a\xE2\x86\x92"
                           "b\xF0\x9F\x9A\x86"
                           "c"),
            "a\x81"
            "b\x81\x81"
            "c");
  EXPECT_EQ(code_page_text("\xC2\x81\xC2\x9D"), "\x81\x9D");  // the controls of those bytes
  EXPECT_EQ(code_page_text("x\xFFy"), "x\x81y");              // not UTF-8, though JSON is
}

TEST(EditorText, CheckNamesACharacterTheCodePageLacks) {
  const std::vector<EncodingSlip> slips = encoding_slips(code_page_text("a, \xE2\x86\x92, b\n"));
  ASSERT_EQ(slips.size(), 1U);
  EXPECT_EQ(slips[0].at.line, 1);
  EXPECT_EQ(slips[0].at.column, 4);
  EXPECT_EQ(slips[0].message,
            "byte 81 is no character of Windows-1252, in which the descriptions are read");
}

TEST(EditorText, PlacesAreLinesAndBytesWithEveryLineEndOfTheReaders) {
  const std::string text = "ab\r\ncde\nf\rgh";
  struct Case {
    TextPosition at;
    std::size_t offset;
    TextPosition kept;
  };
  const Case cases[] = {
      {{0, 0}, 0, {0, 0}},   {{0, 2}, 2, {0, 2}}, {{0, 9}, 2, {0, 2}},  // past the line's end
      {{1, 1}, 5, {1, 1}},   {{2, 1}, 9, {2, 1}}, {{3, 2}, 12, {3, 2}},
      {{4, 0}, 12, {3, 2}},  // past the last line: the text's end
      {{-1, -3}, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(offset_of(text, c.at), c.offset) << c.at.line << ":" << c.at.character;
    const TextPosition kept = clamped(text, c.at);
    EXPECT_EQ(kept.line, c.kept.line) << c.at.line << ":" << c.at.character;
    EXPECT_EQ(kept.character, c.kept.character) << c.at.line << ":" << c.at.character;
  }
  EXPECT_EQ(offset_of("a\n", {1, 0}), 2U);  // the empty line after a final line end
  EXPECT_EQ(offset_of("", {5, 5}), 0U);
}

TEST(EditorText, ARangeIsReplacedWhicheverWayItIsGiven) {
  std::string text = "pendenza, 100, 3\r\nvelocita, 0, 90\r\n";
  replace_range(text, {{0, 10}, {0, 13}}, "150");
  EXPECT_EQ(text, "pendenza, 150, 3\r\nvelocita, 0, 90\r\n");
  replace_range(text, {{1, 15}, {0, 16}}, "");  // backwards, across a CR LF
  EXPECT_EQ(text, "pendenza, 150, 3\r\n");
  replace_range(text, {{7, 0}, {9, 9}}, "[fine]");  // past the end: appended
  EXPECT_EQ(text, "pendenza, 150, 3\r\n[fine]");
}

}  // namespace
}  // namespace tracciato
