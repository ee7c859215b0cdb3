/*
 * Builds a check request from a pair's paths, scenario and train number, then checks the pair's
 * texts and turns what it finds into each file's diagnostics.
 */
#include "lsp/pair_check.h"

#include <exception>
#include <utility>

#include "check/check_route.h"
#include "lsp/published_diagnostics.h"

namespace tracciato {

CheckedPair run_pair_check(PairCheck check) {
  CheckedPair checked{std::move(check), {nlohmann::json::array(), nlohmann::json::array()}, {}};
  // The pair is read from the moved-in copy, because `check` itself has been moved from.
  const DescriptionPair& pair = checked.check.pair;
  CheckRequest request;
  request.line = pair.line.path;
  request.train = pair.train.path;
  request.scenario = pair.scenario;
  request.train_number = pair.train_number;
  request.max_warnings = default_max_warnings;
  try {
    const ShownFindings found = check_text_findings(request, {pair.line.text, pair.train.text});
    checked.diagnostics = published_diagnostics(found, pair, checked.check.uris);
  } catch (const std::exception& failure) {
    // If the check or the conversion throws, both diagnostics arrays stay empty and only the
    // failure message is returned.
    checked.failure = failure.what();
  }
  return checked;
}

}  // namespace tracciato
