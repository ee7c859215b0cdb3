#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lsp/description_pair.h"

namespace tracciato {

// The editor's text and the descriptions' bytes. The editor sends UTF-8 and
// counts a line's characters in UTF-16 units; a description holds one
// Windows-1252 byte a character. Held as those bytes, a text's places are
// the editor's: the character of a place is its byte's column, less one.

// The editor's UTF-8 as code-page bytes. A character the code page lacks
// becomes the unassigned byte 81, once for each UTF-16 unit it takes (two
// beyond U+FFFF), so that the columns after it stay the editor's, and
// check names the byte as no character of the code page.
std::string code_page_text(std::string_view utf8);

// The place in `bytes` as the protocol asks for it, brought inside the
// text: a character past its line's end is the line's end, a line past the
// last is the text's end.
TextPosition clamped(std::string_view bytes, TextPosition at);

// The byte offset of a place, clamped as above.
std::size_t offset_of(std::string_view bytes, TextPosition at);

// Replaces the bytes between two places (in either order) by `replacement`.
void replace_range(std::string& bytes, TextRange range, std::string_view replacement);

}  // namespace tracciato
