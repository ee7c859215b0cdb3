/*
 * Reads the train description into the scenario model: tokens are skipped up to the one holding
 * "[generale]", then each record keyword names one or more train records, read in the table's
 * order. Quantities and clock values go into slots, speed and adhesion become profiles filled cell
 * by cell, and signals, slowdowns, abbattimento points and stations are laid in the cells and
 * marked in the source map. A record beyond the track leaves the loop so finish still runs the
 * profiles on; a placement or station fault closes the source and returns with the fault recorded.
 * Stations take consecutive slots from slot::first_station.
 */
#include "describe/train_reader.h"

#include <array>
#include <limits>

#include "describe/keywords.h"
#include "describe/signal_placement.h"
#include "describe/station_placement.h"
#include "describe/vocabulary.h"
#include "model/error_record.h"
#include "model/low_bits.h"
#include "model/rounding.h"

namespace tracciato {
namespace {

// A speed limit is stored in units of 5 km/h.
std::uint8_t speed_units(std::int32_t speed) {
  // Half-even division by 5: 152 km/h gives 30, 1277 gives 255 and -2 gives 0, while 1278 (256) or
  // -3 (-1) throws.
  const std::int64_t units = round_half_even_div(speed, 5);
  if (units < 0 || units > 255) {
    throw ReadFailure("the speed " + std::to_string(speed) + " km/h does not fit the speed limit");
  }
  return static_cast<std::uint8_t>(units);
}

// Adhesion is stored unscaled, its low 8 bits.
std::uint8_t adhesion_value(std::int32_t value) {
  return low_8(value);
}

class TrainReader {
 public:
  explicit TrainReader(ReadingContext& context) : c_(context), model_(context.model()) {}

  ReadOutcome read() {
    c_.open(c_.sources().train_text);
    FieldReader& f = c_.fields();
    // An empty source throws with a default LineColumn, since no token gives it a place.
    if (f.at_end()) throw ReadFailure("the train description is empty", LineColumn{});
    while (!f.at_end()) {
      // Every token before the one holding "[generale]", in any case, is preamble; that token ends
      // the loop, so records are read only after it.
      const bool opens = contains_any_case(c_.read_token(), "[generale]");
      c_.preamble_read(opens);
      if (opens) break;
    }
    while (c_.next_record_keyword(RecordPlace::train)) {
      // Returned means a fault is recorded and the source closed, so finish is skipped; leave
      // means a record lay beyond the track and only finish remains.
      const Next next = read_records(c_.token());
      if (next == Next::returned) return ReadOutcome::returned;
      if (next == Next::leave) break;
    }
    finish();
    return ReadOutcome::go_on;
  }

 private:
  Next read_records(const std::string& token) {
    // One keyword can name several train records; each named one reads its own fields in turn, in
    // the table's order rather than the keyword's.
    const NamedRecords named(RecordPlace::train, token);
    c_.keyword_read(RecordPlace::train, named.first());
    for (const RecordEntry& entry : records_of(RecordPlace::train)) {
      if (!named.has(entry.record)) continue;
      // The first outcome other than Next::record ends this keyword, leaving its later named
      // records unread.
      if (const Next n = read_record(entry.record); n != Next::record) return n;
    }
    return Next::record;
  }

  Next read_record(Record record) {
    FieldReader& f = c_.fields();
    SlotRecord& quantities = model_.slots[slot::quantities];
    SlotRecord& train = model_.slots[slot::train_header];
    switch (record) {
      case Record::braked_mass:
        // The quantities slot keeps braked mass in area_start and the car count in position, as
        // the field table notes.
        quantities.area_start = f.i32();
        c_.values_read(record);
        return Next::record;
      case Record::cars:
        quantities.position = f.i32();
        c_.values_read(record);
        return Next::record;
      case Record::speed:
        return read_profile(speed_);
      case Record::adhesion:
        return read_profile(adhesion_);
      case Record::clock:
        // Clock hours, minutes and seconds go into num_c, num_d and num_e of the train header
        // slot, beside the sand in num_a.
        train.num_c = f.i16();
        train.num_d = f.i16();
        train.num_e = f.i16();
        c_.values_read(record);
        return Next::record;
      case Record::sand:
        train.num_a = f.i16();
        c_.values_read(record);
        return Next::record;
      case Record::signal:
        return read_signal();
      case Record::slowdown:
        return read_slowdown();
      case Record::abbattimento:
        return read_abbattimento();
      case Record::station:
        return read_station();
      default:
        return Next::record;  // not a train record
    }
  }

