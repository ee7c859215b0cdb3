/*
 * Keeps the editor's open texts and URIs, and turns its notifications into scheduled pair checks.
 * Opening or closing a file reschedules every open file at once; a change reschedules only the
 * open files whose pair holds the changed path, after the typing pause. take_due_check builds a
 * PairCheck for the earliest due path and records each file's revision, so publish can drop a
 * result once a text has moved on. published_ lets clear_out_of_view empty what no open pair
 * reaches any more.
 */
#include "lsp/description_session.h"

#include <vector>

#include "lsp/editor_text.h"
#include "lsp/json_rpc.h"
#include "lsp/request_params.h"
#include "platform/file_uri.h"

namespace tracciato {
namespace {

using nlohmann::json;

// One of the changes of a didChange: a range replaced, or without one the
// whole text.
struct TextChange {
  std::optional<TextRange> range;
  std::string text;  // in the code page
};

std::vector<TextChange> changes_of(const json& params) {
  const json& changes = member(params, "contentChanges");
  if (!changes.is_array()) throw InvalidParams("contentChanges is not an array");
  std::vector<TextChange> read;
  for (const json& change : changes) {
    TextChange c{std::nullopt, code_page_text(string_member(change, "text"))};
    if (change.contains("range")) c.range = range_of(change["range"]);
    read.push_back(std::move(c));
  }
  return read;
}

std::optional<std::string> path_of_document(const json& params) {
  return path_of_file_uri(document_uri(params));
}

}  // namespace

void DescriptionSession::did_open(const json& params, ServerClock::time_point now) {
  const std::string uri = document_uri(params);
  const std::string text = string_member(member(params, "textDocument"), "text");
  const auto path = path_of_file_uri(uri);
  if (!path) return;
  // Kept so diagnostics go back under the editor's own URI rather than one rebuilt from the path.
  uris_[*path] = uri;
  documents_.open(*path, {uri, code_page_text(text), document_version(params)});
  // A new file may change the pairs of the others: a line's train, a
  // train's line.
  schedule_pairs_of(std::nullopt, now);
  clear_out_of_view();
}

void DescriptionSession::did_change(const json& params, ServerClock::time_point now) {
  const auto path = path_of_document(params);
  // All changes are read before any is applied, so a malformed one throws with the text untouched.
  const std::vector<TextChange> changes = changes_of(params);
  OpenDocument* document = path ? documents_.find(*path) : nullptr;
  if (document == nullptr) return;
  // Changes apply in order, each to the text the previous one left; one with no range replaces the
  // whole text.
  for (const TextChange& change : changes) {
    if (change.range) {
      replace_range(document->text, *change.range, change.text);
    } else {
      document->text = change.text;
    }
  }
  document->version = document_version(params);
  documents_.changed(*path);
  // Each keystroke pushes the check back by typing_pause, because check_at replaces the time set
  // before.
  schedule_pairs_of(*path, now + typing_pause);
}

void DescriptionSession::did_close(const json& params, ServerClock::time_point now) {
  const auto path = path_of_document(params);
  if (!path || documents_.find(*path) == nullptr) return;
  documents_.close(*path);
  // Its own pending entry is dropped here, since schedule_pairs_of only reaches files still open.
  schedule_.forget(*path);
  schedule_pairs_of(std::nullopt, now);
  clear_out_of_view();
}

void DescriptionSession::schedule_pairs_of(const std::optional<std::string>& path,
                                           ServerClock::time_point when) {
  for (const auto& [open_path, document] : documents_.all()) {
    if (!path || pair_plan(open_path, documents_).holds(*path)) schedule_.check_at(open_path, when);
  }
}

std::optional<PairCheck> DescriptionSession::take_due_check(ServerClock::time_point now) {
  const auto path = schedule_.take_due(now);
  if (!path) return std::nullopt;
  PairCheck check;
  check.plan = pair_plan(*path, documents_);
  check.pair = read_pair(check.plan, documents_);
  const std::array<const std::string*, 2> paths = {&check.plan.line, &check.plan.train};
  const std::array<const DescriptionFile*, 2> files = {&check.pair.line, &check.pair.train};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string& file = *paths.at(i);
    check.revisions.at(i) = documents_.revision(file);
    if (files.at(i)->stand_in) continue;
    check.uris.at(i) = uri_of(file);
    // A file read from disk has no version, and its diagnostics go out without one.
    if (const OpenDocument* open = documents_.find(file)) check.versions.at(i) = open->version;
    // The partner's own pair may be another: then its own check speaks for it.
    check.publish.at(i) = file == *path || pair_plan(file, documents_) == check.plan;
  }
  // The other open file of the same pair needs no check of its own.
  for (const auto& [open_path, document] : documents_.all()) {
    // An entry is dropped only when that file's own plan equals this one; a file held here but
    // paired elsewhere keeps its check.
    if (open_path != *path && check.plan.holds(open_path) &&
        pair_plan(open_path, documents_) == check.plan) {
      schedule_.forget(open_path);
    }
  }
  return check;
}

