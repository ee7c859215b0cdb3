/*
 * Decodes one UTF-8 sequence. The lead byte sets the length, and each continuation byte adds six
 * bits. The value is then checked for shortest form, range and surrogates.
 */
#include "platform/utf8.h"

namespace tracciato {
namespace {

std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

// The smallest value that needs a sequence of `length` bytes.
char32_t least_of(std::size_t length) {
  return length == 1 ? 0 : length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
}

}  // namespace

Utf8Char decode_utf8_sequence(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  const std::size_t length = sequence_length(lead);
  // bytes.size() - at is the room left; a sequence running past it gives the empty result.
  if (length == 0 || bytes.size() - at < length) return {};
  // 0x7F >> length keeps the lead's value bits: four for a three-byte lead. For example, E2 82 AC
  // gives 2, then 0x82, then 0x20AC.
  char32_t c = length == 1 ? lead : lead & (0x7FU >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[at + k]);
    if ((next & 0xC0) != 0x80) return {};
    c = (c << 6) | (next & 0x3FU);
  }
  const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
  return {c, length, c >= least_of(length) && c <= 0x10FFFF && !surrogate};
}

}  // namespace tracciato
