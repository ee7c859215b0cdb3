/*
 * Turns a compiled scenario and a render request into one HTML page. unfit_stretch says whether
 * the requested metres can be drawn. render_page expects a fit request; it works out the same
 * stretch and joins the head, inline style, heading, summary, findings, plan, profile, legend and
 * inline script into one string. render_stopped_page, for a compile that laid no track, gives the
 * same head and findings with nothing drawn.
 */
#include "render/render_page.h"

#include <algorithm>
#include <string_view>

#include "model/chainage.h"
#include "model/feature_counts.h"
#include "model/scenario_view.h"
#include "render/feature_records.h"
#include "render/legend.h"
#include "render/plan_geometry.h"
#include "render/plan_view.h"
#include "render/profile_view.h"
#include "render/svg_writer.h"

namespace tracciato {
namespace data {
extern const std::string_view render_page_style;
extern const std::string_view render_page_script;
}  // namespace data

namespace {

std::string summary(const ScenarioView& v, const Stretch& stretch, const FeatureRecords& r) {
  const std::string tail = stretch.shows_tail() ? ", the tail past the route shaded" : "";
  return "Route length " + std::to_string(v.route_length) + " m; drawn from " + r.at(stretch.from) +
         " to " + r.at(stretch.to) + tail + ". " + counts_text(counts_of(v)) + " on the route.";
}

// What reading the descriptions found, where the author sees it first.
std::string findings_box(const std::vector<std::string>& findings) {
  // With no findings the result is an empty string, so the page holds no empty box.
  if (findings.empty()) return {};
  std::string box =
      "<div id=\"findings\" role=\"alert\"><h2>What reading the descriptions found</h2>\n<ul>\n";
  for (const std::string& line : findings) box += "<li>" + xml_escaped(line) + "</li>\n";
  return box + "</ul></div>\n";
}

}  // namespace

std::int64_t drawable_metres(const CompiledScenario& scenario) {
  // The start of the last cell: a last cell of 1500 gives 75000 m.
  return scenario.cells.last() * 50;
}

std::int64_t route_end_metres(const CompiledScenario& scenario) {
  // A route length past the track is cut to the track's end, and one below 0 is raised to 0.
  return std::clamp<std::int64_t>(route_length(scenario.slots), 0, drawable_metres(scenario));
}

std::optional<std::string> unfit_stretch(const CompiledScenario& scenario,
                                         const RenderRequest& request) {
  const std::int64_t track_end = drawable_metres(scenario);
  // These are the same defaults render_page gives its stretch: from 0, and to the track's end with
  // the tail or to the route's end without it.
  const std::int64_t end = request.tail ? track_end : route_end_metres(scenario);
  const std::int64_t from = request.from.value_or(0);
  const std::int64_t to = request.to.value_or(end);
  const std::string past_route =
      " past the end of the route, " + std::to_string(end) + " m: --tail draws the track beyond it";
  // Only the first failing check is told. With the route ending at 68000 m and no tail, --to 70000
  // inside the track is told as past the route.
  if (from < 0) return "--from " + std::to_string(from) + " lies before the start of the route";
  if (to > track_end) {
    return "--to " + std::to_string(to) + " lies beyond the end of the track, " +
           std::to_string(track_end) + " m";
  }
  if (!request.tail && to > end) return "--to " + std::to_string(to) + " lies" + past_route;
  // This case arises only when --to is left to default: the stretch would then end at the route
  // end, so a --from there or beyond would leave it empty.
  if (!request.tail && !request.to && from >= end) {
    return "--from " + std::to_string(from) + " lies" + past_route;
  }
  if (from >= to) {
    return "--from " + std::to_string(from) + " must lie before --to " + std::to_string(to);
  }
  return std::nullopt;
}

std::string render_stopped_page(const RenderRequest& request) {
  const std::string name = xml_escaped(request.scenario + ", train " + request.train_number);
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  page += "<title>" + name + "</title>\n<style>\n";
  page += data::render_page_style;
  page += "</style>\n</head>\n<body>\n<header><h1>" + name +
          "</h1>\n<p>Nothing to draw: the compile stopped before it laid the track.</p>"
          "</header>\n";
  return page + findings_box(request.findings) + "</body>\n</html>\n";
}

std::string render_page(const CompiledScenario& scenario, const RenderRequest& request) {
  const ScenarioView view = view_of(scenario);
  const std::int64_t route_end = route_end_metres(scenario);
  // Must default exactly as unfit_stretch does, or a request it passed could draw a different
  // stretch.
  const Stretch stretch{request.from.value_or(0),
                        request.to.value_or(request.tail ? drawable_metres(scenario) : route_end),
                        route_end};
  const Chainage km(scenario.slots);
  const FeatureRecords records(km);
  std::optional<std::vector<PlanePoint>> points;
  // The plan's points are worked out once and go to both the plan view and the profile's curvature
  // band.
  if (scenario.plan) points = plan_points(*scenario.plan);
  const std::string name = xml_escaped(request.scenario + ", train " + request.train_number);
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  page += "<title>" + name + "</title>\n<style>\n";
  page += data::render_page_style;
  page += "</style>\n</head>\n<body>\n<header><h1>" + name + "</h1>\n<p>" +
          xml_escaped(summary(view, stretch, records)) + "</p></header>\n";
  page += findings_box(request.findings);
  page += "<section><h2>Plan</h2>\n";
  page += points ? plan_view(*points, view, stretch, km, records)
                 : "<p class=\"note\">No line file: the route has no plan view.</p>";
  page +=
      "\n</section>\n<section><h2>Profile</h2>\n<p class=\"hint\">Drag across the profile to "
      "zoom into a stretch; hover or tab to a feature for its record. "
      "<button id=\"reset\" type=\"button\">Reset zoom</button></p>\n";
  page += profile_view(scenario, view, points, stretch, km, records);
  page += "\n</section>\n<section><h2>Legend</h2>\n" + legend() + "\n</section>\n";
  page += "<div id=\"tooltip\" hidden></div>\n<script>\n";
  page += data::render_page_script;
  return page + "</script>\n</body>\n</html>\n";
}

}  // namespace tracciato
