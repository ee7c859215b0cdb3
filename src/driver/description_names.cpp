/*
 * Works out the scenario name and train number a pair of descriptions compiles under, from the
 * options and the files' names. Each part comes from its option first, else from the names. The
 * first part that cannot be known sets the message, so a missing scenario is told before a missing
 * train number.
 */
#include "driver/description_names.h"

#include "platform/path_text.h"

namespace tracciato {
namespace {

// The forms of the names, as the messages show them.
std::string line_form() {
  return "<NAME>" + std::string(line_text_ending);
}
std::string train_form() {
  return "<NAME>_<NUMBER>" + std::string(train_text_ending);
}

std::string name_of(const std::filesystem::path& path) {
  return utf8_of(path.filename());
}

// What a description's name gives, when it is of the form of `kind`.
std::optional<NamedFile> named_as(const std::filesystem::path& path, ScenarioFileKind kind) {
  auto named = named_file(name_of(path));
  // A name of the other kind counts as not named, so a train text given in the line's place gives
  // nothing as a line.
  if (named && named->kind != kind) named.reset();
  return named;
}

}  // namespace

PairIdentity identity_of_pair(const std::string& command, const std::filesystem::path& line,
                              const std::filesystem::path& train, const GivenIdentity& given) {
  const auto of_line = named_as(line, ScenarioFileKind::line_text);
  const auto of_train = named_as(train, ScenarioFileKind::train_text);
  PairIdentity pair;
  const auto refuse = [&](const char* option, const std::string& because) {
    // Only the first refusal is kept; later ones leave the message as it is.
    if (!pair.unknown) pair.unknown = command + ": " + option + " is required, as " + because;
  };
  if (given.scenario) {
    pair.identity.scenario = *given.scenario;
  } else if (of_line && of_train && of_line->scenario != of_train->scenario) {
    refuse("--scenario", name_of(line) + " and " + name_of(train) + " name two scenarios, " +
                             of_line->scenario + " and " + of_train->scenario);
  } else if (of_line || of_train) {
    // When only one name is of its form, that name alone gives the scenario.
    pair.identity.scenario = of_line ? of_line->scenario : of_train->scenario;
  } else {
    refuse("--scenario", "neither " + name_of(line) + " is named " + line_form() + " nor " +
                             name_of(train) + " " + train_form());
  }
  if (given.train_number) {
    pair.identity.train_number = *given.train_number;
  } else if (of_train) {
    pair.identity.train_number = of_train->train_number;
  } else {
    refuse("--train-number", name_of(train) + " is not named " + train_form());
  }
  return pair;
}

}  // namespace tracciato
