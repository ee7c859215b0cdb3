#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tracciato {

struct ScenarioModel;

// The scenario's name and the train's number, which name every file of a
// scenario: what is compiled, described, handed to the driver and drawn.
// The writers and the readers form the names here alone, so they agree.
// They are held as the system writes file names (UTF-8); inside the
// compiled files the same names are text of the descriptions' code page.
struct ScenarioIdentity {
  std::string scenario;
  std::string train_number;

  // The names the model holds, in the code page, as file names.
  static ScenarioIdentity of(const ScenarioModel& model);
  // Gives the model these names in the code page. Throws EncodingError
  // naming a character the code page lacks.
  void name(ScenarioModel& model) const;

  // The compiled files.
  std::string line_file() const;      // <scenario>_linea.dat
  std::string scenario_file() const;  // <scenario>_<train>.sim
  std::string track_file() const;     // <scenario>_<train>.dat

  // The descriptions; the train's has a hyphen before .txt.
  std::string line_text() const;   // <scenario>_linea.txt
  std::string train_text() const;  // <scenario>_<train>-.txt

  // The papers handed to the driver.
  std::string notes() const;           // <scenario>_<train>_note.txt
  std::string slowdown_order() const;  // <scenario>_<train>_rallentamenti.txt
  std::string train_card() const;      // <scenario>_<train>_scheda_treno.txt
  // What the papers show beyond the descriptions; an author writes it.
  std::string paper_extras() const;  // <scenario>_<train>_carte.txt

  // The drawn page.
  std::string page() const;  // <scenario>_<train>.html

 private:
  std::string with_train(std::string_view ending) const;
};

// How each compiled file's name ends, whatever the identity: files given
// one by one are told apart by these.
inline constexpr std::string_view line_file_ending = "_linea.dat";
inline constexpr std::string_view scenario_file_ending = ".sim";
inline constexpr std::string_view track_file_ending = ".dat";
// How the descriptions' names end.
inline constexpr std::string_view line_text_ending = "_linea.txt";
inline constexpr std::string_view train_text_ending = "-.txt";

// The inverse of the names above: which of a scenario's files a name is,
// and the identity it was formed from, so that an author who names the
// files as the scenario does need not name the scenario again.
enum class ScenarioFileKind { line_text, train_text, line_file, scenario_file, track_file };
struct NamedFile {
  ScenarioFileKind kind = ScenarioFileKind::line_text;
  std::string scenario;
  std::string train_number;  // empty for the line's two files, which no train names
};
// Nothing for a name of neither form. A train's number is what stands
// between the name's last underscore and its ending; neither it nor the
// scenario may be empty.
std::optional<NamedFile> named_file(std::string_view file_name);

}  // namespace tracciato
