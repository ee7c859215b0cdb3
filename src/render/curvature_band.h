#pragma once

#include <optional>
#include <vector>

#include "render/feature_records.h"
#include "render/polyline_simplify.h"
#include "render/stretch.h"
#include "render/svg_writer.h"

namespace tracciato {

// The profile's band of the plan's curvature `top` pixels down: the turn
// per cell, left positive, and each curve labelled with its side and
// radius. Flat, with a note, when there is no plan (`plan_points`).
SvgElement curvature_band(const std::optional<std::vector<PlanePoint>>& plan,
                          const Stretch& stretch, const FeatureRecords& records, double top);

}  // namespace tracciato
