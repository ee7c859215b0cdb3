#include "lsp/published_diagnostics.h"

#include <algorithm>
#include <optional>

#include "platform/path_text.h"
#include "platform/source_text.h"

namespace tracciato {
namespace {

using nlohmann::json;

// The warnings that speak of the two texts together: with a stand-in for
// one of them, they would speak of the stand-in.
constexpr std::array<std::string_view, 1> pair_warnings = {"missing-section"};

constexpr int error_severity = 1;
constexpr int warning_severity = 2;

// The pair's two texts with their lines, and what the protocol calls them.
class PairTexts {
 public:
  PairTexts(const DescriptionPair& pair, const std::array<std::string, 2>& uris)
      : files_{&pair.line, &pair.train},
        names_{utf8_of(pair.line.path), utf8_of(pair.train.path)},
        texts_{SourceText(names_[0], pair.line.text), SourceText(names_[1], pair.train.text)},
        uris_(uris) {}

  // The real file a place lies in; nothing for a stand-in's, or no file's.
  std::optional<std::size_t> file_of(const std::optional<SourceLocation>& at) const {
    if (!at) return std::nullopt;
    for (std::size_t i = 0; i < 2; ++i) {
      if (at->file == names_[i] && !files_[i]->stand_in) return i;
    }
    return std::nullopt;
  }
  bool has_stand_in() const { return files_[0]->stand_in || files_[1]->stand_in; }
  // Where a finding of no place goes: the line description, or the train's
  // when the line is a stand-in.
  std::optional<std::size_t> first_real_file() const {
    for (std::size_t i = 0; i < 2; ++i) {
      if (!files_[i]->stand_in) return i;
    }
    return std::nullopt;
  }
  const SourceText& text(std::size_t file) const { return texts_[file]; }
  const std::string& uri(std::size_t file) const { return uris_[file]; }

 private:
  std::array<const DescriptionFile*, 2> files_;
  std::array<std::string, 2> names_;
  std::array<SourceText, 2> texts_;
  const std::array<std::string, 2>& uris_;
};

json position(int line, std::size_t character) {
  return {{"line", line}, {"character", character}};
}

// The field a place points at, from its column to the next comma or the
// line's end, blanks before that left out; a whole file's first line.
json field_range(const SourceText& text, int line, int column) {
  const bool whole_file = line <= 0;
  const int shown = whole_file ? 1 : line;
  const std::string_view bytes = text.line(shown);
  const std::size_t start =
      whole_file ? 0 : std::min(static_cast<std::size_t>(std::max(column, 1) - 1), bytes.size());
  std::size_t end = whole_file ? bytes.size() : std::min(bytes.find(',', start), bytes.size());
  while (end > start && (bytes[end - 1] == ' ' || bytes[end - 1] == '\t')) --end;
  return {{"start", position(shown - 1, start)}, {"end", position(shown - 1, end)}};
}

json location(const PairTexts& texts, std::size_t file, const SourceLocation& at) {
  return {{"uri", texts.uri(file)}, {"range", field_range(texts.text(file), at.line, at.column)}};
}

bool speaks_of_the_pair(const Diagnostic& d) {
  return d.severity == Severity::warning &&
         std::find(pair_warnings.begin(), pair_warnings.end(), d.name) != pair_warnings.end();
}

json diagnostic(const Diagnostic& d, const PairTexts& texts, std::size_t file) {
  const bool error = d.severity == Severity::error;
  json out = {{"source", "tracciato"},
              {"severity", error ? error_severity : warning_severity},
              {"code", error ? "error " + std::to_string(d.code) : d.name}};
  out["range"] = d.at ? field_range(texts.text(file), d.at->line, d.at->column)
                      : field_range(texts.text(file), 0, 0);
  std::string message = d.message;
  json related = json::array();
  for (const Note& note : d.notes) {
    if (!note.at) {
      message += "\n" + note.message;
    } else if (const auto in = texts.file_of(note.at)) {
      related.push_back({{"location", location(texts, *in, *note.at)}, {"message", note.message}});
    }
  }
  out["message"] = message;
  if (!related.empty()) out["relatedInformation"] = std::move(related);
  return out;
}

}  // namespace

std::array<json, 2> published_diagnostics(const ShownFindings& findings,
                                          const DescriptionPair& pair,
                                          const std::array<std::string, 2>& uris) {
  const PairTexts texts(pair, uris);
  std::array<json, 2> out = {json::array(), json::array()};
  for (const Diagnostic& d : findings.diagnostics) {
    if (texts.has_stand_in() && speaks_of_the_pair(d)) continue;
    const std::optional<std::size_t> file = d.at ? texts.file_of(d.at) : texts.first_real_file();
    if (file) out[*file].push_back(diagnostic(d, texts, *file));
  }
  return out;
}

}  // namespace tracciato
