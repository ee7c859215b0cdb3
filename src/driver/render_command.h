#pragma once

#include <filesystem>
#include <optional>

#include "driver/compiled_source.h"
#include "driver/option_values.h"
#include "render/render_page.h"

namespace tracciato {

// tracciato render: the compiled scenario drawn as one HTML page, written
// to `output` or to <NAME>_<NUMBER>.html in the source folder. A pair of
// descriptions is drawn as far as it was read, its faults listed on the
// page; a compile that stopped leaves nothing to draw, and no page.
struct RenderOptions {
  std::optional<std::filesystem::path> output;
  std::optional<RoutePlace> from;  // the order of route metres is checked as
  std::optional<RoutePlace> to;    // they are read, readings and fit here
  bool tail = false;               // draw the track past the route's length
  // Draw again whenever an input changes, until interrupted; the page then
  // reloads itself, and a compile that stopped draws a page that says so.
  bool watch = false;
};
int run_render_command(const CompiledSource& source, const RenderOptions& options);

}  // namespace tracciato
