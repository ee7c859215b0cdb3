#include "driver/render_command.h"

#include "driver/command_failure.h"
#include "driver/route_places.h"
#include "model/scenario_identity.h"
#include "platform/path_text.h"
#include "platform/replace_file.h"
#include "platform/usable_path.h"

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

}  // namespace

int run_render_command(const CompiledSource& source, const RenderOptions& options) {
  return run_telling_failures(
      [&] {
        const ScenarioIdentity identity = identity_of_source(source, "render");
        const std::filesystem::path page =
            options.output.value_or(source.folder / path_of(identity.page()));
        // A page that cannot be written is refused before anything is read,
        // and a page never takes the place of a file it is drawn from.
        if (const auto why =
                unfit_page(page, inputs_of(source, identity), source.descriptions.has_value())) {
          return usage_failure(*why);
        }
        const ScenarioRead read = read_source(source, identity);
        if (!read.scenario) {
          show_findings(read);
          return static_cast<int>(read.status);
        }
        RenderRequest request{.scenario = identity.scenario,
                              .train_number = identity.train_number,
                              .tail = options.tail,
                              .findings = formatted(read.findings)};
        if (const auto why =
                route_metres(*read.scenario, options.from, options.to, request.from, request.to)) {
          return usage_failure(*why);
        }
        if (const auto why = unfit_stretch(*read.scenario, request)) return usage_failure(*why);
        show_findings(read);
        replace_file(page, render_page(*read.scenario, request), show_notice);
        return static_cast<int>(read.status);
      },
      reading_compiled());
}

}  // namespace tracciato
