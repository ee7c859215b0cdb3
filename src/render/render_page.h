#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/decode_compiled.h"

namespace tracciato {

// What `tracciato render` draws: the scenario's name and train number for
// the heading, and the route metres to draw (the whole route by default,
// the tail past it only when asked).
struct RenderRequest {
  std::string scenario = {};
  std::string train_number = {};
  std::optional<std::int64_t> from = {};
  std::optional<std::int64_t> to = {};
  // Draw the tail past the route's length too, shaded as what it is.
  bool tail = false;
  // What reading the descriptions found, each as the one formatter prints
  // it, listed on the page: a faulty pair is drawn as far as it was read.
  std::vector<std::string> findings = {};
};

// The route metres a page can draw: 0 to U·50, the start of the last cell.
std::int64_t drawable_metres(const CompiledScenario& scenario);

// Where the route ends and its tail begins: the route length, within the
// track.
std::int64_t route_end_metres(const CompiledScenario& scenario);

// Why the request's stretch cannot be drawn (it is empty, reversed, beyond
// the track, or in the tail when the tail is not asked for), or nullopt.
std::optional<std::string> unfit_stretch(const CompiledScenario& scenario,
                                         const RenderRequest& request);

// The whole page: one self-contained HTML file, its SVG, style and script
// inline, nothing fetched. The request's stretch must be fit.
std::string render_page(const CompiledScenario& scenario, const RenderRequest& request);

// The page of a compile that stopped (`render --watch` keeps the author's
// page up to date even then): the heading and the request's findings.
std::string render_stopped_page(const RenderRequest& request);

}  // namespace tracciato
