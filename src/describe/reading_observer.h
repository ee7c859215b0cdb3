#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "describe/field_reader.h"
#include "describe/vocabulary.h"
#include "platform/diagnostic.h"

namespace tracciato {

// Told by the readers what they meet as they go, without changing a thing
// of what they read: the checker listens here, so that what it reports is
// what the compile step did. Every text is named by its index in the
// source map. An observer hears only what it overrides.
class ReadingObserver {
 public:
  virtual ~ReadingObserver() = default;
  ReadingObserver() = default;
  ReadingObserver(const ReadingObserver&) = delete;
  ReadingObserver& operator=(const ReadingObserver&) = delete;
  ReadingObserver(ReadingObserver&&) = delete;
  ReadingObserver& operator=(ReadingObserver&&) = delete;

  // One that hears nothing, for a reading nobody listens to.
  static ReadingObserver& quiet() {
    static ReadingObserver nobody;
    return nobody;
  }

  // A field in a record keyword's place, and the first record it was read
  // as, if any.
  virtual void keyword(int /*text*/, LineColumn /*at*/, std::string_view /*field*/,
                       RecordPlace /*place*/, std::optional<Record> /*record*/) {}
  // A field skipped as a comment for the hyphen it holds, where a record's
  // keyword of `place` could stand.
  virtual void comment(int /*text*/, LineColumn /*at*/, std::string_view /*field*/,
                       RecordPlace /*place*/) {}
  // The text's very last field, where a record's keyword of `place` could
  // stand: it is read but never acted upon (often the closing [fine]).
  virtual void last_field(int /*text*/, LineColumn /*at*/, std::string_view /*field*/,
                          RecordPlace /*place*/) {}
  // The record just named is passed over with its values unread, as the
  // format asks (a curve, when no line file is written): nothing on its
  // line is left over.
  virtual void values_unread(int /*text*/, LineColumn /*at*/) {}
  // A field read while looking for the [generale] section, and whether it
  // opened it.
  virtual void preamble(int /*text*/, LineColumn /*at*/, std::string_view /*field*/,
                        bool /*opens*/) {}
  // A number field left empty, which reads as 0.
  virtual void empty_value(int /*text*/, LineColumn /*at*/) {}
  // A curve keyword and the class it was read as.
  virtual void curve(int /*text*/, LineColumn /*at*/, std::string_view /*field*/,
                     int /*curve_class*/) {}
  // The metres a curve runs over, from its start field `at`.
  virtual void curve_span(int /*text*/, LineColumn /*at*/, std::int64_t /*start*/,
                          std::int64_t /*end*/) {}
  // A record's position, at the field `at`, the cell it was laid from, and
  // which record it is.
  virtual void position(int /*text*/, LineColumn /*at*/, std::int64_t /*metres*/,
                        std::int64_t /*cell*/, Record /*record*/) {}
  // A signboard's text, as it is stored.
  virtual void signboard_text(int /*text*/, LineColumn /*at*/, std::string_view /*value*/) {}
  // A record read whole: the numbers of its fields in the vocabulary's
  // order, each where it was written, and its text field (a station's
  // name, a signboard's text), if it has one.
  virtual void record_values(int /*text*/, LineColumn /*keyword_at*/, Record /*record*/,
                             std::span<const NumberRead> /*numbers*/,
                             std::string_view /*text_value*/) {}
  // A station's stop cell took the place of what another record laid in
  // it (`what`, "a signal"); `laid_by` points at that record when known.
  virtual void replaced(int /*text*/, LineColumn /*at*/, std::int64_t /*cell*/,
                        std::string_view /*what*/, const std::optional<Note>& /*laid_by*/) {}
};

}  // namespace tracciato
