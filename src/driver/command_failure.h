#pragma once

#include <functional>
#include <string>

#include "platform/user_failure.h"

namespace tracciato {

// Tells a usage or input/output failure in one line, "tracciato: WHAT", and
// gives its exit status.
int usage_failure(const std::string& what);

// Tells a notice of a command that writes, "tracciato: WHAT", as what an
// output transaction mended in a folder before it wrote there.
void show_notice(const std::string& text);

// How a command tells the failure that ends it.
struct FailureTelling {
  // What the command was doing, for "not enough memory to WORK".
  std::string work = "finish the command";
  // Put before the words of a failure that is not the user's to mend.
  std::string fault_prefix;
  // Hears the line before it is told: to take the wait word off, or to leave
  // a report of the failure in place of an earlier one.
  std::function<void(const std::string&)> before_telling;
};

// Runs `body`, which gives the command's exit status. A failure that ends
// it, the user's (UserFailure) or not, is told in one line instead, and the
// failure's exit status given: every command ends in a line and a status,
// never in an abort.
int run_telling_failures(const std::function<int()>& body, const FailureTelling& telling = {});

}  // namespace tracciato
