#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "model/scenario_identity.h"

namespace tracciato {

// The scenario name and train number as the command line gives them, each
// left out or not.
struct GivenIdentity {
  std::optional<std::string> scenario;
  std::optional<std::string> train_number;
};

// The identity a pair of descriptions compiles under: each part the option
// gives, else the one their names give, <NAME>_linea.txt and
// <NAME>_<NUMBER>-.txt; the scenario from either name, which must agree
// when both give one.
struct PairIdentity {
  ScenarioIdentity identity;
  // Why a part is unknown, naming the option that `command` needs; the
  // identity is whole when this is nullopt.
  std::optional<std::string> unknown;
};
PairIdentity identity_of_pair(const std::string& command, const std::filesystem::path& line,
                              const std::filesystem::path& train, const GivenIdentity& given);

}  // namespace tracciato
