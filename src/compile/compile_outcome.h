#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/scenario_model.h"
#include "platform/diagnostic.h"

namespace tracciato {

// How a compile ended: it ran to its end (a fault recorded or not), or a
// reserved place was taken (1250, 1251), or there was no track to compile.
enum class CompileEnd { ran, place_taken, no_track };

// A compile's end and the diagnostic that tells it, the same for `compile`
// and `check`.
struct CompileOutcome {
  CompileEnd end = CompileEnd::ran;
  std::string stopped;       // "1250", "1251" or "no track"; empty when it ran
  std::string stop_message;  // the stop's own words, as " Errore n. 1250"
  // The recorded fault, or the one a taken place names; for no track without
  // a recorded fault, the stop's words.
  std::optional<Diagnostic> diagnostic;
};

// Runs `compile`, a compile of `model`, and gives how it ended. Any other
// failure passes through.
CompileOutcome compile_outcome(const ScenarioModel& model, const std::function<void()>& compile);

}  // namespace tracciato
