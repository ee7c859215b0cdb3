#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tracciato {

// The limits past which a value compiles but describes no route: most
// likely a digit too many. Each is explained in the reference's table of
// warnings, and none is reached by the built-in route.
struct PlausibleLimit {
  std::string_view what;
  std::int64_t least;
  std::int64_t most;
  std::string_view unit;
};

// The line speed of a `velocita` record, in km/h: the built-in route
// reaches 160; no line of the simulator's kind runs above 300.
inline constexpr PlausibleLimit plausible_line_speed{"a line speed", 0, 300, "km/h"};
// A gradient in per mille: the built-in route's steepest is 6; adhesion
// lines stay within 60.
inline constexpr PlausibleLimit plausible_gradient{"a gradient", -60, 60, "\xE2\x80\xB0"};
// The braked-mass percentage: the built-in train's is 115.
inline constexpr PlausibleLimit plausible_braked_mass{"a braked-mass percentage", 30, 250, "%"};
// The number of cars: the built-in train has 4.
inline constexpr PlausibleLimit plausible_cars{"a number of cars", 1, 50, ""};

inline constexpr auto plausible_limits = std::to_array<PlausibleLimit>(
    {plausible_line_speed, plausible_gradient, plausible_braked_mass, plausible_cars});

}  // namespace tracciato
