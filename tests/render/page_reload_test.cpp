/*
 * Checks `reloading`, which puts a stamp script just before the page's closing body tag. The stamp
 * is a 16-character digest of the page and the tag carries the source name it is given. The stamp
 * script calls `tracciatoDrawn` with that stamp. `stamp_file_of` puts that script beside the page.
 * A headless Chromium run shows a page reloads only when the stamp file names another drawing.
 */
#include "render/page_reload.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/replace_file.h"
#include "support/temp_folder.h"

namespace tracciato {
namespace {

TEST(PageReload, TheScriptGoesBeforeTheBodyEndsAndTheStampIsThePageDigest) {
  const ReloadingPage one = reloading("<html><body><p>route</p></body></html>\n", "S 1#.watch.js");
  const std::size_t script = one.page.find("<script data-stamp=\"");
  ASSERT_NE(script, std::string::npos);
  EXPECT_EQ(one.page.substr(0, script), "<html><body><p>route</p>");
  EXPECT_TRUE(one.page.ends_with("</script>\n</body></html>\n"));
  // The stamp starts right after the 20 characters of `<script data-stamp="` and is 16 characters
  // long.
  const std::string stamp = one.page.substr(script + 20, 16);
  // 20 for the opening, 16 for the stamp, 15 for `" data-source="`, 13 for the source name, 2 for
  // `">` and 1 for the newline make 67.
  EXPECT_EQ(one.page.substr(script, 67),
            "<script data-stamp=\"" + stamp + "\" data-source=\"S 1#.watch.js\">\n");
  EXPECT_EQ(one.stamp_script, "tracciatoDrawn(\"" + stamp + "\");\n");
  // The same drawing has the same stamp; another drawing another.
  EXPECT_EQ(reloading("<html><body><p>route</p></body></html>\n", "x.js").stamp_script,
            one.stamp_script);
  // The stamp follows the page text alone: another source name keeps it, while a changed page
  // changes it.
  EXPECT_NE(reloading("<html><body><p>route 2</p></body></html>\n", "x.js").stamp_script,
            one.stamp_script);
}

TEST(PageReload, TheStampScriptStandsBesideThePage) {
  EXPECT_EQ(stamp_file_of("out/S_1.html"), std::filesystem::path("out/S_1.watch.js"));
  EXPECT_EQ(stamp_file_of("route"), std::filesystem::path("route.watch.js"));
}

// A page that counts its loads, watched in a headless browser while the
// stamp beside it names another drawing once, then its own.
std::string body_after_watching(const std::string& stamp_script_body) {
  testing::TempFolder folder;
  const std::string counting =
      "<!DOCTYPE html><html><head></head><body><script>"
      "const n = Number(sessionStorage.getItem('n') || 0) + 1;"
      "sessionStorage.setItem('n', n); document.body.dataset.loads = n;"
      "</script></body></html>\n";
  const ReloadingPage watched = reloading(counting, "S_1.watch.js");
  replace_file(folder / "S_1.html", watched.page);
  const std::string own = watched.stamp_script;
  // Any extra script goes first, so the page's own stamp call always comes last in the stamp file.
  replace_file(folder / "S_1.watch.js", stamp_script_body + own);
  const std::string out = (folder / "dom.txt").string();
  const std::string command =
      "timeout 60 chromium --headless --no-sandbox --disable-gpu --virtual-time-budget=5000 "
      "--dump-dom 'file://" +
      (folder / "S_1.html").string() + "' >'" + out + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::string dom = testing::read_bytes(out);
  const std::size_t body = dom.find("<body");
  // Only the opening body tag is returned, carrying the load count. The whole DOM is returned if
  // no body tag is found, so the failure shows it.
  return body == std::string::npos ? dom : dom.substr(body, dom.find('>', body) + 1 - body);
}

TEST(PageReload, ThePageReloadsWhenTheStampBesideItChangesAndOnlyThen) {
  if (std::system("command -v chromium >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no headless browser installed (Debian package chromium)";
  }
  // The stamp script's own call comes last; a first load hears of another
  // drawing before it.
  EXPECT_EQ(
      body_after_watching("if (!sessionStorage.getItem('told')) {"
                          " sessionStorage.setItem('told', 1); tracciatoDrawn('another'); }\n"),
      "<body data-loads=\"2\">");
  // With only its own stamp beside it, the page loads once and never reloads.
  EXPECT_EQ(body_after_watching(""), "<body data-loads=\"1\">");
}

}  // namespace
}  // namespace tracciato
