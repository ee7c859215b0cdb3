#pragma once

#include <string>

#include "model/scenario_model.h"
#include "platform/byte_sink.h"

namespace tracciato {

// The three compiled files, written straight from the model into a sink.
// The line file's points are integrated as they are written.
void write_line_file(const PlanCourse& plan, ByteSink& sink);
// The same encoding of a plan held whole, as a decoder gives it back.
void write_line_file(const TrackPlan& plan, ByteSink& sink);
void write_scenario_file(const SlotTable& slots, ByteSink& sink);
void write_track_file(const CellArray& cells, ByteSink& sink);

// The same bytes, whole in memory.
std::string line_file_image(const PlanCourse& plan);
std::string line_file_image(const TrackPlan& plan);
std::string scenario_file_image(const SlotTable& slots);
std::string track_file_image(const CellArray& cells);

}  // namespace tracciato
