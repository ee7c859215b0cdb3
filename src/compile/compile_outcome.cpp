#include "compile/compile_outcome.h"

#include "compile/errors.h"
#include "model/error_record.h"

namespace tracciato {

// Sorts a compile's end by the exception thrown, so compile and check report it alike; exceptions
// of other types propagate.
CompileOutcome compile_outcome(const ScenarioModel& model, const std::function<void()>& compile) {
  CompileOutcome outcome;
  try {
    compile();
    outcome.diagnostic = diagnose(model);
  } catch (const BuildStopped& stop) {
    outcome.end = CompileEnd::place_taken;
    outcome.stopped = stop.code();
    outcome.stop_message = stop.what();
    if (!stop.detail().message.empty()) outcome.diagnostic = stop.detail();
  } catch (const NoTrack& stop) {
    outcome.end = CompileEnd::no_track;
    outcome.stopped = "no track";
    outcome.stop_message = stop.what();
    outcome.diagnostic = diagnose(model);
    // With no recorded fault, the stop's own words become the diagnostic, so a no-track end always
    // carries one.
    if (!outcome.diagnostic) {
      outcome.diagnostic.emplace();
      outcome.diagnostic->message = stop.what();
    }
  }
  return outcome;
}

}  // namespace tracciato
