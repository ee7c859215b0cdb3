#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "driver/compiled_source.h"
#include "render/render_page.h"

namespace tracciato {

// tracciato render: the compiled scenario drawn as one HTML page, written
// to `output` or to <NAME>_<NUMBER>.html in the source folder.
struct RenderOptions {
  std::optional<std::filesystem::path> output;
  std::optional<std::int64_t> from;  // route metres; the stretch's order is checked
  std::optional<std::int64_t> to;    // as it is read, its fit to the track here
};
int run_render_command(const CompiledSource& source, const RenderOptions& options);

}  // namespace tracciato
