#include "lsp/description_pairing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "describe/description_kind.h"
#include "model/scenario_identity.h"
#include "platform/code_page.h"
#include "platform/path_text.h"
#include "platform/replace_file.h"

namespace tracciato::data {
extern const std::string_view lsp_stand_in_line;
extern const std::string_view lsp_stand_in_train;
}  // namespace tracciato::data

namespace tracciato {
namespace {

struct SplitPath {
  std::string folder;  // with its final slash; empty for a bare name
  std::string name;
};

SplitPath split(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {{}, path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

bool exists_on_disk(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path_of(path), ignored);
}

bool exists(const std::string& path, const OpenDocuments& open) {
  return open.find(path) != nullptr || exists_on_disk(path);
}

// A name compiles into the scenario file as code-page text; one the code
// page cannot spell leaves the identity check uses by default.
bool spelt_in_code_page(const std::string& name) {
  try {
    (void)to_code_page(name);
    return true;
  } catch (const EncodingError&) {
    return false;
  }
}

bool is_train_of(const std::string& file_name, const std::string& scenario) {
  const auto name = description_name(file_name);
  return name && name->side == Side::train && name->scenario == scenario;
}

// The trains of a line's scenario in its folder: those open in the editor,
// else those on disk, each set in the order of the names' bytes.
std::optional<std::string> train_of_line(const SplitPath& line, const std::string& scenario,
                                         const OpenDocuments& open) {
  std::vector<std::string> candidates;
  for (const auto& [path, document] : open.all()) {
    const SplitPath other = split(path);
    if (other.folder == line.folder && is_train_of(other.name, scenario)) {
      candidates.push_back(other.name);
    }
  }
  if (candidates.empty()) {
    std::error_code failed;
    const std::filesystem::path folder = path_of(line.folder.empty() ? "." : line.folder);
    for (std::filesystem::directory_iterator entry(folder, failed), end; !failed && entry != end;
         entry.increment(failed)) {
      const std::u8string name = entry->path().filename().u8string();
      const std::string text(name.begin(), name.end());
      if (is_train_of(text, scenario) && exists_on_disk(line.folder + text)) {
        candidates.push_back(text);
      }
    }
  }
  if (candidates.empty()) return std::nullopt;
  return line.folder + *std::min_element(candidates.begin(), candidates.end());
}

// The kind of a file named neither way, by what it holds; a file that
// reads as neither is taken for a line description, which is read first.
Side side_by_content(const std::string& path, const OpenDocuments& open) {
  const auto text = current_text(path, open);
  const bool train = text && description_kind(*text) == DescriptionKind::train;
  return train ? Side::train : Side::line;
}

// The plan of a file read alone: its partner a stand-in, named as the
// scenario would name it. A stand-in is never read from the disk; its name
// only tells its diagnostics apart.
PairPlan alone(const std::string& path, Side side, const SplitPath& at,
               const ScenarioIdentity& names) {
  PairPlan plan;
  plan.line = side == Side::line ? path : at.folder + names.line_text();
  plan.train = side == Side::train ? path : at.folder + names.train_text();
  plan.line_stand_in = side != Side::line;
  plan.train_stand_in = side != Side::train;
  return plan;
}

// The identity a compile gives the files: the names', where the code page
// can spell them, or check's own.
void take_identity(PairPlan& plan, const std::string& scenario, const std::string& train_number) {
  if (spelt_in_code_page(scenario)) plan.scenario = scenario;
  if (spelt_in_code_page(train_number)) plan.train_number = train_number;
}

DescriptionFile file_of(const std::string& path, bool stand_in, std::string_view stand_in_text,
                        const OpenDocuments& open) {
  DescriptionFile file{path_of(path), std::string(stand_in_text), true};
  if (stand_in) return file;
  if (auto text = current_text(path, open)) {
    file.text = std::move(*text);
    file.stand_in = false;
  }
  return file;
}

}  // namespace

std::optional<DescriptionName> description_name(std::string_view file_name) {
  const auto named = named_file(file_name);
  if (!named) return std::nullopt;
  if (named->kind == ScenarioFileKind::line_text) {
    return DescriptionName{Side::line, named->scenario, {}};
  }
  if (named->kind != ScenarioFileKind::train_text) return std::nullopt;
  return DescriptionName{Side::train, named->scenario, named->train_number};
}

bool PairPlan::holds(const std::string& path) const {
  return (path == line && !line_stand_in) || (path == train && !train_stand_in);
}

PairPlan pair_plan(const std::string& path, const OpenDocuments& open) {
  const SplitPath at = split(path);
  const auto name = description_name(at.name);
  if (!name) return alone(path, side_by_content(path, open), at, {"S", "1"});
  if (name->side == Side::train) {
    PairPlan plan = alone(path, Side::train, at, {name->scenario, name->train_number});
    plan.line_stand_in = !exists(plan.line, open);
    take_identity(plan, name->scenario, name->train_number);
    return plan;
  }
  PairPlan plan = alone(path, Side::line, at, {name->scenario, "1"});
  std::string train_number = "1";
  if (const auto train = train_of_line(at, name->scenario, open)) {
    plan.train = *train;
    plan.train_stand_in = false;
    train_number = description_name(split(*train).name)->train_number;
  }
  take_identity(plan, name->scenario, train_number);
  return plan;
}

DescriptionPair read_pair(const PairPlan& plan, const OpenDocuments& open) {
  DescriptionPair pair;
  pair.line = file_of(plan.line, plan.line_stand_in, data::lsp_stand_in_line, open);
  pair.train = file_of(plan.train, plan.train_stand_in, data::lsp_stand_in_train, open);
  pair.scenario = plan.scenario;
  pair.train_number = plan.train_number;
  return pair;
}

std::optional<std::string> current_text(const std::string& path, const OpenDocuments& open) {
  if (const OpenDocument* document = open.find(path)) return document->text;
  try {
    return read_file(path_of(path));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace tracciato