  // Error 15: the record lies beyond the track; the end processing follows.
  bool beyond_track(std::int32_t p, LineColumn at, std::int64_t margin = 100) {
    if (c_.within_track(p, margin)) return false;
    // The error keeps the record's position; the reason names the last cell to compare it with.
    c_.record(ErrorCode::beyond_track, p, at);
    model_.fault.reason = "the track's last cell is " + std::to_string(c_.last_cell());
    return true;
  }

  Next stop(ErrorCode code, std::int32_t position, LineColumn at) {
    // The source is closed before the error is recorded; callers write the reason and notes
    // afterwards.
    c_.close_and_delete();
    c_.record(code, position, at);
    return Next::returned;
  }
  Next stop(ErrorCode code, LineColumn at) {
    c_.close_and_delete();
    c_.record(code, at);
    return Next::returned;
  }

  // After a signal or a slowdown, a fault in the error record stops the
  // reading with the record's position: the fault of its own placement, or
  // one the line half left (error 15), which then keeps its own diagnostic.
  Next stop_after_placement(bool placed, std::int32_t position, LineColumn at) {
    c_.close_and_delete();
    if (!placed) {
      c_.place_placement_fault(at);
      return Next::returned;
    }
    // Something was laid, so the error already in the model is not this record's own; its position
    // is replaced by this record's and a note points here.
    model_.error_position = position;
    model_.fault.notes.push_back(
        {c_.locate(at),
         "reading of the train description stopped at this record because of "
         "the fault above; the error record takes its position, " +
             std::to_string(position) + " m"});
    return Next::returned;
  }

  // A profile over the cells: from each record's cell on, the cells up to
  // the next record's take the record's value.
  struct Profile {
    // The TrackCell byte this profile writes, and the conversion applied to a record's value when
    // its cells are filled.
    std::uint8_t TrackCell::*field;
    std::uint8_t (*stored)(std::int32_t value);
    std::int64_t reach;  // a record's fill stops beyond U + reach
    Record record;       // for an observer
    // cursor is the next cell to fill; last is the latest record's value, written into cells up to
    // the next record's cell.
    std::int64_t cursor = 0;
    std::int32_t last = 0;  // no defined value before the first record: 0
  };

  Next read_profile(Profile& profile) {
    FieldReader& f = c_.fields();
    const std::int32_t p = f.i32();
    const LineColumn at = f.last_field();
    const std::int32_t value = f.i32();
    if (beyond_track(p, at)) return Next::leave;
    c_.values_read(profile.record);
    // A record at 1000 m has k = 20: cells from the cursor to 19 take the previous record's value,
    // and this value starts at cell 20 when the next record or finish fills on. The do loop writes
    // one cell even when the cursor is already at or past k; at k = 0 nothing is filled and this
    // value simply replaces the one before.
    const std::int64_t k = round_half_even_div(p, 50);
    c_.position_read(at, p, k, profile.record);
    if (k > 0) {
      do {
        // The reach bounds the fill: the speed profile (-1) stops once the cursor passes U - 1,
        // adhesion (0) once it passes U.
        if (profile.cursor > c_.last_cell() + profile.reach) break;
        fill(profile);
      } while (profile.cursor < k);
    }
    profile.last = value;
    return Next::record;
  }

