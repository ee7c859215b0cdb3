#pragma once

#include <string>

#include "model/decode_compiled.h"
#include "readback/inspect/inspect_request.h"

namespace tracciato {

// For programs: the same content as inspect_text, and the raw records with
// their field names (cells, slots, the plan's two columns, null for an empty
// element); encoding the raw records gives back the files' bytes.
std::string inspect_json(const CompiledScenario& scenario, const InspectRequest& request);

}  // namespace tracciato
