/*
 * Encodes the three compiled files into a caller's sink through a ByteWriter, and produces whole
 * in-memory images by writing into a StringSink. Slots and cells are written field by field in a
 * fixed order, and the decoder reads them back in the same order, so the writer and the decoder
 * must change together. The line plan is written column-major, in runs sized to the writer's
 * buffer. One template serves both a PlanCourse and a TrackPlan held whole; each supplies, per
 * column, an object whose next() yields the elements.
 */
#include "model/compiled_files.h"

#include <algorithm>
#include <bit>
#include <span>

#include "model/byte_writer.h"

namespace tracciato {
namespace {

// This field order is the layout of a slot record, and read_slot reads the same fields in the same
// order. The name is written as a 16-bit byte count followed by its bytes.
void write_slot(ByteWriter& out, const SlotRecord& s) {
  out.u8(s.kind);
  out.i32(s.area_start);
  out.i32(s.area_end);
  out.i32(s.position);
  out.u8(s.flag_a);
  out.text(s.name);
  out.i16(s.num_a);
  out.i16(s.num_b);
  out.i16(s.num_c);
  out.i16(s.num_d);
  out.i16(s.num_e);
  out.u8(s.byte_a);
  out.u8(s.byte_b);
  out.u8(s.extend_end);
  out.u8(s.flag_b);
  out.i32(s.time_s);
}

// A cell takes 1 + 4×2 + 6 = 15 bytes, the size the decoder divides a track file by. Adding or
// reordering a field here changes that size.
void write_cell(ByteWriter& out, const TrackCell& c) {
  out.u8(c.kind);
  out.i16(c.value1);
  out.i16(c.value2);
  out.i16(c.value3);
  out.i16(c.value4);
  out.u8(c.timer);
  out.u8(c.approach);
  out.u8(c.montagna_type);
  out.u8(c.speed_limit);
  out.u8(c.gradient);
  out.u8(c.adhesion);
}

// The plan's elements, a run of rows at a time, column 0's rows then
// column 1's: 2 bytes of tag, then 8 of a double or 2 of an integer, or
// nothing for an empty element. `column_elements(column)` gives an object
// whose next() yields that column's elements, row 0 first.
template <typename ColumnElements>
void write_plan_elements(std::int64_t last_row, ColumnElements column_elements, ByteSink& sink) {
  // The widest element is a 2-byte tag plus an 8-byte double, so each run reserves 10 bytes per
  // row and takes as many rows as the writer's capacity holds. Narrower elements use less, and
  // close_span receives the point where the bytes actually stopped.
  constexpr std::size_t widest = 10;
  constexpr std::size_t rows_per_run = ByteWriter::capacity / widest;
  // A last row of -1 gives zero rows, so no run opens and only finish() runs.
  const auto rows = static_cast<std::size_t>(last_row + 1 > 0 ? last_row + 1 : 0);
  ByteWriter out(sink);
  for (int column = 0; column < 2; ++column) {
    // Each column gets a fresh element source, so column 1 starts again at row 0 after all of
    // column 0's rows.
    auto elements = column_elements(column);
    for (std::size_t first = 0; first < rows; first += rows_per_run) {
      const std::size_t end = std::min(rows, first + rows_per_run);
      char* bytes = out.open_span((end - first) * widest);
      for (std::size_t row = first; row < end; ++row) {
        const PlanElement e = elements.next();
        switch (e.tag) {
          case PlanTag::real:
            ByteWriter::put<2>(bytes, static_cast<std::uint16_t>(PlanTag::real));
            ByteWriter::put<8>(bytes + 2, std::bit_cast<std::uint64_t>(e.value));
            bytes += 10;
            break;
          case PlanTag::integer:
            ByteWriter::put<2>(bytes, static_cast<std::uint16_t>(PlanTag::integer));
            // The integer keeps its 16-bit two's-complement form: -3 is written as 0xFFFD.
            ByteWriter::put<2>(bytes + 2,
                               static_cast<std::uint16_t>(static_cast<std::int16_t>(e.value)));
            bytes += 4;
            break;
          case PlanTag::empty:
            ByteWriter::put<2>(bytes, static_cast<std::uint16_t>(PlanTag::empty));
            bytes += 2;
            break;
        }
      }
      out.close_span(bytes);
    }
  }
  out.finish();
}

// A held plan's column, row by row.
class HeldColumn {
 public:
  HeldColumn(const TrackPlan& plan, int column)
      : tags_(plan.tags(column)), values_(plan.values(column)) {}
  PlanElement next() {
    // There is no bound check here. The method relies on the plan's tag and value spans holding at
    // least last_row()+1 entries, since write_plan_elements asks each column for exactly that
    // many.
    const std::size_t row = row_++;
    return {tags_[row], values_[row]};
  }

 private:
  std::span<const PlanTag> tags_;
  std::span<const double> values_;
  std::size_t row_ = 0;
};

}  // namespace

void write_line_file(const PlanCourse& plan, ByteSink& sink) {
  write_plan_elements(
      plan.last_row(), [&plan](int column) { return PlanPoints(plan, column); }, sink);
}

void write_line_file(const TrackPlan& plan, ByteSink& sink) {
  write_plan_elements(
      plan.last_row(), [&plan](int column) { return HeldColumn(plan, column); }, sink);
}

void write_scenario_file(const SlotTable& slots, ByteSink& sink) {
  ByteWriter out(sink);
  for (const SlotRecord& s : slots) write_slot(out, s);
  out.finish();
}

void write_track_file(const CellArray& cells, ByteSink& sink) {
  ByteWriter out(sink);
  for (const TrackCell& c : cells.all()) write_cell(out, c);
  out.finish();
}

std::string line_file_image(const PlanCourse& plan) {
  StringSink image;
  write_line_file(plan, image);
  return std::move(image.bytes());
}

std::string line_file_image(const TrackPlan& plan) {
  StringSink image;
  write_line_file(plan, image);
  return std::move(image.bytes());
}

std::string scenario_file_image(const SlotTable& slots) {
  StringSink image;
  write_scenario_file(slots, image);
  return std::move(image.bytes());
}

std::string track_file_image(const CellArray& cells) {
  StringSink image;
  write_track_file(cells, image);
  return std::move(image.bytes());
}

}  // namespace tracciato
