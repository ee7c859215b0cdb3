/*
 * Tests run_telling_failures, which runs a command body and returns its status, or turns a thrown
 * failure into a status, one "tracciato: " line on standard error and the same text handed to
 * before_telling. The run helper captures all three into Told. FailureTelling's work and
 * fault_prefix shape the message only for failures that are not user failures.
 */
#include "driver/command_failure.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "platform/io_failure.h"

namespace tracciato {
namespace {

struct Told {
  int status = 0;
  std::string line;   // on standard error
  std::string heard;  // by before_telling
};

Told run(const std::function<int()>& body, FailureTelling telling = {}) {
  Told told;
  // run replaces any before_telling the caller set, so heard always records what was told.
  telling.before_telling = [&told](const std::string& what) { told.heard = what; };
  ::testing::internal::CaptureStderr();
  told.status = run_telling_failures(body, telling);
  told.line = ::testing::internal::GetCapturedStderr();
  return told;
}

TEST(CommandFailure, ACommandThatEndsItselfIsLeftAlone) {
  // A status the body returns passes through unchanged even when it reports a fault, and nothing
  // is printed or heard.
  const Told told = run([] { return static_cast<int>(exit_fault_recorded); });
  EXPECT_EQ(told.status, exit_fault_recorded);
  EXPECT_EQ(told.line, "");
  EXPECT_EQ(told.heard, "");
}

TEST(CommandFailure, AUserFailureIsToldInItsWordsWithItsStatus) {
  // The three parts of the IoFailure are joined with ": ".
  const Told io = run([]() -> int { throw IoFailure("r.json", "cannot write", "no space"); });
  EXPECT_EQ(io.status, exit_io_or_usage);
  EXPECT_EQ(io.line, "tracciato: r.json: cannot write: no space\n");
  EXPECT_EQ(io.heard, "r.json: cannot write: no space");

  const Told stopped = run([]() -> int { throw UserFailure("stopped", exit_stopped); });
  EXPECT_EQ(stopped.status, exit_stopped);
  EXPECT_EQ(stopped.line, "tracciato: stopped\n");
}

TEST(CommandFailure, OtherFailuresNameTheWorkOrTheirKind) {
  FailureTelling telling;
  telling.work = "read the compiled files";
  telling.fault_prefix = "the build failed: ";
  // For bad_alloc the message is "not enough memory to" followed by work.
  const Told memory = run([]() -> int { throw std::bad_alloc(); }, telling);
  EXPECT_EQ(memory.status, exit_io_or_usage);
  EXPECT_EQ(memory.line, "tracciato: not enough memory to read the compiled files\n");

  // Other standard exceptions give fault_prefix followed by what(), both printed and heard.
  const Told other = run([]() -> int { throw std::length_error("a text too long"); }, telling);
  EXPECT_EQ(other.status, exit_io_or_usage);
  EXPECT_EQ(other.line, "tracciato: the build failed: a text too long\n");
  EXPECT_EQ(other.heard, "the build failed: a text too long");

  // With no work set the default phrase "finish the command" is used.
  const Told by_default = run([]() -> int { throw std::bad_alloc(); });
  EXPECT_EQ(by_default.line, "tracciato: not enough memory to finish the command\n");
}

}  // namespace
}  // namespace tracciato
