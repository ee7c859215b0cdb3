/*
 * Reads the command line with CLI11 and runs the one command it names. Each command is a
 * subcommand whose value options are kept by name in a Command, while the options given before the
 * command (--out, --report) belong to the top-level app. After parsing, refusal checks in turn for
 * words left unread, for early options the chosen command cannot take and for required options not
 * given. Only then does dispatch turn the option texts into the command's own options and run it.
 * With no command named, the built-in build runs.
 */
#include "driver/command_line.h"

#include <CLI/CLI.hpp>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "driver/build_command.h"
#include "driver/check_command.h"
#include "driver/command_failure.h"
#include "driver/compile_command.h"
#include "driver/diff_command.h"
#include "driver/diff_sides.h"
#include "driver/export_command.h"
#include "driver/inspect_command.h"
#include "driver/lsp_command.h"
#include "driver/option_values.h"
#include "driver/papers_command.h"
#include "driver/render_command.h"
#include "platform/executable_folder.h"
#include "platform/path_text.h"

namespace tracciato {
namespace {

// The footer of the top-level help and, unless add_command is given another, of each command's
// help.
constexpr const char* exit_statuses =
    "Exit status:\n"
    "  0  done, no fault\n"
    "  1  a fault was recorded (check: an error, or a warning under --Werror)\n"
    "  2  the build stopped (no track, error 1250 or 1251); no compiled file written\n"
    "  3  a usage or input/output failure; nothing written\n";

// The commands that read a compiled scenario, or compile a pair of
// descriptions in memory to read it.
constexpr const char* readback_exit_statuses =
    "Exit status:\n"
    "  0  done, no fault\n"
    "  1  a fault was recorded in --line/--train: shown or drawn as far as read, the\n"
    "     faults on standard error (render: on the page too); diff: or something differs\n"
    "  2  the compile of --line/--train stopped (no track, error 1250 or 1251); nothing\n"
    "     shown or drawn\n"
    "  3  a usage or input/output failure; nothing written\n";

// compile adds what --papers brings to the statuses of every command.
std::string compile_exit_statuses() {
  // compile's statuses are the shared ones plus the one line that --papers adds.
  return std::string(exit_statuses) +
         "  1  also with --papers when the papers cannot be drawn: nothing written\n";
}

// The command that writes the papers alone.
constexpr const char* papers_exit_statuses =
    "Exit status:\n"
    "  0  done, the two papers written\n"
    "  1  a fault was recorded in --line/--train, shown on standard error, or the papers\n"
    "     cannot be drawn; nothing written\n"
    "  2  the compile stopped (no track, error 1250 or 1251); nothing written\n"
    "  3  a usage or input/output failure; nothing written\n";

// An option of the command line that takes a value: the value, and whether
// it was given, after the command or, taken over by it, before.
struct Given {
  // Filled with the option's text by the parser, or copied from the early option by take_early.
  std::string value;
  CLI::Option* option = nullptr;
  bool taken_over = false;
  // An option the command never added, whose option pointer is null, counts as given only when it
  // was taken over from before the command.
  bool given() const { return taken_over || (option != nullptr && option->count() > 0); }
  // An empty optional when the option was not given, so a given empty text stays distinguishable
  // from an absent one.
  std::optional<std::string> if_given() const {
    return given() ? std::optional(value) : std::nullopt;
  }
};

// The command line's part for one command, and its options that take a
// value by name ("--line"), as the parser fills them in.
class Command {
 public:
  // app, parsed and add all go through app_, so define must be called before any of them.
  void define(CLI::App* app) { app_ = app; }
  CLI::App& app() const { return *app_; }
  bool parsed() const { return app_->parsed(); }

  Given& add(const std::string& name, const std::string& help) {
    Given& given = options_[name];  // a map's values stay where they are
    // The parser writes the option's text into given.value through the reference that add_option
    // keeps.
    given.option = app_->add_option(name, given.value, help);
    return given;
  }
  // nullptr when the command has no option of that name.
  Given* find(const std::string& name) {
    const auto found = options_.find(name);
    return found == options_.end() ? nullptr : &found->second;
  }
  // Uses at, so reading a name the command never added throws std::out_of_range; each caller reads
  // only names its own command defines.
  const Given& operator[](const std::string& name) const { return options_.at(name); }

