#include "driver/compile_run.h"

#include <cstdio>
#include <utility>

#include "compile/compile_outcome.h"
#include "driver/command_failure.h"
#include "driver/report.h"
#include "model/error_record.h"
#include "platform/diagnostic.h"
#include "platform/path_text.h"
#include "platform/replace_file.h"
#include "platform/status_line.h"
#include "platform/usable_path.h"

namespace tracciato {
namespace {

namespace fs = std::filesystem;

void show(const Diagnostic& d) {
  (void)std::fputs(format_diagnostic(d).c_str(), stderr);
}

// A stop is told in the order each has always been: a taken place by its
// error number first, no track after the fault recorded before it.
void tell_stop(const CompileOutcome& outcome, const ScenarioModel& model) {
  if (outcome.end == CompileEnd::place_taken) {
    show_message(outcome.stop_message);
    if (outcome.diagnostic) show(*outcome.diagnostic);
    return;
  }
  if (const auto recorded = diagnose(model)) show(*recorded);
  show_notice(outcome.stop_message);
}

// What a compile and its commit leave: the report, and the fault the
// compile recorded when a refusal takes its place in the report.
struct Committed {
  BuildReport report;
  std::optional<Diagnostic> recorded;
  bool refused = false;
};

// The compile and its commit: what the report says of it.
Committed compile_and_commit(const CompileRun& run, StatusLine& status) {
  OutputTransaction output(run.plan.folders(), [&status](const std::string& text) {
    status.note("tracciato: " + text);
  });
  Committed done;
  BuildReport& report = done.report;
  StagedFiles staged;
  const CompileOutcome outcome = compile_outcome(*run.model, [&] { staged = run.compile(output); });
  if (outcome.end != CompileEnd::ran) {
    status.clear();
    tell_stop(outcome, *run.model);
    report.stopped = outcome.stopped;
  }
  report.files = std::move(staged.names);
  report.diagnostic = outcome.diagnostic;
  // What stopped the writing is what the report tells.
  if (staged.refusal) {
    done.recorded = std::exchange(report.diagnostic, std::move(staged.refusal));
    done.refused = true;
  }
  report.error_code = run.model->error_code;
  report.error_position = run.model->error_position;
  if (run.report) output.stage(*run.report).write(report_json(report));
  output.commit();
  if (run.after_commit) run.after_commit();
  return done;
}

void tell_written(const CompileRun& run, const Committed& done, StatusLine& status) {
  const BuildReport& report = done.report;
  if (done.refused) {
    status.finish(papers_refused_summary(run.folder));
    if (done.recorded) show(*done.recorded);
  } else {
    std::vector<std::string> written = run.also_written;
    written.insert(written.end(), report.files.begin(), report.files.end());
    status.finish(written_summary(written, run.folder));
  }
  if (report.diagnostic) show(*report.diagnostic);
  if (run.show_warnings) run.show_warnings();
}

}  // namespace

int run_and_report(const CompileRun& run) {
  StatusLine status;
  status.show_wait();
  Committed done;
  FailureTelling telling;
  telling.work = "compile the descriptions";
  // Not a fault of the descriptions: still one line and a status, no abort.
  telling.fault_prefix = "the build failed: ";
  telling.before_telling = [&](const std::string& what) {
    status.clear();
    report_failure(run.report, what);
  };
  const int failed = run_telling_failures(
      [&] {
        done = compile_and_commit(run, status);
        return static_cast<int>(exit_clean);
      },
      telling);
  if (failed != exit_clean) return failed;
  if (done.report.stopped) return exit_stopped;
  tell_written(run, done, status);
  return done.report.error_code == 0 && !done.refused ? exit_clean : exit_fault_recorded;
}

std::string written_summary(const std::vector<std::string>& files, const fs::path& folder) {
  if (files.empty()) {
    return "Nothing written to " + utf8_of(folder) +
           ": a fault was recorded (--force writes the compiled files anyway)";
  }
  std::string text = "Written to " + utf8_of(folder) + ":";
  for (const std::string& f : files) text += " " + f;
  return text;
}

std::string papers_refused_summary(const fs::path& folder) {
  return "Nothing written to " + utf8_of(folder) + ": the driver's papers cannot be drawn";
}

std::optional<int> unfit_report(const std::optional<fs::path>& report) {
  if (!report) return std::nullopt;
  if (const auto why = unfit_output(*report)) {
    return usage_failure(report->string() + ": " + *why);
  }
  return std::nullopt;
}

void report_failure(const std::optional<fs::path>& report_path, const std::string& what) {
  if (!report_path) return;
  BuildReport report;
  report.stopped = "input/output";
  report.diagnostic.emplace();
  report.diagnostic->message = what;
  try {
    replace_file(*report_path, report_json(report), show_notice);
  } catch (const std::exception&) {
  }
}

}  // namespace tracciato
