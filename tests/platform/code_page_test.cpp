/*
 * Checks to_code_page, which turns UTF-8 text into single bytes of the Windows-1252 code page and
 * throws EncodingError naming the character and, when given, the source. It also checks
 * holds_only_code_page_bytes, which tells whether every byte is one the code page assigns.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace tracciato {
namespace {

TEST(CodePage, AccentedLettersBecomeSingleBytes) {
  EXPECT_EQ(to_code_page("città è lì però più 12°"), "citt\xE0 \xE8 l\xEC per\xF2 pi\xF9 12\xB0");
  EXPECT_EQ(to_code_page("plain ASCII, as it is"), "plain ASCII, as it is");
  EXPECT_EQ(to_code_page("€ – ’"), "\x80 \x96 \x92");
}

// The second argument names where the text came from and ends the message; bytes that are cut
// short or are not UTF-8 throw as well.
TEST(CodePage, ACharacterWithoutAByteIsRefusedByName) {
  try {
    to_code_page("linea → stazione", "note.txt");
    FAIL() << "no error";
  } catch (const EncodingError& e) {
    EXPECT_STREQ(e.what(),
                 "character → (U+2192) has no byte in the Windows-1252 code page in note.txt");
  }
  EXPECT_THROW(to_code_page("\xC3"), EncodingError);    // cut short
  EXPECT_THROW(to_code_page("\xE0 x"), EncodingError);  // not UTF-8
}

// An overlong encoding is decoded to the character it spells, but a decoded surrogate code point
// is still refused, with its raw bytes quoted in the message.
TEST(CodePage, AnOverlongFormStandsForItsCharacterAndASurrogateHasNoByte) {
  EXPECT_EQ(to_code_page("\xC1\x81\xE0\x83\xA9"), "A\xE9");
  try {
    to_code_page("\xED\xA0\x80");
    FAIL() << "no error";
  } catch (const EncodingError& e) {
    EXPECT_STREQ(e.what(),
                 "character \xED\xA0\x80 (U+D800) has no byte in the Windows-1252 code page");
  }
  EXPECT_THROW(to_code_page("\x80"), EncodingError);  // a stray continuation
}

TEST(CodePage, UnassignedBytesAreNotCodePageText) {
  EXPECT_TRUE(holds_only_code_page_bytes("citt\xE0 \x80"));
  EXPECT_FALSE(holds_only_code_page_bytes("a\x81"));
  EXPECT_FALSE(holds_only_code_page_bytes("\x9D"));
}

}  // namespace
}  // namespace tracciato
