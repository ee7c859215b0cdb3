/*
 * Builds the legend as a standalone SVG from a fixed list of entries. Each entry is a swatch,
 * styled through data-kind or a class the way the page styles that feature, followed by its
 * meaning. The entries run left to right and wrap to a new row of row_height when the next one
 * would pass most_width. The SVG's height follows the last row, so more entries make a taller
 * legend.
 */
#include "render/legend.h"

#include <vector>

#include "describe/vocabulary.h"
#include "render/label_rows.h"
#include "render/svg_writer.h"

namespace tracciato {
namespace {

constexpr double row_height = 22.0;
constexpr double most_width = 1470.0;

struct Entry {
  SvgElement swatch;  // drawn around (0, 0), within 10 px each way
  std::string meaning;
};

std::string noun(Record record) {
  return std::string(entry_of(record).noun);
}

// Wraps one shape in a group carrying data-kind, so the page's per-kind styles colour it. Only a
// path uses d; the circle and the rect get fixed sizes within the swatch's 10 px.
SvgElement kind_swatch(std::string_view kind, std::string_view shape, std::string_view d) {
  SvgElement g("g");
  g.attr("data-kind", kind);
  SvgElement s(std::string{shape});
  if (shape == "path") s.attr("d", d);
  if (shape == "circle") s.attr("cx", "0").attr("cy", "0").attr("r", "4");
  if (shape == "rect") s.attr("x", "-10").attr("y", "-4").attr("width", "20").attr("height", "8");
  return g.add(s);
}

// The class goes both on a key- group and on the path itself, so the styles written for that
// feature's class also apply to the swatch.
SvgElement class_swatch(std::string_view css, std::string_view d) {
  SvgElement g("g");
  g.attr("class", "key-" + std::string(css));
  SvgElement s("path");
  return g.add(s.attr("class", css).attr("d", d));
}

std::vector<Entry> entries() {
  return {
      {class_swatch("route-end", "M0 -9 V9"), "end of the route"},
      {class_swatch("tail", "M-10 -6 h20 v12 h-20 z"), "tail: the track past the route"},
      {kind_swatch("montagna", "rect", ""), noun(Record::montagna) + " structure, its type"},
      {kind_swatch("repetition-zone", "rect", ""), "cab-" + noun(Record::signal_repetition)},
      {class_swatch("slowdown", "M-10 0 h20"), noun(Record::slowdown) + ", its speed"},
      {class_swatch("curve", "M-10 4 q10 -10 20 0"), noun(Record::curve) + ": side, radius"},
      {class_swatch("station-area", "M-10 -3 h20 v6 h-20 z"), noun(Record::station) + " area"},
      {kind_swatch("station", "path", "M0 -6 l-6 12 h12 z"), noun(Record::station)},
      {kind_swatch("signal", "circle", ""), noun(Record::signal)},
      {kind_swatch("speed-board", "rect", ""), noun(Record::speed_board)},
      {kind_swatch("signboard", "path", "M0 -5 l5 5 l-5 5 l-5 -5 z"), noun(Record::signboard)},
      {kind_swatch("slowdown-start", "path", "M-5 -5 h10 v10 h-10 z"), "slowdown start"},
      {kind_swatch("slowdown-end", "path", "M-5 -5 h10 v10 h-10 z"), "slowdown end"},
      {kind_swatch("slowdown-warning", "path", "M0 -6 l6 12 h-12 z"), "slowdown warning"},
      {kind_swatch("pre-warning", "path", "M-2 -4 h4 v8 h-4 z"), "pre-warning mark"},
      {kind_swatch("abbattimento", "path", "M-4 -4 l8 8 M4 -4 l-8 8"),
       noun(Record::abbattimento) + ", its value"},
  };
}

}  // namespace

std::string legend() {
  SvgElement items("g");
  double x = 16.0;
  double y = 14.0;
  for (const Entry& e : entries()) {
    // Generous widths: the legend is never thinned, so it must never crowd.
    const double width = 34.0 + label_width(e.meaning, 12.0) + 18.0;
    // Each item reserves 34 px before its text and 18 px after it. For example, a meaning measured
    // at 100 px takes 152 px, and the item wraps back to x 16 on the next row when x plus 152
    // passes 1470.
    if (x + width > most_width) {
      x = 16.0;
      y += row_height;
    }
    SvgElement item("g");
    item.attr("class", "key")
        .attr("transform", "translate(" + coordinate(x) + "," + coordinate(y) + ")");
    SvgElement text("text");
    text.attr("x", "18").attr("y", "4").text(e.meaning);
    items.add(item.add(e.swatch).add(text));
    x += width;
  }
  // The height adds 14 px below the last row's y, so a single row gives a height of 28.
  const double height = y + 14.0;
  SvgElement svg("svg");
  svg.attr("id", "legend").attr("xmlns", "http://www.w3.org/2000/svg");
  svg.number("width", most_width, 0).number("height", height, 0);
  svg.attr("viewBox", "0 0 " + coordinate(most_width, 0) + " " + coordinate(height, 0));
  return svg.add(items).markup();
}

}  // namespace tracciato
