#include "driver/command_line.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "driver/build_command.h"
#include "driver/check_command.h"
#include "driver/command_failure.h"
#include "driver/compile_command.h"
#include "driver/diff_command.h"
#include "driver/export_command.h"
#include "driver/inspect_command.h"
#include "driver/option_values.h"
#include "driver/render_command.h"

namespace tracciato {
namespace {

namespace fs = std::filesystem;

constexpr const char* exit_statuses =
    "Exit status:\n"
    "  0  done, no fault\n"
    "  1  a fault was recorded (check: an error, or a warning under --Werror)\n"
    "  2  the build stopped (no track, error 1250 or 1251); no compiled file written\n"
    "  3  a usage or input/output failure; nothing written\n";

// The built-in build writes beside the executable, as it always has.
fs::path executable_folder(const char* argv0) {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) self = fs::absolute(argv0, error);
  return self.parent_path();
}

// An option of the command line: its value, and whether it was given, after
// the command or, taken over by it, before.
struct Given {
  std::string value;
  CLI::Option* option = nullptr;
  bool taken_over = false;
  bool given() const { return taken_over || (option != nullptr && option->count() > 0); }
  std::optional<std::string> if_given() const {
    return given() ? std::optional(value) : std::nullopt;
  }
};

Given& add(CLI::App& app, Given& given, const std::string& name, const std::string& help) {
  given.option = app.add_option(name, given.value, help);
  return given;
}

void add_max_warnings(CLI::App& command, Given& given) {
  add(command, given, "--max-warnings",
      "Show at most N warnings of each name, and how many more there are; 0 shows all "
      "(default: " +
          std::to_string(default_max_warnings) + ")")
      .option->type_name("N");
}

// The options of each command as the parser fills them in, and the
// command's own options made of them.
struct BuildLine {
  CLI::App* app = nullptr;
  Given out;
  Given report;
};

struct CompileLine {
  CLI::App* app = nullptr;
  Given line;
  Given train;
  Given scenario;
  Given train_number;
  Given out;
  Given report;
  Given max_warnings;
  bool no_line_file = false;
  bool no_warnings = false;
  CompileOptions options;
};

struct ExportLine {
  CLI::App* app = nullptr;
  Given out;
  ExportOptions options;
};

struct CheckLine {
  CLI::App* app = nullptr;
  Given line;
  Given train;
  Given max_warnings;
  std::string format = "gnu";
  std::vector<std::string> warning_switches;
  CheckOptions options;
};

struct InspectLine {
  CLI::App* app = nullptr;
  Given in;
  Given scenario;
  Given train_number;
  std::vector<std::string> files;
  std::string format = "text";
  std::string what;
  std::string cells;
};

struct DiffLine {
  CLI::App* app = nullptr;
  Given scenario;
  Given train_number;
  std::vector<std::string> paths;
  std::string format = "text";
};

struct RenderLine {
  CLI::App* app = nullptr;
  Given in;
  Given scenario;
  Given train_number;
  Given output;
  Given from;
  Given to;
};

// The whole command line: the options before the command, then each command's.
struct CommandLine {
  Given early_out;
  Given early_report;
  BuildLine build;
  CompileLine compile;
  ExportLine exporter;
  CheckLine check;
  InspectLine inspect;
  DiffLine diff;
  RenderLine render;
};

CLI::App* add_command(CLI::App& app, const char* name, const char* help) {
  CLI::App* command = app.add_subcommand(name, help);
  command->allow_extras();
  command->footer(exit_statuses);
  return command;
}

void define_build(CLI::App& app, BuildLine& b) {
  b.app = add_command(app, "build", "Build the built-in Lindra - Kestova scenario");
  add(*b.app, b.out, "--out", "Existing folder for the output (default: the executable's)");
  add(*b.app, b.report, "--report", "Write the outcome as JSON into this file");
}

void define_compile(CLI::App& app, CompileLine& c) {
  c.app = add_command(app, "compile", "Compile a line and a train description");
  add(*c.app, c.line, "--line", "Line description text (required)");
  add(*c.app, c.train, "--train", "Train description text (required)");
  add(*c.app, c.scenario, "--scenario", "Scenario name, which names the files (required)");
  add(*c.app, c.train_number, "--train-number", "Train number, which names the files (required)");
  add(*c.app, c.out, "--out", "Existing folder for the compiled files (default: .)");
  c.app->add_flag("--no-line-file", c.no_line_file, "Do not write the line file");
  c.app->add_flag("-w", c.no_warnings, "Do not print warnings");
  c.app->add_flag("--force", c.options.force,
                  "Write the compiled files even when a fault is recorded");
  add(*c.app, c.report, "--report", "Write the outcome as JSON into this file");
  add_max_warnings(*c.app, c.max_warnings);
}

void define_export(CLI::App& app, ExportLine& e) {
  e.app = add_command(app, "export", "Write the built-in line and train descriptions");
  add(*e.app, e.out, "--out", "Existing folder for the texts (default: .)");
  e.app->add_flag("--force", e.options.force, "Overwrite texts of the same names");
}

void define_check(CLI::App& app, CheckLine& c) {
  c.app = add_command(app, "check",
                      "Report what compiling the descriptions records, and what looks like a "
                      "mistake");
  CheckRequest& request = c.options.request;
  add(*c.app, c.line, "--line", "Line description text (required)");
  add(*c.app, c.train, "--train", "Train description text (required)");
  c.app->add_option("--scenario", request.scenario, "Scenario name (default: S)");
  c.app->add_option("--train-number", request.train_number, "Train number (default: 1)");
  c.app->add_option("--format", c.format, "gnu (default) or json")
      ->check(CLI::IsMember({"gnu", "json"}));
  c.app->add_flag("--Werror", c.options.warnings_are_errors, "Treat warnings as errors");
  c.app->add_option("-W", c.warning_switches,
                    "-Wno-NAME turns the warning NAME off, -WNAME on again");
  add_max_warnings(*c.app, c.max_warnings);
}

void define_inspect(CLI::App& app, InspectLine& i) {
  i.app = add_command(app, "inspect", "Show what a compiled scenario holds");
  add(*i.app, i.in, "--in", "Folder of the compiled files (default: .)");
  add(*i.app, i.scenario, "--scenario", "Scenario name");
  add(*i.app, i.train_number, "--train-number", "Train number");
  i.app->add_option("--format", i.format, "text (default) or json")
      ->check(CLI::IsMember({"text", "json"}));
  i.app->add_option("--what", i.what,
                    "summary, stations, signals, slowdowns, boards, profiles, cells, slots "
                    "or plan (default: all but the raw records)");
  i.app->add_option("--cells", i.cells, "A:B, the cells to show (cells view)");
  i.app->add_option("files", i.files,
                    "The compiled files themselves, instead of --scenario and --train-number");
}

void define_diff(CLI::App& app, DiffLine& d) {
  d.app = add_command(app, "diff", "Show what differs between two compiled scenarios");
  add(*d.app, d.scenario, "--scenario", "Scenario name, with two folders");
  add(*d.app, d.train_number, "--train-number", "Train number, with two folders");
  d.app->add_option("--format", d.format, "text (default) or json")
      ->check(CLI::IsMember({"text", "json"}));
  d.app->add_option("paths", d.paths,
                    "Two folders (with --scenario and --train-number), or the files of the "
                    "first scenario followed by as many of the second");
}

void define_render(CLI::App& app, RenderLine& r) {
  r.app = add_command(app, "render", "Draw a compiled scenario as one offline HTML page");
  add(*r.app, r.in, "--in", "Folder of the compiled files (default: .)");
  add(*r.app, r.scenario, "--scenario", "Scenario name (required)");
  add(*r.app, r.train_number, "--train-number", "Train number (required)");
  add(*r.app, r.output, "-o", "The page to write (default: <NAME>_<NUMBER>.html in --in)");
  add(*r.app, r.from, "--from", "Draw from this route metre");
  add(*r.app, r.to, "--to", "Draw up to this route metre");
}

void define(CLI::App& app, CommandLine& c) {
  app.require_subcommand(0, 1);
  app.allow_extras();
  app.footer(exit_statuses);
  add(app, c.early_out, "--out", "Folder for the output of the command that follows");
  add(app, c.early_report, "--report", "Write the outcome as JSON (build, compile)");
  define_build(app, c.build);
  define_compile(app, c.compile);
  define_export(app, c.exporter);
  define_check(app, c.check);
  define_inspect(app, c.inspect);
  define_diff(app, c.diff);
  define_render(app, c.render);
}

// What the parser leaves unread: an unknown option or a stray argument.
std::optional<std::string> leftover(const CLI::App& app) {
  const std::vector<std::string> rest = app.remaining();
  if (rest.empty()) return std::nullopt;
  const std::string& first = rest.front();
  return (first.starts_with("-") ? "unknown option " : "unexpected argument ") + first;
}

// An option given before the command applies to it when the command has an
// option of that name, given only once; any other is refused.
std::optional<std::string> take_early(const Given& early, Given& own, const std::string& command,
                                      const std::string& name) {
  if (!early.given()) return std::nullopt;
  if (own.option == nullptr) return name + " does not apply to " + command;
  if (own.given()) return name + " is given both before and after " + command;
  own.value = early.value;
  own.taken_over = true;
  return std::nullopt;
}

// The first option of `required` not given, as a refusal.
std::optional<std::string> missing(const CLI::App& command,
                                   const std::vector<const Given*>& required) {
  for (const Given* option : required) {
    if (!option->given() && option->option != nullptr) {
      return command.get_name() + ": " + option->option->get_name() + " is required";
    }
  }
  return std::nullopt;
}

// The command the line names (`build` when it names none), with the
// options that may stand before it, when it has them, and those it requires.
struct Chosen {
  const CLI::App* app = nullptr;
  Given* out = nullptr;
  Given* report = nullptr;
  std::vector<const Given*> required;
};

Chosen chosen(CommandLine& c, Given& none) {
  if (c.compile.app->parsed()) {
    CompileLine& o = c.compile;
    return {o.app, &o.out, &o.report, {&o.line, &o.train, &o.scenario, &o.train_number}};
  }
  if (c.exporter.app->parsed()) return {c.exporter.app, &c.exporter.out, &none, {}};
  if (c.check.app->parsed()) return {c.check.app, &none, &none, {&c.check.line, &c.check.train}};
  if (c.inspect.app->parsed()) return {c.inspect.app, &none, &none, {}};
  if (c.diff.app->parsed()) return {c.diff.app, &none, &none, {}};
  if (c.render.app->parsed()) {
    return {c.render.app, &none, &none, {&c.render.scenario, &c.render.train_number}};
  }
  return {c.build.app, &c.build.out, &c.build.report, {}};
}

// What makes the parsed command line unusable, if anything: a word left
// unread, an option before the command that it cannot take, a required
// option not given.
std::optional<std::string> refusal(const CLI::App& app, CommandLine& c) {
  for (const CLI::App* part : std::initializer_list<const CLI::App*>{
           &app, c.build.app, c.compile.app, c.exporter.app, c.check.app, c.inspect.app,
           c.diff.app, c.render.app}) {
    if (auto rest = leftover(*part)) return rest;
  }
  Given none;
  const Chosen command = chosen(c, none);
  const std::string name = command.app->get_name();
  if (auto failure = take_early(c.early_out, *command.out, name, "--out")) return failure;
  if (auto failure = take_early(c.early_report, *command.report, name, "--report")) {
    return failure;
  }
  return missing(*command.app, command.required);
}

int build(const BuildLine& b, const char* argv0) {
  BuildOptions options;
  options.out = b.out.given() ? fs::path(b.out.value) : executable_folder(argv0);
  if (!b.report.value.empty()) options.report = b.report.value;
  return run_build_command(options);
}

int compile(CompileLine& c) {
  CompileOptions& options = c.options;
  if (c.max_warnings.given()) {
    if (auto why = read_max_warnings(c.max_warnings.value, options.max_warnings)) {
      return usage_failure(*why);
    }
  }
  options.line = c.line.value;
  options.train = c.train.value;
  options.scenario = c.scenario.value;
  options.train_number = c.train_number.value;
  if (c.out.given()) options.out = c.out.value;
  options.line_file = !c.no_line_file;
  options.warnings = !c.no_warnings;
  if (!c.report.value.empty()) options.report = c.report.value;
  return run_compile_command(options);
}

int export_texts(ExportLine& e) {
  if (e.out.given()) e.options.out = e.out.value;
  return run_export_command(e.options);
}

int check(CheckLine& c) {
  CheckRequest& request = c.options.request;
  request.max_warnings = default_max_warnings;
  if (c.max_warnings.given()) {
    if (auto why = read_max_warnings(c.max_warnings.value, request.max_warnings)) {
      return usage_failure(*why);
    }
  }
  if (auto why = read_warning_switches(c.warning_switches, request.disabled_warnings)) {
    return usage_failure(*why);
  }
  request.line = c.line.value;
  request.train = c.train.value;
  c.options.json = c.format == "json";
  return run_check_command(c.options);
}

int inspect(const InspectLine& i) {
  InspectOptions options;
  if (auto why = read_view(i.what, options.request)) return usage_failure(*why);
  if (!i.cells.empty()) {
    if (auto why = read_cells(i.cells, options.request)) return usage_failure(*why);
  }
  if (i.files.empty()) {
    if (auto why = missing(*i.app, {&i.scenario, &i.train_number})) return usage_failure(*why);
  }
  CompiledSource source;
  source.scenario = i.scenario.value;
  source.train_number = i.train_number.value;
  source.files.assign(i.files.begin(), i.files.end());
  if (i.in.given()) source.folder = i.in.value;
  options.json = i.format == "json";
  return run_inspect_command(source, options);
}

int diff(const DiffLine& d) {
  const std::vector<std::string>& paths = d.paths;
  CompiledSource a;
  CompiledSource b;
  if (paths.size() == 2) {
    if (auto why = missing(*d.app, {&d.scenario, &d.train_number})) return usage_failure(*why);
    a.folder = paths[0];
    b.folder = paths[1];
    a.scenario = b.scenario = d.scenario.value;
    a.train_number = b.train_number = d.train_number.value;
  } else if (paths.size() == 4 || paths.size() == 6) {
    const auto half = static_cast<std::ptrdiff_t>(paths.size() / 2);
    a.files.assign(paths.begin(), paths.begin() + half);
    b.files.assign(paths.begin() + half, paths.end());
  } else {
    return usage_failure("diff takes two folders, or the files of two scenarios");
  }
  return run_diff_command(a, b, DiffOptions{d.format == "json"});
}

int render(const RenderLine& r) {
  RenderOptions options;
  if (auto why = read_stretch(r.from.if_given(), r.to.if_given(), options.from, options.to)) {
    return usage_failure(*why);
  }
  if (r.output.given()) options.output = r.output.value;
  CompiledSource source;
  source.scenario = r.scenario.value;
  source.train_number = r.train_number.value;
  if (r.in.given()) source.folder = r.in.value;
  return run_render_command(source, options);
}

int dispatch(CommandLine& c, const char* argv0) {
  if (c.compile.app->parsed()) return compile(c.compile);
  if (c.exporter.app->parsed()) return export_texts(c.exporter);
  if (c.check.app->parsed()) return check(c.check);
  if (c.inspect.app->parsed()) return inspect(c.inspect);
  if (c.diff.app->parsed()) return diff(c.diff);
  if (c.render.app->parsed()) return render(c.render);
  return build(c.build, argv0);
}

}  // namespace

int run_command_line(int argc, const char* const* argv, const std::string& version) {
  CLI::App app{
      "tracciato: compiles route scenarios for the train-driving simulator.\n"
      "With no command it runs `build`."};
  app.set_version_flag("--version", version);
  CommandLine command_line;
  define(app, command_line);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? exit_clean : exit_io_or_usage;
  }
  if (const auto refused = refusal(app, command_line)) return usage_failure(*refused);
  return dispatch(command_line, argv[0]);
}

}  // namespace tracciato
