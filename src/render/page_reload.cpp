/*
 * Prepares a drawn page for watch mode. The page's digest becomes its stamp. A script tag carrying
 * the stamp and the stamp file's name goes in before the last </body>, or at the end when the page
 * has none. The returned stamp script calls tracciatoDrawn with the same stamp, so the two match
 * until the page is drawn differently.
 */
#include "render/page_reload.h"

#include <cstdint>
#include <string_view>

#include "render/svg_writer.h"

namespace tracciato {
namespace data {
extern const std::string_view render_reload_script;
}  // namespace data

namespace {

// FNV-1a, 64 bits, as hexadecimal: a stamp, not a safeguard.
std::string digest(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  constexpr std::string_view hex = "0123456789abcdef";
  std::string text(16, '0');
  // Fills all 16 hex digits from the right, four bits at a time, so the digest keeps its leading
  // zeros.
  for (std::size_t k = 16; k-- > 0; hash >>= 4) text[k] = hex[hash & 15];
  return text;
}

}  // namespace

ReloadingPage reloading(std::string page, const std::string& stamp_file) {
  const std::string stamp = digest(page);
  const std::string script = "<script data-stamp=\"" + stamp + "\" data-source=\"" +
                             xml_escaped(stamp_file) + "\">\n" +
                             std::string(data::render_reload_script) + "</script>\n";
  const std::size_t end = page.rfind("</body>");
  page.insert(end == std::string::npos ? page.size() : end, script);
  return {std::move(page), "tracciatoDrawn(\"" + stamp + "\");\n"};
}

std::filesystem::path stamp_file_of(const std::filesystem::path& page) {
  return std::filesystem::path(page).replace_extension(".watch.js");
}

}  // namespace tracciato
