// The built-in route's page in a headless browser: it draws something, its
// script runs to the end without an error, and no text covers another or
// runs out of the plot, as first drawn or zoomed into through the page's
// own zoom.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "driver/builtin_build.h"
#include "platform/replace_file.h"
#include "readback/compiled_set.h"
#include "render/render_page.h"
#include "support/temp_folder.h"
#include "support/written_into.h"

namespace tracciato {
namespace {

using testing::read_bytes;
using testing::TempFolder;

bool browser_installed() {
  return std::system("command -v chromium >/dev/null 2>&1") == 0;
}

std::string headless(const TempFolder& folder, const std::string& arguments) {
  const std::string out = (folder / "browser.out").string();
  const std::string command =
      "chromium --headless --no-sandbox --disable-gpu " + arguments + " >'" + out + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return read_bytes(out);
}

std::string builtin_page(const TempFolder& folder) {
  ScenarioModel model;
  testing::written_into(folder.path(), [&](OutputTransaction& out) {
    return run_builtin_build(model, folder.path(), out);
  });
  const CompiledScenario s = read_compiled(paths_in(folder.path(), {"Lindra_Kestova", "31407"}));
  return render_page(s, {.scenario = "Lindra_Kestova", .train_number = "31407"});
}

// Run after the page's own script: measures every text the browser shows,
// first as drawn, then zoomed into stretches through the page's zoom, and
// writes what it found into <pre id="measured"> for --dump-dom. A line
// per view tells how many texts it measured; a line per pair of texts
// whose boxes meet names them, and so does one per label that runs out of
// the plot it is placed in.
const char* const measuring_script = R"js(<script>
(function () {
  var lines = [];
  function shown() {
    return Array.prototype.filter.call(document.querySelectorAll("svg text"), function (t) {
      var r = t.getBoundingClientRect();
      return getComputedStyle(t).visibility === "visible" && r.width > 0 && r.height > 0;
    });
  }
  function measure(view) {
    var texts = shown();
    var boxes = texts.map(function (t) { return t.getBoundingClientRect(); });
    lines.push("view " + view + ": " + (texts.length > 40 ? "over 40" : texts.length) + " texts");
    var plot = document.querySelector("#profile .band-frame").getBoundingClientRect();
    texts.forEach(function (t, i) {
      var b = boxes[i];
      if (t.closest("#profile [data-m]:not(.tick)") &&
          (b.left < plot.left - 1 || b.right > plot.right + 1)) {
        lines.push("out of the plot in " + view + ": [" + t.textContent + "]");
      }
    });
    for (var i = 0; i < texts.length; i++) {
      for (var j = i + 1; j < texts.length; j++) {
        var a = boxes[i], b = boxes[j];
        if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
          lines.push("overlap in " + view + ": [" + texts[i].textContent + "] [" +
                     texts[j].textContent + "]");
        }
      }
    }
  }
  measure("whole route");
  [[0, 5000], [12000, 14000], [20000, 30000], [27500, 28500], [32000, 32400], [60000, 68000]]
    .forEach(function (s) {
      window.zoomTo(s[0], s[1]);
      measure(s[0] + "-" + s[1]);
    });
  window.zoomTo();
  var frame = document.querySelector("#profile svg.metres").getBoundingClientRect();
  var end = document.querySelector("#profile .route-end line").getBoundingClientRect();
  lines.push("route end at the plot's right edge: " +
             (Math.abs((end.left + end.right) / 2 - frame.right) < 1 ? "yes" : "no"));
  lines.push("tail drawn: " + (document.querySelector("#profile .tail, #plan .plan-tail") ? "yes" : "no"));
  lines.push("route end in the plan: " +
             (document.querySelector("#plan .route-end") ? "yes" : "no"));
  var pre = document.createElement("pre");
  pre.id = "measured";
  pre.textContent = lines.join("\n");
  document.body.appendChild(pre);
})();
</script>
)js";

std::vector<std::string> measured_lines(const std::string& dom) {
  const std::string open = "<pre id=\"measured\">";
  const std::size_t from = dom.find(open);
  if (from == std::string::npos) return {"no measurement in: " + dom.substr(0, 300)};
  std::istringstream text(
      dom.substr(from + open.size(), dom.find("</pre>", from) - from - open.size()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

TEST(RenderBrowser, ThePageDrawsAndItsScriptFinishes) {
  if (!browser_installed()) {
    GTEST_SKIP() << "no headless browser installed (Debian package chromium)";
  }
  TempFolder folder;
  const std::filesystem::path page = folder / "route.html";
  replace_file(page, builtin_page(folder));
  const std::string url = "file://" + page.string();

  const std::filesystem::path shot = folder / "route.png";
  headless(folder, "--screenshot='" + shot.string() + "' --window-size=1600,1000 '" + url + "'");
  ASSERT_TRUE(std::filesystem::exists(shot));
  // A blank page of this size compresses to a few kilobytes.
  EXPECT_GT(std::filesystem::file_size(shot), 40000U);

  const std::string dom = headless(folder, "--dump-dom '" + url + "'");
  // The script marks <body> when it has run to the end, or with the error
  // that stopped it.
  const std::size_t body = dom.find("<body");
  ASSERT_NE(body, std::string::npos) << dom.substr(0, 300);
  EXPECT_EQ(dom.substr(body, dom.find('>', body) + 1 - body), "<body data-ready=\"1\">");
}

TEST(RenderBrowser, NoTextCoversAnotherAsDrawnOrZoomed) {
  if (!browser_installed()) {
    GTEST_SKIP() << "no headless browser installed (Debian package chromium)";
  }
  TempFolder folder;
  std::string html = builtin_page(folder);
  html.insert(html.rfind("</body>"), measuring_script);
  const std::filesystem::path page = folder / "measured.html";
  replace_file(page, html);
  const std::string dom =
      headless(folder, "--window-size=1600,1000 --dump-dom 'file://" + page.string() + "'");
  const std::vector<std::string> expected = {
      "view whole route: over 40 texts",
      "view 0-5000: over 40 texts",
      "view 12000-14000: over 40 texts",
      "view 20000-30000: over 40 texts",
      "view 27500-28500: over 40 texts",
      "view 32000-32400: over 40 texts",
      "view 60000-68000: over 40 texts",
      "route end at the plot's right edge: yes",
      "tail drawn: no",
      "route end in the plan: yes",
  };
  EXPECT_EQ(measured_lines(dom), expected);
}

}  // namespace
}  // namespace tracciato
