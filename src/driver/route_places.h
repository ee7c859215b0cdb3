#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "driver/option_values.h"
#include "model/decode_compiled.h"

namespace tracciato {

// The route metres of --from and --to, once the scenario is read: a
// kilometre reading is the first route metre of the track that reads it
// (where a progressive jumps back, a reading is met twice). Why a reading
// the track never shows, or a stretch of readings in the wrong order,
// cannot be drawn; nullopt when the metres are set.
std::optional<std::string> route_metres(const CompiledScenario& scenario,
                                        const std::optional<RoutePlace>& from,
                                        const std::optional<RoutePlace>& to,
                                        std::optional<std::int64_t>& from_metres,
                                        std::optional<std::int64_t>& to_metres);

}  // namespace tracciato
