#pragma once

#include "model/chainage.h"
#include "render/stretch.h"
#include "render/svg_writer.h"

namespace tracciato {

// The profile's kilometre axis `y` pixels down, above the bands or below
// them: a tick at every 100 m of the line's own reading, carrying it; those
// at the step the width leaves room for are shown, and the page script
// picks again as it zooms. Below the bands a tick's grid line runs up
// across `grid_height` pixels of them.
enum class AxisSide { above, below };
SvgElement kilometre_axis(const Stretch& stretch, const Chainage& km, double y, AxisSide side,
                          double grid_height);

}  // namespace tracciato
