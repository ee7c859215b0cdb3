#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "lsp/description_pair.h"
#include "lsp/description_pairing.h"

namespace tracciato {

// One check of a pair, made of the texts as they stood when it was taken,
// so that it can run while the editor goes on, and be known as stale when
// a text has changed before its findings are published.
struct PairCheck {
  PairPlan plan;
  DescriptionPair pair;
  std::array<std::string, 2> uris;  // line, train; empty for a stand-in
  // Which of the two files this check speaks for: a line checked with
  // another train than its own does not (see LanguageServer).
  std::array<bool, 2> publish = {false, false};
  // Of the two paths, as OpenDocuments counts them when taken.
  std::array<std::uint64_t, 2> revisions = {0, 0};
  // The open documents' versions, for the editor to match.
  std::array<std::optional<std::int64_t>, 2> versions;
};

// What the check found: each file's Diagnostic[], or why it could not run.
struct CheckedPair {
  PairCheck check;
  std::array<nlohmann::json, 2> diagnostics;
  std::optional<std::string> failure;
};

// Runs check on the pair's texts, as `tracciato check` does with its
// defaults: every warning on, the first 50 of each name shown.
CheckedPair run_pair_check(PairCheck check);

}  // namespace tracciato
