/*
 * Works out which scenario a reading command works on, then reads it. identity_of_source takes the
 * identity from the descriptions' names, the options, or the one matching scenario in the folder,
 * and its result is what read_source and paths_of_source expect. read_source either reads compiled
 * files or compiles the pair of descriptions in memory. When that compile records a fault or
 * stops, the same texts are checked for errors alone, and show_findings prints those findings on
 * standard error.
 */
#include "driver/compiled_source.h"

#include "check/check_report.h"
#include "check/check_route.h"
#include "check/warning_table.h"
#include "compile/compiled_pair.h"
#include "driver/paths_given.h"
#include "platform/path_text.h"
#include "platform/replace_file.h"

namespace tracciato {
namespace {

namespace fs = std::filesystem;

// "--scenario", "--train-number" or both, as the parts not given.
std::string options_needed(const GivenIdentity& given) {
  if (!given.scenario && !given.train_number) return "--scenario and --train-number are required";
  // With exactly one part missing, the message asks only for that part; a given scenario with no
  // number asks for --train-number.
  return given.scenario ? "--train-number is required" : "--scenario is required";
}

// A part not given matches every scenario found; a given part must equal the found one exactly.
bool fits(const ScenarioIdentity& found, const GivenIdentity& given) {
  return (!given.scenario || *given.scenario == found.scenario) &&
         (!given.train_number || *given.train_number == found.train_number);
}

// The one scenario compiled into the folder that agrees with the parts given.
ScenarioIdentity only_scenario_in(const fs::path& folder, const GivenIdentity& given,
                                  const std::string& command) {
  std::vector<std::string> names;
  // This holds the last match, which is returned only when exactly one scenario matched.
  ScenarioIdentity only;
  for (const ScenarioIdentity& found : scenarios_in(folder)) {
    if (!fits(found, given)) continue;
    names.push_back(found.scenario_file());
    only = found;
  }
  if (names.size() == 1) return only;
  // The message names the options still needed, then says why the folder cannot settle them: no
  // scenario matched, or several did.
  std::string why = command + ": " + options_needed(given) + ", as the folder " + utf8_of(folder);
  if (names.empty()) {
    why +=
        " holds no compiled scenario " +
        ScenarioIdentity{given.scenario.value_or("<NAME>"), given.train_number.value_or("<NUMBER>")}
            .scenario_file();
  } else {
    why += " holds several compiled scenarios: ";
    // Names are joined with ", " in the order scenarios_in yields them.
    for (const std::string& name : names) why += (name == names.front() ? "" : ", ") + name;
  }
  throw UserFailure(why);
}

// The errors alone: warnings are `check`'s to tell.
CheckRequest errors_only(const DescriptionPaths& texts, const ScenarioIdentity& identity) {
  CheckRequest request;
  request.line = texts.line;
  request.train = texts.train;
  request.scenario = identity.scenario;
  request.train_number = identity.train_number;
  // Every warning name is disabled, so only errors are found.
  request.disabled_warnings = warning_names();
  return request;
}

// The pair compiled once, as `compile --force` writes it; a faulty pair is
// then checked to find every fault, as `check` does.
ScenarioRead compile_descriptions(const DescriptionPaths& paths, const ScenarioIdentity& identity,
                                  PlanRead plan) {
  // Both paths are tested before either is read, so an unusable input ends in one UserFailure
  // before any reading.
  if (const auto unfit = unfit_inputs({paths.line, paths.train})) throw UserFailure(*unfit);
  const std::string line = read_file(paths.line);
  const std::string train = read_file(paths.train);
  const CompiledPair pair = compile_pair(identity, {paths.line, paths.train, &line, &train}, plan);
  ScenarioRead read;
  read.scenario = pair.scenario;
  // A compile with no diagnostic that gave a scenario returns exit_clean with no findings.
  if (!pair.outcome.diagnostic && read.scenario) return read;
  // A scenario read despite a diagnostic is still usable as far as it goes; no scenario at all,
  // with or without a diagnostic, means nothing can be drawn.
  read.status = read.scenario ? exit_fault_recorded : exit_stopped;
  // The check works on the bytes already read, so it sees the same texts the compile saw.
  read.findings = check_text_findings(errors_only(paths, identity), {line, train});
  return read;
}

}  // namespace

ScenarioIdentity identity_of_source(const CompiledSource& source, const std::string& command) {
  const GivenIdentity& given = source.given;
  // Descriptions come first: identity_of_pair settles the identity, and any part it cannot know
  // becomes a UserFailure.
  if (source.descriptions) {
    const PairIdentity pair =
        identity_of_pair(command, source.descriptions->line, source.descriptions->train, given);
    if (pair.unknown) throw UserFailure(*pair.unknown);
    return pair.identity;
  }
  // Both options given settle the identity without looking at the folder.
  if (given.scenario && given.train_number) return {*given.scenario, *given.train_number};
  // With files given, a missing part stays empty rather than being searched for in the folder.
  if (!source.files.empty()) return {given.scenario.value_or(""), given.train_number.value_or("")};
  return only_scenario_in(source.folder, given, command);
}

CompiledPaths paths_of_source(const CompiledSource& source, const ScenarioIdentity& identity) {
  // Given files are used as they are; otherwise the identity names the files inside the folder.
  return source.files.empty() ? paths_in(source.folder, identity) : paths_of(source.files);
}

ScenarioRead read_source(const CompiledSource& source, const ScenarioIdentity& identity,
                         PlanRead plan) {
  if (source.descriptions) return compile_descriptions(*source.descriptions, identity, plan);
  ScenarioRead read;
  // Reading compiled files leaves the findings empty and the status exit_clean.
  read.scenario = read_compiled(paths_of_source(source, identity));
  return read;
}

void show_findings(const ScenarioRead& read) {
  // Nothing is printed when no errors were found, which includes every read of compiled files.
  if (read.findings.diagnostics.empty()) return;
  StreamSink errors(stderr);
  write_findings_text(read.findings, errors, false);
}

}  // namespace tracciato
