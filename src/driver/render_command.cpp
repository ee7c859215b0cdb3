#include "driver/render_command.h"

#include "driver/command_failure.h"
#include "driver/route_places.h"
#include "driver/watch_loop.h"
#include "model/scenario_identity.h"
#include "platform/interruption.h"
#include "platform/path_text.h"
#include "platform/replace_file.h"
#include "platform/status_line.h"
#include "platform/usable_path.h"
#include "render/page_reload.h"

namespace tracciato {
namespace {

// What the page is drawn from: the descriptions, or the compiled files.
std::vector<std::filesystem::path> inputs_of(const CompiledSource& source,
                                             const ScenarioIdentity& identity) {
  if (source.descriptions) return {source.descriptions->line, source.descriptions->train};
  const CompiledPaths paths = paths_of_source(source, identity);
  std::vector<std::filesystem::path> inputs = {paths.scenario, paths.track};
  if (paths.line) inputs.push_back(*paths.line);
  return inputs;
}

// Why the page cannot be written there; nullopt when it can.
std::optional<std::string> unfit_page(const std::filesystem::path& page,
                                      const std::vector<std::filesystem::path>& inputs,
                                      bool descriptions) {
  if (const auto why = unfit_output(page)) return utf8_of(page) + ": " + *why;
  for (const std::filesystem::path& input : inputs) {
    std::error_code error;
    if (std::filesystem::equivalent(input, page, error)) {
      return utf8_of(page) + (descriptions
                                  ? ": is one of the descriptions the page is drawn from"
                                  : ": is one of the compiled files the page is drawn from");
    }
  }
  return std::nullopt;
}

std::vector<std::string> formatted(const ShownFindings& findings) {
  std::vector<std::string> lines;
  for (const Diagnostic& d : findings.diagnostics) lines.push_back(format_diagnostic(d));
  return lines;
}

// The page and what it is drawn from, known before anything is read.
struct RenderTarget {
  ScenarioIdentity identity;
  std::filesystem::path page;
  std::vector<std::filesystem::path> inputs;
};

RenderTarget target_of(const CompiledSource& source, const RenderOptions& options) {
  RenderTarget target{identity_of_source(source, "render"), {}, {}};
  target.page = options.output.value_or(source.folder / path_of(target.identity.page()));
  target.inputs = inputs_of(source, target.identity);
  return target;
}

// Writes the page; under a watch, with the script that reloads it and,
// beside it, the stamp that script asks for, the page first.
void write_page(const RenderTarget& target, std::string page, bool watch) {
  if (!watch) {
    replace_file(target.page, page, show_notice);
    return;
  }
  const std::filesystem::path stamp = stamp_file_of(target.page);
  ReloadingPage reloading_page = reloading(std::move(page), utf8_of(stamp.filename()));
  replace_file(target.page, reloading_page.page, show_notice);
  replace_file(stamp, reloading_page.stamp_script, show_notice);
}

int render_once(const CompiledSource& source, const RenderOptions& options,
                const RenderTarget& target) {
  const ScenarioRead read = read_source(source, target.identity);
  RenderRequest request{.scenario = target.identity.scenario,
                        .train_number = target.identity.train_number,
                        .tail = options.tail,
                        .findings = formatted(read.findings)};
  if (!read.scenario) {
    show_findings(read);
    if (options.watch) write_page(target, render_stopped_page(request), true);
    return static_cast<int>(read.status);
  }
  if (const auto why =
          route_metres(*read.scenario, options.from, options.to, request.from, request.to)) {
    return usage_failure(*why);
  }
  if (const auto why = unfit_stretch(*read.scenario, request)) return usage_failure(*why);
  show_findings(read);
  write_page(target, render_page(*read.scenario, request), options.watch);
  return static_cast<int>(read.status);
}

// Draws again on each change of an input, telling what fails and going on:
// the next save may mend it. An interruption removes the stamp beside the
// page, and the page, left as last drawn, stops asking for it.
void watch_and_render(const CompiledSource& source, const RenderOptions& options,
                      const RenderTarget& target) {
  remove_if_interrupted(stamp_file_of(target.page));
  watch_inputs(
      target.inputs,
      [&] {
        (void)run_telling_failures([&] { return render_once(source, options, target); },
                                   reading_compiled());
        show_message("tracciato: watching " + watched_names(target.inputs) + "; Ctrl-C stops");
      },
      [] { return true; });
}

}  // namespace

int run_render_command(const CompiledSource& source, const RenderOptions& options) {
  std::optional<RenderTarget> target;
  const int status = run_telling_failures(
      [&] {
        target = target_of(source, options);
        // A page that cannot be written is refused before anything is read,
        // and a page never takes the place of a file it is drawn from.
        if (const auto why =
                unfit_page(target->page, target->inputs, source.descriptions.has_value())) {
          return usage_failure(*why);
        }
        if (options.watch) return static_cast<int>(exit_clean);
        return render_once(source, options, *target);
      },
      reading_compiled());
  if (options.watch && target && status == exit_clean) watch_and_render(source, options, *target);
  return status;
}

}  // namespace tracciato