void DescriptionSession::publish(const CheckedPair& checked) {
  const PairCheck& check = checked.check;
  const std::array<const std::string*, 2> paths = {&check.plan.line, &check.plan.train};
  for (std::size_t i = 0; i < 2; ++i) {
    // A change to either file since the check was taken drops the whole result, a failure
    // included.
    if (documents_.revision(*paths.at(i)) != check.revisions.at(i)) return;
  }
  if (checked.failure) {
    // A failed check is logged as an error message (type 1) and leaves the diagnostics shown
    // before in place.
    send_(notification_message("window/logMessage",
                               {{"type", 1}, {"message", "tracciato: " + *checked.failure}}));
    return;
  }
  for (std::size_t i = 0; i < 2; ++i) {
    if (check.publish.at(i)) {
      send_diagnostics(*paths.at(i), checked.diagnostics.at(i), check.versions.at(i));
    }
  }
}

void DescriptionSession::clear_out_of_view() {
  std::set<std::string> in_view;
  for (const auto& [path, document] : documents_.all()) {
    const PairPlan plan = pair_plan(path, documents_);
    if (!plan.line_stand_in) in_view.insert(plan.line);
    if (!plan.train_stand_in) in_view.insert(plan.train);
  }
  for (auto it = published_.begin(); it != published_.end();) {
    if (in_view.contains(*it)) {
      ++it;
      continue;
    }
    const std::string path = *it;
    // erase returns the next iterator, so the walk stays valid; each path dropped is sent an empty
    // list.
    it = published_.erase(it);
    send_(notification_message("textDocument/publishDiagnostics",
                               {{"uri", uri_of(path)}, {"diagnostics", json::array()}}));
  }
}

void DescriptionSession::send_diagnostics(const std::string& path, json diagnostics,
                                          std::optional<std::int64_t> version) {
  json params = {{"uri", uri_of(path)}, {"diagnostics", std::move(diagnostics)}};
  if (version) params["version"] = *version;
  published_.insert(path);
  send_(notification_message("textDocument/publishDiagnostics", std::move(params)));
}

std::string DescriptionSession::uri_of(const std::string& path) const {
  const auto known = uris_.find(path);
  // Paths the editor never named, such as a partner read from disk, get a URI built from the path.
  return known != uris_.end() ? known->second : file_uri_of_path(path);
}

std::optional<std::pair<DescriptionPair, Side>> DescriptionSession::pair_for(
    const std::string& uri) const {
  const auto path = path_of_file_uri(uri);
  if (!path) return std::nullopt;
  const PairPlan plan = pair_plan(*path, documents_);
  DescriptionPair pair = read_pair(plan, documents_);
  const Side side = *path == plan.line ? Side::line : Side::train;
  if (pair.file(side).stand_in) return std::nullopt;
  return std::pair{std::move(pair), side};
}

}  // namespace tracciato
