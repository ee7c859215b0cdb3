#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace tracciato {

// A file of the checkout, from its root.
inline std::string checkout_text(const std::string& path) {
  std::ifstream in(std::string(TRACCIATO_TEST_DATA) + "/../" + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The authors' reference, docs/formats.md, as it stands in the checkout.
inline std::string reference_text() {
  return checkout_text("docs/formats.md");
}

// Whether the reference has a heading of this section: its name, then the
// file it concerns, if any.
inline bool is_reference_heading(const std::string& text, std::string_view section) {
  for (const char* level : {"\n## ", "\n### "}) {
    const std::string start = level + std::string(section);
    for (std::size_t at = text.find(start); at != std::string::npos;
         at = text.find(start, at + 1)) {
      const char next = text[at + start.size()];
      if (next == '\n' || next == ' ') return true;
    }
  }
  return false;
}

}  // namespace tracciato
