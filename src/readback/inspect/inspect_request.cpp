/*
 * Checks a view name against the fixed set of nine that inspect accepts; the empty name, which
 * selects every view, is not among them.
 */
#include "readback/inspect/inspect_request.h"

#include <array>
#include <string_view>

namespace tracciato {

bool is_inspect_view(const std::string& what) {
  static constexpr std::array<std::string_view, 9> views = {"summary",   "stations", "signals",
                                                            "slowdowns", "boards",   "profiles",
                                                            "cells",     "slots",    "plan"};
  return std::find(views.begin(), views.end(), what) != views.end();
}

}  // namespace tracciato
