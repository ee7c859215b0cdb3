/*
 * Resolves --from and --to into route metres once the scenario is compiled. Route metres pass
 * through unchanged. A reading is mapped through the chainage of the scenario's slots to its first
 * route metre up to the drawable end. The order of a pair is checked here only when a reading is
 * involved.
 */
#include "driver/route_places.h"

#include "model/chainage.h"
#include "render/render_page.h"

namespace tracciato {
namespace {

std::optional<std::string> metres_of(const std::string& name, const RoutePlace& place,
                                     const CompiledScenario& scenario,
                                     std::optional<std::int64_t>& metres) {
  if (!place.reading) {
    metres = place.value;
    return std::nullopt;
  }
  const Chainage km(scenario.slots);
  const std::int64_t end = drawable_metres(scenario);
  // This is empty when no metre up to `end` reads the value. The message then gives the readings
  // at the track's start and end for comparison.
  metres = km.first_metre(place.value, end);
  if (metres) return std::nullopt;
  return name + " " + place.text + ": no metre of the track reads km " + place.text +
         "; it reads km " + km.at(0) + " at its start and km " + km.at(end) + " at its end";
}

// A place as the order's message shows it: a reading with its route metre.
std::string shown(const RoutePlace& place, std::int64_t metres) {
  // A reading found at metre 31450 shows as "31+200 (route metre 31450)", while route metres show
  // as given.
  return place.reading ? place.text + " (route metre " + std::to_string(metres) + ")" : place.text;
}

}  // namespace

std::optional<std::string> route_metres(const CompiledScenario& scenario,
                                        const std::optional<RoutePlace>& from,
                                        const std::optional<RoutePlace>& to,
                                        std::optional<std::int64_t>& from_metres,
                                        std::optional<std::int64_t>& to_metres) {
  // --from is resolved first; when it fails, to_metres is left unset.
  if (from) {
    if (auto why = metres_of("--from", *from, scenario, from_metres)) return why;
  }
  if (to) {
    if (auto why = metres_of("--to", *to, scenario, to_metres)) return why;
  }
  // Route metres alone were put in order as they were read.
  if (from && to && (from->reading || to->reading) && *from_metres >= *to_metres) {
    // Readings are shown with their metres, so an order that looks right in km but not in metres
    // can be seen.
    return "--from " + shown(*from, *from_metres) + " must lie before --to " +
           shown(*to, *to_metres);
  }
  return std::nullopt;
}

}  // namespace tracciato
