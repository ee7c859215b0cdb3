#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "lsp/check_schedule.h"
#include "lsp/description_pair.h"
#include "lsp/description_pairing.h"
#include "lsp/open_documents.h"
#include "lsp/pair_check.h"

namespace tracciato {

// The descriptions the editor has open, and the diagnostics it is shown:
// the texts follow the editor's notifications, each change schedules a
// check of the pairs it belongs to once the typing pauses, and each check
// publishes the findings of both files of its pair.
//
// A check publishes for the file it was made for, and for its partner
// when the partner's own pair is the same: a line is shown what it is
// checked with, its own train. Closing a file brings back its disk text;
// a file no open description pairs with any more is shown no diagnostics.
class DescriptionSession {
 public:
  using Send = std::function<void(const nlohmann::json& message)>;
  explicit DescriptionSession(Send send) : send_(std::move(send)) {}

  // The notifications' params; each throws InvalidParams for a shape it
  // cannot read, having changed nothing. A document that is not a file,
  // or a change to a document not open, is let be.
  void did_open(const nlohmann::json& params, ServerClock::time_point now);
  void did_change(const nlohmann::json& params, ServerClock::time_point now);
  void did_close(const nlohmann::json& params, ServerClock::time_point now);

  std::optional<ServerClock::time_point> next_check() const { return schedule_.next(); }
  // The check whose time has come, of the texts as they stand, if any.
  std::optional<PairCheck> take_due_check(ServerClock::time_point now);
  // Publishes what a check found, unless a text of its pair has changed
  // since it was taken: a newer check is then on its way.
  void publish(const CheckedPair& checked);

  // The pair of a document, and its side, for the requests on it; nothing
  // for a document that is no file, or neither open nor readable.
  std::optional<std::pair<DescriptionPair, Side>> pair_for(const std::string& uri) const;

 private:
  // Checks, at `when`, the pair of every open description whose pair holds
  // `path`; without a path, of every open description.
  void schedule_pairs_of(const std::optional<std::string>& path, ServerClock::time_point when);
  // Empties the diagnostics of the files no open description pairs with.
  void clear_out_of_view();
  void send_diagnostics(const std::string& path, nlohmann::json diagnostics,
                        std::optional<std::int64_t> version);
  std::string uri_of(const std::string& path) const;

  Send send_;
  OpenDocuments documents_;
  CheckSchedule schedule_;
  std::map<std::string, std::string> uris_;  // the editor's name for each path it told of
  std::set<std::string> published_;          // the paths shown diagnostics
};

}  // namespace tracciato
