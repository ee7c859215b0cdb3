#pragma once

#include <optional>

#include "compile/compile_outcome.h"
#include "describe/memorizza_dati.h"
#include "model/decode_compiled.h"
#include "model/scenario_identity.h"

namespace tracciato {

// A pair of descriptions compiled as `compile --force` writes it, the files
// written into memory and read back by the decoders that read them from
// the disk: what a command shows of the pair is what its files would hold.
struct CompiledPair {
  CompileOutcome outcome;  // a fault recorded, or the stop
  // What the files hold, the line file included; none when the compile
  // stopped, or left no track file.
  std::optional<CompiledScenario> scenario;
};

// Whether the plan is read back too. The driver's papers need none, and the
// plan alone grows with the route: without it, memory stays flat.
enum class PlanRead { decoded, skipped };

// Throws EncodingError for an identity the code page cannot hold, IoFailure
// for a text that cannot be read.
CompiledPair compile_pair(const ScenarioIdentity& identity, const DescriptionSources& sources,
                          PlanRead plan = PlanRead::decoded);

// What the files of a compiled model hold, as the decoders read them from
// its images in memory; none when it left no track file. `compile --papers`
// draws the papers from this, as every command reads the files it wrote.
std::optional<CompiledScenario> compiled_scenario_of(const ScenarioModel& model,
                                                     PlanRead plan = PlanRead::decoded);

}  // namespace tracciato
