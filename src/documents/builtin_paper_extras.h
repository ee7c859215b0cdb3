#pragma once

#include <string>
#include <string_view>

namespace tracciato {

// The papers text of the built-in route: what its train card and slowdown
// order show beyond its descriptions. `export` writes it beside them, so
// that their papers can be drawn again, and it shows an author every key.
std::string_view builtin_paper_extras_text();
// The same as a file, in the descriptions' code page with CR LF.
std::string builtin_paper_extras_bytes();

}  // namespace tracciato
