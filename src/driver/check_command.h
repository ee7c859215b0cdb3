#pragma once

#include <filesystem>
#include <optional>

#include "check/check_route.h"

namespace tracciato {

// tracciato check: what compiling the descriptions would record, and what
// looks like a mistake, printed and never written anywhere.
struct CheckOptions {
  CheckRequest request;  // the texts, their identity, the warnings off and shown
  bool json = false;
  bool warnings_are_errors = false;
  // Check again whenever a description changes, until interrupted.
  bool watch = false;
  // The `_carte.txt` text --carte names; else, when the identity is the
  // descriptions' own (options or names), the one beside the train's.
  std::optional<std::filesystem::path> papers_text;
  bool identity_known = false;
};
int run_check_command(const CheckOptions& options);

}  // namespace tracciato
