/*
 * Renders compiled scenarios to a page and checks it mostly through its SVGs. `svg_of` cuts each
 * SVG out of the page and parses it with pugixml. `features` groups the drawn elements' cells by
 * `data-kind`, and `title_of`, `text_of` and `texts_of` read titles and labels by XPath. The tests
 * cover feature counts and decoded titles, the pages drawn for a stretch or for the tail, and the
 * stretches `unfit_stretch` refuses. They also cover curve and structure labels, kilometre axes,
 * adhesion bands, the legend, the findings box, and the example route.
 */
#include "render/render_page.h"

#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <set>

#include "driver/builtin_build.h"
#include "model/scenario_view.h"
#include "readback/compiled_set.h"
#include "support/compile_in_memory.h"
#include "support/reference_text.h"
#include "support/temp_folder.h"
#include "support/written_into.h"

namespace tracciato {
namespace {

using testing::TempFolder;

// The last option chooses whether a line file is compiled, and with it whether the scenario has a
// plan.
CompiledScenario compiled(const std::string& line, const std::string& train, bool line_file) {
  return testing::compile_in_memory(line, train, {"S", "1", line_file});
}

// A route of 3000 m with one curve, one gradient change, a speed-indicator board at 700 m and a
// signboard at 900 m. The signboard's text holds angle brackets, so titles must survive markup
// characters.
const std::string small_line =
    "[generale]\nlunghezza percorso, 3000\n[curve]\ncurvas6, 100, 300\npendenza, 500, -4\n"
    "indicatori_vmax, 700, 100, 110, 120, 0, , , , 0\ncartello_indicatore, 900, (PONTE <B>)\n"
    "[fine]\n";
const std::string small_train =
    "[generale]\nvelocita, 0, 80\n"
    "stazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 8,0,0, CITT\xC0\n"
    "segnale, 1600, 1, 4,0,0, 0, 0, 0,0,0, 0\n[fine]\n";

// One <svg> of the page, parsed as XML: the page writes each well formed.
pugi::xml_document svg_of(const std::string& page, const std::string& id) {
  // Cuts from the SVG's opening tag to the section's end, so each SVG must be the last thing in
  // its section. A missing id gives an empty document, whose queries then find nothing.
  const std::size_t from = page.find("<svg id=\"" + id + "\"");
  pugi::xml_document doc;
  if (from == std::string::npos) return doc;
  const std::size_t to = page.find("\n</section>", from);
  const pugi::xml_parse_result parsed = doc.load_string(page.substr(from, to - from).c_str());
  // A parse failure reports the id, the reason and the offset rather than the whole page.
  EXPECT_TRUE(parsed) << id << ": " << parsed.description() << " at " << parsed.offset;
  return doc;
}

// The drawn features: kind → cells.
std::map<std::string, std::multiset<std::int64_t>> features(const pugi::xml_document& svg) {
  std::map<std::string, std::multiset<std::int64_t>> out;
  // Every element carrying `data-kind` counts, at any depth. One without `data-cell` adds cell 0.
  for (const pugi::xpath_node& n : svg.select_nodes("//*[@data-kind]")) {
    out[n.node().attribute("data-kind").value()].insert(n.node().attribute("data-cell").as_llong());
  }
  return out;
}

std::string title_of(const pugi::xml_document& svg, const std::string& kind) {
  // Takes the first feature of that kind; an absent kind yields an empty string.
  return svg.select_node(("//*[@data-kind='" + kind + "']/title").c_str()).node().child_value();
}

TEST(RenderPage, TheBuiltInRouteDrawsEveryFeatureOfItsFiles) {
  TempFolder folder;
  ScenarioModel model;
  testing::written_into(folder.path(), [&](OutputTransaction& out) {
    return run_builtin_build(model, folder.path(), out);
  });
  const CompiledScenario s = read_compiled(paths_in(folder.path(), {"Lindra_Kestova", "31407"}));
  const std::string page = render_page(s, {.scenario = "Lindra_Kestova", .train_number = "31407"});
  // Bounds the built-in route's page at 1.5 MB.
  EXPECT_LE(page.size(), 1500000U);
  // Self-contained: nothing names a place to fetch from but the SVG namespace.
  EXPECT_EQ(page.find("src="), std::string::npos);
  EXPECT_EQ(page.find("href"), std::string::npos);
  std::size_t addresses = 0;
  for (std::size_t at = page.find("http"); at != std::string::npos;
       at = page.find("http", at + 1)) {
    // Every "http" in the page must begin the SVG namespace URI.
    EXPECT_EQ(page.compare(at, 26, "http://www.w3.org/2000/svg"), 0) << page.substr(at, 60);
    ++addresses;
  }
  EXPECT_EQ(addresses, 3U);  // the plan's, the profile's and the legend's namespace
  const auto drawn = features(svg_of(page, "profile"));
  const std::pair<const char*, std::size_t> counts[] = {
      {"station", 13},     {"signal", 22},          {"signboard", 60},
      {"speed-board", 11}, {"montagna", 20},        {"slowdown-start", 2},
      {"slowdown-end", 2}, {"slowdown-warning", 2}, {"repetition-zone", 1}};
  for (const auto& [kind, count] : counts) {
    // A kind never drawn counts as zero, so a missing kind fails on its count rather than
    // throwing.
    EXPECT_EQ(drawn.count(kind) ? drawn.at(kind).size() : 0, count) << kind;
  }
  const ScenarioView v = view_of(s);
  std::multiset<std::int64_t> signals;
  for (const SignalView& g : v.signals) signals.insert(g.cell);
  // The drawn signal cells must match the decoded view's signals exactly, duplicates included,
  // because both sides are multisets.
  EXPECT_EQ(drawn.at("signal"), signals);
  std::multiset<std::int64_t> abbattimento(v.abbattimento_cells.begin(),
                                           v.abbattimento_cells.end());
  EXPECT_EQ(drawn.at("abbattimento"), abbattimento);
  // The plan marks every station too, but as the plan's own marks.
  const pugi::xml_document plan = svg_of(page, "plan");
  EXPECT_EQ(plan.select_nodes("//*[@class='plan-station']").size(), 13U);
  // The plan's station marks carry no `data-kind`, so no feature is counted twice.
  EXPECT_TRUE(features(plan).empty());
}

TEST(RenderPage, EachFeatureHoldsItsDecodedRecord) {
  const std::string page =
      render_page(compiled(small_line, small_train, true), {.scenario = "S", .train_number = "1"});
  const pugi::xml_document profile = svg_of(page, "profile");
  EXPECT_EQ(title_of(profile, "signal"),
            "Signal, cell 33, 1600 m (km 1+600); left 1: 4/0/0, right 0: 0/0/0, rapp 0, timer 0; "
            "boards in cells 31 29 27 25");
  EXPECT_EQ(title_of(profile, "signboard"),
            "Signboard \"(PONTE <B>)\", cell 19, 900 m (km 0+900); text in slot 80");
  EXPECT_EQ(title_of(profile, "speed-board"),
            "Speed-indicator board, cell 15, 700 m (km 0+700); left 100/110/120 km/h, 0 "
            "stripes, right 0/0/0 km/h, 0 stripes");
  EXPECT_EQ(title_of(profile, "station"),
            "Station CITT\xC3\x80 (slot 1, kind 7) at 0 m (km 0+000); area -700 to 700 m; stop "
            "cell 13, 600 m (km 0+600); time 08:00:00");
  const auto drawn = features(profile);
  // The station's cell is its stop cell, not the cell of its 0 m position.
  EXPECT_EQ(drawn.at("station"), std::multiset<std::int64_t>{13});
  EXPECT_EQ(drawn.count("montagna"), 0U);
  EXPECT_EQ(drawn.count("repetition-zone"), 0U);
  // Compiled with a line file, so a plan is drawn.
  EXPECT_NE(page.find("<svg id=\"plan\""), std::string::npos);
}

// An abbattimento record at p lays its point in cell round(p/50), and the
// page tells it at p, as diff does: not at the metre of a signal there.
TEST(RenderPage, AnAbbattimentoPointStandsWhereItsRecordPutIt) {
  const std::string page =
      render_page(compiled(small_line, small_train + "abbattimento, 2500, 150\n", true),
                  {.scenario = "S", .train_number = "1"});
  const pugi::xml_document profile = svg_of(page, "profile");
  // Cell 50 and 2500 m both come from the record's own 2500, as the comment above states.
  EXPECT_EQ(title_of(profile, "abbattimento"),
            "Abbattimento point, cell 50, 2500 m (km 2+500); values 150, 0, 0, 0");
  const pugi::xml_node point = profile.select_node("//*[@data-kind='abbattimento']").node();
  const pugi::xml_node signal = profile.select_node("//*[@data-kind='signal']").node();
  EXPECT_EQ(std::string(signal.attribute("data-m").value()), "1600");
  EXPECT_EQ(std::string(point.attribute("data-m").value()), "2500");
}

TEST(RenderPage, WithoutALineFileThereIsNoPlanAndTheCurvatureIsFlat) {
  const std::string page =
      render_page(compiled(small_line, small_train, false), {.scenario = "S", .train_number = "1"});
  // The page says there is no plan in place of the missing plan SVG.
  EXPECT_EQ(page.find("<svg id=\"plan\""), std::string::npos);
  EXPECT_NE(page.find("No line file: the route has no plan view."), std::string::npos);
  const pugi::xml_document profile = svg_of(page, "profile");
  // With no line file the curvature line runs straight at height 0 from 0 to the route's 3000 m
  // end.
  EXPECT_EQ(profile.select_node("//*[@class='band curvature']//*[@class='line']")
                .node()
                .attribute("d")
                .value(),
            std::string("M0 0 H3000"));
  EXPECT_EQ(features(profile).at("signal").size(), 1U);
}

TEST(RenderPage, AStretchDrawsOnlyTheFeaturesInIt) {
  const CompiledScenario s = compiled(small_line, small_train, true);
  const auto drawn = [&](std::int64_t from, std::int64_t to) {
    // Positional fields: scenario, train number, then the stretch's from and to.
    return features(svg_of(render_page(s, {"S", "1", from, to}), "profile"));
  };
  const auto near = drawn(650, 950);  // the board at 700 m and the signboard at 900 m
  EXPECT_EQ(near.size(), 2U);
  EXPECT_EQ(near.at("speed-board"), std::multiset<std::int64_t>{15});
  EXPECT_EQ(near.at("signboard"), std::multiset<std::int64_t>{19});
  // The station is chosen by its 0 m position, although its cell, 13, lies at 600 m, outside the
  // stretch.
  EXPECT_EQ(drawn(0, 100).at("station"), std::multiset<std::int64_t>{13});
  EXPECT_EQ(drawn(1000, 2000).at("signal"), std::multiset<std::int64_t>{33});
  EXPECT_EQ(drawn(1000, 2000).size(), 1U);
  // The only feature past 2000 m would be none: the signal is at 1600 m.
  EXPECT_TRUE(drawn(2000, 3000).empty());
}

TEST(RenderPage, AStretchOutsideTheRouteOrTheTrackIsRefused) {
  const CompiledScenario s = compiled(small_line, small_train, true);
  const auto request = [](std::optional<std::int64_t> from, std::optional<std::int64_t> to,
                          bool tail) {
    return RenderRequest{
        .scenario = "S", .train_number = "1", .from = from, .to = to, .tail = tail};
  };
  // From must lie strictly before to, so 500 to 500 is refused. Without --tail both ends must stay
  // within the route's 3000 m, and a from of exactly 3000 is past it. With --tail the limit is the
  // track's 10000 m. A from of 10000 with no to gets the track end as to, so it fails as equal
  // ends.
  const std::pair<RenderRequest, const char*> cases[] = {
      {request(500, 500, false), "--from 500 must lie before --to 500"},
      {request(900, 400, false), "--from 900 must lie before --to 400"},
      {request(-50, {}, false), "--from -50 lies before the start of the route"},
      {request({}, 3050, false),
       "--to 3050 lies past the end of the route, 3000 m: --tail draws the track beyond it"},
      {request(3000, {}, false),
       "--from 3000 lies past the end of the route, 3000 m: --tail draws the track beyond it"},
      {request(2000, 5000, false),
       "--to 5000 lies past the end of the route, 3000 m: --tail draws the track beyond it"},
      {request({}, 10050, false), "--to 10050 lies beyond the end of the track, 10000 m"},
      {request({}, 10050, true), "--to 10050 lies beyond the end of the track, 10000 m"},
      {request(10000, {}, true), "--from 10000 must lie before --to 10000"},
  };
  for (const auto& [r, message] : cases) {
    // A fit stretch gives no message, so it would show as an empty string here.
    EXPECT_EQ(unfit_stretch(s, r).value_or(""), message);
  }
  // The defaults, the exact route, and stretches past the route's end only when --tail is set must
  // all pass.
  for (const RenderRequest& fit : {request({}, {}, false), request(0, 3000, false),
                                   request(2000, 5000, true), request(3000, {}, true)}) {
    // The streamed message is only built when the expectation fails, so the optional is
    // dereferenced only when it holds a message.
    EXPECT_FALSE(unfit_stretch(s, fit)) << *unfit_stretch(s, fit);
  }
}

std::string text_of(const pugi::xml_document& svg, const std::string& xpath) {
  return svg.select_node(xpath.c_str()).node().child_value();
}

std::vector<std::string> texts_of(const pugi::xml_document& svg, const std::string& xpath) {
  std::vector<std::string> out;
  for (const pugi::xpath_node& n : svg.select_nodes(xpath.c_str())) {
    out.emplace_back(n.node().child_value());
  }
  return out;
}

TEST(RenderPage, TheRouteEndsThePageAndItsEndIsMarked) {
  const std::string page =
      render_page(compiled(small_line, small_train, true), {.scenario = "S", .train_number = "1"});
  EXPECT_NE(page.find("drawn from 0 m (km 0+000) to 3000 m (km 3+000). "), std::string::npos);
  const pugi::xml_document profile = svg_of(page, "profile");
  // Without --tail the drawing stops at the route's end, 3000 m.
  EXPECT_EQ(std::string(profile.child("svg").attribute("data-to").value()), "3000");
  EXPECT_EQ(text_of(profile, "//*[@class='route-end']/title"),
            "End of the route, 3000 m (km 3+000)");
  EXPECT_EQ(texts_of(profile, "//*[@class='route-end']/text"),
            std::vector<std::string>{"end of route"});
  EXPECT_EQ(std::string(
                profile.select_node("//*[@class='route-end']").node().attribute("data-m").value()),
            "3000");
  // No tail is drawn in the profile or in the plan unless asked for.
  EXPECT_TRUE(profile.select_nodes("//*[@class='tail']").empty());
  const pugi::xml_document plan = svg_of(page, "plan");
  EXPECT_EQ(text_of(plan, "//*[@class='route-end']/title"), "End of the route, 3000 m (km 3+000)");
  EXPECT_EQ(text_of(plan, "//*[@class='route-end']/text"), "end of route");
  EXPECT_TRUE(plan.select_nodes("//*[@class='plan-tail']").empty());
}

TEST(RenderPage, TheTailIsDrawnShadedOnlyWhenAsked) {
  const std::string page = render_page(compiled(small_line, small_train, true),
                                       {.scenario = "S", .train_number = "1", .tail = true});
  EXPECT_NE(page.find("drawn from 0 m (km 0+000) to 10000 m (km 10+000), the tail past the route "
                      "shaded. "),
            std::string::npos);
  const pugi::xml_document profile = svg_of(page, "profile");
  EXPECT_EQ(std::string(profile.child("svg").attribute("data-to").value()), "10000");
  const pugi::xml_node tail = profile.select_node("//*[@class='tail']").node();
  // The shaded tail starts at the route's end, 3000 m, and is 7000 m wide, reaching the track's
  // end at 10000 m.
  EXPECT_EQ(std::string(tail.attribute("x").value()) + " " + tail.attribute("width").value(),
            "3000 7000");
  EXPECT_EQ(std::string(tail.child_value("title")),
            "Tail: the track past the end of the route, from 3000 m (km 3+000) to 10000 m (km "
            "10+000)");
  // With the tail drawn, the route-end mark also carries the "tail" label.
  EXPECT_EQ(texts_of(profile, "//*[@class='route-end']/text"),
            (std::vector<std::string>{"end of route", "tail"}));
  const pugi::xml_document plan = svg_of(page, "plan");
  EXPECT_EQ(text_of(plan, "//*[@class='plan-tail']/title"),
            "Tail: the track past the end of the route, 6998 m drawn");
  EXPECT_EQ(text_of(plan, "//*[@class='tail-label']"), "tail");
  EXPECT_EQ(text_of(plan, "//*[@class='route-end']/title"), "End of the route, 3000 m (km 3+000)");
}

// A route whose second progressive starts 50 m after a reading the first
// one labels, with two curves, a structure, a slowdown and an adhesion that
// changes only in the tail.
const std::string labelled_line =
    "[generale]\nlunghezza percorso, 4000\nprogressiva chilometrica uno, 0, 0, 0\n"
    "progressiva chilometrica due, 1550, -1550, 0\nprogressiva chilometrica tre, 0, 0, 0\n"
    "[curve]\ncurvad3, 1000, 400\ncurvas5, 2000, 300\n[montagne]\nmontagna, 3000, 3400, 2\n"
    "[fine]\n";
const std::string labelled_train =
    "[generale]\nvelocita, 0, 80\naderenza, 0, 100\naderenza, 6000, 90\n"
    "rallentamento, 2500, 30, 300, 0, 0, 0\n[fine]\n";

TEST(RenderPage, CurvesStructuresAndSlowdownsCarryTheirLabels) {
  const std::string page = render_page(compiled(labelled_line, labelled_train, true),
                                       {.scenario = "S", .train_number = "1"});
  const pugi::xml_document profile = svg_of(page, "profile");
  // One label per curve in route order; the curvature band gets no per-run value labels.
  EXPECT_EQ(texts_of(profile, "//*[@class='curve-label']"),
            (std::vector<std::string>{"right R 2500 m", "left R 500 m"}));
  EXPECT_TRUE(texts_of(profile, "//*[@class='band curvature']//*[@class='run-value']").empty());
  EXPECT_EQ(texts_of(profile, "//*[@class='structure-type']"), std::vector<std::string>{"type 2"});
  EXPECT_EQ(texts_of(profile, "//*[@class='slowdown-speed']"),
            std::vector<std::string>{"slowdown 30 km/h"});
}

TEST(RenderPage, KilometreAxesAboveAndBelowGiveWayAtAProgressivesStart) {
  const std::string page = render_page(compiled(labelled_line, labelled_train, true),
                                       {.scenario = "S", .train_number = "1"});
  const pugi::xml_document profile = svg_of(page, "profile");
  // 500 m apart at this width; 0+000 at 1550 m stands too near 1+500.
  const std::vector<std::string> shown{"0+000", "0+500", "1+000", "1+500",
                                       "0+500", "1+000", "1+500", "2+000"};
  // Ticks are 500 m apart. The first progressive labels 0+000 to 1+500. The second starts at 1550
  // m reading 0+000, and that tick is dropped as too near 1+500 at 1500 m. Its later ticks 0+500
  // to 2+000 follow, at 2050 m to 3550 m. Both axes show the same eight labels.
  EXPECT_EQ(texts_of(profile, "//*[@class='axis above']/*[@class='tick']/text"), shown);
  EXPECT_EQ(texts_of(profile, "//*[@class='axis below']/*[@class='tick']/text"), shown);
}

TEST(RenderPage, AnAdhesionBandOnlyWhereTheAdhesionVaries) {
  const CompiledScenario s = compiled(labelled_line, labelled_train, true);
  const auto bands = [&](const RenderRequest& request) {
    return svg_of(render_page(s, request), "profile")
        .select_nodes("//*[@class='band adhesion']")
        .size();
  };
  // Within the 4000 m route the adhesion stays at 100, so no band is drawn.
  EXPECT_EQ(bands({.scenario = "S", .train_number = "1"}), 0U);
  EXPECT_EQ(bands({.scenario = "S", .train_number = "1", .tail = true}), 1U);
  // The change to 90 at 6000 m lies in the tail, so a stretch from 5000 m with the tail holds it
  // and gets a band.
  EXPECT_EQ(bands({.scenario = "S", .train_number = "1", .from = 5000, .tail = true}), 1U);
  // From 6500 m the adhesion is 90 throughout, so it does not vary and no band is drawn.
  EXPECT_EQ(bands({.scenario = "S", .train_number = "1", .from = 6500, .to = 10000, .tail = true}),
            0U);
}

TEST(RenderPage, TheLegendNamesEveryMark) {
  const std::string page =
      render_page(compiled(small_line, small_train, true), {.scenario = "S", .train_number = "1"});
  const pugi::xml_document legend = svg_of(page, "legend");
  EXPECT_EQ(texts_of(legend, "//*[@class='key']/text"),
            (std::vector<std::string>{"end of the route", "tail: the track past the route",
                                      "montagna structure, its type", "cab-signal repetition",
                                      "slowdown, its speed", "curve: side, radius", "station area",
                                      "station", "signal", "speed-indicator board", "signboard",
                                      "slowdown start", "slowdown end", "slowdown warning",
                                      "pre-warning mark", "abbattimento point, its value"}));
  // Each swatch is drawn as the feature it stands for, so it takes its style.
  EXPECT_EQ(legend.select_nodes("//*[@class='key']/*[@data-kind]").size(), 11U);
}

TEST(RenderPage, FindingsAreListedInABoxNearTheTop) {
  const CompiledScenario s = compiled(small_line, small_train, true);
  const std::string page =
      render_page(s, {.scenario = "S",
                      .train_number = "1",
                      .findings = {"l.txt:3:1: warning: <PONTE> & more [-Wx]", "t.txt: note"}});
  const std::size_t box = page.find("<div id=\"findings\"");
  ASSERT_NE(box, std::string::npos);
  EXPECT_LT(box, page.find("<section>"));
  // The box is cut through the 6 characters of its closing div. The findings' markup characters
  // come out escaped.
  EXPECT_EQ(page.substr(box, page.find("</div>", box) + 6 - box),
            "<div id=\"findings\" role=\"alert\"><h2>What reading the descriptions found</h2>\n"
            "<ul>\n<li>l.txt:3:1: warning: &lt;PONTE&gt; &amp; more [-Wx]</li>\n"
            "<li>t.txt: note</li>\n</ul></div>");
  // With no findings there is no box at all.
  EXPECT_EQ(render_page(s, {.scenario = "S", .train_number = "1"}).find("id=\"findings\""),
            std::string::npos);
}

// The small route the README shows: its texts compile without a fault,
// and each curve is told by the side and radius it was laid with.
TEST(RenderPage, TheReadmesExampleRouteDrawsItsCurvesAsLaid) {
  int error_code = -1;
  const CompiledScenario s =
      testing::compile_in_memory(checkout_text("docs/examples/Val_Brusca_linea.txt"),
                                 checkout_text("docs/examples/Val_Brusca_2207-.txt"),
                                 {"Val_Brusca", "2207", true}, &error_code);
  // The example texts must compile with error code 0.
  EXPECT_EQ(error_code, 0);
  const std::string page = render_page(s, {.scenario = "Val_Brusca", .train_number = "2207"});
  const pugi::xml_document profile = svg_of(page, "profile");
  EXPECT_EQ(
      texts_of(profile, "//*[@class='curve-label']"),
      (std::vector<std::string>{"right R 2500 m", "left R 1000 m", "left R 5000 m", "right R 500 m",
                                "right R 1000 m", "left R 2500 m", "left R 500 m", "right R 5000 m",
                                "left R 1000 m", "right R 2500 m"}));
  // Station labels appear in route order.
  EXPECT_EQ(texts_of(profile, "//*[@data-kind='station']/text"),
            (std::vector<std::string>{"BRUSAVALLE", "CORVENTA", "PIANSALICE", "LAGO TERSINO"}));
  EXPECT_EQ(texts_of(profile, "//*[@class='slowdown-speed']"),
            std::vector<std::string>{"slowdown 60 km/h"});
}

}  // namespace
}  // namespace tracciato