  void fill(Profile& profile) {
    // Conversion happens at fill time, so a speed that does not fit 8 bits throws only when the
    // next record or finish fills its cells.
    const std::uint8_t stored = profile.stored(profile.last);
    // A cell the array does not hold is skipped, yet the cursor still advances.
    if (TrackCell* cell = c_.cells().find(profile.cursor)) cell->*profile.field = stored;
    ++profile.cursor;
  }

  Next read_signal() {
    FieldReader& f = c_.fields();
    SignalRecord r;
    r.posizione = f.i32();
    const LineColumn at = f.last_field();
    // All ten fields are read before the track check, in the order the field table lists them.
    for (std::int32_t* value :
         {&r.sx, &r.s1, &r.s2, &r.s3, &r.rapp, &r.dx, &r.d1, &r.d2, &r.d3, &r.tempo}) {
      *value = f.i32();
    }
    if (beyond_track(r.posizione, at)) return Next::leave;
    c_.values_read(Record::signal);
    c_.position_read(at, r.posizione, point_cell(r.posizione), Record::signal);
    const bool placed = memo_segnale(model_, r);
    // Only a laid signal is marked in the source map.
    if (placed) c_.lay(point_cell(r.posizione), at, "a signal");
    if (model_.error_code > 0) return stop_after_placement(placed, r.posizione, at);
    return Next::record;
  }

  Next read_slowdown() {
    FieldReader& f = c_.fields();
    SlowdownRecord r;
    r.x = f.i32();
    const LineColumn at = f.last_field();
    r.v = f.i32();
    r.l = f.i32();
    const LineColumn length_at = f.last_field();
    // length_at is kept so a clash of the end point, which the length places, can point at the
    // length field.
    for (std::int32_t* value : {&r.f_tt, &r.f_ta, &r.d_v}) *value = f.i32();
    if (beyond_track(r.x, at)) return Next::leave;
    c_.values_read(Record::slowdown);
    c_.position_read(at, r.x, point_cell(r.x), Record::slowdown);
    const LaidSlowdown laid = memo_rallentamento(model_, r);
    lay_slowdown(laid, at);
    if (model_.error_code == 0) return Next::record;
    // Everything the record asked for was laid, so the error in the model comes from before this
    // record.
    if (laid.whole(r)) return stop_after_placement(true, r.x, at);
    return refuse_slowdown(r, laid.cells, at, length_at);
  }

  // A slowdown point found its cell taken: the fault names that point and
  // points at the field that put it there, the length for the end point.
  Next refuse_slowdown(const SlowdownRecord& r, const SlowdownCells& cells, LineColumn at,
                       LineColumn length_at) {
    // The end point's clash points at the length field; every other clash points at the position
    // field.
    const bool at_end = model_.error_code == number_of(ErrorCode::slowdown_end_taken);
    const Next next = stop_after_placement(false, r.x, at_end ? length_at : at);
    // Written after the stop, this reason replaces any reason already stored, naming the clashing
    // point and its cell.
    model_.fault.reason = slowdown_clash(model_, r, cells);
    return next;
  }

  // Marks the cells a slowdown laid in the source map.
  void lay_slowdown(const LaidSlowdown& laid, LineColumn at) {
    // Nothing is marked unless the points were laid, and the marks only when they were laid too.
    if (!laid.points) return;
    const SlowdownCells& cells = laid.cells;
    c_.lay(cells.end, at, "a slowdown end point");
    c_.lay(cells.start, at, "a slowdown start point");  // after the end: it may share its cell
    if (cells.warning) c_.lay(*cells.warning, at, "a slowdown warning point");
    if (!laid.marks) return;
    for (std::int64_t k = 1; k <= pre_warning_marks; ++k) {
      c_.lay(cells.mark(k), at, "a pre-warning mark");
    }
  }

