#pragma once

#include <cstddef>
#include <string_view>

namespace tracciato {

// One character read from UTF-8 bytes.
struct Utf8Char {
  char32_t code_point = 0;   // the value its bits spell, even in an overlong form
  std::size_t length = 0;    // its bytes; 0 when no whole sequence starts there
  bool well_formed = false;  // the shortest form of a character (no surrogate, at most U+10FFFF)
};

// The character that starts at `at`, before the end of `bytes`. The lead
// byte's bits give the length: 0xxxxxxx one, 110xxxxx two, 1110xxxx three,
// 11110xxx four. A lone continuation byte (10xxxxxx), F8..FF, and a sequence
// cut short by the end or by a byte that continues nothing have length 0.
// A whole sequence that is overlong, a surrogate's or beyond U+10FFFF keeps
// its length and value but is not well formed: each reader decides what
// such bytes are to it.
Utf8Char decode_utf8_sequence(std::string_view bytes, std::size_t at);

// Inline for the ASCII bytes most texts are made of.
inline Utf8Char decode_utf8(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return {lead, 1, true};
  return decode_utf8_sequence(bytes, at);
}

}  // namespace tracciato