 private:
  CLI::App* app_ = nullptr;
  std::map<std::string, Given> options_;
};

void add_max_warnings(Command& command) {
  // The value stays text here; compile and check read it later with read_max_warnings.
  command
      .add("--max-warnings",
           "Show at most N warnings of each name, and how many more there are; 0 shows all "
           "(default: " +
               std::to_string(default_max_warnings) + ")")
      .option->type_name("N");
}

// What each command takes beyond its options with values, and the
// command's own options made of them.
struct CompileLine {
  Command command;
  // These flags turn parts off; compile inverts them into options.line_file and options.warnings.
  bool no_line_file = false;
  bool no_warnings = false;
  CompileOptions options;
};

struct PapersLine {
  Command command;
  PapersOptions options;
};

struct ExportLine {
  Command command;
  ExportOptions options;
};

struct CheckLine {
  Command command;
  std::string format = "gnu";
  // Each -W occurrence appends its value here, and read_warning_switches turns the list into the
  // disabled warnings.
  std::vector<std::string> warning_switches;
  CheckOptions options;
};

struct InspectLine {
  Command command;
  std::vector<std::string> files;
  std::string format = "text";
  // what and cells stay empty unless given, and inspect reads cells only when it is non-empty.
  std::string what;
  std::string cells;
};

struct DiffLine {
  Command command;
  std::vector<std::string> paths;
  std::string format = "text";
};

struct LspLine {
  Command command;
  bool stdio = false;  // the one transport: taken, as editors pass it
};

struct RenderLine {
  Command command;
  bool tail = false;
  bool watch = false;
};

// The whole command line: the options before the command, then each command's.
struct CommandLine {
  // The top-level app's own options, the ones given before any command.
  Command early;
  Command build;
  CompileLine compile;
  PapersLine papers;
  // Named exporter because export is a reserved word in C++.
  ExportLine exporter;
  CheckLine check;
  InspectLine inspect;
  DiffLine diff;
  RenderLine render;
  LspLine lsp;
};

// Each command's help ends with its exit statuses, the shared ones unless the caller gives others.
CLI::App* add_command(CLI::App& app, const char* name, const char* help,
                      const std::string& statuses = exit_statuses) {
  CLI::App* command = app.add_subcommand(name, help);
  // Words this command cannot read are kept in remaining() instead of failing the parse, so
  // refusal reports them in the program's own one-line form.
  command->allow_extras();
  command->footer(statuses);
  return command;
}

// The descriptions a reading command compiles in memory, in place of
// compiled files; `suffix` tells the second side of diff.
void add_descriptions(Command& command, const std::string& suffix, const std::string& side) {
  // With suffix "2" these become --line2 and --train2, diff's second scenario.
  command.add("--line" + suffix, "Line description to compile in memory" + side);
  command.add("--train" + suffix, "Train description to compile in memory" + side);
}

// build reads only --out and --report; their values come from after the command or, when taken
// over, from before it.
void define_build(CLI::App& app, Command& b) {
  b.define(add_command(app, "build", "Build the built-in Lindra - Kestova scenario"));
  b.add("--out", "Existing folder for the output (default: the executable's)");
  b.add("--report", "Write the outcome as JSON into this file");
}

// The options of compile and papers that name the descriptions, the files
// and the folder they go to.
void add_pair_and_names(Command& command, const std::string& written) {
  command.add("--line", "Line description text (required)");
  command.add("--train", "Train description text (required)");
  command.add("--scenario",
              "Scenario name, which names the files (default: from the names "
              "<NAME>_linea.txt and <NAME>_<NUMBER>-.txt)");
  command.add("--train-number",
              "Train number, which names the files (default: from <NAME>_<NUMBER>-.txt)");
  command.add("--out", "Existing folder for the " + written + " (default: .)");
}

void add_papers_text(Command& command) {
  command.add("--carte",
              "The papers text to draw the papers with (default: <NAME>_<NUMBER>_carte.txt "
              "beside the train description, when it exists)");
}

// compile's footer adds the --papers status to the shared ones.
void define_compile(CLI::App& app, CompileLine& c) {
  Command& command = c.command;
  command.define(add_command(app, "compile", "Compile a line and a train description",
                             compile_exit_statuses()));
  add_pair_and_names(command, "compiled files");
  // Flags are bound straight to their bool fields; only options that take a value go through
  // Command.
  command.app().add_flag("--no-line-file", c.no_line_file, "Do not write the line file");
  command.app().add_flag("-w", c.no_warnings, "Do not print warnings");
  command.app().add_flag("--force", c.options.force,
                         "Write the compiled files even when a fault is recorded");
  command.app().add_flag("--papers", c.options.papers,
                         "Write the driver's train card and slowdown order too");
  add_papers_text(command);
  command.add("--report", "Write the outcome as JSON into this file");
  add_max_warnings(command);
}

void define_papers(CLI::App& app, PapersLine& p) {
  p.command.define(add_command(app, "papers",
                               "Write the driver's train card and slowdown order of a line and "
                               "a train description",
                               papers_exit_statuses));
  add_pair_and_names(p.command, "papers");
  add_papers_text(p.command);
}

void define_export(CLI::App& app, ExportLine& e) {
  e.command.define(add_command(
      app, "export", "Write the built-in line and train descriptions and their papers text"));
  e.command.add("--out", "Existing folder for the texts (default: .)");
  e.command.app().add_flag("--force", e.options.force, "Overwrite texts of the same names");
}

void define_check(CLI::App& app, CheckLine& c) {
  c.command.define(add_command(app, "check",
                               "Report what compiling the descriptions records, and what looks "
                               "like a mistake"));
  CLI::App& command = c.command.app();
  c.command.add("--line", "Line description text (required)");
  c.command.add("--train", "Train description text (required)");
  c.command.add("--scenario", "Scenario name (default: from the file names, else S)");
  c.command.add("--train-number", "Train number (default: from the train's name, else 1)");
  // A value outside the list fails the parse itself and ends through the ParseError path of
  // run_command_line.
  command.add_option("--format", c.format, "gnu (default) or json")
      ->check(CLI::IsMember({"gnu", "json"}));
  command.add_flag("--Werror", c.options.warnings_are_errors, "Treat warnings as errors");
  command.add_flag("--watch", c.options.watch,
                   "Check again whenever either description changes, until Ctrl-C");
  // Each -W occurrence appends its value to warning_switches.
  command.add_option("-W", c.warning_switches,
                     "-Wno-NAME turns the warning NAME off, -WNAME on again");
  add_papers_text(c.command);
  add_max_warnings(c.command);
}

// inspect reads a compiled scenario from --in, from positional files or from descriptions compiled
// in memory; which of these applies is settled after parsing.
void define_inspect(CLI::App& app, InspectLine& i) {
  i.command.define(
      add_command(app, "inspect", "Show what a compiled scenario holds", readback_exit_statuses));
  CLI::App& command = i.command.app();
  i.command.add("--in", "Folder of the compiled files (default: .)");
  i.command.add("--scenario", "Scenario name (default: the one compiled into --in)");
  i.command.add("--train-number", "Train number (default: the one compiled into --in)");
  add_descriptions(i.command, "", ", instead of compiled files");
  command.add_option("--format", i.format, "text (default) or json")
      ->check(CLI::IsMember({"text", "json"}));
  command.add_option("--what", i.what,
                     "summary, stations, signals, slowdowns, boards, profiles, cells, slots "
                     "or plan (default: all but the raw records)");
  command.add_option("--cells", i.cells, "A:B, the cells to show (cells view)");
  // Positional words after the options are collected here, so they are not left over for refusal.
  command.add_option("files", i.files,
                     "The compiled files themselves, instead of --in: the scenario file (.sim) "
                     "alone, its partners beside it, or two or three files");
}

// diff has no --in: its two scenarios come from descriptions, with or without the suffix, or from
// the positional paths.
void define_diff(CLI::App& app, DiffLine& d) {
  d.command.define(add_command(app, "diff", "Show what differs between two compiled scenarios",
                               readback_exit_statuses));
  d.command.add("--scenario", "Scenario name, with folders (default: the one in each)");
  d.command.add("--train-number", "Train number, with folders (default: the one in each)");
  add_descriptions(d.command, "", ", as the first scenario");
  add_descriptions(d.command, "2", ", as the second scenario");
  d.command.app()
      .add_option("--format", d.format, "text (default) or json")
      ->check(CLI::IsMember({"text", "json"}));
  d.command.app().add_option("paths", d.paths,
                             "The scenarios not given by descriptions, in order: each a folder "
                             "or a scenario file (.sim); or the files of the first scenario "
                             "followed by as many of the second");
}

void define_render(CLI::App& app, RenderLine& r) {
  r.command.define(add_command(app, "render", "Draw a compiled scenario as one offline HTML page",
                               readback_exit_statuses));
  const std::array<std::pair<const char*, const char*>, 6> options = {{
      {"--in", "Folder of the compiled files (default: .)"},
      {"--scenario", "Scenario name (default: the one compiled into --in, or from the names)"},
      {"--train-number", "Train number (default: the one compiled into --in, or from the names)"},
      {"-o", "The page to write (default: <NAME>_<NUMBER>.html in --in)"},
      {"--from", "Draw from this route metre (31200) or kilometre reading (31+200)"},
      {"--to", "Draw up to this route metre (31200) or kilometre reading (31+200)"},
  }};
  // All six take a value, so each one goes through Command like any other option.
  for (const auto& [name, help] : options) r.command.add(name, help);
  add_descriptions(r.command, "", ", instead of compiled files");
  r.command.app().add_flag("--tail", r.tail, "Draw the track past the route's length too");
  r.command.app().add_flag("--watch", r.watch,
                           "Draw again whenever an input changes, until Ctrl-C; the page "
                           "reloads itself");
}

void define_lsp(CLI::App& app, LspLine& l) {
  l.command.define(add_command(app, "lsp",
                               "Serve an editor the language server protocol for the two "
                               "descriptions, on standard input and output"));
  l.command.app().add_flag("--stdio", l.stdio,
                           "Speak over standard input and output (the default, and the only way)");
}

void define(CLI::App& app, CommandLine& c) {
  // At most one command may be named; with none, dispatch runs build.
  app.require_subcommand(0, 1);
  // Unknown words are left for refusal here too, as in each command.
  app.allow_extras();
  app.footer(exit_statuses);
  c.early.define(&app);
  // Each early option takes a value and is moved onto the chosen command by take_early.
  c.early.add("--out", "Folder for the output of the command that follows");
  c.early.add("--report", "Write the outcome as JSON (build, compile)");
  define_build(app, c.build);
  define_compile(app, c.compile);
  define_papers(app, c.papers);
  define_export(app, c.exporter);
  define_check(app, c.check);
  define_inspect(app, c.inspect);
  define_diff(app, c.diff);
  define_render(app, c.render);
  define_lsp(app, c.lsp);
}

// What the parser leaves unread: an unknown option or a stray argument.
std::optional<std::string> leftover(const CLI::App& app) {
  const std::vector<std::string> rest = app.remaining();
  if (rest.empty()) return std::nullopt;
  const std::string& first = rest.front();
  // Only the first unread word is named, and a leading dash marks it as an option, so `compile
  // --lien x` gives "unknown option --lien".
  return (first.starts_with("-") ? "unknown option " : "unexpected argument ") + first;
}

// An option given before the command applies to it when the command has an
// option of that name, given only once; any other is refused.
std::optional<std::string> take_early(const Command& early, Command& command,
                                      const std::string& name) {
  // With `tracciato --out d compile`, compile's --out takes the value d and is marked taken over,
  // so given() answers true for it. `tracciato --report r check` is refused because check defines
  // no --report. `tracciato --out a build --out b` is refused because the option is given twice.
  if (!early[name].given()) return std::nullopt;
  const std::string command_name = command.app().get_name();
  Given* own = command.find(name);
  if (own == nullptr) return name + " does not apply to " + command_name;
  if (own->given()) return name + " is given both before and after " + command_name;
  own->value = early[name].value;
  own->taken_over = true;
  return std::nullopt;
}

// The first of the `required` options not given, as a refusal.
std::optional<std::string> missing(const Command& command,
                                   const std::vector<std::string>& required) {
  for (const std::string& name : required) {
    // Only the first missing name is told: compile given --train alone gives "compile: --line is
    // required".
    if (!command[name].given()) return command.app().get_name() + ": " + name + " is required";
  }
  return std::nullopt;
}

// The command the line names (`build` when it names none), with the options
// it requires.
std::pair<Command*, std::vector<std::string>> chosen(CommandLine& c) {
  // At most one command is parsed, so this order only has to match dispatch; both an explicit
  // `build` and no command at all reach the last line.
  if (c.compile.command.parsed()) return {&c.compile.command, {"--line", "--train"}};
  if (c.papers.command.parsed()) return {&c.papers.command, {"--line", "--train"}};
  if (c.exporter.command.parsed()) return {&c.exporter.command, {}};
  if (c.check.command.parsed()) return {&c.check.command, {"--line", "--train"}};
  if (c.inspect.command.parsed()) return {&c.inspect.command, {}};
  if (c.diff.command.parsed()) return {&c.diff.command, {}};
  if (c.render.command.parsed()) return {&c.render.command, {}};
  if (c.lsp.command.parsed()) return {&c.lsp.command, {}};
  return {&c.build, {}};
}

// What makes the parsed command line unusable, if anything: a word left
// unread, an option before the command that it cannot take, a required
// option not given.
std::optional<std::string> refusal(CommandLine& c) {
  // Every part is checked, including the commands not named, whose remaining() is empty.
  for (const Command* part :
       {&c.early, &c.build, &c.compile.command, &c.papers.command, &c.exporter.command,
        &c.check.command, &c.inspect.command, &c.diff.command, &c.render.command, &c.lsp.command}) {
    if (auto rest = leftover(part->app())) return rest;
  }
  // take_early runs before dispatch, which then reads the taken-over values as the command's own.
  const auto [command, required] = chosen(c);
  // These two are the only options defined before the command.
  for (const char* name : {"--out", "--report"}) {
    if (auto failure = take_early(c.early, *command, name)) return failure;
  }
  return missing(*command, required);
}

GivenIdentity given_identity(const Command& command) {
  // Reads --scenario and --train-number, so only commands that define both may call it; each part
  // stays empty when not given.
  return {command["--scenario"].if_given(), command["--train-number"].if_given()};
}

// --line and --train, ending in `suffix`, as one source: both or neither.
std::optional<std::string> read_descriptions(const Command& command, const std::string& suffix,
                                             std::optional<DescriptionPaths>& paths) {
  const Given& line = command["--line" + suffix];
  const Given& train = command["--train" + suffix];
  // Giving neither leaves `paths` untouched and is no refusal; giving one alone is refused, as in
  // "diff: --line2 is required with --train2".
  if (!line.given() && !train.given()) return std::nullopt;
  const std::string name = command.app().get_name() + ": ";
  if (!line.given()) return name + "--line" + suffix + " is required with --train" + suffix;
  if (!train.given()) return name + "--train" + suffix + " is required with --line" + suffix;
  paths = DescriptionPaths{path_of(line.value), path_of(train.value)};
  return std::nullopt;
}

// The source of inspect and render: --in, or the descriptions in its place.
std::optional<std::string> read_source_options(const Command& command, CompiledSource& source) {
  source.given = given_identity(command);
  if (auto why = read_descriptions(command, "", source.descriptions)) return why;
  // With neither --in nor the descriptions, source.folder is left as it stands.
  if (!command["--in"].given()) return std::nullopt;
  if (source.descriptions) {
    // Gives "inspect: --line and --train take the place of --in" when both sources are given.
    return command.app().get_name() + ": --line and --train take the place of --in";
  }
  source.folder = path_of(command["--in"].value);
  return std::nullopt;
}

int build(const Command& b, const char* argv0) {
  BuildOptions options;
  // The built-in build writes beside the executable, as it always has.
  options.out = b["--out"].given() ? path_of(b["--out"].value) : executable_folder(argv0);
  // A --report given with an empty value counts as no report, since only the text is looked at.
  if (!b["--report"].value.empty()) options.report = path_of(b["--report"].value);
  return run_build_command(options);
}

// Null when --carte is not given.
std::optional<std::filesystem::path> papers_text(const Command& command) {
  if (!command["--carte"].given()) return std::nullopt;
  return path_of(command["--carte"].value);
}

// What compile and papers share: the descriptions, the names they give the
// files, the folder and the papers text; or why they cannot be known.
template <typename Options>
std::optional<std::string> read_pair_and_names(const Command& given, Options& options) {
  // refusal has already made sure that --line and --train were given.
  options.line = path_of(given["--line"].value);
  options.train = path_of(given["--train"].value);
  const PairIdentity pair =
      identity_of_pair(given.app().get_name(), options.line, options.train, given_identity(given));
  // An identity that neither the options nor the file names can give stops here with its refusal.
  if (pair.unknown) return pair.unknown;
  options.scenario = pair.identity.scenario;
  options.train_number = pair.identity.train_number;
  // Without --out, the Options keep their own folder.
  if (given["--out"].given()) options.out = path_of(given["--out"].value);
  options.papers_text = papers_text(given);
  return std::nullopt;
}

int compile(CompileLine& c) {
  CompileOptions& options = c.options;
  const Command& given = c.command;
  if (const auto text = given["--max-warnings"].if_given()) {
    // --max-warnings is read first, so a bad value is refused before the descriptions' names are
    // looked at.
    if (auto why = read_max_warnings(*text, options.max_warnings)) return usage_failure(*why);
  }
  if (auto why = read_pair_and_names(given, options)) return usage_failure(*why);
  // --carte names the text the papers are drawn with, so it is refused unless --papers is also
  // given.
  if (options.papers_text && !options.papers) {
    return usage_failure("compile: --carte is given without --papers");
  }
  // The flags say what to leave out; these options say what to write.
  options.line_file = !c.no_line_file;
  options.warnings = !c.no_warnings;
  if (!given["--report"].value.empty()) options.report = path_of(given["--report"].value);
  return run_compile_command(options);
}

int papers(PapersLine& p) {
  // papers shares compile's reading of names but has no --max-warnings or --report.
  if (auto why = read_pair_and_names(p.command, p.options)) return usage_failure(*why);
  return run_papers_command(p.options);
}

int export_texts(ExportLine& e) {
  // Without --out, ExportOptions keep their own folder.
  if (e.command["--out"].given()) e.options.out = path_of(e.command["--out"].value);
  return run_export_command(e.options);
}

// check gathers the request and its flags, refusing a bad --max-warnings or -W value before
// anything is read.
int check(CheckLine& c) {
  CheckRequest& request = c.options.request;
  // The default is set before a given --max-warnings is read, which then replaces it.
  request.max_warnings = default_max_warnings;
  if (const auto text = c.command["--max-warnings"].if_given()) {
    if (auto why = read_max_warnings(*text, request.max_warnings)) return usage_failure(*why);
  }
  if (auto why = read_warning_switches(c.warning_switches, request.disabled_warnings)) {
    return usage_failure(*why);
  }
  request.line = path_of(c.command["--line"].value);
  request.train = path_of(c.command["--train"].value);
  // The identity only counts in the competition codes: a part that neither
  // the options nor the names give keeps check's own.
  const ScenarioIdentity named =
      identity_of_pair("check", request.line, request.train, given_identity(c.command)).identity;
  if (!named.scenario.empty()) request.scenario = named.scenario;
  if (!named.train_number.empty()) request.train_number = named.train_number;
  // Only when both parts are known does check look for the papers text beside the train's
  // description in the absence of --carte.
  c.options.identity_known = !named.scenario.empty() && !named.train_number.empty();
  c.options.papers_text = papers_text(c.command);
  // format is either gnu or json, because the parse refused anything else.
  c.options.json = c.format == "json";
  return run_check_command(c.options);
}

int inspect(const InspectLine& i) {
  InspectOptions options;
  if (auto why = read_view(i.what, options.request)) return usage_failure(*why);
  // --cells is read only when it has a value, and after --what.
  if (!i.cells.empty()) {
    if (auto why = read_cells(i.cells, options.request)) return usage_failure(*why);
  }
  CompiledSource source;
  if (auto why = read_source_options(i.command, source)) return usage_failure(*why);
  // Descriptions and positional compiled files are two sources for the same scenario, so giving
  // both at once is refused.
  if (source.descriptions && !i.files.empty()) {
    return usage_failure("inspect: --line and --train take the place of the compiled files");
  }
  // The files keep the order in which they were given.
  for (const std::string& file : i.files) source.files.push_back(path_of(file));
  options.json = i.format == "json";
  return run_inspect_command(source, options);
}

int diff(const DiffLine& d) {
  std::array<CompiledSource, 2> sides;
  std::vector<CompiledSource*> by_paths;
  // Both sides share --scenario and --train-number. A side without descriptions is queued, first
  // side first, so that share_paths can give it its part of the positional paths.
  for (std::size_t k = 0; k < sides.size(); ++k) {
    sides[k].given = given_identity(d.command);
    const std::string suffix = k == 0 ? "" : "2";
    if (auto why = read_descriptions(d.command, suffix, sides[k].descriptions)) {
      return usage_failure(*why);
    }
    if (!sides[k].descriptions) by_paths.push_back(&sides[k]);
  }
  if (auto why = share_paths(d.paths, by_paths)) return usage_failure(*why);
  return run_diff_command(sides[0], sides[1], DiffOptions{d.format == "json"});
}

int render(const RenderLine& r) {
  const Command& c = r.command;
  RenderOptions options;
  // --from and --to are read together, so read_stretch sees both ends at once.
  if (auto why =
          read_stretch(c["--from"].if_given(), c["--to"].if_given(), options.from, options.to)) {
    return usage_failure(*why);
  }
  // A given -o replaces the page's default name.
  if (c["-o"].given()) options.output = path_of(c["-o"].value);
  options.tail = r.tail;
  options.watch = r.watch;
  CompiledSource source;
  if (auto why = read_source_options(c, source)) return usage_failure(*why);
  return run_render_command(source, options);
}

// The server names its version as --version does, without the program's name.
int lsp(const std::string& version) {
  // A version text starting with "tracciato " loses those ten characters, so "tracciato X" becomes
  // "X"; any other text passes whole.
  constexpr std::string_view program = "tracciato ";
  return run_lsp_command(version.starts_with(program) ? version.substr(program.size()) : version);
}

int dispatch(CommandLine& c, const char* argv0, const std::string& version) {
  // Tests the commands in the same order as chosen, so the command that refusal checked is the one
  // that runs.
  if (c.compile.command.parsed()) return compile(c.compile);
  if (c.papers.command.parsed()) return papers(c.papers);
  if (c.exporter.command.parsed()) return export_texts(c.exporter);
  if (c.check.command.parsed()) return check(c.check);
  if (c.inspect.command.parsed()) return inspect(c.inspect);
  if (c.diff.command.parsed()) return diff(c.diff);
  if (c.render.command.parsed()) return render(c.render);
  if (c.lsp.command.parsed()) return lsp(version);
  return build(c.build, argv0);
}

}  // namespace

int run_command_line(int argc, const char* const* argv, const std::string& version) {
  CLI::App app{
      "tracciato: compiles route scenarios for the train-driving simulator.\n"
      "With no command it runs `build`."};
  // --version prints this text and ends the parse through a ParseError, as --help does.
  app.set_version_flag("--version", version);
  CommandLine command_line;
  define(app, command_line);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help, the version or the parse error. A zero code, as for --help and
    // --version, becomes exit_clean, and any other code becomes a usage failure.
    return app.exit(e) == 0 ? exit_clean : exit_io_or_usage;
  }
  // A refusal is told before any command runs, so no command writes anything.
  if (const auto refused = refusal(command_line)) return usage_failure(*refused);
  // argv[0] lets build find the executable's folder.
  return dispatch(command_line, argv[0], version);
}

}  // namespace tracciato