  Next read_abbattimento() {
    FieldReader& f = c_.fields();
    const std::int32_t p = f.i32();
    const LineColumn at = f.last_field();
    const std::int32_t w = f.i32();
    if (beyond_track(p, at)) return Next::leave;
    c_.values_read(Record::abbattimento);
    // No offset is added: 1025 m gives cell 20 under half-even rounding of 20.5.
    const std::int64_t i = round_half_even_div(p, 50);
    c_.position_read(at, p, i, Record::abbattimento);
    // A null cell means the cell could not be claimed; the source is closed and the placement
    // fault placed at this record.
    TrackCell* cell = claim_free_cell(model_, i, ErrorCode::abbattimento_cell_taken, p);
    if (cell == nullptr) {
      c_.close_and_delete();
      c_.place_placement_fault(at);
      return Next::returned;
    }
    // A positive value is kept in its low 16 bits; zero or a negative value lays the kind without
    // a value.
    if (w > 0) {
      cell->kind = cell_kind::abbattimento;
      cell->value1 = low_16(w);
    } else {
      cell->kind = cell_kind::abbattimento_without_value;
    }
    c_.lay(i, at, "an abbattimento point");
    return Next::record;
  }

  Next read_station() {
    FieldReader& f = c_.fields();
    // The slot is written in place as fields are read; station_slot_ advances only once every
    // check has passed.
    const int n = station_slot_;
    SlotRecord& s = model_.slots[static_cast<std::size_t>(n)];
    s.position = f.i32();
    const LineColumn at = f.last_field();
    // Stations get a margin of 800 instead of the default 100.
    if (beyond_track(s.position, at, 800)) return Next::leave;
    // Each check runs before the fields after it are read: a position of 1025 m stops here with
    // the kind still unread.
    if (s.position % 50 != 0) return stop(ErrorCode::station_off_grid, s.position, at);
    c_.position_read(at, s.position, point_cell(s.position), Record::station);
    s.kind = f.u8();
    const std::int32_t length = f.i32();
    const LineColumn length_at = f.last_field();
    if (length % 100 != 0) return stop(ErrorCode::station_length_off_grid, s.position, length_at);
    read_station_values(s);
    c_.values_read(Record::station, s.name);
    // Only the station in slot::first_station counts as first.
    set_station_area(s, length, n == slot::first_station);
    lay_station_boards(c_.cells(), s);
    // Kinds from 25 up lay no stop cell and skip the check of error 24.
    if (lays_stop_cell(s) && !lay_stop_cell(s, n, at)) return Next::returned;
    // The spacing check needs this station's area, so it follows the area, the boards and the stop
    // cell; the room check follows the slot's advance.
    if (!spaced_from_the_one_before(s, n, at)) return Next::returned;
    // Kept for the note of a later spacing fault, which points at the station before it.
    previous_station_at_ = at;
    ++station_slot_;
    return room_for_the_next_station(at) ? Next::record : Next::returned;
  }

  // The fields after the length, which the simulator reads as they stand.
  void read_station_values(SlotRecord& s) {
    FieldReader& f = c_.fields();
    s.flag_a = f.u8();
    s.flag_b = f.u8();
    s.extend_end = f.u8();
    s.num_a = f.i16();
    s.num_b = f.i16();
    s.byte_a = f.u8();
    s.num_c = f.i16();
    s.num_d = f.i16();
    s.num_e = f.i16();
    s.byte_b = f.u8();
    s.time_s = read_timetable_time();
    s.name = f.text();
  }

  // Error 24: the stop cell must lie beyond cell 1.
  bool lay_stop_cell(const SlotRecord& s, int slot_index, LineColumn at) {
    const std::int64_t stop_cell = stop_cell_of(s);
    // An area ending at 75 m or 125 m gives round(1.5) or round(2.5) = 2, so stop cell 1 and a
    // refusal; 150 m gives cell 2 and passes.
    if (stop_cell <= 1) {
      stop(ErrorCode::stop_cell_too_early, at);
      model_.fault.reason = "its area ends at " + std::to_string(s.area_end) +
                            " m, which puts the stop in cell " + std::to_string(stop_cell);
      return false;
    }
    lay_stop_cell(stop_cell, slot_index, at);
    return true;
  }

