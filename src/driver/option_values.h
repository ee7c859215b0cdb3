#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "readback/inspect/inspect_request.h"

namespace tracciato {

// The values of the options that take more than a word or a path. Each
// gives why its text cannot be read, as the command line tells it, or
// nullopt when it can, the value then stored.

// --max-warnings N: a whole count, digits only, 0 for no limit.
std::optional<std::string> read_max_warnings(const std::string& text, std::size_t& max_warnings);

// -W switches in the order given: "no-NAME" turns the warning NAME off,
// "NAME" on again; the last word on a name holds.
std::optional<std::string> read_warning_switches(const std::vector<std::string>& words,
                                                 std::set<std::string>& disabled);

// --what: one of the views, or all when empty.
std::optional<std::string> read_view(const std::string& what, InspectRequest& request);

// --cells "A:B", "A:" or ":B" into the request's cell range.
std::optional<std::string> read_cells(const std::string& text, InspectRequest& request);

// A place on the route as --from and --to give it: whole route metres,
// digits only ("31200"), or a kilometre reading as the line's progressives
// number it, "km+mmm" ("31+200", "-0+500"), which only the compiled
// scenario turns into route metres.
struct RoutePlace {
  std::string text;  // as given, for the messages
  std::int64_t value = 0;
  bool reading = false;
};

// The places of --from and --to, when given; from lies before to when both
// are route metres.
std::optional<std::string> read_stretch(const std::optional<std::string>& from,
                                        const std::optional<std::string>& to,
                                        std::optional<RoutePlace>& from_place,
                                        std::optional<RoutePlace>& to_place);

}  // namespace tracciato
