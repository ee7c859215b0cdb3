#pragma once

#include <string>

#include "model/decode_compiled.h"
#include "readback/inspect/inspect_request.h"

namespace tracciato {

// For a person: the summary, stations, signals, slowdowns, boards, profiles
// and geometry, positions as route metres and kilometre readings. Control
// characters of names and texts are shown as U+FFFD (terminal_text).
std::string inspect_text(const CompiledScenario& scenario, const InspectRequest& request);

}  // namespace tracciato