  // Error 22: from the second station on, 350 m between areas.
  bool spaced_from_the_one_before(const SlotRecord& s, int n, LineColumn at) {
    const std::int32_t previous_end = model_.slots[static_cast<std::size_t>(n - 1)].area_end;
    // The previous slot is read even for the first station, whose check it skips. With the
    // previous area ending at 1150 m, a start at 1500 passes and one at 1450 fails.
    if (n == slot::first_station || std::int64_t{s.area_start} - 350 >= previous_end) return true;
    stop(ErrorCode::stations_too_close, s.position, at);
    model_.fault.reason = "its area starts at " + std::to_string(s.area_start) + " m";
    model_.fault.notes.push_back(
        {c_.locate(previous_station_at_),
         "the station before it ends its area at " + std::to_string(previous_end) + " m"});
    return false;
  }

  // Error 10: the stations' slots must stay below the signboards' texts.
  bool room_for_the_next_station(LineColumn at) {
    // The check follows the slot's advance, so the station just read keeps its slot while the
    // fault stops the reading.
    if (station_slot_ < c_.signboard_slot()) return true;
    stop(ErrorCode::too_many_stations, at);
    model_.fault.reason =
        "the stations' slots have reached " + std::to_string(station_slot_) + ", and the line's " +
        std::to_string(slot::first_signboard - c_.signboard_slot()) +
        " signboard texts take slots " + std::to_string(c_.signboard_slot() + 1) + " to 80";
    return false;
  }

  // The stop cell replaces whatever the line laid there.
  void lay_stop_cell(std::int64_t stop_cell, int slot_index, LineColumn at) {
    TrackCell* cell = c_.cells().find(stop_cell);
    if (cell == nullptr) return;
    // The context is told of the replaced cell before it is overwritten.
    if (cell->kind != cell_kind::empty) c_.stop_cell_replaces(at, stop_cell);
    cell->kind = cell_kind::stop;
    // value1 links the stop to the station's slot.
    cell->value1 = static_cast<std::int16_t>(slot_index);
    c_.lay(stop_cell, at, "a station stop");
  }

  // Hours, minutes and seconds, in seconds.
  std::int32_t read_timetable_time() {
    FieldReader& f = c_.fields();
    const std::int64_t hours = f.i32();
    const std::int64_t minutes = f.i32();
    const std::int64_t seconds = f.i32();
    // Summed in 64 bits: 13 h 5 min 0 s gives 47100 s, and a sum past 32 bits throws instead of
    // wrapping.
    return checked_32(hours * 3600 + minutes * 60 + seconds, "the timetable time");
  }

  void finish() {
    c_.close_and_delete();
    // Both profiles run on to the end of the track, never past cell U.
    const std::int64_t fill_end = c_.last_cell() - 2;
    for (Profile* profile : {&speed_, &adhesion_}) {
      do {
        if (profile->cursor > c_.last_cell()) break;
        fill(*profile);
      } while (profile->cursor < fill_end);
    }
  }

  ReadingContext& c_;
  ScenarioModel& model_;
  // The speed limit stops before cell U; adhesion may reach it.
  Profile speed_{&TrackCell::speed_limit, speed_units, -1, Record::speed};
  Profile adhesion_{&TrackCell::adhesion, adhesion_value, 0, Record::adhesion};
  // Stations fill slots upward from here, kept below c_.signboard_slot() by
  // room_for_the_next_station.
  int station_slot_ = slot::first_station;
  LineColumn previous_station_at_;
};

}  // namespace

ReadOutcome read_train_description(ReadingContext& context) {
  return TrainReader(context).read();
}

}  // namespace tracciato
