#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/track_plan.h"

namespace tracciato {

// The track plan as the line description draws it, without its points:
// the rows it has, and the runs of metres drawn so far, each with the
// curvature it turns by. A route of a thousand kilometres is a few
// thousand runs, not two million elements, so a compile holds this and
// the line file's writer integrates the points as it streams them (see
// PlanPoints).
//
// Rows 0 and 1 are the route's first two points, set by start(); the runs
// then cover rows 2 .. next_row() - 1, one after the other; the rows after
// stay empty.
class PlanCourse {
 public:
  // One run of drawn metres, ending at `last_row`, after the run before.
  struct Run {
    std::int64_t last_row;
    double curvature;  // in 1/m; 0 runs straight
  };

  explicit PlanCourse(std::int64_t last_row) : rows_(last_row + 1 > 0 ? last_row + 1 : 0) {}

  std::int64_t last_row() const { return rows_ - 1; }
  // The first row not drawn yet: 0 before start(), then 2 and on.
  std::int64_t next_row() const { return next_row_; }
  std::span<const Run> runs() const { return runs_; }

  // Draws the first two points. False when the plan has no row for metre 1.
  bool start();
  // Draws rows next_row() .. last_row along the curvature, once start() has
  // drawn the first two points. The caller keeps within the plan's rows.
  void draw_to(std::int64_t last_row, double curvature);

 private:
  std::int64_t rows_;
  std::int64_t next_row_ = 0;
  std::vector<Run> runs_;
};

// One element of the plan as the line file holds it.
struct PlanElement {
  PlanTag tag;
  double value;
};

// The elements of one column of a course, row 0 first, each point from the
// two before it: P(q) = P(q - 1) + d, turned by the run's curvature k,
// where d = P(q - 1) - P(q - 2). The step is not renormalised. Both columns
// are integrated on every pass, as each turns the other, with the same
// arithmetic in the same order, so a column read alone has the bytes of one
// read beside the other.
class PlanPoints {
 public:
  PlanPoints(const PlanCourse& course, int column)
      : runs_(course.runs()), drawn_end_(course.next_row()), column_(column) {}

  PlanElement next() {
    const std::int64_t row = row_++;
    if (row >= drawn_end_) return {PlanTag::empty, 0.0};
    if (row < 2) return first_point(row);
    if (row > runs_[run_].last_row) ++run_;
    step(runs_[run_].curvature);
    return {PlanTag::real, column_ == 0 ? x1_ : y1_};
  }

 private:
  // The origin, then one metre along column 1.
  PlanElement first_point(std::int64_t row) const {
    return {PlanTag::integer, row == 1 && column_ == 1 ? 1.0 : 0.0};
  }
  void step(double k) {
    const double dx = x1_ - x0_;
    const double dy = y1_ - y0_;
    const double x = k == 0.0 ? x1_ + dx : x1_ + dx + k * dy;
    const double y = k == 0.0 ? y1_ + dy : y1_ + dy - k * dx;
    x0_ = x1_;
    x1_ = x;
    y0_ = y1_;
    y1_ = y;
  }

  std::span<const PlanCourse::Run> runs_;
  std::int64_t drawn_end_;
  int column_;
  std::int64_t row_ = 0;
  std::size_t run_ = 0;
  // The two points before the next: rows 0 and 1 to start with.
  double x0_ = 0.0;
  double x1_ = 0.0;
  double y0_ = 0.0;
  double y1_ = 1.0;
};

// The whole plan of a course, for callers that look rows up at will.
TrackPlan whole_plan(const PlanCourse& course);

}  // namespace tracciato
